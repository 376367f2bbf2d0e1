// The levels from Level249 to Level255: the cat on the branch, the shaken bottle, 5 and -5, the
// swapped digits and the maze with the mirroring zombie.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level249.h"
#include "puzzles/Level25.h"
#include "puzzles/Level251.h"
#include "puzzles/Level254.h"
#include "puzzles/Level255.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;

// Both outcomes are played from a fresh scene, with the cat set down at an exact x instead of
// being dragged there.
TEST_F(PuzzleTest, Level249TheCatJumpsWellFromItsLeastXOn) {
    struct Case {
        float x;
        bool wins;
    };
    // 99 and 100 sit on either side of catMinXToWin, and -330 is where the scene puts the cat, a
    // jump without any drag.
    for (const Case& c : std::vector<Case>{{99.0f, false}, {-330.0f, false}, {100.0f, true}}) {
        SCOPED_TRACE(c.x);
        OpenScene("Level249");
        const engine::Vector2 cat = Rect("Cat").anchoredPosition();
        Rect("Cat").SetAnchoredPosition({c.x, cat.y});
        Play("tap Jump\n");
        EXPECT_FALSE(h.Get("Cat").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_FALSE(h.Get("Jump").GetComponent<engine::Button>()->interactable());
        if (c.wins) {
            // The good flight takes half of the 2 s jumpDur, so at 0.8 s of 1 s nothing may be
            // decided yet.
            EXPECT_TRUE(StillUndecided(0.8f)) << "half the jump's time";
            EXPECT_TRUE(h.RunUntil([&] { return Passes() > 0; }, 5.0f));
            continue;
        }
        // The fall lasts the full 2 s, which leaves half a second of slack for the effect to
        // appear.
        ASSERT_TRUE(EffectCame(2.5f));
        EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
        ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
        h.Steps(1);
        // The reset belongs to the callback given to FailByEffect, so it is looked at after the
        // effect has gone.
        EXPECT_EQ(Rect("Cat").anchoredPosition(), cat);
        EXPECT_TRUE(h.Get("Cat").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_TRUE(h.Get("Jump").GetComponent<engine::Button>()->interactable());
    }
}

// The good jump takes half the jump's time.
TEST_F(PuzzleTest, Level249TheGoodJumpLandsInHalfTheTime) {
    OpenScene("Level249");
    auto& level = LevelOf<game::Level249>();
    // 150 is past the limit of 100, so this is the winning path.
    Rect("Cat").SetAnchoredPosition({150, Rect("Cat").anchoredPosition().y});
    Play("tap Jump\n");
    // Just over the 1 s flight, so the cat should rest on the second marker, the path's last
    // point.
    h.Advance(1.1f);
    EXPECT_NEAR((h.Get("Cat").transform()->position() - level.winPosesT[1]->position()).magnitude(), 0.0f, 1.0f);
}

// A jump takes the cat out of the finger.
TEST_F(PuzzleTest, Level249AJumpEndsTheDrag) {
    OpenScene("Level249");
    auto* drag = h.Get("Cat").GetComponent<game::DraggableItem>();
    drag->dragging = true;
    // Invoking the click directly leaves the drag flag as set above; a played tap would bring its
    // own finger into it. The cat is still at its start, but the flags are cleared before Jump
    // chooses an outcome.
    LevelOf<game::Level249>().btnJump->onClick.Invoke();
    EXPECT_FALSE(drag->dragging);
    EXPECT_FALSE(drag->enabled());
}

TEST_F(PuzzleTest, Level249AMovedMarkerChangesTheNextFall) {
    OpenScene("Level249");
    auto& level = LevelOf<game::Level249>();
    // The last marker is the path's end, so moving it moves the spot where the cat lands.
    level.failPosesT.back()->SetPosition({900, 100, 0});
    Play("tap Jump\n");
    // 1.5 s is longer than the good jump's 1 s and shorter than the fall's 2 s, which tells the
    // two durations apart.
    EXPECT_TRUE(StillUndecided(1.5f)) << "the fall takes the whole jump's time";
    ASSERT_TRUE(EffectCame(2.5f));
    EXPECT_NEAR(h.Get("Cat").transform()->position().x, 900.0f, 1.0f);
    // failPoses is refilled on each fall, so it holds the marker's new place and not the one the
    // scene built.
    EXPECT_EQ(level.failPoses.back(), engine::Vector3(900, 100, 0));
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    // Solving after a failed try shows that the reset leaves the level winnable.
    Solve();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level25ASteadyTiltIsNoShakeAndOnlyTheFirstShakeActs) {
    OpenScene("Level25");
    Play("tilt 0 -1 0\n");
    h.Advance(1.0f);
    // From the upright reading this is a change of (1.5, 1.5, 0), whose squared length is 4.5,
    // over the 4 that counts as a shake.
    Play("tilt 1.5 0.5 0\n");  // strong, and then held
    EXPECT_TRUE(LevelOf<game::Level25>().shaked) << "the sudden turn itself jolts";
    // Brings the device upright before the scene opens again, so that the second half does not
    // begin with a jolt.
    h.input().Tilt({0.0f, -1.0f, 0.0f}, 0.3f);
    OpenScene("Level25");
    h.Advance(0.5f);
    // Eased in over a second and a half: the filter keeps up, so no frame departs by 2 g.
    h.input().Tilt({1.5f, -1.0f, 0.0f}, 1.5f);
    // Two seconds cover the whole 1.5 s turn and half a second of holding it.
    h.Advance(2.0f);
    EXPECT_FALSE(LevelOf<game::Level25>().shaked);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // The first half has already popped a bottle, so pops are counted from this baseline.
    const int pops = audio.PlayCount("level25_pop");
    Solve();
    h.Steps(1);
    EXPECT_TRUE(LevelOf<game::Level25>().shaked);
    EXPECT_EQ(SpriteOf("Bottle"), "BottleOpen");
    // A second shake finds shaked set, and Update returns before it can play the pop again.
    Play("shake\n");
    EXPECT_EQ(audio.PlayCount("level25_pop"), pops + 1);
    h.Advance(0.5f);
    // The cap starts at canvas y 230, which is 1190 in world units. At 400 units a second it
    // climbs 200 in half a second, so 150 leaves some slack.
    EXPECT_GT(h.Get("Cap").transform()->position().y, 1190.0f + 150.0f) << "the cap flies up";
    EXPECT_EQ(MostEffectsUntilPassed("BottleCorrect(Clone)"), 1);
    Play("tilt 0 -1 0\n");
}

// A jolt counts when its squared departure from the filtered reading reaches 2 squared.
TEST_F(PuzzleTest, Level25AJoltMustDepartByTwo) {
    // Squared, 1.7 gives 2.89 and 2.1 gives 4.41, one on each side of 4.
    for (auto [jolt, shakes] : std::vector<std::pair<float, bool>>{{1.7f, false}, {2.1f, true}}) {
        SCOPED_TRACE(jolt);
        OpenScene("Level25");
        h.input().Tilt({0.0f, -1.0f, 0.0f}, 0.3f);
        // Six seconds at rest, six times the filter's width, let it settle on the upright reading,
        // so the jolt alone makes the departure.
        h.Advance(6.0f);
        ASSERT_FALSE(LevelOf<game::Level25>().shaked);
        // Reaches the full jolt within one frame, leaving the filter hardly any time to follow.
        h.input().Tilt({jolt, -1.0f, 0.0f}, 1.0f / 60.0f);
        h.Steps(1);
        EXPECT_EQ(LevelOf<game::Level25>().shaked, shakes);
        h.input().Tilt({0.0f, -1.0f, 0.0f}, 0.3f);
    }
    // Turned steadily to 3 g over three seconds: the filter, a second wide, stays within reach.
    OpenScene("Level25");
    h.input().Tilt({0.0f, -1.0f, 0.0f}, 0.3f);
    h.Advance(6.0f);
    // The reading grows by 1 g a second, and a filter one second wide trails such a ramp by about
    // 1 g at most, half of what a shake needs.
    h.input().Tilt({3.0f, -1.0f, 0.0f}, 3.0f);
    h.Advance(1.0f);
    EXPECT_FALSE(LevelOf<game::Level25>().shaked);
    h.input().Tilt({0.0f, -1.0f, 0.0f}, 3.0f);
}

TEST_F(PuzzleTest, Level251WhichCardAnswersDependsOnWhatWasMoved) {
    OpenScene("Level251");
    // The 5 lies on Answer1, and its tap is a drag of length zero, which is passed on as a click
    // on that card.
    Play("tap Five\n");  // before any merge: a tap through the 5 is a wrong answer
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    Play("tap Answer2\ntap Answer3\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 3);
    // The 5 starts at world x 150, so this moves it 50 units to the left, well over the limit of
    // 20.
    Play("drag Five 100,660\n");  // 20 units or more is no tap
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 3);
    OpenScene("Level251");
    // The -5 is in the finger, so five->dragging is false at contact and the 5 is the one that
    // stays.
    Play("drag MinusFive Five\n");  // the -5 onto the 5: the first card is the answer
    EXPECT_FALSE(Shown("MinusFive"));
    EXPECT_EQ(TextOf("Five"), "0");
    EXPECT_TRUE(LevelOf<game::Level251>().isFive);
    EXPECT_FALSE(h.Get("Five").GetComponent<game::DraggableItem>()->enabled()) << "the 0 stays put";
    Play("tap Answer4\n");
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_TRUE(h.Get("Answer4").GetComponent<engine::Button>()->interactable()) << "a wrong card stays usable";
    EXPECT_EQ(Passes(), 0);
    // The 0 no longer catches taps, so this reaches Answer1, which isFive has made the right card.
    Play("tap Five\n");
    EXPECT_FALSE(h.Get("Answer1").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(PassedOnce());
}

// A drag of the 5 that ends less than 20 units from its start is a tap on the card beneath.
TEST_F(PuzzleTest, Level251ATapMovesLessThanTwentyUnits) {
    // The comparison is strict: 19.9 is still a tap, while exactly 20 is a drag.
    for (auto [moved, tap] : std::vector<std::pair<float, bool>>{{19.9f, true}, {20.0f, false}}) {
        SCOPED_TRACE(moved);
        OpenScene("Level251");
        auto& level = LevelOf<game::Level251>();
        engine::RectTransform& five = Rect("Five");
        // The drag events are raised by hand so that the distance is exact, free of any rounding
        // of a pointer's path.
        level.five->DragStartedEvent.Invoke();
        five.SetAnchoredPosition(five.anchoredPosition() + engine::Vector2{0, moved});
        level.five->DragEndedEvent.Invoke();
        // Nothing has merged yet, so a tap that gets through shows up as one wrong mark.
        EXPECT_EQ(EffectCount("Wrong(Clone)"), tap ? 1 : 0);
    }
}

TEST_F(PuzzleTest, Level251TheFiveOntoTheMinusFiveMakesTheLastCardTheAnswer) {
    OpenScene("Level251");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const int snaps = audio.PlayCount("snap");
    Play("drag Five MinusFive\n");
    // One contact must merge once; a second Merge would snap again.
    EXPECT_EQ(audio.PlayCount("snap") - snaps, 1);
    EXPECT_FALSE(Shown("Five"));
    EXPECT_TRUE(LevelOf<game::Level251>().isMinusFive);
    EXPECT_FALSE(h.Get("MinusFive").GetComponent<engine::Text>()->raycastTarget);
    // Answer1 is right only with isFive, and this merge set isMinusFive.
    Play("tap Answer1\n");
    EXPECT_EQ(Passes(), 0);
    Play("tap MinusFive\n");  // the 0 lets the tap through to its card
    EXPECT_FALSE(h.Get("Answer4").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level254TheFiveGoesHomeTheThreeGoesToTheFive) {
    OpenScene("Level254");
    auto& level = LevelOf<game::Level254>();
    const engine::Vector3 five = h.Get("Five").transform()->position();
    // The 5 flies home in 1 s, so the 1.2 s below are enough for it to arrive.
    Play("drag Five 540,500\n");  // let go away from the 3: home again
    h.Advance(1.2f);
    EXPECT_EQ(h.Get("Five").transform()->position(), five);
    EXPECT_FALSE(level.over);
    Solve();
    // The released 3 first has to fly to the 5, and then the swap takes another second before the
    // kid's picture changes.
    ASSERT_TRUE(h.RunUntil([] { return SpriteOf("Kid") == "KidHappy"; }, 4.0f));
    EXPECT_TRUE(level.over);
    EXPECT_NEAR(h.Get("Five").transform()->position().x, level.threePos.x, 0.5f);
    EXPECT_NEAR(h.Get("Three").transform()->position().x, level.fivePos.x, 0.5f);
    EXPECT_EQ(SpriteOf("Kid"), "KidHappy");
    EXPECT_FALSE(h.Get("Five").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level254_yay"), 1) << "the swap happens once";
}

// Grabbed on its way home, the 5 stays in the finger.
TEST_F(PuzzleTest, Level254AGrabStopsTheFlightHome) {
    OpenScene("Level254");
    const engine::Vector3 home = h.Get("Five").transform()->position();
    Play("drag Five 540,500\n");
    h.Advance(0.3f);
    const engine::Vector3 at = h.Get("Five").transform()->position();
    // Confirms that the flight is still well short of home; otherwise the grab would have nothing
    // to stop.
    ASSERT_GT((at - home).magnitude(), 150.0f);
    const int finger = h.input().Press("Five");
    h.Advance(0.3f);
    // Without the Kill in DragStartedEvent the tween would go on pulling the 5 from under the
    // finger for these 0.3 s.
    EXPECT_LT((h.Get("Five").transform()->position() - at).magnitude(), 5.0f) << "held where it was taken";
    h.input().Release(finger);
    h.Steps(1);
    // One frame into a new 1 s flight the 5 has barely moved; a jump back to the old path would
    // show as a larger step.
    EXPECT_LT((h.Get("Five").transform()->position() - at).magnitude(), 30.0f) << "a new flight, from the finger";
    h.Advance(1.2f);
    EXPECT_EQ(h.Get("Five").transform()->position(), home);
}

// The digits touch again after the swap: the swap and its cheer happen once.
TEST_F(PuzzleTest, Level254ALaterContactSwapsNoSecondTime) {
    OpenScene("Level254");
    auto& level = LevelOf<game::Level254>();
    Solve();
    // over is set at the first contact, a second before the digits arrive, so the extra contact
    // falls within the swap itself.
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 3.0f));
    // Raised by hand, because the moving digits give no sure moment for a second touch.
    level.five->GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(
        *h.Get("Three").GetComponent<engine::Collider2D>());
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level254_yay"), 1);
}

// CanMove is static and needs no scene. Cells are x, y with y growing upwards, and the grid runs
// from 0,0 to 3,4.
TEST(Level255Maze, WallsAndBoundsRefuseMoves) {
    using game::Level255;
    using D = Level255::Dir;
    struct Case {
        Level255::Cell from;
        D dir;
        bool may;
    };
    // Walls are tried from both sides: 0,1 up and 0,2 down are the same wall. 0,0 left, 3,4 up,
    // 3,0 right and 2,0 down would leave the grid.
    const std::vector<Case> cases = {
        {{0, 1}, D::up, false},   {{0, 2}, D::Down, false}, {{0, 2}, D::Right, false}, {{1, 2}, D::Left, false},
        {{0, 4}, D::Right, false}, {{1, 4}, D::Left, false}, {{0, 0}, D::Left, false},  {{3, 4}, D::up, false},
        {{3, 0}, D::Right, false}, {{2, 0}, D::Down, false}, {{1, 1}, D::up, true},     {{0, 3}, D::up, true},
        {{1, 2}, D::Right, true},  {{0, 0}, D::up, true},    {{3, 3}, D::up, true},     {{2, 4}, D::Right, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level255::CanMove(c.from, c.dir), c.may) << c.from.x << "," << c.from.y << " " << static_cast<int>(c.dir);
}

// The man climbs from 2,0 while the zombie comes down from 2,4, so two swipes bring both to 2,2.
TEST_F(PuzzleTest, Level255TwoStepsUpMeetTheZombieAndStartOver) {
    OpenScene("Level255");
    auto& level = LevelOf<game::Level255>();
    const engine::Vector2 man = Rect("Man").anchoredPosition(), zombie = Rect("Zombie").anchoredPosition();
    Play("swipe SwipePad up\n");
    EXPECT_EQ(Rect("Man").anchoredPosition(), man + engine::Vector2(0, 175));
    EXPECT_EQ(Rect("Zombie").anchoredPosition(), zombie - engine::Vector2(0, 175)) << "the zombie mirrors up and down";
    Play("swipe SwipePad up\n");
    EXPECT_TRUE(level.manPos == (game::Level255::Cell{2, 2}));
    EXPECT_TRUE(level.zombiePos == (game::Level255::Cell{2, 2}));
    // Swipes are off while the failure plays, so nobody moves before the reset.
    EXPECT_FALSE(level.item->enabled());
    ASSERT_TRUE(EffectCame(0.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(Rect("Man").anchoredPosition(), man);
    EXPECT_EQ(Rect("Zombie").anchoredPosition(), zombie);
    EXPECT_TRUE(level.manPos == level.manStartPos);
    EXPECT_TRUE(level.item->enabled());
    Solve();
    EXPECT_EQ(SpriteOf("Man"), "ManHappy");
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level255ABlockedSwipeMovesNobodyAndTheGoalOnTheZombieFails) {
    OpenScene("Level255");
    auto& level = LevelOf<game::Level255>();
    // Sets the cells but not the pictures, which stay where the scene drew them; later checks
    // therefore compare a picture with its own earlier place.
    level.manPos = {0, 1};
    level.zombiePos = {1, 3};
    Play("swipe SwipePad up\n");  // the wall above: neither moves
    EXPECT_TRUE(level.manPos == (game::Level255::Cell{0, 1}));
    // The zombie's own way does not matter here: when the man is blocked, the zombie's turn is
    // dropped too.
    EXPECT_TRUE(level.zombiePos == (game::Level255::Cell{1, 3}));
    EXPECT_EQ(Effect(), nullptr);
    level.manPos = {2, 4};
    level.zombiePos = {2, 4};
    const engine::Vector2 man = Rect("Man").anchoredPosition();
    // Sideways the zombie goes the same way as the man, so from a shared 2,4 both reach 3,4.
    Play("swipe SwipePad right\n");  // both step right: onto the goal together
    EXPECT_EQ(Rect("Man").anchoredPosition(), man + engine::Vector2(191, 0)) << "one column";
    EXPECT_TRUE(level.manPos == game::Level255::kGoal);
    ASSERT_TRUE(EffectCame(0.5f));
    // Meeting the zombie outweighs reaching the goal.
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
}

}  // namespace
