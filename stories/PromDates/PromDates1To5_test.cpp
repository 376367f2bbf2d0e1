#include <algorithm>
#include <utility>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "stories/PromDates/PromDates3.h"
#include "stories/PromDates/PromDates4.h"
#include "stories/PromDates/PromDates5.h"
#include "stories/PromDates/PromDatesLevelTest.h"

namespace {

using promdatestest::PromDatesLevelTest;

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// ---- PromDates1: the pin on the teacher's chair

TEST_F(PromDatesLevelTest, PromDates1ThePinOnHerChairWinsWhenSheSits) {
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_promdates"), 1);
    Play("drag pin Chair\n");
    EXPECT_FALSE(Shown("pin"));
    EXPECT_TRUE(Shown("PlacedPin"));
    PlaceAt("pencil", "Jack");
    EXPECT_FALSE(Shown("pencil"));
    EXPECT_TRUE(Shown("JackStanding"));
    EXPECT_FALSE(Shown("Jack"));
    EXPECT_TRUE(Shown("RightArmSitting"));
    EXPECT_EQ(Played("promdates1_yerlesme"), 2);
    EXPECT_EQ(Played("promdates1_kaydirak"), 1);
    // She is on her chair 1.5 s after Jack has his pencil; the tick 1.5 s after that.
    h.Advance(1.35f);
    EXPECT_FALSE(Shown("LegSitting"));
    EXPECT_EQ(Played("promdates1_igne_batma"), 0);
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("LegSitting"));
    EXPECT_FALSE(Shown("LegStanding"));
    EXPECT_EQ(h.Get("TeacherHead").transform()->localScale().x, -1.0f);
    EXPECT_EQ(Played("promdates1_igne_batma"), 1);
    EXPECT_EQ(Played("promdates1_man_angry_hey"), 1);
    EXPECT_EQ(Played("promdates1_jack_yes"), 1);
    EXPECT_TRUE(On("TeacherPainFace"));
    EXPECT_FALSE(On("TeacherNormalFace"));
    EXPECT_TRUE(On("JackHappyFace"));
    EXPECT_TRUE(On("StudentHappyFace"));
    EXPECT_TRUE(Shown("LeftArmSuprised"));
    EXPECT_FALSE(Shown("LeftArmSitting"));
    EXPECT_EQ(Played("promdates1_appear_uzun"), 1);
    EXPECT_FALSE(Shown("JackOnBoardArm"));
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("JackOnBoardArm")) << "at the board 2 s after standing up";
    h.Advance(0.8f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_promdates"), 1);
}

// Without the pin she sits down unhurt: the cross 2 s later, the classroom again (and the story
// start again), and then the prank can still be played.
TEST_F(PromDatesLevelTest, PromDates1NoPinFailsThenTheReloadCanWin) {
    Open(1);
    PlaceAt("pencil", "Jack");
    h.Advance(1.6f);
    EXPECT_TRUE(Shown("LegSitting"));
    EXPECT_FALSE(On("TeacherPainFace"));
    EXPECT_EQ(Played("promdates1_igne_batma"), 0);
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    h.Advance(1.7f);
    EXPECT_EQ(Effect(), nullptr) << "the cross waits 2 s";
    // A pin dropped once the level is lost changes nothing.
    PlaceAt("pin", "Chair");
    EXPECT_TRUE(Shown("pin"));
    EXPECT_TRUE(EffectCame(0.3f)) << "the cross 2 s after she sits";
    EXPECT_TRUE(Restarted());
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_promdates"), 2);
    EXPECT_TRUE(Shown("pin"));
    EXPECT_TRUE(Shown("Jack"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The pin counts until she sits: also when dropped after Jack has his pencil.
TEST_F(PromDatesLevelTest, PromDates1APinDroppedBeforeSheSitsStillCounts) {
    struct Case {
        float after;  // seconds after the pencil
        bool wins;
    };
    for (const Case c : {Case{0.2f, true}, Case{1.2f, true}, Case{1.7f, false}}) {
        SCOPED_TRACE(c.after);
        Open(1);
        PlaceAt("pencil", "Jack");
        h.Advance(c.after);
        PlaceAt("pin", "Chair");
        EXPECT_EQ(Shown("PlacedPin"), c.wins);
        EXPECT_EQ(Lost(4.0f), !c.wins);
        if (c.wins) {
            EXPECT_TRUE(Passed());
        }
    }
}

// She walks back at an even pace; Jack's chime comes a second after he stands.
TEST_F(PromDatesLevelTest, PromDates1TheWalkBackIsEvenAndTheChimeWaits) {
    Open(1);
    const engine::Vector2 from = World("Teacher");
    const engine::Vector2 to = World("TeacherSittingPosition");
    PlaceAt("pencil", "Jack");
    h.Advance(0.72f);
    EXPECT_NEAR(World("Teacher").x, (from.x + to.x) / 2.0f, 0.05f * std::abs(to.x - from.x));
    EXPECT_EQ(Played("promdates1_appear_uzun"), 0);
    h.Advance(0.3f);
    EXPECT_EQ(Played("promdates1_appear_uzun"), 1);
}

// Each thing only where it belongs: the pin on Jack and the pencil on the chair do nothing.
TEST_F(PromDatesLevelTest, PromDates1EachThingOnlyWhereItBelongs) {
    Open(1);
    // Both are picked up and put down with their sounds.
    Play("drag pin Jack\ndrag pencil Chair\n");
    EXPECT_EQ(Played("promdates1_pick_up"), 2);
    EXPECT_EQ(Played("promdates1_kayma"), 2);
    PlaceAt("pin", "Jack");
    PlaceAt("pencil", "Chair");
    Release("pin");
    Release("pencil");
    EXPECT_TRUE(Shown("pin"));
    EXPECT_TRUE(Shown("pencil"));
    EXPECT_FALSE(Shown("PlacedPin"));
    EXPECT_TRUE(Shown("Jack"));
    EXPECT_TRUE(StillUndecided(3.0f));
}

// ---- PromDates2: the fly and the newspaper

TEST_F(PromDatesLevelTest, PromDates2TheSwattedFlyLandsOnThePrincipal) {
    Open(2);
    EXPECT_EQ(Played("promdates2_principal"), 1);
    Play("swipe Window down 200\n");
    EXPECT_FALSE(On("GlassClosed"));
    EXPECT_TRUE(On("GlassOpened"));
    EXPECT_TRUE(On("Fly"));
    EXPECT_TRUE(On("TeacherFaceFly"));
    EXPECT_EQ(Played("promdates2_pencere_kapama"), 1);
    // The buzzing starts once the window sound has played to its end.
    EXPECT_EQ(Played("promdates2_ari_ucma"), 0);
    h.Advance(0.8f);
    EXPECT_EQ(Played("promdates2_ari_ucma"), 1);
    // The fly hovers where its path ends.
    h.Advance(1.0f);
    const engine::Vector2 hover = World("Fly");
    h.Advance(0.25f);
    EXPECT_NE(World("Fly").x, hover.x) << "it hovers";
    EXPECT_NE(World("Fly").y, hover.y) << "up and down too";
    PlaceAt("newspaper", "Teacher");
    EXPECT_FALSE(Shown("newspaper"));
    EXPECT_TRUE(Shown("ArmWithPaper"));
    EXPECT_FALSE(Shown("IdleArm"));
    // A second to walk over, a fifth to swing, then the swat.
    h.Advance(1.1f);
    EXPECT_EQ(Played("promdates2_birlesme"), 0);
    h.Advance(0.2f);
    EXPECT_EQ(Played("promdates2_birlesme"), 1);
    EXPECT_TRUE(On("PrincipleAngryTeeth"));
    EXPECT_TRUE(On("DoorOpen"));
    EXPECT_FALSE(On("DoorClosed"));
    EXPECT_TRUE(On("JackFaceHappy"));
    EXPECT_TRUE(On("TeacherFaceEnd"));
    EXPECT_FALSE(On("TeacherFaceFly"));
    EXPECT_FALSE(On("JackFaceSad"));
    EXPECT_NEAR(h.Get("PrincipleHead").transform()->localEulerAngles().z, 15.0f, 0.01f);
    EXPECT_NEAR(h.Get("JackHead").transform()->localEulerAngles().z, 0.0f, 0.01f);
    // The principal shouts once the swat sound has played to its end; his hand stops swinging.
    EXPECT_EQ(Played("promdates2_principal_shout"), 0);
    const float hand = h.Get("PrincipleHand").transform()->localEulerAngles().z;
    h.Advance(0.6f);
    EXPECT_EQ(Played("promdates2_principal_shout"), 1);
    EXPECT_EQ(h.Get("PrincipleHand").transform()->localEulerAngles().z, hand);
    EXPECT_LT((World("Fly") - World("FlyTarget")).magnitude(), 1.0f) << "the fly on the principal";
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("Jack")) << "out of the door";
    EXPECT_TRUE(EffectCame(0.5f));
    EXPECT_TRUE(Passed());
}

// At the end of its path the fly hovers: 30 to the right in 0.5 s and back, linear.
TEST_F(PromDatesLevelTest, PromDates2TheFlyHoversThirtyAcrossInHalfASecond) {
    Open(2);
    Play("swipe Window down 200\n");
    const engine::Vector3 end{-60.0f, 380.0f, 0.0f};
    engine::Transform* fly = Object("Fly").transform();
    ASSERT_TRUE(h.RunUntil([&] { return (fly->localPosition() - end).magnitude() < 0.01f; }, 2.0f));
    const float x = World("Fly").x;
    h.Advance(0.25f);
    EXPECT_NEAR(World("Fly").x, x + 15.0f, 1.5f);
    h.Advance(0.25f);
    EXPECT_NEAR(World("Fly").x, x + 30.0f, 1.5f);
    h.Advance(0.25f);
    EXPECT_NEAR(World("Fly").x, x + 15.0f, 1.5f) << "and back";
}

// The teacher does not take the newspaper while the fly is still coming in; the window opens once.
TEST_F(PromDatesLevelTest, PromDates2TheNewspaperOnlyForAHoveringFly) {
    Open(2);
    PlaceAt("newspaper", "Teacher");
    Release("newspaper");
    EXPECT_TRUE(Shown("newspaper")) << "no fly yet";
    h.Advance(1.2f);
    Play("swipe Window down 200\n");
    for (float wait : {0.5f, 0.8f}) {
        h.Advance(wait);
        PlaceAt("newspaper", "Teacher");
        Release("newspaper");
        EXPECT_TRUE(Shown("newspaper")) << "the fly is still on its way (1.5 s)";
    }
    EXPECT_TRUE(Shown("IdleArm"));
    Play("swipe Window down 200\n");
    EXPECT_EQ(Played("promdates2_pencere_kapama"), 1);
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- PromDates3: the girls' lunch

// Meatball, salad and water in any order: the third of them wins, two do not.
TEST_F(PromDatesLevelTest, PromDates3AllThreeInAnyOrder) {
    const char* meatball = "drag draggableMeatball Plate\n";
    const char* salad = "drag draggableSalad Plate\n";
    const char* water = "drag draggableGlass Glass\n";
    const char* orders[][3] = {{meatball, salad, water}, {water, meatball, salad}, {salad, water, meatball}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string(order[0]) + order[1] + order[2]);
        Open(3);
        const int laughs = Played("promdates3_laugh");
        Play(std::string(order[0]) + order[1]);
        EXPECT_TRUE(StillUndecided(1.5f)) << "two of three";
        EXPECT_EQ(LevelOf<game::PromDates3>().evenedItemCount, 2);
        Play(order[2]);
        EXPECT_TRUE(EffectCame(3.0f));
        EXPECT_TRUE(On("ReginaHappyFace"));
        EXPECT_TRUE(On("MeganHappyFace"));
        EXPECT_FALSE(On("ReginaSadFace"));
        EXPECT_FALSE(On("MeganSadFace"));
        EXPECT_EQ(Played("promdates3_laugh"), laughs + 1);
        EXPECT_TRUE(Passed());
    }
}

// The glass pours for a second before it counts; food on the glass or the glass on the plate
// does nothing.
// Food dropped on the plate leaves the hand and lies on the plate: its picture there is on,
// the dropped piece is gone, so it counts once.
TEST_F(PromDatesLevelTest, PromDates3TheFoodGoesOntoThePlate) {
    const std::pair<const char*, const char*> foods[] = {{"draggableMeatball", "MeatballImage"},
                                                         {"draggableSalad", "SaladImage"}};
    for (const auto& [food, picture] : foods) {
        SCOPED_TRACE(food);
        Open(3);
        EXPECT_FALSE(On(picture));
        PlaceAt(food, "Plate");
        EXPECT_TRUE(On(picture));
        EXPECT_FALSE(Shown(food));
        EXPECT_EQ(LevelOf<game::PromDates3>().evenedItemCount, 1);
    }
}

TEST_F(PromDatesLevelTest, PromDates3EachThingOnItsOwnPlace) {
    Open(3);
    PlaceAt("draggableMeatball", "Glass");
    PlaceAt("draggableGlass", "Plate");
    EXPECT_TRUE(Shown("draggableMeatball"));
    EXPECT_TRUE(Shown("draggableGlass"));
    EXPECT_EQ(LevelOf<game::PromDates3>().evenedItemCount, 0);
    PlaceAt("draggableGlass", "Glass");
    EXPECT_FALSE(Shown("draggableGlass"));
    EXPECT_TRUE(Shown("FilingGlass"));
    EXPECT_EQ(Played("promdates3_bardak_su_koyma"), 1);
    h.Advance(0.55f);
    EXPECT_NEAR(h.Get("FilingGlass").transform()->eulerAngles().z, 90.0f, 0.5f) << "tipped over to pour";
    h.Advance(0.35f);
    EXPECT_EQ(LevelOf<game::PromDates3>().evenedItemCount, 0);
    EXPECT_FALSE(Shown("EvenedGlass"));
    h.Advance(0.2f);
    EXPECT_EQ(LevelOf<game::PromDates3>().evenedItemCount, 1);
    EXPECT_TRUE(Shown("EvenedGlass"));
    EXPECT_FALSE(Shown("FilingGlass"));
    EXPECT_TRUE(On("GlassMiddle"));
    EXPECT_FALSE(On("GlassLow"));
    EXPECT_EQ(Played("promdates3_yerlestirme"), 0) << "the placing sound is the food's";
    PlaceAt("draggableSalad", "Plate");
    EXPECT_EQ(Played("promdates3_yerlestirme"), 1);
    // The third of them wins, with the tick 1.5 s later.
    PlaceAt("draggableMeatball", "Plate");
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(EffectCame(0.2f));
}

// ---- PromDates4: the question marks

TEST_F(PromDatesLevelTest, PromDates4AQuestionInEachBubbleWins) {
    Open(4);
    Play("drag draggableQuestion1 Bubble1\n");
    EXPECT_TRUE(On("Question1"));
    // A second one into the same bubble counts once, and stays where it was dropped.
    Play("drag draggableQuestion2 Bubble1\n");
    EXPECT_EQ(LevelOf<game::PromDates4>().activatedQuestions, 1);
    EXPECT_EQ(Played("promdates4_yerlesme"), 1);
    EXPECT_TRUE(Shown("draggableQuestion2"));
    EXPECT_FALSE(Shown("JackBubble"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag draggableQuestion3 Bubble2\n");
    EXPECT_TRUE(On("Question2"));
    EXPECT_TRUE(Shown("JackBubble"));
    EXPECT_EQ(Played("promdates4_birlesme"), 1);
    // Once won, more question marks change nothing.
    Play("drag draggableQuestion2 Bubble2\n");
    EXPECT_EQ(LevelOf<game::PromDates4>().activatedQuestions, 2);
    EXPECT_EQ(Played("promdates4_yerlesme"), 2);
    EXPECT_TRUE(Passed());
}

// Both bubbles filled: the big bubble pulses four times and is back at its size as the tick
// comes, 1.5 s after the second question mark.
TEST_F(PromDatesLevelTest, PromDates4TheBigBubblePulsesUntilTheTick) {
    Open(4);
    PlaceAt("draggableQuestion1", "Bubble1");
    const engine::Vector3 size = h.Get("JackBubble").transform()->localScale();
    PlaceAt("draggableQuestion3", "Bubble2");
    h.Advance(0.45f);
    EXPECT_LT(h.Get("JackBubble").transform()->localScale().x, size.x);
    EXPECT_FALSE(EffectCame(0.9f));
    EXPECT_TRUE(EffectCame(0.2f));
    h.Advance(0.6f);
    EXPECT_NEAR(h.Get("JackBubble").transform()->localScale().x, size.x, 0.01f);
}

// Only what is named a question mark fills a bubble (a name that contains it will do).
TEST_F(PromDatesLevelTest, PromDates4OnlyQuestionMarksFillABubble) {
    Open(4);
    h.Get("draggableQuestion1").SetName("bigdraggableQuestionMark");
    h.Get("draggableQuestion3").SetName("questionMark");
    PlaceAt("questionMark", "Bubble2");
    EXPECT_FALSE(On("Question2"));
    PlaceAt("bigdraggableQuestionMark", "Bubble2");
    EXPECT_TRUE(On("Question2"));
}

// ---- PromDates5: the way to Tiffany

// The stool and the comb in any order; whichever finishes second brings Tiffany, once.
TEST_F(PromDatesLevelTest, PromDates5StoolAndCombInAnyOrderBringTiffanyOnce) {
    struct Case {
        const char* name;
        const char* first;
        float pause;
        const char* second;
    };
    for (const Case c : {Case{"stool first", "swipe Stool left 250\n", 0.0f, "drag draggableComb BoyHair\n"},
                         Case{"comb, boy gone", "drag draggableComb BoyHair\n", 2.5f, "swipe Stool left 250\n"},
                         Case{"stool while he walks", "drag draggableComb BoyHair\n", 0.5f, "swipe Stool left 250\n"}}) {
        SCOPED_TRACE(c.name);
        Open(5);
        const int comes = Played("promdates5_appear_uzun");
        const int wows = Played("promdates5_jack_wow");
        Play(c.first);
        h.Advance(c.pause);
        EXPECT_EQ(Played("promdates5_appear_uzun"), comes);
        Play(c.second);
        EXPECT_TRUE(EffectCame(6.0f));
        EXPECT_EQ(Played("promdates5_appear_uzun"), comes + 1);
        EXPECT_EQ(Played("promdates5_jack_wow"), wows + 1);
        EXPECT_TRUE(On("JackHappyFace"));
        EXPECT_TRUE(Shown("BrownFallen"));
        EXPECT_TRUE(Shown("BoySpoiledHead"));
        EXPECT_TRUE(Passed());
        EXPECT_EQ(Played("promdates5_appear_uzun"), comes + 1);
    }
}

// The boy turns 0.9 s after the comb and is gone at 2 s; Tiffany then takes 0.75 s, and the tick
// comes 1.5 s after she arrives. Brown falls when the stool arrives, half a second after the swipe.
TEST_F(PromDatesLevelTest, PromDates5EveryStepTakesItsTime) {
    Open(5);
    const float start = World("Boy").x;
    PlaceAt("draggableComb", "BoyHair");
    EXPECT_FALSE(Shown("draggableComb"));
    h.Advance(0.8f);
    EXPECT_GT(h.Get("Boy").transform()->localScale().x, 0.0f);
    EXPECT_EQ(Played("promdates5_ekran_disi"), 0);
    h.Advance(0.15f);
    EXPECT_FLOAT_EQ(h.Get("Boy").transform()->localScale().x, -0.9f);
    EXPECT_EQ(Played("promdates5_ekran_disi"), 1);
    EXPECT_NEAR(World("Boy").x, start, 0.5f) << "he waits a second before he walks";
    // The stool late in his walk: he is gone before it arrives, and Tiffany waits for Brown's fall.
    h.Advance(0.6f);
    Play("swipe Stool left 250\n");
    EXPECT_TRUE(Shown("BrownStanding"));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("BrownFallen") || Played("promdates5_appear_uzun") > 0; }, 0.6f));
    EXPECT_TRUE(Shown("BrownFallen"));
    EXPECT_FALSE(Shown("BrownStanding"));
    EXPECT_EQ(Played("promdates5_appear_uzun"), 1) << "both done: Tiffany comes";
    h.Advance(0.7f);
    EXPECT_EQ(Played("promdates5_jack_wow"), 0);
    h.Advance(0.1f);
    EXPECT_EQ(Played("promdates5_jack_wow"), 1);
    EXPECT_FALSE(On("JackSadFace"));
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(EffectCame(0.2f));
}

// The closet opens when the finger lifts, not when it presses; only the comb by its exact name
// spoils the hair.
TEST_F(PromDatesLevelTest, PromDates5TheClosetOnReleaseAndOnlyTheComb) {
    Open(5);
    Play("press Closet\n");
    EXPECT_FALSE(Shown("OpenCloset"));
    h.Get("Closet").GetComponent<game::ButtonExtended>()->OnPointerUp(nullptr);
    EXPECT_TRUE(Shown("OpenCloset"));
    h.Get("draggableComb").SetName("draggableComb2");
    PlaceAt("draggableComb2", "BoyHair");
    EXPECT_TRUE(Shown("BoyGoodHead"));
    EXPECT_EQ(Played("promdates5_sasirma"), 0);
}

// One of the two alone keeps Tiffany away; the closet opens on every release and decides nothing.
TEST_F(PromDatesLevelTest, PromDates5OneAloneAndTheClosetDoNothing) {
    Open(5);
    Play("tap Closet\ntap Closet\n");
    EXPECT_TRUE(Shown("OpenCloset"));
    EXPECT_EQ(Played("promdates5_metal_locker"), 2);
    Play("drag draggableComb BoyHair\n");
    EXPECT_TRUE(StillUndecided(4.0f));
    EXPECT_EQ(Played("promdates5_appear_uzun"), 0);
    EXPECT_FALSE(Shown("BrownFallen"));
    Open(5);
    Play("swipe Stool left 250\n");
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_TRUE(Shown("BrownFallen"));
    EXPECT_EQ(Played("promdates5_crash"), 1);
    // The stool goes once.
    EXPECT_FALSE(h.Get("Stool").GetComponent<game::SwipeableItem>()->enabled());
}

}  // namespace
