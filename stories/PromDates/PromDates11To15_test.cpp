#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates12.h"
#include "stories/PromDates/PromDates14.h"
#include "stories/PromDates/PromDates15.h"
#include "stories/PromDates/PromDatesLevelTest.h"

namespace {

using promdatestest::PromDatesLevelTest;

// ---- PromDates11: the hearts

TEST_F(PromDatesLevelTest, PromDates11DereksHeartWinsAfterTheChest) {
    Open(11);
    Play("tap ReginaChest\nwaitfor EmptyHeart\nwait 1\n");
    PlaceAt("draggableHeartDerek", "EmptyHeart");
    ASSERT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Shown("DerekHappy"));
    EXPECT_FALSE(Shown("draggableHeartDerek"));
    EXPECT_FALSE(h.Get("ReginaChest").GetComponent<game::ButtonExtended>()->interactable) << "the chest reacts once";
    EXPECT_TRUE(On("ReginaFullHeart"));
    EXPECT_FALSE(On("ReginaEmptyHeart"));
    // Every suitor still there is broken at once and walks off with the couple.
    for (const char* sad : {"BoyBlueSad", "BoySad", "BrownSad"}) EXPECT_TRUE(Shown(sad)) << sad;
    h.Advance(1.05f);
    EXPECT_NEAR(World("BoyBlueSad").x, World("BoyBlueAway").x, 1.0f) << "a 1 s walk";
    EXPECT_NEAR(World("DerekHappy").x, World("DerekTarget").x, 1.0f);
    EXPECT_FALSE(EffectCame(1.35f)) << "the tick 2.5 s after the heart";
    EXPECT_TRUE(Passed());
    Open(11);
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(PromDatesLevelTest, PromDates11HeartsBeforeTheChestDoNothing) {
    Open(11);
    Play("drag draggableHeartDerek EmptyHeart\ndrag draggableHeartBlue EmptyHeart\n");
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_TRUE(Shown("BoyBlue"));
    EXPECT_TRUE(Shown("draggableHeartDerek"));
}

// A wrong heart breaks only its owner, who walks off 0.75 s later; the level goes on and a
// suitor sent away is not broken again by Derek's heart.
TEST_F(PromDatesLevelTest, PromDates11AWrongHeartSendsOnlyItsOwnerAway) {
    const char* hearts[] = {"draggableHeartBlue", "draggableHeartBoy", "draggableHeartBrown"};
    const char* owners[] = {"BoyBlue", "Boy", "Brown"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(owners[i]);
        Open(11);
        Play("tap ReginaChest\nwaitfor EmptyHeart\nwait 1\n");
        const std::string sad = std::string(owners[i]) + "Sad";
        const engine::Vector2 before = World(owners[i]);
        const std::string half = std::string(owners[i]) + "HeartPiece1";
        const float halfX = h.Get(half).transform()->localPosition().x;
        Play(std::string("drag ") + hearts[i] + " EmptyHeart\n");
        EXPECT_FALSE(h.Get(hearts[i]).GetComponent<game::DraggableItem>()->enabled());
        EXPECT_TRUE(Shown(sad.c_str()));
        EXPECT_FALSE(Shown(owners[i]));
        for (int j = 0; j < 3; ++j)
            if (j != i) {
                EXPECT_TRUE(Shown(owners[j])) << owners[j];
            }
        h.Advance(0.6f);
        EXPECT_NEAR(World(sad.c_str()).x, before.x, 0.5f) << "still, until 0.75 s";
        h.Advance(0.5f);
        EXPECT_GT(std::abs(World(sad.c_str()).x - before.x), 1.0f) << "walking off";
        EXPECT_NEAR(h.Get(half).transform()->localPosition().x, halfX + 40.0f, 0.5f) << "the halves part";
        EXPECT_TRUE(StillUndecided(2.0f));
        const std::string whole = std::string(owners[i]) + "Heart", pieces = whole + "Pieces";
        EXPECT_FALSE(Shown(whole)) << "gone when its halves have faded";
        Play("drag draggableHeartDerek EmptyHeart\n");
        EXPECT_EQ(h.Get(pieces).GetComponent<engine::CanvasGroup>()->alpha(), 0.0f) << "not broken again";
        // After the win a heart dropped on the empty heart is ignored.
        const char* another = hearts[(i + 1) % 3];
        Play(std::string("drag ") + another + " EmptyHeart\n");
        EXPECT_TRUE(h.Get(another).GetComponent<game::DraggableItem>()->enabled()) << another;
        EXPECT_TRUE(Passed());
    }
}

// ---- PromDates12: the clock and the glass

TEST_F(PromDatesLevelTest, PromDates12BothHelpersInEitherOrderWin) {
    const char* orders[] = {"swipe ClockLongarm right 250\ndrag draggableGlass TiffanyHead\n",
                            "drag draggableGlass TiffanyHead\nswipe ClockLongarm right 250\n"};
    for (const char* moves : orders) {
        SCOPED_TRACE(moves);
        Open(12);
        Play(moves);
        auto& l = LevelOf<game::PromDates12>();
        ASSERT_TRUE(h.RunUntil([&] { return l.reginaHelping && l.jackHelping; }, 8.0f));
        EXPECT_EQ(AttemptOutcome(), Outcome::Won);
        EXPECT_FALSE(EffectCame(1.4f)) << "the tick 1.5 s after the second helper";
        EXPECT_TRUE(EffectCame(0.2f));
        EXPECT_TRUE(Passed());
    }
}

// One chain alone is a helper, not the win; Regina is in place 2.75 s after the swipe.
TEST_F(PromDatesLevelTest, PromDates12OneHelperAloneIsNoWin) {
    Open(12);
    Play("swipe ClockLongarm right 250\n");
    auto& l = LevelOf<game::PromDates12>();
    h.Advance(2.6f);
    EXPECT_FALSE(l.reginaHelping);
    EXPECT_GT(std::abs(World("Derek").x - World("DerekTarget").x), 1.0f) << "Derek leaves 2 s after the swipe";
    h.Advance(0.3f);
    EXPECT_TRUE(l.reginaHelping);
    EXPECT_TRUE(On("ReginaHelpingArm"));
    EXPECT_TRUE(StillUndecided(4.0f));

    // Jack helps 4 s after the glass: its turn and the pour (1 s), Tiffany waits 1 s and runs
    // 1 s, Jack walks 1 s.
    Open(12);
    PlaceAt("draggableGlass", "TiffanyHead");
    auto& glass = LevelOf<game::PromDates12>();
    const float facing = h.Get("TiffanyShocked").transform()->localScale().x;
    h.Advance(1.4f);
    EXPECT_EQ(h.Get("TiffanyShocked").transform()->localScale().x, facing);
    h.Advance(0.2f);
    EXPECT_EQ(h.Get("TiffanyShocked").transform()->localScale().x, -facing) << "she turns to run";
    h.Advance(2.3f);
    EXPECT_FALSE(glass.jackHelping);
    EXPECT_TRUE(On("JackSadFace"));
    EXPECT_FALSE(On("JackHappyFace"));
    h.Advance(0.2f);
    EXPECT_TRUE(glass.jackHelping);
    EXPECT_TRUE(StillUndecided(4.0f));
}

// A swipe of the hand after the win runs nothing: Derek does not turn back, the hand's chain
// does not reach the win again, and one tick comes.
TEST_F(PromDatesLevelTest, PromDates12ASwipeAfterTheWinDoesNotWinAgain) {
    Open(12);
    Solve();
    auto& l = LevelOf<game::PromDates12>();
    ASSERT_TRUE(h.RunUntil([&] { return l.over; }, 8.0f));
    const float facing = h.Get("Derek").transform()->localScale().x;
    const engine::Vector2 regina = World("Regina");
    Play("swipe ClockLongarm left 250\nswipe ClockLongarm right 250\n");
    h.Advance(1.0f);
    EXPECT_EQ(Logged("clock swiped"), 1);
    EXPECT_EQ(h.Get("Derek").transform()->localScale().x, facing);
    EXPECT_NEAR(World("Regina").x, regina.x, 0.5f);
    EXPECT_EQ(MostEffectsUntilLeft(), 1);
}

// Timed from the swipe itself: the hand turns for 1 s, Derek sets off 1 s after that and
// Regina 0.75 s after it, arriving 2.75 s after the swipe.
TEST_F(PromDatesLevelTest, PromDates12ReginaHelpsTwoAndThreeQuarterSecondsAfterTheSwipe) {
    Open(12);
    auto& l = LevelOf<game::PromDates12>();
    const engine::Vector2 derek = World("Derek"), regina = World("Regina");
    l.clockLongarm->onSwiped.Invoke();
    h.Advance(1.7f);
    EXPECT_LT((World("Regina") - regina).magnitude(), 0.5f) << "Regina waits 0.75 s after the hand";
    EXPECT_LT((World("Derek") - derek).magnitude(), 0.5f) << "Derek waits 1 s after the hand";
    h.Advance(0.25f);
    EXPECT_GT((World("Regina") - regina).magnitude(), 0.5f) << "Regina is on her way";
    EXPECT_LT((World("Derek") - derek).magnitude(), 0.5f) << "Derek not yet";
    h.Advance(0.7f);
    EXPECT_GT((World("Derek") - derek).magnitude(), 0.5f) << "Derek is on his way";
    EXPECT_FALSE(l.reginaHelping);
    h.Advance(0.15f);
    EXPECT_TRUE(l.reginaHelping);
}

// Before the win, a second swipe turns Derek once more and Regina's arrival runs again.
TEST_F(PromDatesLevelTest, PromDates12ASecondSwipeBeforeTheWinTurnsDerekAgain) {
    Open(12);
    const float facing = h.Get("Derek").transform()->localScale().x;
    Play("swipe ClockLongarm right 250\n");
    h.Advance(3.0f);
    EXPECT_EQ(h.Get("Derek").transform()->localScale().x, -facing);
    Play("swipe ClockLongarm right 250\n");
    h.Advance(2.0f);
    EXPECT_EQ(h.Get("Derek").transform()->localScale().x, facing);
    EXPECT_EQ(Logged("clock swiped"), 2);
    Play("drag draggableGlass TiffanyHead\n");
    EXPECT_TRUE(Passed(12.0f));
}

// ---- PromDates13: the pin and the pencil

TEST_F(PromDatesLevelTest, PromDates13PinThenLeeWins) {
    Open(13);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 6.0f));
    EXPECT_TRUE(On("Answer"));
    EXPECT_TRUE(On("MeganHappy"));
    EXPECT_NEAR(World("Student1").x, World("Student1Aside").x, 1.0f) << "student 1 made room for Lee";
    EXPECT_TRUE(Shown("Student1FaceSad"));
    EXPECT_TRUE(Shown("Student2FaceSad"));
    EXPECT_FALSE(EffectCame(2.4f));
    EXPECT_TRUE(Passed());
}

TEST_F(PromDatesLevelTest, PromDates13ThePencilBeforeThePinDoesNothing) {
    Open(13);
    Play("drag draggablePencil LeeBody\n");
    EXPECT_TRUE(StillUndecided(5.0f));
    EXPECT_TRUE(Shown("draggablePencil"));
    // The pin's shake and its 2 s slide end together; then the class listens. It stops the idle
    // motions, which put the heads back as they stood at the start.
    Open(13);
    // The scene stands the heads upright.
    auto tilt = [&](const char* head) { return std::remainder(h.Get(head).transform()->eulerAngles().z, 360.0f); };
    h.Advance(0.3f);
    EXPECT_GT(std::abs(tilt("Student1Head")), 0.5f) << "nodding";
    PlaceAt("draggablePin", "Board");
    h.Advance(0.3f);
    EXPECT_NEAR(tilt("Student1Head"), 0.0f, 0.01f);
    EXPECT_NEAR(tilt("Student2Head"), 0.0f, 0.01f);
    h.Advance(1.6f);
    EXPECT_FALSE(Shown("LeeFaceListen"));
    EXPECT_LT(World("draggablePin").x, World("PinTarget1").x - 1.0f) << "five shakes, to the end of the slide";
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("LeeFaceListen"));
    EXPECT_TRUE(On("Scratch"));
    EXPECT_FALSE(Shown("draggablePin"));
    for (const char* who : {"Lee", "Student1"})
        EXPECT_NEAR(h.Get(who).transform()->eulerAngles().y, 180.0f, 0.1f) << who << " faces the board";
}

// A student given the pencil walks to the board and back with a sad face and cannot have it
// again; the pencil flies home and Lee can still win.
TEST_F(PromDatesLevelTest, PromDates13AStudentGivenThePencilWalksBackSad) {
    Open(13);
    Play("drag draggablePin Board\nwaitfor LeeFaceListen\n");
    const engine::Vector2 home = World("Student2");
    Play("drag draggablePencil Student2Body\n");
    EXPECT_FALSE(Shown("draggablePencil"));
    EXPECT_TRUE(On("Student2Pencil"));
    auto* own = h.Get("Student2Emitter").GetComponent<game::TriggerEmitter>();
    EXPECT_FALSE(own->enabled()) << "he cannot take it again on his way";
    h.Advance(1.0f);
    EXPECT_NEAR(World("Student2").y, World("Student2AtBoard").y, 1.0f);
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Student2FaceSad"));
    EXPECT_TRUE(Shown("draggablePencil"));
    EXPECT_TRUE(h.Get("draggablePencil").GetComponent<game::DraggableItem>()->enabled()) << "while it flies back";
    h.Advance(1.2f);
    EXPECT_NEAR(World("Student2").y, home.y, 1.0f);
    EXPECT_NEAR(World("draggablePencil").y, World("PencilHome").y, 1.0f);
    EXPECT_FALSE(h.Get("Student2Emitter").GetComponent<game::TriggerEmitter>()->enabled());
    EXPECT_TRUE(StillUndecided(1.0f));
    PlaceAt("draggablePencil", "LeeBody");
    const float given = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 6.0f));
    EXPECT_NEAR(engine::Time::time() - given, 2.6f, 0.1f) << "a 1 s walk, then four 0.4 s strokes";
    EXPECT_TRUE(Passed());
}

// ---- PromDates14: three hearts

TEST_F(PromDatesLevelTest, PromDates14TheThirdHeartWins) {
    Open(14);
    for (int given = 1; given <= 2; ++given) {
        Play("drag draggableHeart Question\n");
        EXPECT_EQ(LevelOf<game::PromDates14>().currentAnswer, given);
        EXPECT_TRUE(StillUndecided(2.0f)) << given << " hearts";
    }
    EXPECT_TRUE(On("Heart1"));
    EXPECT_TRUE(On("Heart2"));
    EXPECT_FALSE(On("Heart3"));
    PlaceAt("draggableHeart", "Question");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Shown("MeganHappy"));
    EXPECT_TRUE(Shown("LeeHappy"));
    EXPECT_FALSE(Shown("draggableHeart"));
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// ---- PromDates15: the hair dryer

TEST_F(PromDatesLevelTest, PromDates15BothGirlsReadyInEitherOrderWin) {
    struct Order {
        const char* first;
        const char* second;  // the tool that comes last, and where
        const char* spot;
    };
    const Order orders[] = {
        {"tap DryerSwitch\nwaitfor DraggableAirDryer\ndrag DraggableAirDryer MeganSpot\nwait 2.5\n", "DraggableBrush",
         "HairMessySpot"},
        {"tap DryerSwitch\nwaitfor HairMessySpot\ndrag DraggableBrush HairMessySpot\nwait 2.5\n", "DraggableAirDryer",
         "MeganSpot"}};
    for (const Order& o : orders) {
        SCOPED_TRACE(o.first);
        Open(15);
        Play(o.first);
        PlaceAt(o.second, o.spot);
        auto& l = LevelOf<game::PromDates15>();
        EXPECT_NE(l.reginaReady, l.meganReady) << "one girl ready first";
        h.Advance(1.9f);
        EXPECT_FALSE(l.reginaReady && l.meganReady) << "2 s after the second tool";
        ASSERT_TRUE(h.RunUntil([&] { return l.reginaReady && l.meganReady; }, 0.2f));
        EXPECT_TRUE(On("RedSwitch")) << "the dryer is off again";
        EXPECT_FALSE(On("YellowSwitch"));
        EXPECT_FALSE(EffectCame(1.4f));
        EXPECT_TRUE(EffectCame(0.2f));
        EXPECT_TRUE(Passed());
    }
}

// Megan dried alone, or the switch alone, is no win; a second press while the switch is yellow
// again turns it red and changes nothing else.
TEST_F(PromDatesLevelTest, PromDates15HalfReadyIsNoWin) {
    Open(15);
    const engine::Vector2 air = World("Airlines");
    h.Advance(0.5f);
    Play("tap DryerSwitch\n");
    EXPECT_TRUE(Shown("ReginaHairMessy"));
    EXPECT_TRUE(On("RedSwitch"));
    EXPECT_FALSE(On("Airlines"));
    EXPECT_NEAR(World("Airlines").x, air.x, 0.5f) << "back where it starts";
    EXPECT_NEAR(World("Airlines").y, air.y, 0.5f);
    EXPECT_TRUE(StillUndecided(3.0f));
    Play("drag DraggableAirDryer MeganSpot\n");
    EXPECT_TRUE(On("YellowSwitch"));
    EXPECT_TRUE(On("AirlinesMegan"));
    Play("tap DryerSwitch\n");
    EXPECT_TRUE(On("RedSwitch"));
    EXPECT_FALSE(On("YellowSwitch"));
    EXPECT_TRUE(Shown("AirDryerMegan"));
    EXPECT_FALSE(Shown("DraggableAirDryer")) << "the dryer stays at Megan";
    EXPECT_TRUE(Shown("ReginaHairMessy"));
    auto& l = LevelOf<game::PromDates15>();
    EXPECT_TRUE(h.RunUntil([&] { return l.meganReady; }, 2.5f));
    EXPECT_TRUE(Shown("MeganHappyFace"));
    EXPECT_TRUE(StillUndecided(3.0f));
    const engine::Vector2 brush = World("DraggableBrush");
    Play("drag DraggableBrush HairMessySpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return l.reginaReady; }, 2.5f));
    EXPECT_NEAR(World("DraggableBrush").x, brush.x, 0.5f) << "the brush back on the table";
    EXPECT_NEAR(World("DraggableBrush").y, brush.y, 0.5f);
    EXPECT_TRUE(Passed());
}

// The brush is no use while Regina still dries: her messy hair is not there yet.
TEST_F(PromDatesLevelTest, PromDates15TheBrushWaitsForTheMessyHair) {
    Open(15);
    auto* mark = h.Get("MeganWaterMark1").GetComponent<engine::CanvasGroup>();
    h.Advance(1.4f);
    EXPECT_EQ(mark->alpha(), 0.0f) << "Megan is wet from 1.5 s";
    h.Advance(0.3f);
    EXPECT_GT(mark->alpha(), 0.0f);
    Play("drag DraggableBrush ReginaHairDrying\n");
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(LevelOf<game::PromDates15>().reginaReady);
    EXPECT_TRUE(Shown("AirDryerWorking"));
}

}  // namespace
