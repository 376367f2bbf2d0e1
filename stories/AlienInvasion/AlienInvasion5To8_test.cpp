#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "stories/AlienInvasion/ALienInvasion6_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasion5_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasion7_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion8_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion8_FakeHadActor.h"
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"

namespace {

using alientest::AlienInvasionLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

// ---- level 5

TEST_F(AlienInvasionLevelTest, AlienInvasion5TheRegisteredSolutionWins) {
    Open(5);
    EXPECT_THAT(TaskList(), ElementsAre("landed"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The careless order: the button before the barn. The UFO comes down on the empty field and stays;
// the next press takes it up, the one after brings it down onto the roof.
TEST_F(AlienInvasionLevelTest, AlienInvasion5ADescentOverTheEmptyFieldLandsNothing) {
    Open(5);
    Play("tap Button\n");
    EXPECT_EQ(Played("alien5_ufo_down"), 1);
    h.Advance(2.1f);
    EXPECT_LT(Apart("Ufo", "UfoBottomRef"), 0.5f);
    EXPECT_THAT(TaskList(), ElementsAre("landed"));
    Play("drag Barn BarnRight\ntap Button\n");
    EXPECT_EQ(Played("alien5_ufo_up"), 1);
    h.Advance(2.1f);
    EXPECT_LT(Apart("Ufo", "UfoTopRef"), 0.5f);
    EXPECT_THAT(TaskList(), ElementsAre("landed")) << "the way up lands nothing";
    Play("tap Button\n");
    EXPECT_EQ(Played("alien5_ufo_down"), 2);
    EXPECT_TRUE(Passed());
}

// The barn must stand beyond the mark (its middle 430 pixels right of where it stood) when the
// descent ends; it slides only between where it stood and its rails' end. Rows: how far right the
// finger goes; landed or not.
TEST_F(AlienInvasionLevelTest, AlienInvasion5TheBarnMustBeBeyondTheMarkWhenTheUfoArrives) {
    struct Case {
        float slide;
        bool lands;
    } cases[] = {{-300, false}, {300, false}, {430, false}, {445, true}, {900, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slide);
        Open(5);
        const engine::Vector3 start = Position("Barn");
        Slide(Flat("Barn"), {c.slide / 20.0f, 0}, 20);
        const float x = Position("Barn").x;
        EXPECT_GE(x, start.x);
        EXPECT_LE(x, Position("BarnRight").x);
        EXPECT_FLOAT_EQ(Position("Barn").y, start.y);
        Play("tap Button\nwait 2.1\n");
        EXPECT_EQ(TaskList().empty(), c.lands);
        if (c.lands) {
            EXPECT_FALSE(Object("Button").interactable);
            EXPECT_FALSE(Object("Barn").interactable);
            EXPECT_TRUE(Passed());
        }
    }
}

// The button takes no press until its cap is back, 0.3 s after a press. A press while the UFO
// moves starts the other way at once, and the descent already under way still lands it.
TEST_F(AlienInvasionLevelTest, AlienInvasion5PressesWhileTheUfoMoves) {
    Open(5);
    Play("drag Barn BarnRight\ntap Button\nwait 0.1\ntap Button\n");
    EXPECT_EQ(Played("alien5_ufo_up"), 0) << "the cap was not back";
    EXPECT_TRUE(LevelOf<game::AlienInvasion5_UfoActor>().directionUpside);
    h.Advance(0.3f);
    EXPECT_TRUE(Object("Button").interactable);
    Play("tap Button\n");
    EXPECT_EQ(Played("alien5_ufo_up"), 1);
    EXPECT_FALSE(LevelOf<game::AlienInvasion5_UfoActor>().directionUpside);
    EXPECT_THAT(TaskList(), ElementsAre("landed"));
    EXPECT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f)) << "the first descent ran to its end";
    EXPECT_TRUE(Passed());
}

// ---- level 6

TEST_F(AlienInvasionLevelTest, AlienInvasion6TheRegisteredSolutionWins) {
    Open(6);
    EXPECT_THAT(TaskList(), ElementsAre("DoorOpened"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Every slide direction turns the dial the same way, by the length of the finger's steps.
TEST_F(AlienInvasionLevelTest, AlienInvasion6EverySlideTurnsTheDialTheSameWay) {
    const engine::Vector2 steps[] = {{4, 0}, {-4, 0}, {0, 4}, {0, -4}, {-3, 2.6457513f}};
    float turned = -1.0f;
    for (engine::Vector2 step : steps) {
        SCOPED_TRACE(step.x * 10 + step.y);
        Open(6);
        Slide(Flat("Dial"), step, 20);
        h.Advance(0.1f);
        if (turned < 0.0f) turned = Z("Wheel1");
        EXPECT_GT(Z("Wheel1"), 40.0f) << "counter-clockwise, well short of the mark at 150";
        EXPECT_NEAR(Z("Wheel1"), turned, 0.01f);
        EXPECT_FALSE(Shown("Key"));
    }
}

// The careless try: the bird at the lock while the dial is off. Then the dial clicks as soon as
// it is within 10 degrees of the mark, snaps to it, and later slides do nothing.
TEST_F(AlienInvasionLevelTest, AlienInvasion6TheDialClicksOnceWithinItsTolerance) {
    Open(6);
    const engine::Vector2 bird = At("Bird");
    Play("drag Bird LockSpot\nwait 0.3\n");
    EXPECT_EQ(At("Bird"), bird);
    EXPECT_FALSE(Object("Bird").interactable);
    auto& dial = LevelOf<game::ALienInvasion6_UfoActor>();
    auto& in = engine::InputSystem::Current();
    engine::Vector2 finger = Flat("Dial");
    in.PressTouch(0, finger);
    h.Step();
    float before = 0.0f;
    for (int i = 0; i < 300 && dial.rotatable; ++i) {
        before = Z("Wheel1");
        finger.x += 2.0f;
        in.MoveTouch(0, finger);
        h.Step();
    }
    in.ReleaseTouch(0);
    h.Step();
    ASSERT_FALSE(dial.rotatable);
    EXPECT_GT(before, 140.0f);
    EXPECT_LT(before, 142.0f) << "the first step within the tolerance clicks";
    EXPECT_EQ(Played("alien6_click"), 1);
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("Key"));
    EXPECT_TRUE(Shown("Wheel2"));
    EXPECT_FALSE(Shown("Wheel1"));
    EXPECT_TRUE(Object("Bird").interactable);
    Slide(Flat("Dial"), {5, 0}, 20);
    EXPECT_EQ(Played("alien6_click"), 1);
    EXPECT_NEAR(Z("Wheel2"), 150.0f, 0.5f);
    EXPECT_NEAR(Z("Wheel1"), 150.0f, 0.5f);
}

// Three rounds of picking (0.75 s each) after the bird's 0.2 s flight; then the door opens.
TEST_F(AlienInvasionLevelTest, AlienInvasion6TheBirdPicksTheLockInThreeRounds) {
    Open(6);
    const engine::Vector3 perch = Position("Bird");
    Play("drag Dial DialSlideEnd 1.0\nwaitfor Key\ndrag Bird LockSpot\n");
    h.Advance(0.2f + 2.2f);
    EXPECT_EQ(Played("alien6_lock_pick"), 1);
    EXPECT_FALSE(Shown("HatchOpen"));
    h.Advance(0.1f);
    EXPECT_TRUE(Shown("HatchOpen"));
    for (const char* on : {"Unlock1", "Unlock2", "SmithFace2", "SmithArm2"}) EXPECT_TRUE(Shown(on)) << on;
    for (const char* off : {"Lock1", "Lock2", "SmithFace1", "SmithArm1"}) EXPECT_FALSE(Shown(off)) << off;
    EXPECT_THAT(TaskList(), IsEmpty());
    h.Advance(0.25f);
    EXPECT_LT(engine::Vector3::Distance(Position("Bird"), perch), 0.5f);
    EXPECT_TRUE(Passed());
}

// ---- level 7

TEST_F(AlienInvasionLevelTest, AlienInvasion7TheRegisteredSolutionWins) {
    Open(7);
    EXPECT_THAT(TaskList(), ElementsAre("JoeIsFree"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The careless try: Smith holds the flag where he stands. The bull charges at the flag, misses
// the tube and the level is lost half a second later; after the reload it can be won.
TEST_F(AlienInvasionLevelTest, AlienInvasion7AChargeThatMissesTheTubeLoses) {
    Open(7);
    Play("drag Flag SmithHandSpot\n");
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("SmithFlagHand"));
    EXPECT_FALSE(Shown("Flag"));
    EXPECT_TRUE(Shown("BullRedEye"));
    EXPECT_TRUE(Object("Smith").interactable);
    EXPECT_EQ(Played("alien7_bull_angry"), 1);
    EXPECT_FALSE(Lost(2.9f));
    EXPECT_TRUE(LostWithCrossAfter(0.5f, 0.2f));
    EXPECT_TRUE(Shown("NormalTube"));
    EXPECT_FALSE(LevelOf<game::AlienInvasion7_SmithActor>().hitByBull);
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Smith held in the bull's way is hit: the level is lost; the charge, already bound for the
// flag by the tube, still breaks it, but Joe stays in it and Smith hangs no flag.
TEST_F(AlienInvasionLevelTest, AlienInvasion7ABullThatTouchesSmithLoses) {
    Open(7);
    Play("drag Flag SmithHandSpot\nwait 0.25\n");
    auto& smith = LevelOf<game::AlienInvasion7_SmithActor>();
    auto& in = engine::InputSystem::Current();
    engine::Vector2 finger = Flat("Smith");
    const engine::Vector2 spot = Flat("SmithSpot");
    in.PressTouch(0, finger);
    h.Step();
    for (int i = 1; i <= 20; ++i) {
        in.MoveTouch(0, finger + (spot - finger) * (i / 20.0f));
        h.Step();
    }
    finger = spot;
    h.Advance(0.95f + 1.45f);  // the shake, then most of the charge at the flag by the tube
    EXPECT_FALSE(smith.hitByBull);
    EXPECT_FALSE(Shown("BrokenTube"));
    for (int i = 0; i < 20 && !smith.hitByBull; ++i) {
        finger.x -= 12.0f;
        in.MoveTouch(0, finger);
        h.Step();
    }
    ASSERT_TRUE(smith.hitByBull);
    EXPECT_FALSE(Shown("BrokenTube")) << "hit before the charge ended";
    EXPECT_TRUE(Lost(0.0f));
    in.ReleaseTouch(0);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BrokenTube"); }, 0.5f));
    h.Advance(0.8f);  // Joe would be out 0.65 s after the break
    EXPECT_TRUE(Shown("JoeFaceMask"));
    EXPECT_NE(h.Get("Joe").transform()->parent()->gameObject()->name(), "StandOutTubeRef");
    EXPECT_NE(h.Get("FlagToHang").transform()->parent()->gameObject()->name(), "FlagBarRef");
    EXPECT_THAT(TaskList(), ElementsAre("JoeIsFree"));
    EXPECT_TRUE(Restarted());
}

// A charge that ends by the tube breaks it; after the splash the bull calms, Joe steps out,
// Smith hangs the flag and walks back, and the bull trots home.
TEST_F(AlienInvasionLevelTest, AlienInvasion7AChargeByTheTubeFreesJoe) {
    Open(7);
    Play("drag Flag SmithHandSpot\nwaitfor SmithFlagHand\ndrag Smith SmithSpot\n");
    const float charge = 0.2f + 1.0f + 2.0f;
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BrokenTube"); }, charge));
    EXPECT_EQ(Played("alien7_tube_break"), 1);
    for (const char* off : {"NormalTube", "Pipe1", "Pipe2", "Pipe3"}) EXPECT_FALSE(Shown(off)) << off;
    EXPECT_TRUE(Shown("Drops"));
    EXPECT_TRUE(Shown("BullRedEye"));
    h.Advance(0.45f);
    EXPECT_THAT(TaskList(), ElementsAre("JoeIsFree"));
    h.Advance(0.1f);
    EXPECT_FALSE(Shown("BullRedEye"));
    EXPECT_FALSE(Shown("JoeFaceMask"));
    EXPECT_EQ(h.Get("Joe").transform()->parent()->gameObject()->name(), "StandOutTubeRef");
    EXPECT_TRUE(Shown("SmithFace3"));
    EXPECT_EQ(h.Get("FlagToHang").transform()->parent()->gameObject()->name(), "FlagBarRef");
    EXPECT_THAT(TaskList(), IsEmpty());
    h.Advance(0.5f);
    EXPECT_LT(Apart("Smith", "SmithSpot"), 1e4f);
    EXPECT_FALSE(LevelOf<game::AlienInvasion7_SmithActor>().hitByBull);
    EXPECT_TRUE(Passed());
}

// ---- level 8

TEST_F(AlienInvasionLevelTest, AlienInvasion8TheRegisteredSolutionWins) {
    Open(8);
    EXPECT_THAT(TaskList(), ElementsAre("ChairStuck"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The chair will not move while Mary sits on it; a mask let go below the mark stays where it
// was left, the disguise shows again, and the next slide goes on from there.
TEST_F(AlienInvasionLevelTest, AlienInvasion8AMaskLetGoBelowTheMarkStaysPut) {
    Open(8);
    Play("drag Chair " + ScreenAt("DisguisedHead") + "\nwait 0.3\n");
    EXPECT_FALSE(Object("Chair").interactable);
    EXPECT_LT(Apart("Chair", "MaryAndChair1"), 200.0f);
    const float startY = Position("Mask").y;
    Slide(Flat("Mask"), {0, 5}, 20, false);
    EXPECT_TRUE(Shown("AlienHead"));
    EXPECT_TRUE(Shown("FakeHead"));
    EXPECT_FALSE(Shown("DisguisedHead"));
    engine::InputSystem::Current().ReleaseTouch(0);
    h.Steps(2);
    const float left = Position("Mask").y;
    EXPECT_NEAR(left, startY + 95.0f, 1.0f) << "the first step of a slide only lifts the disguise";
    EXPECT_TRUE(Shown("DisguisedHead"));
    EXPECT_FALSE(Shown("AlienHead"));
    EXPECT_FALSE(Shown("FakeHead"));
    Slide(Flat("Mask"), {0, -5}, 30);
    EXPECT_FLOAT_EQ(Position("Mask").y, startY) << "no lower than it sat";
    Slide(Flat("Mask"), {0, 5}, 20);
    EXPECT_FALSE(LevelOf<game::AlienInvasion8_FakeHadActor>().alienDiscovered);
    Slide(Flat("Mask"), {0, 5}, 30, false);
    EXPECT_TRUE(LevelOf<game::AlienInvasion8_FakeHadActor>().alienDiscovered);
    EXPECT_EQ(Played("alien8_mask_out"), 1);
    engine::InputSystem::Current().ReleaseTouch(0);
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("FakeHatFloor"));
    EXPECT_FALSE(Shown("Mask"));
    EXPECT_TRUE(Shown("Alien"));
    EXPECT_FALSE(Shown("Joe"));
    EXPECT_TRUE(Shown("MaryAndChair2"));
    EXPECT_TRUE(Shown("CindyFace2"));
    h.Advance(0.2f);
    EXPECT_TRUE(Object("Chair").interactable);
    EXPECT_LT(Apart("Chair", "ChairRef"), 0.5f);
}

// In the mouth the chair settles in 0.4 s, the alien is stuck 0.2 s later and Mary smiles.
TEST_F(AlienInvasionLevelTest, AlienInvasion8TheChairSticksInTheMouth) {
    Open(8);
    Play("drag Mask MaskLifted 0.5\nwait 0.45\ndrag Chair ChairInMouthRef\n");
    EXPECT_EQ(h.Get("Chair").transform()->parent()->gameObject()->name(), "ChairInMouthRef");
    h.Advance(0.55f);
    EXPECT_THAT(TaskList(), ElementsAre("ChairStuck"));
    h.Advance(0.1f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_EQ(Played("alien8_huh"), 1);
    for (const char* on : {"AlienShocked", "AlienEye2", "ArmR2", "ArmL2", "MaryFace2"}) EXPECT_TRUE(Shown(on)) << on;
    for (const char* off : {"AlienNormal", "AlienEye1", "ArmR1", "ArmL1", "MaryFace1"}) EXPECT_FALSE(Shown(off)) << off;
    h.Advance(0.15f);
    EXPECT_LT(Apart("Chair", "ChairInMouth2"), 0.5f);
    EXPECT_TRUE(Passed());
}

// Once out, the alien swings his arms to their raised poses and back without end; each half
// swing waits for the slower arm, so the right one rests 0.1 s at each end.
TEST_F(AlienInvasionLevelTest, AlienInvasion8TheAlienWavesWithoutEnd) {
    Open(8);
    Play("drag Mask MaskLifted 0.5\nwaitfor Alien\n");
    auto apart = [&](float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); };
    const float rest = LevelOf<game::AlienInvasion8_AlienActor>().armRightStartEuler.z;
    EXPECT_LT(apart(rest, 0.0f), 0.01f);
    for (int swing = 0; swing < 5; ++swing) {
        SCOPED_TRACE(swing);
        EXPECT_TRUE(h.RunUntil([&] { return apart(Z("ArmRight"), Z("ArmRightRef")) < 0.5f; }, 0.6f));
        EXPECT_FALSE(h.RunUntil([&] { return apart(Z("ArmRight"), Z("ArmRightRef")) > 0.5f; }, 0.08f));
        EXPECT_TRUE(h.RunUntil([&] { return apart(Z("ArmRight"), rest) < 0.5f; }, 0.55f));
    }
    EXPECT_GT(apart(Z("ArmLeft"), Z("ArmLeftRef")), 1.0f) << "the left arm keeps its own time";
}

}  // namespace
