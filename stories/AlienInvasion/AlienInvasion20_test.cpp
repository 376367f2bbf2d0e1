#include <gmock/gmock.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "stories/AlienInvasion/AlienInvasion20_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion20_FallingRockActor.h"
#include "stories/AlienInvasion/AlienInvasion20_HoleActor.h"
#include "stories/AlienInvasion/AlienInvasion20_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"

namespace {

using AlienLevelTest = alientest::AlienInvasionLevelTest;
using testing::ElementsAre;

class AlienInvasion20Test : public AlienLevelTest {
protected:
    game::AlienInvasion20_AlienActor& Alien(const char* name) {
        return *h.Get(name).GetComponent<game::AlienInvasion20_AlienActor>();
    }
    game::AlienInvasion20_SmithActor& Smith() { return *h.Get("Smith").GetComponent<game::AlienInvasion20_SmithActor>(); }
    // The aliens still in Smith's race.
    std::vector<std::string> InTheRace() {
        std::vector<std::string> names;
        for (const auto& a : Object("Smith").multipleTargetObjects)
            if (a) names.push_back(a->name());
        return names;
    }
    bool OnTheCrack(const char* alien) {
        return game::InteractableObjectsActorAbstract::AreRectsOverlapping(&Rect("Hole"), &Rect(alien));
    }
    bool InTheHole(const char* alien) {
        return h.Get(std::string(alien) + "Picture").transform()->parent() == h.Get("HoleMask").transform();
    }
};

TEST_F(AlienInvasion20Test, TheRegisteredSolutionWins) {
    Open(20);
    EXPECT_THAT(TaskList(), ElementsAre("reachedUfo"));
    Solve();
    EXPECT_TRUE(Passed(15.0f));
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel") << "the story's last level";
}

// Left alone, the alien in the right-hand lane reaches the UFO after 11 s: the UFO flies off with
// it, the cross 1.5 s later and the reload; the answer then still wins.
TEST_F(AlienInvasion20Test, AnAlienAtTheUfoFirstTakesItAndLoses) {
    Open(20);
    EXPECT_FALSE(Lost(10.8f));
    const engine::Vector3 parked = h.Get("Ufo").transform()->position();
    EXPECT_TRUE(LostWithCrossAfter(1.5f, 0.4f));
    EXPECT_FALSE(Shown("Alien3Picture")) << "aboard";
    EXPECT_GT(h.Get("Ufo").transform()->position().y, parked.y) << "taking off";
    for (const char* other : {"Alien1", "Alien2", "Alien4"}) EXPECT_FALSE(Alien(other).targetGo.IsActive()) << other;
    EXPECT_FALSE(Smith().go.IsActive());
    EXPECT_EQ(Played("alien20_ufo_fly"), 0);
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// Each tool takes one alien at most, or the lane's two; leaving one out lets an alien through.
TEST_F(AlienInvasion20Test, EveryToolIsNeeded) {
    const std::string hammer = "tap Hammer\nwaitfor BigCrack\n", shot = "tap Smith\nwaitfor SmithHitSign\n",
                      flame = "drag Flame Alien4\n";
    for (const std::string& moves : {shot + flame, hammer + flame, hammer + shot, hammer + shot + "drag Flame Alien1\n"}) {
        SCOPED_TRACE(moves);
        Open(20);
        Play(moves);
        EXPECT_TRUE(Lost(19.0f));
        EXPECT_EQ(Played("alien20_ufo_fly"), 0);
    }
}

// The shot takes the alien nearest to Smith: it stops and turns, Smith stands 0.6 s and runs on,
// and a second touch does nothing.
TEST_F(AlienInvasion20Test, SmithShootsTheNearestAlienOnce) {
    Open(20);
    const engine::Vector3 smithAt = h.Get("Smith").transform()->position();
    Play("tap Smith\n");
    EXPECT_TRUE(Shown("SmithStanding"));
    EXPECT_TRUE(Shown("SmithHitSign"));
    EXPECT_EQ(Played("alien20_gun_shot"), 1);
    const engine::Vector3 stopped = h.Get("Alien1").transform()->position();
    h.Advance(0.35f);
    EXPECT_FALSE(Shown("SmithHitSign"));
    EXPECT_THAT(InTheRace(), ElementsAre("Alien2", "Alien3", "Alien4"));
    EXPECT_LT(engine::Vector3::Distance(h.Get("Smith").transform()->position(), smithAt), 30.0f) << "he waits";
    h.Advance(0.35f);
    EXPECT_TRUE(Shown("SmithRunning"));
    EXPECT_NEAR(Z("Alien1"), 80.0f, 0.5f);
    EXPECT_LT(engine::Vector3::Distance(h.Get("Alien1").transform()->position(), stopped), 0.5f);
    EXPECT_FALSE(Object("Smith").interactable);
    Play("tap Smith\n");
    EXPECT_EQ(Played("alien20_gun_shot"), 1);
    h.Advance(1.0f);
    EXPECT_GT(h.Get("Smith").transform()->position().y, smithAt.y + 30.0f) << "running again";
}

// The opened crack swallows both aliens of the right-hand lane as they come to it, each out of the
// race at once; before the hammer they run over it.
TEST_F(AlienInvasion20Test, TheOpenedCrackSwallowsTheLane) {
    Open(20);
    ASSERT_TRUE(h.RunUntil([&] { return OnTheCrack("Alien3"); }, 9.0f));
    h.Advance(0.5f);
    EXPECT_FALSE(InTheHole("Alien3")) << "the crack is still closed";
    Open(20);
    Play("tap Hammer\nwaitfor BigCrack\n");
    EXPECT_FALSE(Shown("SmallCrack"));
    EXPECT_EQ(Played("alien20_hammer_hit"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return !Alien("Alien3").alive; }, 9.0f));
    EXPECT_THAT(InTheRace(), ElementsAre("Alien1", "Alien2", "Alien4"));
    EXPECT_FALSE(Alien("Alien3").targetGo.IsActive());
    h.Advance(1.6f);
    EXPECT_TRUE(InTheHole("Alien3"));
    EXPECT_EQ(Played("alien20_fall_hole"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return !Alien("Alien2").alive; }, 7.0f));
    EXPECT_THAT(InTheRace(), ElementsAre("Alien1", "Alien4"));
}

// Smith's own run ends at the UFO without a result while aliens are left; only the emptied race
// sends him there, with a dash of 1 s that wins.
TEST_F(AlienInvasion20Test, OnlyTheEmptiedRaceEndsItForSmith) {
    Open(20);
    for (const char* a : {"Alien1", "Alien2", "Alien3", "Alien4"}) Alien(a).StopAlien();
    h.Advance(21.0f);
    EXPECT_LT(Apart("Smith", "Ufo"), 1.0f);
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_EQ(Played("alien20_ufo_fly"), 0);

    Open(20);
    Play("tap Hammer\nwaitfor BigCrack\ntap Smith\nwaitfor SmithHitSign\ndrag Flame Alien4\n");
    ASSERT_TRUE(h.RunUntil([&] { return InTheRace().empty(); }, 12.0f));
    const float emptied = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - emptied, 1.0f, 0.05f);
    EXPECT_FALSE(Shown("SmithRunning")) << "aboard";
    EXPECT_EQ(Played("alien20_ufo_fly"), 1);
    EXPECT_TRUE(Passed());
}

// A shot alien is out of the race: lying on the crack when it opens, it does not fall in.
TEST_F(AlienInvasion20Test, AShotAlienOnTheCrackStaysOut) {
    Open(20);
    // Well inside the crack, so that it still lies on it when it turns over.
    const float middle = h.Get("HolePos").transform()->position().y;
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Alien3").transform()->position().y > middle - 20.0f; }, 9.0f));
    // Smith steps beside it, so that it is the nearest.
    engine::Vector3 p = h.Get("Alien3").transform()->position();
    Smith().go.Kill();
    h.Get("Smith").transform()->SetPosition({p.x - 150.0f, p.y, p.z});
    Play("tap Smith\n");
    h.Advance(0.4f);
    ASSERT_THAT(InTheRace(), ElementsAre("Alien1", "Alien2", "Alien4"));
    ASSERT_TRUE(OnTheCrack("Alien3"));
    Play("tap Hammer\nwaitfor BigCrack\n");
    h.Advance(2.0f);
    EXPECT_FALSE(InTheHole("Alien3"));
    EXPECT_EQ(Played("alien20_fall_hole"), 0);
}

// The flame burns the nearest of its list, dead or not; an alien already out of the race burnt
// after the race has emptied sends Smith to the UFO no second time.
TEST_F(AlienInvasion20Test, AnAlienOutOfTheRaceEndsItOnce) {
    Open(20);
    Play("tap Hammer\nwaitfor BigCrack\ntap Smith\nwaitfor SmithHitSign\ndrag Flame Alien4\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 13.0f));
    Alien("Alien1").DieWithFire();
    h.Advance(1.5f);
    EXPECT_EQ(Played("alien20_ufo_fly"), 1);
    EXPECT_TRUE(Shown("Alien1Ashes"));
    EXPECT_TRUE(Passed());
}

// The rocks are scenery: a shadow has no size while its rock waits up high, grows as it falls and
// is gone with the rock when it lands.
TEST_F(AlienInvasion20Test, ARocksShadowGrowsAsItFalls) {
    Open(20);
    auto rocks = engine::FindObjectsOfType<game::AlienInvasion20_FallingRockActor>(true);
    ASSERT_EQ(rocks.size(), 2u);
    h.Advance(1.5f);
    EXPECT_NEAR(h.Get("Rock1Shadow").transform()->localScale().x, 0.0f, 0.01f);
    h.Advance(0.5f + 0.6f);
    const float half = h.Get("Rock1Shadow").transform()->localScale().x;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Rock1Landed"); }, 1.0f));
    EXPECT_FALSE(Shown("Rock1"));
    EXPECT_FALSE(Shown("Rock1Shadow"));
    EXPECT_EQ(Played("alien20_rock_hit"), 1);
}

}  // namespace
