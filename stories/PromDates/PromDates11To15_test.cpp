#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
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
    EXPECT_TRUE(On("ReginaFullHeart"));
    EXPECT_FALSE(On("ReginaEmptyHeart"));
    // Every suitor still there is broken at once and walks off with the couple.
    for (const char* sad : {"BoyBlueSad", "BoySad", "BrownSad"}) EXPECT_TRUE(Shown(sad)) << sad;
    EXPECT_FALSE(EffectCame(2.4f)) << "the tick 2.5 s after the heart";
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
        Play(std::string("drag ") + hearts[i] + " EmptyHeart\n");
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
        EXPECT_TRUE(StillUndecided(2.0f));
        Play("drag draggableHeartDerek EmptyHeart\n");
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
    h.Advance(0.3f);
    EXPECT_TRUE(l.reginaHelping);
    EXPECT_TRUE(On("ReginaHelpingArm"));
    EXPECT_TRUE(StillUndecided(4.0f));

    Open(12);
    Play("drag draggableGlass TiffanyHead\n");
    EXPECT_TRUE(StillUndecided(8.0f));
    EXPECT_TRUE(LevelOf<game::PromDates12>().jackHelping);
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
    int ticks = 0;
    h.RunUntil([&] {
        ticks = std::max(ticks, static_cast<int>(engine::FindObjectsOfType<game::AutoDestroySelf>().size()));
        return h.ActiveSceneName() != "PromDates12";
    }, 8.0f);
    EXPECT_EQ(ticks, 1);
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
    // The pin's shake and its 2 s slide end together; then the class listens.
    PlaceAt("draggablePin", "Board");
    h.Advance(1.9f);
    EXPECT_FALSE(Shown("LeeFaceListen"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("LeeFaceListen"));
    EXPECT_TRUE(On("Scratch"));
    EXPECT_FALSE(Shown("draggablePin"));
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
    h.Advance(1.0f);
    EXPECT_NEAR(World("Student2").y, World("Student2AtBoard").y, 1.0f);
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Student2FaceSad"));
    EXPECT_TRUE(Shown("draggablePencil"));
    h.Advance(1.2f);
    EXPECT_NEAR(World("Student2").y, home.y, 1.0f);
    EXPECT_NEAR(World("draggablePencil").y, World("PencilHome").y, 1.0f);
    EXPECT_FALSE(h.Get("Student2Emitter").GetComponent<game::TriggerEmitter>()->enabled());
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag draggablePencil LeeBody\n");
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
    Play("drag draggableHeart Question\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Shown("MeganHappy"));
    EXPECT_TRUE(Shown("LeeHappy"));
    EXPECT_FALSE(Shown("draggableHeart"));
    EXPECT_TRUE(Passed());
}

// ---- PromDates15: the hair dryer

TEST_F(PromDatesLevelTest, PromDates15BothGirlsReadyInEitherOrderWin) {
    const char* orders[] = {
        "tap DryerSwitch\nwaitfor DraggableAirDryer\ndrag DraggableAirDryer MeganSpot\nwait 2.5\n"
        "drag DraggableBrush HairMessySpot\n",
        "tap DryerSwitch\nwaitfor HairMessySpot\ndrag DraggableBrush HairMessySpot\nwait 2.5\n"
        "drag DraggableAirDryer MeganSpot\n"};
    for (const char* moves : orders) {
        SCOPED_TRACE(moves);
        Open(15);
        Play(moves);
        auto& l = LevelOf<game::PromDates15>();
        EXPECT_NE(l.reginaReady, l.meganReady) << "one girl ready first";
        ASSERT_TRUE(h.RunUntil([&] { return l.reginaReady && l.meganReady; }, 3.0f));
        EXPECT_FALSE(EffectCame(1.4f));
        EXPECT_TRUE(Passed());
    }
}

// Megan dried alone, or the switch alone, is no win; a second press while the switch is yellow
// again turns it red and changes nothing else.
TEST_F(PromDatesLevelTest, PromDates15HalfReadyIsNoWin) {
    Open(15);
    Play("tap DryerSwitch\n");
    EXPECT_TRUE(Shown("ReginaHairMessy"));
    EXPECT_TRUE(On("RedSwitch"));
    EXPECT_TRUE(StillUndecided(3.0f));
    Play("drag DraggableAirDryer MeganSpot\n");
    EXPECT_TRUE(On("YellowSwitch"));
    Play("tap DryerSwitch\n");
    EXPECT_TRUE(On("RedSwitch"));
    EXPECT_FALSE(On("YellowSwitch"));
    EXPECT_TRUE(Shown("AirDryerMegan"));
    EXPECT_TRUE(Shown("ReginaHairMessy"));
    auto& l = LevelOf<game::PromDates15>();
    EXPECT_TRUE(h.RunUntil([&] { return l.meganReady; }, 2.5f));
    EXPECT_TRUE(Shown("MeganHappyFace"));
    EXPECT_TRUE(StillUndecided(3.0f));
    Play("drag DraggableBrush HairMessySpot\n");
    EXPECT_TRUE(Passed());
}

// The brush is no use while Regina still dries: her messy hair is not there yet.
TEST_F(PromDatesLevelTest, PromDates15TheBrushWaitsForTheMessyHair) {
    Open(15);
    Play("drag DraggableBrush ReginaHairDrying\n");
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(LevelOf<game::PromDates15>().reginaReady);
    EXPECT_TRUE(Shown("AirDryerWorking"));
}

}  // namespace
