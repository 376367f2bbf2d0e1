#include <cmath>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/HighSchool/HighSchool10.h"
#include "stories/HighSchool/HighSchool8.h"
#include "stories/HighSchool/HighSchoolLevelTest.h"

namespace {

using highschooltest::HighSchoolLevelTest;

size_t CrossesShown() { return engine::FindObjectsOfType<game::AutoDestroySelf>().size(); }

bool Enabled(testkit::GameHarness& h, const char* name) {
    return h.Get(name).GetComponent<game::DraggableItem>()->enabled();
}

// ---- HighSchool6: the dizzy librarian

TEST_F(HighSchoolLevelTest, HighSchool6GlassesOffThenTheRightBook) {
    Open(6);
    // However the scene leans her, she walks off upright.
    h.Get("Regina").transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 12.0f));
    const engine::Vector2 regina = World("Regina");
    const engine::Vector2 book1 = World("Book1");
    Play("drag Glasses 140,1750 0.3\n");
    EXPECT_TRUE(Shown("DizzySign"));
    EXPECT_TRUE(Shown("MeganFaceDizzy"));
    EXPECT_EQ(Played("highschool6_glasses"), 1);
    h.Advance(0.6f);
    EXPECT_EQ(Played("highschool6_dizzy"), 1);
    Play("drag Book1 ReginasBook\n");
    EXPECT_FALSE(Enabled(h, "Book1"));
    EXPECT_EQ(Played("highschool6_yerlesme"), 1) << "placed once";
    h.Advance(1.0f);
    EXPECT_NEAR(engine::Vector2::Distance(World("ReginasBook"), book1), 0.0f, 1.0f) << "Regina's book on the table";
    EXPECT_TRUE(Shown("ReginaFaceSmug"));
    EXPECT_EQ(h.Get("Book1").transform()->parent(), h.Get("Regina").transform());
    EXPECT_NEAR(std::fmod(h.Get("Regina").transform()->eulerAngles().z + 180.0f, 360.0f) - 180.0f, 0.0f, 0.01f);
    EXPECT_EQ(Played("highschool6_laugh"), 1);
    h.Advance(2.1f);
    EXPECT_NEAR(World("Regina").x, regina.x + 500.0f, 1.0f);
    EXPECT_EQ(Effect(), nullptr) << "the win call 2 s after the drop, the tick 1.5 s later";
    EXPECT_TRUE(EffectCame(0.5f));
    EXPECT_TRUE(Passed());
}

// A book touched while Megan sees: the cross 0.5 s later, then the level as at its start; the
// glasses' sounds play again on the next touch. A book dropped on Regina's meanwhile stays put.
TEST_F(HighSchoolLevelTest, HighSchool6TouchingABookWhileMeganSeesStartsOver) {
    Open(6);
    const engine::Vector2 book2 = World("Book2");
    Play("drag Book2 ReginasBook 0.2\n");
    EXPECT_NEAR(engine::Vector2::Distance(World("Book2"), World("ReginasBook")), 0.0f, 1.0f) << "left where dropped";
    EXPECT_TRUE(Enabled(h, "Book2"));
    h.Advance(0.15f);
    EXPECT_EQ(Effect(), nullptr) << "the cross comes 0.5 s after the touch";
    ASSERT_TRUE(ResetInPlace(0.5f));
    EXPECT_EQ(World("Book2"), book2);
    EXPECT_FALSE(Shown("DizzySign"));
    Solve();
    EXPECT_EQ(Played("highschool6_glasses"), 1);
    EXPECT_TRUE(Passed());
}

// The wrong book in place of Regina's: the cross a second later, then every item back and both
// books movable again; the glasses' sounds play again after the reset.
TEST_F(HighSchoolLevelTest, HighSchool6TheWrongBookStartsOver) {
    Open(6);
    const engine::Vector2 glasses = World("Glasses"), book2 = World("Book2"), reginas = World("ReginasBook");
    Play("drag Glasses 140,1750 0.3\ndrag Book2 ReginasBook\n");
    EXPECT_FALSE(Enabled(h, "Book2"));
    h.Advance(0.9f);
    EXPECT_EQ(Effect(), nullptr);
    ASSERT_TRUE(ResetInPlace(0.3f));
    EXPECT_EQ(World("Glasses"), glasses);
    EXPECT_EQ(World("Book2"), book2);
    EXPECT_NEAR(engine::Vector2::Distance(World("ReginasBook"), reginas), 0.0f, 0.01f);
    EXPECT_TRUE(Enabled(h, "Book2"));
    EXPECT_TRUE(Shown("MeganFace"));
    EXPECT_FALSE(Shown("DizzySign"));
    Solve();
    EXPECT_EQ(Played("highschool6_glasses"), 2);
    EXPECT_TRUE(Passed());
}

// The right book short of Regina's goes back to the table.
TEST_F(HighSchoolLevelTest, HighSchool6TheRightBookShortOfHersGoesBack) {
    Open(6);
    const engine::Vector2 book1 = World("Book1");
    Play("drag Glasses 140,1750 0.3\n");
    PlaceAt("Book1", "ReginasBook", {0.0f, -100.0f});
    Release("Book1");
    h.Advance(1.2f);
    EXPECT_NEAR(engine::Vector2::Distance(World("Book1"), book1), 0.0f, 1.0f);
    EXPECT_TRUE(Enabled(h, "Book1"));
    EXPECT_TRUE(StillUndecided(2.0f));
}

// Both books touched while Megan sees: one cross and one reset, not one each; while the cross
// shows, the glasses can't be taken.
TEST_F(HighSchoolLevelTest, HighSchool6OneCrossForTwoWrongTouches) {
    Open(6);
    Play("tap Book1\ntap Book2\n");
    ASSERT_TRUE(EffectCame(0.6f));
    h.Advance(0.3f);
    EXPECT_EQ(CrossesShown(), 1u);
    Play("drag Glasses 140,1750 0.3\n");
    EXPECT_FALSE(Shown("DizzySign"));
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.0f));
    EXPECT_FALSE(EffectCame(1.5f)) << "no second cross";
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- HighSchool7: the food fight

TEST_F(HighSchoolLevelTest, HighSchool7TheSpoonFirstThenThePotStartsTheFight) {
    Open(7);
    Play("drag Spoon BrownHand\n");
    EXPECT_FALSE(Enabled(h, "Spoon"));
    EXPECT_EQ(Played("highschool7_yerlesme"), 1) << "placed once";
    Play("drag JacksPot GrayHeadBack\n");
    EXPECT_FALSE(Shown("JacksPot"));
    EXPECT_TRUE(Shown("HeadMeshPot"));
    h.Advance(1.9f);
    EXPECT_TRUE(Shown("GrayHeadBack"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("GrayHeadAngry"));
    h.Advance(0.4f);
    EXPECT_EQ(Played("highschool7_angry"), 1);
    h.Advance(0.6f);  // the fight begins 3 s after the pot landed
    h.Advance(1.5f);
    EXPECT_FALSE(Shown("FoodFight"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("FoodFight"));
    EXPECT_FALSE(Shown("Diners"));
    EXPECT_EQ(Played("highschool7_whoosh"), 3) << "every plate has flown by 1.9 s";
    EXPECT_NEAR(engine::Vector2::Distance(World("FlyingPlate1"), World("FlyingTarget1")), 0.0f, 200.0f);
    EXPECT_TRUE(StillUndecided(1.9f)) << "the win call 2.5 s after the fight begins, the tick 1.5 s later";
    EXPECT_TRUE(EffectCame(0.6f));
    EXPECT_TRUE(Passed());
}

// When the spoon comes: in the hand by the time he turns (2 s after the pot lands) the fight
// starts; later, the level starts over with the spoon left in the hand.
TEST_F(HighSchoolLevelTest, HighSchool7TheSpoonMustBeReadyWhenHeTurns) {
    struct Case {
        float spoonAfter;
        bool fight;
    };
    for (const Case c : {Case{1.8f, true}, Case{2.2f, false}, Case{-1.0f, false}}) {
        SCOPED_TRACE(c.spoonAfter);
        Open(7);
        Play("drag JacksPot GrayHeadBack\n");
        if (c.spoonAfter >= 0.0f) {
            h.Advance(c.spoonAfter);
            PlaceAt("Spoon", "BrownHand");
            Release("Spoon");
        }
        if (c.fight) {
            EXPECT_TRUE(h.RunUntil([&] { return Shown("FoodFight"); }, 3.5f));
            EXPECT_TRUE(Passed());
            continue;
        }
        ASSERT_TRUE(ResetInPlace(4.0f));
        EXPECT_FALSE(Shown("FoodFight"));
        EXPECT_TRUE(Shown("JacksPot"));
        EXPECT_FALSE(Shown("HeadMeshPot"));
        EXPECT_TRUE(Shown("GrayHeadBack"));
        EXPECT_EQ(!Enabled(h, "Spoon"), c.spoonAfter >= 0.0f) << "the placed spoon stays placed";
        if (c.spoonAfter < 0.0f) Play("drag Spoon BrownHand\n");
        Play("drag JacksPot GrayHeadBack\n");
        EXPECT_TRUE(Passed(12.0f));
    }
}

// Missed drops go back: the spoon short of the hand, the pot short of the head.
TEST_F(HighSchoolLevelTest, HighSchool7MissedDropsGoBack) {
    Open(7);
    const engine::Vector2 spoon = World("Spoon"), pot = World("JacksPot");
    PlaceAt("Spoon", "BrownHand", {100.0f, 0.0f});
    Release("Spoon");
    PlaceAt("JacksPot", "GrayHeadBack", {0.0f, -100.0f});
    Release("JacksPot");
    h.Advance(1.2f);
    EXPECT_NEAR(engine::Vector2::Distance(World("Spoon"), spoon), 0.0f, 1.0f);
    EXPECT_NEAR(engine::Vector2::Distance(World("JacksPot"), pot), 0.0f, 1.0f);
    EXPECT_TRUE(Enabled(h, "Spoon"));
    EXPECT_FALSE(Shown("HeadMeshPot"));
    EXPECT_TRUE(StillUndecided(3.5f));
}

// ---- HighSchool8: the paper plane

TEST_F(HighSchoolLevelTest, HighSchool8TheDraughtCarriesThePlaneToRegina) {
    Open(8);
    Solve();
    EXPECT_TRUE(Shown("WindowOpen"));
    EXPECT_TRUE(Shown("FanWind"));
    EXPECT_TRUE(Shown("JackFaceSurprised"));
    EXPECT_NEAR(engine::Vector2::Distance(World("Plane"), World("PlaneAtRegina")), 0.0f, 1.0f);
    EXPECT_EQ(Played("highschool8_fly"), 1);
    EXPECT_EQ(Played("highschool8_surprise"), 1);
    h.Advance(0.35f);
    EXPECT_EQ(Played("highschool8_laugh"), 1);
    EXPECT_TRUE(Passed());
}

// With the draught the plane flies for 1 s; then the faces, the surprise and, 0.3 s later, the
// laugh; the tick 1.5 s after the landing.
TEST_F(HighSchoolLevelTest, HighSchool8TheSurpriseComesWhenThePlaneLands) {
    Open(8);
    Play("swipe Window up 200\ntap FanSwitch\n");
    // Thrown at a known instant: the plane's swipe itself takes a while.
    testkit::LevelOf<game::HighSchool8>().plane->swipeOptions[0].onSwiped.Invoke();
    h.Advance(0.9f);
    EXPECT_FALSE(Shown("JackFaceSurprised"));
    EXPECT_EQ(Played("highschool8_surprise"), 0);
    h.Advance(0.15f);
    EXPECT_TRUE(Shown("JackFaceSurprised"));
    EXPECT_EQ(Played("highschool8_surprise"), 1);
    EXPECT_EQ(Played("highschool8_laugh"), 0);
    h.Advance(0.3f);
    EXPECT_EQ(Played("highschool8_laugh"), 1);
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_TRUE(EffectCame(0.3f));
}

// A throw without both the open window and the running fan drops the plane, and only the plane
// starts over; the window and the fan stay as they were.
TEST_F(HighSchoolLevelTest, HighSchool8WithoutTheDraughtThePlaneDrops) {
    struct Case {
        const char* name;
        const char* before;
    };
    const Case cases[] = {{"still air", ""}, {"window only", "swipe Window up 200\n"}, {"fan only", "tap FanSwitch\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(8);
        const engine::Vector2 plane = World("Plane");
        const bool window = std::string(c.before).find("Window") != std::string::npos;
        const int falls = Played("highschool8_fall");
        Play(std::string(c.before) + "swipe Plane up 200\n");
        EXPECT_EQ(Played("highschool8_fall") - falls, 1);
        ASSERT_TRUE(h.RunUntil([&] { return Effect() != nullptr; }, 1.5f));
        EXPECT_NEAR(engine::Vector2::Distance(World("Plane"), World("PlaneFloor")), 0.0f, 5.0f)
            << "the cross once the plane has landed";
        ASSERT_TRUE(ResetInPlace(0.5f));
        EXPECT_EQ(World("Plane"), plane);
        EXPECT_EQ(Shown("WindowOpen"), window);
        EXPECT_EQ(Shown("FanWind"), !window && c.before[0] != '\0');
        if (!Shown("WindowOpen")) Play("swipe Window up 200\n");
        if (!Shown("FanWind")) Play("tap FanSwitch\n");
        Play("swipe Plane up 200\n");
        EXPECT_TRUE(Passed());
    }
}

// Only the upward push opens the window; the fan turns 45 degrees a frame once it is on.
TEST_F(HighSchoolLevelTest, HighSchool8TheWindowOpensUpwardsAndTheFanSpinsPerFrame) {
    Open(8);
    Play("swipe Window right 200\nswipe Window left 200\nswipe Window down 200\n");
    EXPECT_FALSE(Shown("WindowOpen"));
    EXPECT_EQ(Played("highschool8_window"), 0);
    const float still = h.Get("FanBlades").transform()->eulerAngles().z;
    h.Steps(3);
    EXPECT_EQ(h.Get("FanBlades").transform()->eulerAngles().z, still);
    Play("tap FanSwitch\n");
    const float before = h.Get("FanBlades").transform()->eulerAngles().z;
    h.Step();
    const float turned = std::fmod(h.Get("FanBlades").transform()->eulerAngles().z - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 45.0f, 0.01f);
    Play("swipe Window up 200\nswipe Window up 200\n");
    EXPECT_EQ(Played("highschool8_window"), 2) << "every opening push sounds";
}

// ---- HighSchool9: the swapped papers

TEST_F(HighSchoolLevelTest, HighSchool9SwappedWhileMeganLooksAway) {
    Open(9);
    const engine::Vector2 mine = World("ReginaPaper"), pencilCase = World("PencilCase");
    Play("tap PencilCase\n");
    EXPECT_EQ(Played("highschool9_slide"), 1);
    EXPECT_FALSE(Enabled(h, "PencilCase"));
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("MeganLookingAway"));
    EXPECT_NEAR(engine::Vector2::Distance(World("PencilCase"), World("PencilCaseFloor")), 0.0f, 1.0f);
    h.Advance(2.7f);
    EXPECT_TRUE(Shown("MeganLookingAway")) << "she looks away for 3 s";
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("MeganWatching"));
    h.Advance(0.3f);
    EXPECT_NEAR(engine::Vector2::Distance(World("PencilCase"), pencilCase), 0.0f, 1.0f) << "back on the desk in 0.3 s";
    EXPECT_TRUE(Enabled(h, "PencilCase"));
    Play("tap PencilCase\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("MeganLookingAway"); }, 1.0f)) << "the case back on the desk, again";
    Play("drag ReginaPaper MeganPaper 0.4\n");
    h.Advance(0.8f);
    EXPECT_FALSE(Shown("ReginaFacePleased")) << "pleased 1 s after the swap";
    h.Advance(0.2f);
    EXPECT_NEAR(engine::Vector2::Distance(World("MeganPaper"), mine), 0.0f, 1.0f);
    EXPECT_TRUE(Shown("ReginaFacePleased"));
    EXPECT_TRUE(Passed());
}

// Megan watching catches the swap: the cross, her catching face for 2 s, and the paper back once
// the cross has gone; the level goes on and can be won. The pencil case does nothing while she
// looks away, and comes back for another go once she watches again.
TEST_F(HighSchoolLevelTest, HighSchool9CaughtSwappingSendsThePaperBack) {
    Open(9);
    const engine::Vector2 mine = World("ReginaPaper");
    Play("drag ReginaPaper MeganPaper 0.4\n");
    EXPECT_TRUE(Shown("MeganCatching"));
    ASSERT_TRUE(EffectCame(0.1f));
    h.Advance(1.5f);
    EXPECT_LT(engine::Vector2::Distance(World("ReginaPaper"), World("MeganPaper")), 100.0f)
        << "the paper goes back only once the cross has gone";
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("MeganWatching"));
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 1.5f));
    h.Advance(1.1f);
    EXPECT_NEAR(engine::Vector2::Distance(World("ReginaPaper"), mine), 0.0f, 1.0f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("tap PencilCase\n");
    h.Advance(0.6f);
    Play("tap PencilCase\n");
    EXPECT_EQ(Played("highschool9_slide"), 1) << "nothing while she looks away";
    h.Advance(3.5f);
    EXPECT_TRUE(Shown("MeganWatching"));
    EXPECT_TRUE(Enabled(h, "PencilCase"));
    Solve();
    EXPECT_TRUE(Passed());
}

// While the cross of a caught swap shows, the paper can't be swapped: her catching face is no
// turned back.
TEST_F(HighSchoolLevelTest, HighSchool9NoSwapWhileTheCrossShows) {
    Open(9);
    Play("drag ReginaPaper MeganPaper 0.4\n");
    ASSERT_TRUE(EffectCame(0.1f));
    h.Advance(0.5f);
    Play("drag ReginaPaper MeganPaper 0.4\n");
    Release("ReginaPaper");
    h.Advance(1.2f);
    EXPECT_FALSE(Shown("ReginaFacePleased"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// ---- HighSchool10: the tackles

TEST_F(HighSchoolLevelTest, HighSchool10BothOpponentsDownInTime) {
    Open(10);
    const engine::Vector2 jack = World("Jack");
    Solve();
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("ShoeOut"));
    EXPECT_TRUE(Shown("Opponent1HeadDazed"));
    EXPECT_NEAR(World("Opponent1").y, World("OpponentGround").y, 1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return World("Jack").x < jack.x - 1.0f; }, 12.0f)) << "Jack runs off";
    const float setOff = engine::Time::time();
    EXPECT_EQ(Played("highschool10_jack_yes"), 1);
    h.Advance(1.55f);
    EXPECT_NEAR(World("Jack").x, jack.x - 500.0f, 1.0f);
    EXPECT_EQ(Effect(), nullptr);
    ASSERT_TRUE(EffectCame(1.0f));
    EXPECT_NEAR(engine::Time::time() - setOff, 0.8f + 1.5f, 0.05f)
        << "the win call 0.8 s after he sets off, the tick 1.5 s later";
    EXPECT_EQ(Played("highschool10_tackle"), 0);
    EXPECT_TRUE(Passed());
}

// Who tackles Jack: the first opponent passing him with its shoe on (even with the second down),
// or the second passing with its head up; each tackle starts the level over in place.
TEST_F(HighSchoolLevelTest, HighSchool10AnOpponentStillUpTacklesJack) {
    struct Case {
        const char* name;
        const char* moves;
        float tackleBy;
    };
    const Case cases[] = {
        {"nothing done", "", 6.0f},
        {"only the head", "swipe Opponent2Head up 200\n", 6.0f},
        {"only the shoe", "tap Shoe\n", 12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(10);
        const engine::Vector2 op1 = World("Opponent1"), op2 = World("Opponent2");
        const int tackles = Played("highschool10_tackle");
        // A menu animating over the level while it starts over goes on with it.
        engine::Tween menu = engine::Tweens::Scale(h.Get("LevelBottomPanel").transform(), 1.2f, 30.0f);
        Play(c.moves);
        ASSERT_TRUE(EffectCame(c.tackleBy));
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        EXPECT_NEAR(h.Get("Jack").transform()->eulerAngles().z, 270.0f, 0.1f);
        EXPECT_EQ(Played("highschool10_tackle") - tackles, 1);
        ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
        h.Step();
        EXPECT_NEAR(h.Get("Jack").transform()->eulerAngles().z, 0.0f, 0.1f);
        EXPECT_TRUE(menu.IsActive());
        EXPECT_NEAR(engine::Vector2::Distance(World("Opponent1"), op1), 0.0f, 3.0f);
        EXPECT_NEAR(engine::Vector2::Distance(World("Opponent2"), op2), 0.0f, 3.0f);
        EXPECT_TRUE(Shown("Shoe"));
        EXPECT_TRUE(Shown("Opponent2Head")) << "the head must be knocked again";
        EXPECT_FALSE(Shown("ShoeOut"));
        EXPECT_FALSE(Shown("Opponent2HeadKnocked"));
        Solve();
        EXPECT_TRUE(Passed(25.0f));
    }
}

// A sideways push on the second head does nothing; after a reset the first shoe falls where the
// shoe is then, not where it fell before.
TEST_F(HighSchoolLevelTest, HighSchool10SidewaysIsNoKnockAndTheShoeFallsWhereItIs) {
    Open(10);
    Play("swipe Opponent2Head left 200\n");
    EXPECT_TRUE(Shown("Opponent2Head"));
    Play("tap Shoe\n");
    ASSERT_TRUE(ResetInPlace(13.0f));
    h.Advance(2.0f);
    const engine::Vector2 shoe = World("Shoe");
    Play("tap Shoe\n");
    EXPECT_NEAR(engine::Vector2::Distance(World("ShoeOut"), shoe), 0.0f, 40.0f);
}

}  // namespace
