#include <string>
#include <vector>

#include "content/Solutions.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary17.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"

namespace {

class Mary17Test : public marytest::CaptainMaryLevelTest {
protected:
    void SetUp() override { Open(17); }
    game::CaptainMary17& Level() { return testkit::LevelOf<game::CaptainMary17>(); }
    // The enemies on the deck now, oldest first.
    std::vector<game::TriggerEmitter*> Enemies() {
        std::vector<game::TriggerEmitter*> out;
        for (engine::Transform* t : h.Get("Level").transform()->children()) {
            const std::string& n = t->gameObject()->name();
            if (t->gameObject()->activeSelf() && !t->gameObject()->IsDestroyed() &&
                (n == "Spider(Clone)" || n == "Bat(Clone)"))
                out.push_back(t->GetComponent<game::TriggerEmitter>());
        }
        return out;
    }
    // A contact reaching an enemy as the physics step would deliver it.
    void Touch(game::TriggerEmitter* enemy, const char* what) {
        enemy->OnTriggerEnter2d.Invoke(*h.Get(what).GetComponent<engine::Collider2D>());
    }
    // Kills whatever is on the deck with a kick, one contact each, until `kills` have counted.
    void KillUntil(int kills) {
        ASSERT_TRUE(h.RunUntil(
            [&] {
                for (game::TriggerEmitter* e : Enemies())
                    if (Level().count < kills) Touch(e, "legL");
                return Level().count >= kills;
            },
            5.0f));
    }
};

TEST_F(Mary17Test, KicksAndShotsBothWaysBeatTheFourWaves) {
    Play(*content::SolutionOf("CaptainMary17"), 120.0f);
    EXPECT_EQ(h.ActiveSceneName(), "NextLevel");
    EXPECT_EQ(Played("captainmary17_splat"), 10);
    EXPECT_GE(Played("captainmary17_shot"), 2);
}

// The first wave in the first frame past 2 s; every later one at the kill that calls it, the
// late enemy of waves 2 and 3 half a second after the rest; the tenth kill wins.
TEST_F(Mary17Test, TheWavesComeAtKillsTwoFourAndSeven) {
    h.Advance(2.0f - 2.0f / 60.0f);
    EXPECT_TRUE(Enemies().empty());
    ASSERT_TRUE(h.RunUntil([&] { return !Enemies().empty(); }, 0.1f));
    EXPECT_TRUE(Level().b);
    EXPECT_EQ(Level().wave, 1);
    struct Wave {
        int kills;       // kills before it
        int now, later;  // enemies it brings at once and half a second on
    };
    const Wave waves[] = {{2, 2, 0}, {4, 2, 1}, {7, 2, 1}};
    EXPECT_EQ(Enemies().size(), 2u);
    for (const Wave& w : waves) {
        SCOPED_TRACE(w.kills);
        KillUntil(w.kills - 1);
        h.Step();
        const int waveBefore = Level().wave;
        KillUntil(w.kills);
        EXPECT_EQ(Level().wave, waveBefore + 1);
        h.Step();
        EXPECT_EQ(static_cast<int>(Enemies().size()), w.now);
        h.Advance(0.5f);
        EXPECT_EQ(static_cast<int>(Enemies().size()), w.now + w.later);
    }
    KillUntil(9);
    h.Advance(1.0f);
    EXPECT_EQ(Level().wave, 4) << "no fifth wave";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    KillUntil(10);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(EffectAfterDecision(1.5f));
    EXPECT_TRUE(Passed());
}

// Two seconds on the clock exactly are not yet above two.
TEST_F(Mary17Test, TheFirstWaveWaitsForMoreThanTwoSeconds) {
    Level().timer = 1.75f;
    h.Step(0.25f);
    EXPECT_FALSE(Level().b);
    EXPECT_TRUE(Enemies().empty());
    h.Step(0.25f);
    EXPECT_TRUE(Level().b);
    EXPECT_EQ(Level().timer, 0.0f);
}

// Destruction waits for the end of the frame: a second contact in the same frame (the other
// leg, a second bullet) must not count the enemy again, nor let the dead enemy still get her.
TEST_F(Mary17Test, AnEnemyHitTwiceInOneFrameCountsOnce) {
    ASSERT_TRUE(h.RunUntil([&] { return !Enemies().empty(); }, 3.0f));
    game::TriggerEmitter* spider = Enemies().front();
    Touch(spider, "legL");
    Touch(spider, "legR");
    EXPECT_EQ(Level().count, 1);
    EXPECT_EQ(Played("captainmary17_splat"), 1);
    Touch(spider, "maryBody");
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    h.Step();
    EXPECT_EQ(Enemies().size(), 1u);
    // Counted exactly, the second kill still calls the next wave.
    game::TriggerEmitter* bat = Enemies().front();
    Touch(bat, "legL");
    Touch(bat, "legL");
    EXPECT_EQ(Level().count, 2);
    EXPECT_EQ(Level().wave, 2);
}

// An enemy reaching her stops every enemy and loses; bullets fly on, kicks and shots do
// nothing more. The level can then be won.
TEST_F(Mary17Test, AnEnemyReachingHerLoses) {
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Failed; }, 20.0f)) << "nobody defends her";
    const std::vector<game::TriggerEmitter*> stopped = Enemies();
    ASSERT_FALSE(stopped.empty());
    const float x = stopped.front()->transform()->asRect()->anchoredPosition().x;
    const int kicks = Played("captainmary17_kick");
    Play("tap legL\n");
    EXPECT_EQ(Played("captainmary17_kick"), kicks);
    h.Step();
    EXPECT_EQ(stopped.front()->transform()->asRect()->anchoredPosition().x, x);
    EXPECT_TRUE(Restarted());
    Play(*content::SolutionOf("CaptainMary17"), 120.0f);
    EXPECT_EQ(h.ActiveSceneName(), "NextLevel");
}

// A kick swings out and back in a second, its box on only meanwhile; a press while it swings
// is ignored.
TEST_F(Mary17Test, AKickLastsASecondAndCannotBeRepeatedMeanwhile) {
    auto* leg = h.Get("legL").GetComponent<game::ButtonExtended>();
    auto* box = h.Get("legL").GetComponent<engine::Collider2D>();
    EXPECT_FALSE(box->enabled());
    Play("tap legL\n");
    EXPECT_TRUE(box->enabled());
    EXPECT_FALSE(leg->interactable);
    h.Advance(0.3f);
    EXPECT_LT(AngleOf("legL"), -20.0f) << "the left leg kicks out to the left";
    Play("tap legL\n");
    EXPECT_EQ(Played("captainmary17_kick"), 1);
    EXPECT_TRUE(h.RunUntil([&] { return leg->interactable; }, 1.0f));
    EXPECT_FALSE(box->enabled());
    EXPECT_NEAR(AngleOf("legL"), 0.0f, 0.5f);
    Play("tap legL\n");
    EXPECT_EQ(Played("captainmary17_kick"), 2);
    Play("tap legR\n");
    h.Advance(0.3f);
    EXPECT_GT(AngleOf("legR"), 20.0f) << "the right one to the right";
}

// Each wave's enemies: spiders on the floor, bats at their height, each kind at its speed,
// from the sides the wave table gives; a splat where one dies, gone once it has played.
TEST_F(Mary17Test, EachWaveComesFromItsSides) {
    struct Foe {
        std::string name;
        bool fromLeft;
    };
    const std::vector<Foe> waves[] = {
        {{"Spider(Clone)", true}, {"Bat(Clone)", false}},
        {{"Spider(Clone)", true}, {"Bat(Clone)", true}},
        {{"Spider(Clone)", true}, {"Bat(Clone)", true}, {"Spider(Clone)", false}},
        {{"Spider(Clone)", true}, {"Bat(Clone)", true}, {"Bat(Clone)", false}},
    };
    const int killsBefore[] = {0, 2, 4, 7};
    auto& level = Level();
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(w);
        if (w == 0) {
            ASSERT_TRUE(h.RunUntil([&] { return !Enemies().empty(); }, 3.0f));
        } else {
            KillUntil(killsBefore[w]);
            h.Step();
        }
        h.Advance(0.6f);
        const std::vector<game::TriggerEmitter*> foes = Enemies();
        ASSERT_EQ(foes.size(), waves[w].size());
        for (size_t i = 0; i < foes.size(); ++i) {
            const std::string& name = foes[i]->gameObject()->name();
            EXPECT_EQ(name, waves[w][i].name) << i;
            engine::RectTransform* rt = foes[i]->transform()->asRect();
            const bool bat = name == "Bat(Clone)";
            EXPECT_EQ(rt->anchoredPosition().y, bat ? level.batY : level.spiderY) << i;
            EXPECT_EQ(rt->anchoredPosition().x < 0.0f, waves[w][i].fromLeft) << i;
            const float x = rt->anchoredPosition().x;
            h.Advance(0.5f);
            const float moved = (rt->anchoredPosition().x - x) * (waves[w][i].fromLeft ? 1.0f : -1.0f);
            EXPECT_NEAR(moved, 0.5f * (bat ? level.batSpeed : level.spiderSpeed), 2.0f) << i;
        }
    }
    auto splats = [&] {
        int n = 0;
        for (engine::Transform* t : h.Get("Level").transform()->children())
            n += t->gameObject()->name() == "Splat(Clone)" && !t->gameObject()->IsDestroyed() ? 1 : 0;
        return n;
    };
    KillUntil(8);
    EXPECT_EQ(splats(), 1);
    h.Advance(0.6f);
    EXPECT_EQ(splats(), 0);
}

// A failure's cross comes half a second after the enemy reaches her.
TEST_F(Mary17Test, TheCrossComesHalfASecondOn) {
    ASSERT_TRUE(h.RunUntil([&] { return !Enemies().empty(); }, 3.0f));
    Touch(Enemies().front(), "maryBody");
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    // A shot after the fail does nothing.
    h.Get("Gun").GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(
        *h.Get("handTrig").GetComponent<engine::Collider2D>());
    EXPECT_EQ(h.Get("Mary").transform()->localScale().x, 1.0f);
    EXPECT_EQ(Played("captainmary17_shot"), 0);
    EXPECT_TRUE(EffectAfterDecision(0.5f));
}

// Each shot turns her round and fires the way she then faces: two shots fly apart. The gun is
// back in its rack at once.
TEST_F(Mary17Test, EachShotTurnsHerAndFiresTheWaySheFaces) {
    const engine::Vector2 rack = Rect("Gun").anchoredPosition();
    std::vector<float> sides;
    for (int shot = 0; shot < 2; ++shot) {
        Play("drag Gun handTrig 0.2\n");
        EXPECT_EQ(Rect("Gun").anchoredPosition(), rack);
        sides.push_back(h.Get("Mary").transform()->localScale().x);
        h.Advance(1.0f);
    }
    EXPECT_EQ(sides[0], -1.0f);
    EXPECT_EQ(sides[1], 1.0f);
    std::vector<float> xs;
    for (engine::Transform* t : h.Get("Level").transform()->children())
        if (t->gameObject()->name() == "Bullet(Clone)") xs.push_back(t->asRect()->anchoredPosition().x);
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_LT(xs[0], -200.0f) << "the first one left";
    EXPECT_GT(xs[1], 100.0f) << "the second one right";
}

}  // namespace
