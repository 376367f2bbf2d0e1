/*
 * Plays the story's first six levels with scripted drags, swipes and taps, and checks both the
 * winning route and the moves that must not count. Wrong or early moves come first in many tests,
 * followed by `Solve` or the right moves in the same level, which shows that a mistake leaves it
 * winnable. Where a limit matters, the test sets positions directly instead of going through
 * input.
 */
#include <algorithm>

#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "stories/Joe/Joe6.h"
#include "stories/Joe/JoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using joetest::JoeLevelTest;
float AnchoredX(const Ref<GameObject>& go) { return go->rectTransform()->anchoredPosition().x; }

TEST_F(JoeLevelTest, Joe1DressedInOrderWins) {
    Open(1);
    auto* snore = h.Get("Level").GetComponent<engine::AudioSource>();
    EXPECT_TRUE(snore->isPlaying());
    Play("drag Jacket 400,800\n");  // to where Joe will stand: he is still in bed
    EXPECT_FALSE(Shown("JoeJacket"));
    EXPECT_FALSE(Shown("WardrobeDoor"));  // the jacket came out in front of it
    engine::Transform* jacket = h.Get("Jacket").transform();
    EXPECT_EQ(jacket->GetSiblingIndex(), jacket->parent()->childCount() - 1);
    Play("swipe Window right\n");
    EXPECT_TRUE(Shown("JoeBody"));
    EXPECT_FALSE(Shown("SleepFX"));
    EXPECT_FALSE(snore->isPlaying());
    EXPECT_TRUE(Shown("JoeJacket")) << "the jacket lay where Joe now stands";
    Play("swipe Window right\n");  // the curtain opens once
    // The play count covers both swipes, so a second opening would show as 2.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("joe1_curtain"), 1);
    // The crossbow is accepted only once the hat is on, hence the wait between the two drags.
    Play("drag Hat hatTrig\nwaitfor JoeHat\ndrag Crossbow crossbowTrig\n");
    EXPECT_TRUE(Shown("Bolt"));
    EXPECT_FALSE(Shown("Crossbow"));
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe1HatAndCrossbowTooEarlyStayWhereDropped) {
    Open(1);
    Play("swipe Window right\nwaitfor JoeBody\ndrag Hat hatTrig\ndrag Crossbow crossbowTrig\n");
    // Time for a wrongly accepted piece to snap on before the checks.
    h.Advance(0.3f);
    EXPECT_FALSE(Shown("JoeHat"));
    ASSERT_TRUE(Shown("Hat"));
    ASSERT_TRUE(Shown("Crossbow"));
    // The jacket is on now, so only the missing hat can hold the crossbow back. It is carried away
    // and back because a piece already lying on its spot does not count by itself.
    Play("drag Jacket jacketTrig\nwaitfor JoeJacket\ndrag Crossbow 800,1200\ndrag Crossbow crossbowTrig\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Crossbow"));  // the hat is not on yet
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // Lying on their spots they need to be brought again.
    Play("drag Hat 800,1200\ndrag Hat hatTrig\nwaitfor JoeHat\ndrag Crossbow 800,1200\ndrag Crossbow crossbowTrig\n");
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe1SendsTheStoryStartAtEveryStart) {
    auto starts = [&] {
        auto events = h.AnalyticsEvents();
        return std::count(events.begin(), events.end(), "c_start_story_joe");
    };
    Open(1);
    h.Steps(2);
    EXPECT_EQ(starts(), 1);
    // Loading the same scene again has to send the event a second time; the last check shows that
    // winning adds no third.
    game::GameManager::LoadScene("Joe1");
    ASSERT_TRUE(h.RunUntil([&] { return starts() == 2; }, 5.0f));
    Solve();
    EXPECT_TRUE(Passed());
    EXPECT_EQ(starts(), 2);
}

TEST_F(JoeLevelTest, Joe2TheTrapThenTheBloodFeedTheVampire) {
    Open(2);
    PlayMissing("drag Blood bloodTrig\n", "Blood");  // not there yet
    EXPECT_FALSE(engine::GameObject::Find("Mouth"));
    Play("drag Trap trapTrig\n");
    // The blood grows from zero with an `OutBack` ease, which overshoots, so it passes full size
    // shortly before its half second is over. Dragging waits for that.
    ASSERT_TRUE(h.RunUntil([&] { return Rect("Blood").localScale().x >= 1.0f; }, 1.0f));
    Play("drag Blood bloodTrig\n");
    EXPECT_TRUE(engine::GameObject::Find("Mouth"));
    EXPECT_TRUE(Passed());
}

// The blood comes up on the sprung trap; only the vampire's mouth takes it.
TEST_F(JoeLevelTest, Joe2TheBloodCountsOnlyAtTheMouth) {
    // The blood is left on the trap in the first row and dropped somewhere else in the second. The
    // winning drag after the loop starts from that second place.
    for (const char* leftAt : {"", "drag Blood 300,1000\n"}) {
        SCOPED_TRACE(leftAt);
        Open(2);
        Play("drag Trap trapTrig\n");
        ASSERT_TRUE(h.RunUntil([&] { return Rect("Blood").localScale().x >= 1.0f; }, 1.0f));
        Play(leftAt);
        EXPECT_TRUE(StillUndecided(2.0f));
        EXPECT_FALSE(Shown("Mouth"));
    }
    Play("drag Blood bloodTrig\n");
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe3ScrolledFarEnoughFindsTheCrypt) {
    Open(3);
    // A pull of 300 to the left, too short to bring the crypt into view.
    Play("drag 1000,900 700,900 0.4\n");
    h.Advance(1.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe3WinsFromTheMarkOn) {
    struct Case {
        float x;
        bool won;
    };
    // The mark itself counts: -644.9 is still open, while -645.0 and everything tried beyond it
    // wins.
    for (Case c : {Case{-644.9f, false}, Case{-645.0f, true}, Case{-900.0f, true}}) {
        SCOPED_TRACE(c.x);
        Open(3);
        auto* content = h.Get("StreetPanorama").rectTransform();
        // Set directly, because a drag could not be relied on to stop a tenth of a unit short of
        // the mark.
        content->SetAnchoredPosition({c.x, 0});
        h.Steps(3);
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, c.won);
    }
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe4TheWordInTheBlankSendsTheCrowdIntoTheShop) {
    Open(4);
    Ref<GameObject> slot = &h.Get("freeSnapped");
    Ref<GameObject> word = &h.Get("FreeWord");
    Ref<GameObject> front = &h.Get("PeopleFront");
    Ref<GameObject> shop = &h.Get("PizzaShop");
    // Taken before solving, so that the crowd's pause after the word is placed can be checked
    // against it.
    const engine::Vector3 frontStart = front->transform()->position();
    Solve();
    EXPECT_TRUE(slot->GetComponent<engine::Text>()->enabled());
    EXPECT_FALSE(slot->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(word->GetComponent<engine::Text>()->enabled());
    h.Advance(0.5f);
    EXPECT_EQ(front->transform()->position(), frontStart) << "the crowd takes a moment to read the sign";
    h.Advance(1.5f);  // the crowd has walked in; the tick is still to come
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    // A lower sibling index puts the crowd behind the shop, so the people disappear inside instead
    // of walking across its front.
    EXPECT_LT(front->transform()->GetSiblingIndex(), shop->transform()->GetSiblingIndex());
    EXPECT_FLOAT_EQ(front->transform()->localScale().x, -1.0f);
    EXPECT_NEAR(front->transform()->position().x, h.Get("PeopleFrontTarget").transform()->position().x, 0.5f);
    EXPECT_TRUE(Passed());
}

// The word is the player's to read: on the leaflet and in the sign's gap it is the player's
// language's "free".
TEST_F(JoeLevelTest, Joe4TheWordReadsInThePlayersLanguage) {
    h.Boot();
    // Chosen after `Boot` and before `Open`, so the level comes up with the language already in
    // place.
    game::Strings::SetCurLang(game::Strings::Language::DE);
    Open(4);
    h.Step();
    EXPECT_EQ(h.Get("FreeWord").GetComponent<engine::Text>()->text(), "GRATIS");
    Solve();
    EXPECT_EQ(h.Get("freeSnapped").GetComponent<engine::Text>()->text(), "GRATIS");
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe4OnlyTheSlotOfThatNameTakesTheWord) {
    Open(4);
    // The name begins with the real slot's name, so a comparison that looked only at the beginning
    // would wrongly accept the word here.
    content::scene::Zone(h.Get("Canvas").transform(), "freeSnappedOld", {0, 700}, {200, 120});
    Play("drag FreeWord freeSnappedOld\n");
    h.Advance(1.5f);
    EXPECT_TRUE(h.Get("FreeWord").GetComponent<engine::Text>()->enabled());
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe5TheBarrelOnItsSpotBlowsTheWallUp) {
    Open(5);
    Solve();
    ASSERT_TRUE(h.RunUntil([] { return Shown("Explosion"); }, 2.0f));
    EXPECT_FALSE(Shown("Arrow"));
    const engine::Vector2 barrel = At("barrel");
    Play("drag barrel 200,200\n");  // blown up: it stays where it was
    EXPECT_EQ(At("barrel"), barrel);
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe5ShotsPastNoBarrelOnItsSpotReturnAndRepeat) {
    // Barrel in its corner; in the arrow's path but off its spot; on its spot and then off it.
    for (const char* before : {"", "drag barrel 500,680\n", "drag barrel barrelTrig\ndrag barrel 500,680\n"}) {
        SCOPED_TRACE(before);
        Open(5);
        Ref<GameObject> arrow = &h.Get("Arrow");
        float start = AnchoredX(arrow);
        Play(std::string(before) + "tap Joe\n");
        // Long enough for the arrow to fly out and be back on the bow, which the comparison with
        // `start` confirms.
        h.Advance(1.3f);
        EXPECT_FALSE(Shown("Explosion"));
        EXPECT_FLOAT_EQ(AnchoredX(arrow), start);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
    // Solved from the third row's state, with the barrel pulled off its spot again and one shot
    // already spent.
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe5APressWhileTheArrowFliesIsIgnored) {
    Open(5);
    Ref<GameObject> arrow = &h.Get("Arrow");
    float start = AnchoredX(arrow);
    Play("tap Joe\n");
    // The arrow must be well clear of the bow, so that a second shot starting it afresh would drop
    // its position below `flying`.
    ASSERT_TRUE(h.RunUntil([&] { return AnchoredX(arrow) > start + 150; }, 1.0f));
    float flying = AnchoredX(arrow);
    Play("tap Joe\n");
    EXPECT_GT(AnchoredX(arrow), flying);
}

TEST_F(JoeLevelTest, Joe6ThreeRightShotsWinAndTheLastStopsTheCursor) {
    Open(6);
    Ref<GameObject> cursor = &h.Get("Cursor");
    Ref<GameObject> shoot = &h.Get("Shoot");
    Solve();  // ends while the third arrow flies
    float x = AnchoredX(cursor);
    // Ten steps without any movement show that the cursor has really stopped and was not just read
    // at one moment.
    h.Steps(10);
    EXPECT_FLOAT_EQ(AnchoredX(cursor), x);
    EXPECT_FALSE(shoot->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe6AMissCostsNothing) {
    Open(6);
    Ref<GameObject> arrow = &h.Get("ArrowWrong");
    Ref<GameObject> shoot = &h.Get("Shoot");
    float start = AnchoredX(arrow);
    Play("tap Shoot\n");  // the cursor starts far from the green zone
    EXPECT_FALSE(shoot->GetComponent<engine::Button>()->interactable());
    // The button comes back only when the shot is over, so by then the arrow must be at its
    // starting place again and the first round unchanged.
    ASSERT_TRUE(h.RunUntil([&] { return shoot->GetComponent<engine::Button>()->interactable(); }, 3.0f));
    EXPECT_FLOAT_EQ(AnchoredX(arrow), start);
    EXPECT_TRUE(Shown("Zombie1"));
    EXPECT_TRUE(Shown("GreenBar1"));
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe6TheGreenZoneIncludesItsEnds) {
    struct Case {
        float x;
        bool inRange;
    };
    Open(6);
    auto& level = LevelOf<game::Joe6>();
    level.cursorSpeed[0] = 0.0f;  // the cursor stays where it is put
    // The zone reaches equally far to both sides of 0, so one value gives both ends. Exactly on an
    // end is inside; 0.01 farther out is not.
    const float edge = level.greenBarMax[0];
    for (Case c : {Case{edge, true}, Case{-edge, true}, Case{0.0f, true}, Case{edge + 0.01f, false},
                   Case{-edge - 0.01f, false}}) {
        SCOPED_TRACE(c.x);
        Rect("Cursor").SetAnchoredPosition({c.x, 0});
        h.Step();
        EXPECT_EQ(Shown("JoeAimRight"), c.inRange);
        EXPECT_EQ(Shown("ArrowRight"), c.inRange);
    }
}

// The arrow in flight is the one shot: Joe turns with the cursor, the arrow on the bow waits.
TEST_F(JoeLevelTest, Joe6WhileAnArrowFliesTheBowKeepsIt) {
    Open(6);
    Play("tap Shoot\n");  // aimed wrong
    ASSERT_TRUE(Shown("ArrowWrong"));
    // The middle of the green zone: Joe turns to the right aim, but the arrow already flying must
    // stay the wrong one.
    Rect("Cursor").SetAnchoredPosition({0, 0});
    h.Step();
    EXPECT_TRUE(Shown("JoeAimRight"));
    EXPECT_TRUE(Shown("ArrowWrong"));
    EXPECT_FALSE(Shown("ArrowRight"));
}

TEST_F(JoeLevelTest, Joe6TheAimAtTheClickDecidesNotAtTheLanding) {
    Open(6);
    // Waiting for the wrong aim first makes the right aim a fresh change, so the tap comes as the
    // cursor enters the zone and not as it is about to leave.
    Play("waitfor JoeAimWrong\nwaitfor JoeAimRight\ntap Shoot\n");
    // Puts the cursor outside the zone while the arrow flies. Zombie1 must fall all the same, and
    // the second green bar must replace the first.
    h.Get("Cursor").rectTransform()->SetAnchoredPosition({250, 0});
    h.Step();
    ASSERT_TRUE(Shown("JoeAimWrong"));
    ASSERT_TRUE(h.RunUntil([] { return !Shown("Zombie1"); }, 2.0f));
    EXPECT_TRUE(Shown("GreenBar2"));
    EXPECT_FALSE(Shown("GreenBar1"));
}

}  // namespace
