/*
 * Plays levels 6 to 10 with simulated touches and checks pictures, sounds, the task list and the
 * outcome at chosen moments. The fixtures share AgentBubbaLevelTest: Open starts a level, Play
 * runs a short script of taps, drags and holds, and h.Advance lets game time pass. Many waits are
 * chosen just below and just above a delay in the level, so a changed duration there can fail a
 * test although the logic still holds. For every level one test checks the actors' references and
 * one plays the registered solution; the others try the full path in detail, wrong moves and
 * awkward timing.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubba6_BananaActor.h"
#include "stories/AgentBubba/AgentBubba6_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba6_GlassesActor.h"
#include "stories/AgentBubba/AgentBubba6_SuitActor.h"
#include "stories/AgentBubba/AgentBubba7_CarActor.h"
#include "stories/AgentBubba/AgentBubba7_StairsActor.h"
#include "stories/AgentBubba/AgentBubba8_CarActor.h"
#include "stories/AgentBubba/AgentBubba8_MapActor.h"
#include "stories/AgentBubba/AgentBubba8_PedalActor.h"
#include "stories/AgentBubba/AgentBubba8_SpeedCircleActor.h"
#include "stories/AgentBubba/AgentBubba8_TrainActor.h"
#include "stories/AgentBubba/AgentBubba9_LocationActor.h"
#include "stories/AgentBubba/AgentBubba9_TargetPointActor.h"
#include "stories/AgentBubba/AgentBubba10_BaseballBatActor.h"
#include "stories/AgentBubba/AgentBubba10_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba10_CctvActor.h"
#include "stories/AgentBubba/AgentBubba10_Guard1Actor.h"
#include "stories/AgentBubba/AgentBubba10_Guard2Actor.h"
#include "stories/AgentBubba/AgentBubba10_GuardsActor.h"
#include "stories/AgentBubba/AgentBubba10_IDActor.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace {

using agentbubbatest::AgentBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Finds suits by the object names given in the scene builder, so renaming one there breaks these
// tests. Merge simply drags one named object onto another and waits, which is why the tests also
// use it for the glasses and the banana.
class AgentBubba6Test : public AgentBubbaLevelTest {
protected:
    int Stage(const char* suit) { return h.Get(suit).GetComponent<game::AgentBubba6_SuitActor>()->suitStage; }
    float ScaleOf(const char* suit) { return h.Get(suit).transform()->localScale().x; }
    // The banana painted and the suit worn: the glasses and the banana's drop on Bubba remain.
    void OpenWithBlackBananaAndSuitOn() {
        Open(6);
        Play("drag Banana PaintPot\n");
        // Covers the whole dip, the same 1.3 s plus 1.0 s that the main test allows, so the banana
        // is black and touchable again when the helper is done.
        h.Advance(2.3f);
        Merge("Suit1", "Suit2");
        // The second merge brings Suit2 to stage 2, the stage at which Bubba can wear it; handed
        // over at stage 0 or 1 it would burst and lose the level.
        Merge("Suit3", "Suit2");
        Merge("Suit2", "Bubba");
    }
    // Drops and waits for the slide into place.
    void Merge(const char* suit, const char* into) {
        // The half second is also longer than the 0.3 s from the last item to the photo. Tests
        // that look into that gap therefore call Play and advance in smaller steps themselves.
        Play(std::string("drag ") + suit + " " + into + "\n");
        h.Advance(0.5f);
    }
};

TEST_F(AgentBubba6Test, AgentBubba6EveryActorHasItsReferences) {
    Open(6);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba6_BananaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba6_GlassesActor>());
    // The scene builds three suits, each with its own actor, hence the 3.
    EXPECT_TRUE(ReferencesSet<game::AgentBubba6_SuitActor>(3));
    EXPECT_TRUE(ReferencesSet<game::AgentBubba6_BubbaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("equipBanana", "wearSuit", "wearGlasses", "takePhoto"));
}

// The winning path with the banana dropped last. After 1.3 s the colour has changed but the dip
// still runs; a second later the banana can be taken again.
TEST_F(AgentBubba6Test, AgentBubba6TheBlackBananaTheSuitAndTheGlassesMakeThePhoto) {
    Open(6);
    Play("drag Banana PaintPot\n");
    EXPECT_FALSE(Object("Banana").interactable);
    h.Advance(1.3f);
    EXPECT_TRUE(Shown("BananaBlack"));
    EXPECT_FALSE(Shown("BananaYellow"));
    h.Advance(1.0f);
    EXPECT_TRUE(Object("Banana").interactable) << "back out of the paint";
    Merge("Suit1", "Suit2");
    Merge("Suit3", "Suit2");
    Merge("Suit2", "Bubba");
    EXPECT_TRUE(Shown("BubbaInSuit"));
    EXPECT_FALSE(Shown("BubbaInVest"));
    Merge("Glasses", "GlassesTarget");
    // "equipBanana" is still open although the banana has been black for a while: painting it does
    // not complete the task, its drop on Bubba does.
    EXPECT_THAT(TaskList(), ElementsAre("equipBanana", "takePhoto"));
    // A full second is well beyond the 0.3 s after which a photo would follow the glasses, so a
    // check that overlooked the missing banana would show here.
    h.Advance(1.0f);
    EXPECT_EQ(h.Get("Photo").transform()->localScale().x, 0.0f) << "no photo while an item is missing";
    Play("drag Banana BananaBubbaTarget\n");
    // Falls between the two events: at 0.25 s the banana is in place and the photo still open, at
    // 0.55 s the photo has been taken.
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("BubbaBlackBanana"));
    EXPECT_FALSE(Shown("Banana"));
    EXPECT_THAT(TaskList(), ElementsAre("takePhoto"));
    h.Advance(0.3f);
    EXPECT_THAT(TaskList(), IsEmpty()) << "the photo 0.3 s after the last item";
    h.Advance(1.0f);
    // The builder sets the photo's scale to zero, so 1.2 is the end of its growth and not a size
    // it had from the start.
    EXPECT_NEAR(h.Get("Photo").transform()->localScale().x, 1.2f, 0.01f);
    EXPECT_EQ(Played("agentbubba6_photo"), 1);
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba6Test, AgentBubba6TheRegisteredSolutionWins) {
    Open(6);
    // Plays the script registered next to the scene builder. A renamed object or a longer
    // animation in the scene can make that script fail while the other tests still pass.
    Solve();
    EXPECT_TRUE(Passed());
}

// A player hands Bubba a suit as it is: it bursts and the level is lost, then won on the reload.
TEST_F(AgentBubba6Test, AgentBubba6ASuitTooSmallBurstsAndTheLevelIsLost) {
    // Suit2 is handed over at stage 0 in the first pass and at stage 1 in the second, the two
    // stages that are too small.
    for (int merges : {0, 1}) {
        SCOPED_TRACE(merges);
        Open(6);
        if (merges) Merge("Suit1", "Suit2");
        Merge("Glasses", "GlassesTarget");
        Merge("Suit2", "Bubba");
        EXPECT_FALSE(Shown("Suit2"));
        EXPECT_TRUE(Shown("SuitPiece0"));
        // The sound count runs on through the reload and the next Open: one burst after the first
        // pass, two after the second, which is merges + 1.
        EXPECT_EQ(Played("agentbubba6_suit_destroy"), merges + 1);
        EXPECT_TRUE(LostWithCrossAfter(0.3f, 0.6f));
        // Pieces and landing points belong together by index. Piece 3 starts at x = -60 + 40 * 3 =
        // 60 in its group and must end at -360 + 240 * 3 = 360.
        EXPECT_NEAR(h.Get("SuitPiece3").transform()->position().x, h.Get("SuitPieceLanding3").transform()->position().x,
                    0.01f);
        EXPECT_TRUE(Restarted());
    }
    // There is no Open before this: the level solved here is the one the last loss reloaded, which
    // shows that the burst leaves nothing behind.
    Solve();
    EXPECT_TRUE(Passed());
}

// Each merge adds 0.13 x the new stage to the receiving suit; either way of merging three suits
// reaches stage 2.
TEST_F(AgentBubba6Test, AgentBubba6SuitsGrowByTheirNewStage) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> merges;
        const char* big;
        int stage;
        float scale;
    };
    // The first merge gives 1 + 0.13 * 1 = 1.13. A second one into the same suit adds 0.13 * 2, so
    // 1.39. In the last case Suit3 grows just once, but straight to stage 2, so 1 + 0.26 = 1.26:
    // the same stage at a smaller scale. Stage and scale therefore need separate checks.
    const Case cases[] = {
        {{{"Suit1", "Suit2"}}, "Suit2", 1, 1.13f},
        {{{"Suit1", "Suit2"}, {"Suit3", "Suit2"}}, "Suit2", 2, 1.39f},
        {{{"Suit1", "Suit2"}, {"Suit2", "Suit3"}}, "Suit3", 2, 1.26f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.big);
        Open(6);
        for (auto [suit, into] : c.merges) Merge(suit, into);
        EXPECT_EQ(Stage(c.big), c.stage);
        EXPECT_NEAR(ScaleOf(c.big), c.scale, 0.001f);
        EXPECT_TRUE(Object(c.big).interactable) << "the receiving suit can still be carried";
        Merge(c.big, "Bubba");
        // The threshold is tested by stage and not by size: the suit at 1.26 is worn just like the
        // one at 1.39, while the one at 1.13 is not.
        EXPECT_EQ(Shown("BubbaInSuit"), c.stage >= 2);
    }
}

TEST_F(AgentBubba6Test, AgentBubba6AnAbsorbedSuitIsNoLongerATarget) {
    Open(6);
    Merge("Suit1", "Suit2");
    EXPECT_FALSE(Shown("Suit1"));
    for (const char* suit : {"Suit2", "Suit3"})
        for (const auto& t : Object(suit).multipleTargetObjects) EXPECT_NE(t->name(), "Suit1") << suit;
    // The builder gives a suit three targets, the two other suits and Bubba. Without Suit1, Suit3
    // keeps Suit2 and Bubba.
    EXPECT_EQ(Object("Suit3").multipleTargetObjects.size(), 2u);
}

// Straight onto Bubba with the yellow banana: it is not his yet. The girl cries while it is carried.
TEST_F(AgentBubba6Test, AgentBubba6TheBananaCountsOnlyOncePainted) {
    Open(6);
    // Press, move and release are separate calls because the crying girl has to be seen while the
    // banana is still held; a scripted drag would already have let go.
    int pointer = h.input().Press("Banana");
    h.input().MoveTo(pointer, h.input().ScreenPositionOf("BananaBubbaTarget"), 0.2f);
    EXPECT_TRUE(Shown("GirlCrying"));
    h.input().Release(pointer);
    h.Advance(0.3f);
    EXPECT_FALSE(Shown("GirlCrying")) << "hidden once the banana is sent back";
    EXPECT_THAT(TaskList(), ElementsAre("equipBanana", "wearSuit", "wearGlasses", "takePhoto"));
    EXPECT_TRUE(Shown("BananaYellow"));
    EXPECT_TRUE(Object("Banana").interactable);
    // The yellow banana is a harmless mistake: it goes back, stays touchable and the level runs
    // on, unlike a suit that is too small.
    EXPECT_TRUE(StillUndecided(1.0f));
}

// The glasses last: the check for the photo runs from their drop, not from their arrival.
TEST_F(AgentBubba6Test, AgentBubba6TheGlassesLastBringThePhotoCountedFromTheirDrop) {
    OpenWithBlackBananaAndSuitOn();
    Merge("Banana", "BananaBubbaTarget");
    ASSERT_THAT(TaskList(), ElementsAre("wearGlasses", "takePhoto"));
    Play("drag Glasses GlassesTarget\n");
    // At 0.25 s the glasses are on and the photo is still open; at 0.35 s the 0.3 s since the drop
    // are over and the photo task is gone.
    h.Advance(0.25f);
    EXPECT_THAT(TaskList(), ElementsAre("takePhoto"));
    h.Advance(0.1f);
    EXPECT_THAT(TaskList(), IsEmpty());
}

// Glasses and banana last, within 0.3 s of each other: one photo, one "takePhoto".
TEST_F(AgentBubba6Test, AgentBubba6TwoItemsCloseTogetherGiveOnePhoto) {
    OpenWithBlackBananaAndSuitOn();
    Play("drag Banana BananaBubbaTarget\ndrag Glasses GlassesTarget\n");
    // Long enough for the photo checks of both drops to run out, so that a second photo would
    // already be counted by the next line.
    h.Advance(1.5f);
    EXPECT_EQ(Played("agentbubba6_photo"), 1);
    EXPECT_TRUE(Passed());
}

// Calls the burst directly with a missing container and then with landing points taken from
// "Photo", which has no children. Both must return false before anything has started: no sound, no
// loss.
TEST_F(AgentBubba6Test, AgentBubba6ABurstWithoutPiecesDoesNothing) {
    Open(6);
    auto& bubba = LevelOf<game::AgentBubba6_BubbaActor>();
    EXPECT_FALSE(bubba.ExplodeAndAssembleSuitParts(nullptr, bubba.suitPartsFallRef.get(), 0.6f, 0.3f));
    EXPECT_FALSE(bubba.ExplodeAndAssembleSuitParts(bubba.suitPartsContainer.get(), h.Get("Photo").transform(), 0.6f, 0.3f));
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_EQ(Played("agentbubba6_suit_destroy"), 0);
}

}  // namespace

namespace {

using game::AgentBubba7_CarActor;

// The car's angle is read as a signed one, so that 340 and -20 are the same value when the crash
// tests compare it with a start or a target.
class AgentBubba7Test : public AgentBubbaLevelTest {
protected:
    AgentBubba7_CarActor& Car() { return LevelOf<AgentBubba7_CarActor>(); }
    float CarZ() { return game::InteractibleObjectActor::NormalizeSignedAngle(Z("Car")); }
};

TEST_F(AgentBubba7Test, AgentBubba7EveryActorHasItsReferences) {
    Open(7);
    EXPECT_TRUE(ReferencesSet<AgentBubba7_CarActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba7_StairsActor>());
    EXPECT_THAT(TaskList(), ElementsAre("carReached"));
}

TEST_F(AgentBubba7Test, AgentBubba7WithTheStairsTheCarComesDownAndDrivesOff) {
    Open(7);
    // Horn and smoke belong to the opening of the level; no touch has been made yet.
    EXPECT_EQ(Played("agentbubba7_car_horn"), 1);
    EXPECT_TRUE(Shown("CarSmoke"));
    Play("drag Stairs StairsPlace 0.6\n");
    EXPECT_TRUE(Car().stairsPositioned);
    Play("tap Car\n");
    EXPECT_FALSE(Shown("CarSmoke")) << "the smoke stops as the car starts";
    EXPECT_EQ(Played("agentbubba7_slide_down"), 1);
    // Six steps of 0.18 + 0.05 + 0.04 s, then the drive-off of 1.8 s.
    engine::Vector3 last = h.Get("StairStep5").transform()->position();
    // Six steps of 0.27 s make 1.62 s, so the limit of 1.8 s leaves a little room. RunUntil ends
    // as soon as the car is at the height of the last step, and the waits below count from that
    // moment.
    EXPECT_TRUE(h.RunUntil([&] { return std::fabs(h.Get("Car").transform()->position().y - last.y) < 1.0f; }, 1.8f));
    EXPECT_TRUE(Shown("Car"));
    // Lies inside the 1.8 s drive-off: the poses have already changed but the task is still open.
    // With the 1.3 s further down, 2.05 s have passed and the drive is over.
    h.Advance(0.75f);
    EXPECT_FALSE(h.Get("Car").GetComponent<engine::Image>()->enabled()) << "the driving poses take over";
    EXPECT_TRUE(Shown("CarDrivePose2"));
    EXPECT_FALSE(Shown("CarDrivePose0"));
    EXPECT_THAT(TaskList(), ElementsAre("carReached"));
    h.Advance(1.3f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_NEAR(h.Get("CarDrivePose2").transform()->position().x, h.Get("CarGoRef").transform()->position().x, 0.5f);
    EXPECT_TRUE(Passed());
}

// The smoke puffs one after another, 0.3 s apart, each flaring up at once and fading slowly.
TEST_F(AgentBubba7Test, AgentBubba7TheSmokePuffsOneAfterAnother) {
    Open(7);
    auto alpha = [&](int i) {
        return h.Get(("SmokePuff" + std::to_string(i)).c_str()).GetComponent<engine::Image>()->color().a;
    };
    // The puffs are due at 0, 0.3 and 0.6 s. The looks at 0.2, 0.4 and 0.7 s each come shortly
    // after a start: the newest puff is nearly opaque, and at the first two the next one is still
    // fully transparent.
    h.Advance(0.2f);
    EXPECT_GT(alpha(0), 0.95f);
    EXPECT_FLOAT_EQ(alpha(1), 0.0f);
    h.Advance(0.2f);
    EXPECT_GT(alpha(1), 0.95f);
    EXPECT_FLOAT_EQ(alpha(2), 0.0f);
    h.Advance(0.3f);
    EXPECT_GT(alpha(2), 0.95f);
    EXPECT_LT(alpha(0), 0.9f) << "fading";
}

TEST_F(AgentBubba7Test, AgentBubba7TheRegisteredSolutionWins) {
    Open(7);
    Solve();
    EXPECT_TRUE(Passed());
}

// The first thing to try is the car itself: without the stairs it tumbles down and crashes; the
// reloaded level can still be won.
TEST_F(AgentBubba7Test, AgentBubba7WithoutTheStairsTheCarCrashesAndTheLevelIsLost) {
    Open(7);
    Play("tap Car\n");
    EXPECT_FALSE(Shown("CarSmoke"));
    Play("tap Car\n");  // once only
    h.Advance(0.85f);
    EXPECT_NEAR(CarZ(), 160.0f, 0.01f);
    EXPECT_GT(h.Get("CrashEffect").transform()->localScale().x, 0.0f);
    // One crash for two taps: the second tap, made while the car was already tumbling, started
    // nothing.
    EXPECT_EQ(Played("agentbubba7_crash"), 1);
    EXPECT_TRUE(Lost(0.5f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The stairs count once they have slid into place: a tap during the slide still crashes.
TEST_F(AgentBubba7Test, AgentBubba7ATapWhileTheStairsSlideInStillCrashes) {
    Open(7);
    int pointer = h.input().Press("Stairs");
    h.input().MoveTo(pointer, h.input().ScreenPositionOf("StairsPlace"), 0.3f);
    // The stairs are taken during the move, before the finger lifts. The test depends on it:
    // without the capture there would be no slide for the tap to interrupt.
    ASSERT_FALSE(Object("Stairs").interactable) << "taken on the way";
    h.input().Release(pointer);
    EXPECT_FALSE(Car().stairsPositioned);
    Play("tap Car\n");
    EXPECT_TRUE(Lost(2.0f));
    EXPECT_TRUE(Restarted());
}

// The tumble has to end on the 160 degrees of the reference from any start, including a start at
// 160 itself, where the shortest turn would be no turn at all.
TEST_F(AgentBubba7Test, AgentBubba7TheCrashLandsAtTheReferenceAngleWhateverTheStart) {
    for (float start : {0.0f, 90.0f, -170.0f, 179.0f, 160.0f, -20.0f}) {
        SCOPED_TRACE(start);
        Open(7);
        h.Get("Car").transform()->SetEulerAngles({0, 0, start});
        Object("Car").TouchObject();
        h.Advance(0.4f);
        float mid = CarZ();
        h.Advance(0.45f);
        // Compares the normalized difference, so that an end angle reached by way of another full
        // turn, such as -200, still counts as 160.
        EXPECT_NEAR(game::InteractibleObjectActor::NormalizeSignedAngle(CarZ() - 160.0f), 0.0f, 0.01f);
        // Taken about half way through. From -20 both ways to 160 are 180 degrees, so half is 90,
        // the smallest value among these starts, hence 89.9. From 179 the short way is 19 degrees
        // in all and could not get there; the long way is 341.
        EXPECT_GE(std::fabs(game::InteractibleObjectActor::NormalizeSignedAngle(mid - start)), 89.9f)
            << "it tumbles the long way";
    }
}

TEST_F(AgentBubba7Test, AgentBubba7TwoStepsInOnePlaceBounceStraightDown) {
    Open(7);
    engine::Transform* steps = h.Get("StairSteps").transform();
    engine::Vector3 first = steps->GetChild(0)->position();
    // With the second step moved onto the first, the way between them has no length and so gives
    // no direction for the second bounce.
    steps->GetChild(1)->SetPosition(first);
    engine::Transform* car = h.Get("Car").transform();
    engine::Vector3 start = car->position();
    Car().PlayStairsFallSequence(car, steps, 0.1f, 0.1f, 0.1f, 0.1f, 50.0f, 0.0f, engine::Ease::Linear);
    EXPECT_FALSE(Shown("CarSmoke"));
    h.Advance(0.2f);
    // Unit vector of the way from the car's start to the first step. The bounce of 50 is laid
    // along it, so the car should overshoot the step by 50 in the direction it came from the
    // start.
    engine::Vector3 away = (first - start) / (first - start).magnitude();
    EXPECT_NEAR(car->position().x, first.x + 50.0f * away.x, 1.5f) << "the first bounce runs on the way down";
    EXPECT_NEAR(car->position().y, first.y + 50.0f * away.y, 1.5f) << "the first bounce runs on the way down";
    h.Advance(0.3f);
    EXPECT_NEAR(car->position().x, first.x, 0.5f);
    // The second bounce falls back to straight down: x stays that of the step and y ends 50 below
    // it.
    EXPECT_NEAR(car->position().y, first.y - 50.0f, 1.5f);
    EXPECT_FALSE(Car().PlayStairsFallSequence(car, h.Get("CarFallRef").transform(), 0.1f, 0.1f, 0.1f, 0.1f, 1, 0,
                                              engine::Ease::Linear))
        << "a container without steps does nothing";
}

}  // namespace

namespace {

using game::AgentBubba8_SpeedCircleActor;
using game::AgentBubba8_TrainActor;

// The helpers look the actors up at each call instead of keeping them, so a test that opens the
// level again works with the actors of the new attempt.
class AgentBubba8Test : public AgentBubbaLevelTest {
protected:
    AgentBubba8_SpeedCircleActor& Circle() { return LevelOf<AgentBubba8_SpeedCircleActor>(); }
    AgentBubba8_TrainActor& Train() { return LevelOf<AgentBubba8_TrainActor>(); }
    float NeedleZ() { return game::InteractibleObjectActor::NormalizeSignedAngle(h.Get("SpeedNeedle").transform()->localEulerAngles().z); }
    float TrainX() { return h.Get("Train").transform()->position().x; }
    void CrackTheDial() {
        // Drags from the right of the dial to below it, a quarter turn clockwise. The dial goes
        // from 0 to -90, which reads as 270, and that is its stop.
        engine::Vector2 c = h.input().ScreenPositionOf("SpeedDial");
        h.input().Drag(c + engine::Vector2(100, 0), c + engine::Vector2(0, -100), 0.5f);
    }
};

TEST_F(AgentBubba8Test, AgentBubba8EveryActorHasItsReferences) {
    Open(8);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba8_PedalActor>());
    EXPECT_TRUE(ReferencesSet<AgentBubba8_SpeedCircleActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba8_MapActor>());
    EXPECT_TRUE(ReferencesSet<AgentBubba8_TrainActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba8_CarActor>());
    EXPECT_THAT(TaskList(), ElementsAre("carSaved"));
    EXPECT_NEAR(NeedleZ(), 150.0f, 0.01f);
}

TEST_F(AgentBubba8Test, AgentBubba8TheCrackedCarEscapesAtFullSpeed) {
    Open(8);
    CrackTheDial();
    EXPECT_TRUE(LevelOf<game::AgentBubba8_CarActor>().carCracked);
    EXPECT_NEAR(Z("SpeedDial"), 270.0f, 0.01f);
    // The needle takes 1.2 s for its full climb, so a hold of 2.5 s reaches the maximum with time
    // to spare.
    Play("hold GasPedal 2.5\n");
    EXPECT_TRUE(Circle().reachedMax);
    // Set by the same maximum that decides the escape: from here on the train is out of the game,
    // even though the pedal is let go.
    EXPECT_TRUE(Train().cantHitAnymore);
    EXPECT_EQ(Played("agentbubba8_engine_explosion"), 0);
    EXPECT_FALSE(Object("GasPedal").getBackToStartPoint) << "the pedal stays down after the maximum";
    // Either ground piece may be the one in view when the maximum is reached, so the finishing
    // picture of one or the other is accepted.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Ground1Finish") || Shown("Ground2Finish"); }, 3.0f))
        << "the scrolling ends with its round";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CarPullOver2"); }, 5.0f));
    EXPECT_FALSE(Shown("CarDriving"));
    EXPECT_THAT(TaskList(), IsEmpty());
    h.Advance(1.2f);
    EXPECT_NEAR(NeedleZ(), 150.0f, 0.5f) << "the needle sinks back to idle";
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Played("agentbubba8_stop"), 1);
}

TEST_F(AgentBubba8Test, AgentBubba8TheRegisteredSolutionWins) {
    Open(8);
    Solve();
    EXPECT_TRUE(Passed());
}

// Full gas without the cracked limiter: the engine blows up; the reload can still be won.
TEST_F(AgentBubba8Test, AgentBubba8FullGasWithoutTheDialBlowsTheEngine) {
    Open(8);
    Play("hold GasPedal 2.5\n");
    EXPECT_TRUE(Circle().reachedMax);
    EXPECT_EQ(Played("agentbubba8_engine_explosion"), 1);
    h.Advance(0.7f);
    EXPECT_TRUE(Shown("Flame0"));
    // The loss is decided by the time the flames burn, while the cross for it follows later. The
    // lines below use that gap to crack the dial too late.
    EXPECT_TRUE(Lost(0.1f));
    CrackTheDial();  // too late: the outcome was decided at the maximum
    EXPECT_EQ(Played("agentbubba8_stop"), 0);
    EXPECT_EQ(Effect(), nullptr) << "the cross comes 3 s after the flames";
    EXPECT_TRUE(EffectCame(2.5f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Once the needle is at its maximum the train can no longer hit, whichever way the level then
// ends: the car pulling over, or the engine burning until the cross.
TEST_F(AgentBubba8Test, AgentBubba8AfterTheMaximumTheTrainNeverCharges) {
    for (bool cracked : {true, false}) {
        SCOPED_TRACE(cracked ? "the cracked car escapes" : "the engine blows");
        Open(8);
        if (cracked) CrackTheDial();
        Play("hold GasPedal 2.5\n");
        ASSERT_TRUE(Circle().reachedMax);
        // Waits for the closing effect, which both endings bring, so the train has had all the
        // time up to the end of the level to charge.
        ASSERT_TRUE(EffectCame(12.0f));
        EXPECT_EQ(AttemptOutcome(), cracked ? Outcome::Won : Outcome::Failed);
        h.Advance(0.5f);
        EXPECT_EQ(Played("agentbubba8_train_horn"), 0);
        EXPECT_EQ(Played("agentbubba8_car_crash"), 0);
    }
}

TEST_F(AgentBubba8Test, AgentBubba8WithoutGasTheTrainHitsTheCarAfterThreeSeconds) {
    Open(8);
    float start = TrainX();
    // The checks at 2.9 s and 3.1 s enclose the 3 s after which the train sets off.
    h.Advance(2.9f);
    EXPECT_FLOAT_EQ(TrainX(), start);
    h.Advance(0.2f);
    // hitCar is already true when the charge begins, with the horn. The collision itself comes
    // later and is recognised by the crash sound.
    EXPECT_TRUE(Train().hitCar);
    EXPECT_EQ(Played("agentbubba8_train_horn"), 1);
    h.Advance(1.5f);
    EXPECT_EQ(Played("agentbubba8_car_crash"), 1);
    EXPECT_FALSE(Object("GasPedal").interactable);
    EXPECT_TRUE(LostWithCrossAfter(0.1f, 0.6f));
    EXPECT_FALSE(Shown("CarDriving"));
    EXPECT_TRUE(Restarted());
}

TEST_F(AgentBubba8Test, AgentBubba8ThePedalStopsACharge) {
    Open(8);
    // Half a second into the charge: the train is moving but has not reached the car, so the pedal
    // can still turn it back.
    h.Advance(3.5f);
    ASSERT_TRUE(Train().hitCar);
    float charging = TrainX();
    EXPECT_LT(charging, h.Get("Train").transform()->position().x + 1.0f);
    Play("hold GasPedal 0.3\n");
    EXPECT_GT(TrainX(), charging) << "pushed back";
    EXPECT_FALSE(Circle().reachedMax);
    // The hold and this wait make 2.8 s, less than the 3 s to the next charge. If hitCar were
    // still true here, it would be left over from the first charge.
    h.Advance(2.5f);
    EXPECT_FALSE(Train().hitCar) << "cleared once pushed all the way back";
    EXPECT_EQ(Played("agentbubba8_car_crash"), 0);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

TEST_F(AgentBubba8Test, AgentBubba8TheNeedleFollowsThePedalAndFallsBackWhenLetGo) {
    Open(8);
    Play("hold GasPedal 0.4\n");
    float up = NeedleZ();
    EXPECT_LT(up, 120.0f) << "climbing towards smaller angles";
    EXPECT_TRUE(Object("GasPedal").getBackToStartPoint);
    // The needle falls back in 1.5 s, so it is at rest after 1.6 s. The short hold before did not
    // bring it to the maximum.
    h.Advance(1.6f);
    EXPECT_NEAR(NeedleZ(), 150.0f, 0.5f);
    EXPECT_FALSE(LevelOf<game::AgentBubba8_PedalActor>().pedalPressed);
    EXPECT_FALSE(Circle().reachedMax);
}

// The dial turned part of the way is no crack: full gas still blows the engine.
TEST_F(AgentBubba8Test, AgentBubba8TheDialCracksTheCarOnlyAtItsStop) {
    Open(8);
    engine::Vector2 c = h.input().ScreenPositionOf("SpeedDial");
    // The end point lies 45 degrees below the start at about the same radius (71 * 1.414 is about
    // 100), so the dial makes half of its quarter turn and reads 360 - 45 = 315.
    h.input().Drag(c + engine::Vector2(100, 0), c + engine::Vector2(71, -71), 0.5f);
    EXPECT_NEAR(Z("SpeedDial"), 315.0f, 1.0f);
    EXPECT_FALSE(LevelOf<game::AgentBubba8_CarActor>().carCracked);
    Play("hold GasPedal 2.5\n");
    EXPECT_EQ(Played("agentbubba8_engine_explosion"), 1);
    EXPECT_TRUE(Lost(4.0f));
}

// A push-back runs its course: a press while the train still backs off changes nothing, so the next
// charge comes 3 s after the first press.
TEST_F(AgentBubba8Test, AgentBubba8APressDuringAPushBackDoesNotDelayTheNextCharge) {
    Open(8);
    Play("hold GasPedal 0.3\n");
    h.Advance(0.7f);
    Play("hold GasPedal 0.3\n");
    // Since the first press 0.3 + 0.7 + 0.3 + 1.5 = 2.8 s have passed, and 3.2 s after the next
    // wait, which encloses the 3 s. A check restarted by the second press, made at 1.0 s, would
    // not be due before 4.0 s.
    h.Advance(1.5f);
    EXPECT_FALSE(Train().hitCar);
    h.Advance(0.4f);
    EXPECT_TRUE(Train().hitCar) << "the second press did not put the check off";
}

// Held, the pedal speeds the ground up 2.2 times and the engine roars; let go, both settle.
TEST_F(AgentBubba8Test, AgentBubba8ThePedalSpeedsTheGroundAndRoarsWhileHeld) {
    Open(8);
    auto groundX = [&] { return h.Get("Ground1").transform()->position().x; };
    float x0 = groundX();
    h.Advance(0.3f);
    const float normal = groundX() - x0;
    // Guards the ratios below, which divide by this distance. Comparing distances over equal times
    // keeps the test independent of the level's actual scrolling speed.
    ASSERT_GT(normal, 0.0f);
    int pointer = h.input().Press("GasPedal");
    h.Advance(0.05f);
    EXPECT_TRUE(Playing("agentbubba8_acceleration"));
    x0 = groundX();
    h.Advance(0.3f);
    EXPECT_NEAR((groundX() - x0) / normal, 2.2f, 0.1f);
    h.input().Release(pointer);
    h.Advance(0.05f);
    EXPECT_FALSE(Playing("agentbubba8_acceleration"));
    x0 = groundX();
    h.Advance(0.3f);
    EXPECT_NEAR((groundX() - x0) / normal, 1.0f, 0.05f);
}

// One needle tween each: up by the pedal's share in that share of 1.2 s, down in 1.5 s, both
// easing out (cubic).
TEST_F(AgentBubba8Test, AgentBubba8TheNeedleClimbsAndFallsOnItsTimes) {
    struct Case {
        float from;
        float pedal;  // pressed this far, or released when negative
        float after;
        float z;
    };
    // Cubic easing out has covered 1 - 0.5^3 = 0.875 of the way at half time. Full pedal: 150 -
    // 0.875 * 120 = 45 after 0.6 s. Half pedal aims at 90 in 0.6 s: 150 - 0.875 * 60 = 97.5 after
    // 0.3 s. Released at 90: 90 + 0.875 * 60 = 142.5 after 0.75 s. The two remaining cases look
    // after the end of the tween.
    for (Case c : {Case{150, 1.0f, 0.6f, 45.0f}, Case{150, 0.5f, 0.3f, 97.5f}, Case{150, 1.0f, 1.3f, 30.0f},
                   Case{90, -1.0f, 0.75f, 142.5f}, Case{90, -1.0f, 1.6f, 150.0f}}) {
        SCOPED_TRACE(std::to_string(c.pedal) + " for " + std::to_string(c.after));
        Open(8);
        h.Get("SpeedNeedle").transform()->SetLocalEulerAngles({0, 0, c.from});
        if (c.pedal < 0) Circle().PedalReleased();
        else Circle().PedalIsPressed(c.pedal);
        h.Advance(c.after);
        EXPECT_NEAR(NeedleZ(), c.z, 0.5f);
    }
}

// The car pulls over through its three poses; the task comes with the last.
TEST_F(AgentBubba8Test, AgentBubba8TheCarIsSavedOnlyAtItsLastPose) {
    Open(8);
    Solve();
    // The second of the three poses, numbered from 0. The task must still be open 0.35 s later and
    // done at 0.45 s, when the last pose is showing.
    EXPECT_TRUE(h.RunUntil([&] { return Shown("CarPullOver1"); }, 6.0f));
    EXPECT_THAT(TaskList(), ElementsAre("carSaved"));
    h.Advance(0.35f);
    EXPECT_THAT(TaskList(), ElementsAre("carSaved"));
    h.Advance(0.1f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Shown("CarPullOver2"));
}

// The needle resting on the mark, with no tween running: the maximum still counts once.
TEST_F(AgentBubba8Test, AgentBubba8AMaximumReachedAtRestExplodesOnce) {
    Open(8);
    h.Get("SpeedNeedle").transform()->SetLocalEulerAngles({0, 0, 30.0f});
    // Makes sure of the setup: the needle is on the mark before the first press, so the maximum
    // cannot be reported by a climb.
    ASSERT_TRUE(Circle().AreZAnglesClose());
    Circle().PedalIsPressed(1.0f);
    Circle().PedalIsPressed(1.0f);
    Circle().PedalReleased();
    EXPECT_TRUE(Circle().reachedMax);
    h.Advance(0.7f);
    // Two presses and a release on the mark still give one explosion, since the maximum is acted
    // on once.
    EXPECT_EQ(Played("agentbubba8_engine_explosion"), 1);
}

TEST_F(AgentBubba8Test, AgentBubba8TheNeedleClimbsTowardsSmallerAngles) {
    struct Case {
        float idle, max;
        float idleZ, maxZ;
    };
    // The idle angle is made signed, then the maximum is brought below it by full turns. 210
    // becomes -150; 30 lies above that, so it becomes 30 - 360 = -330. 300 reads as -60, already
    // below 10. With idle at -90, -10 becomes -370. Otherwise the needle would turn the wrong way.
    for (Case c : {Case{150, 30, 150, 30}, Case{210, 30, -150, -330}, Case{10, 300, 10, -60}, Case{-90, -10, -90, -370}}) {
        SCOPED_TRACE(std::to_string(c.idle) + " " + std::to_string(c.max));
        Open(8);
        h.Get("NeedleIdleRef").transform()->SetLocalEulerAngles({0, 0, c.idle});
        h.Get("NeedleMaxRef").transform()->SetLocalEulerAngles({0, 0, c.max});
        // Opening the level has already set the needle up from the builder's references, so the
        // changed angles take effect through this second call.
        Circle().InitialiseNeedle();
        EXPECT_NEAR(Circle()._idleZ, c.idleZ, 0.01f);
        EXPECT_NEAR(Circle()._maxZ, c.maxZ, 0.01f);
        EXPECT_NEAR(NeedleZ(), c.idleZ, 0.01f);
    }
}

}  // namespace

namespace {

using game::AgentBubba9_LocationActor;

// At names the last point reached, not the one being headed for: it changes on arrival. Go waits a
// full second, which covers the longest travel used here and the zoom after it.
class AgentBubba9Test : public AgentBubbaLevelTest {
protected:
    AgentBubba9_LocationActor& Marker() { return LevelOf<AgentBubba9_LocationActor>(); }
    std::string At() { return Marker().lastVisitedPoint->gameObject()->name(); }
    // A swipe, then the travel.
    void Go(testkit::SwipeDirection d) {
        h.input().Swipe("LocationMarker", d);
        h.Advance(1.0f);
    }
};

TEST_F(AgentBubba9Test, AgentBubba9EveryActorHasItsReferences) {
    Open(9);
    EXPECT_TRUE(ReferencesSet<AgentBubba9_LocationActor>());
    EXPECT_EQ(engine::FindObjectsOfType<game::AgentBubba9_TargetPointActor>().size(), 9u);
    EXPECT_THAT(TaskList(), ElementsAre("reachedTarget"));
}

TEST_F(AgentBubba9Test, AgentBubba9TheMarkerFindsItsWayToTheHideout) {
    using D = testkit::SwipeDirection;
    Open(9);
    Go(D::Right);
    EXPECT_EQ(At(), "Crossing");
    Go(D::Up);
    // The road up from the crossing ends at CityZoom, but within the second of Go the zoom has run
    // and made the entry of the street map the last visited point.
    EXPECT_EQ(At(), "StreetEntry") << "the city zooms in";
    EXPECT_NEAR(h.Get("CityMap").transform()->localScale().x, 2.5f, 0.001f);
    EXPECT_NEAR(h.Get("LocationMarker").transform()->position().y, h.Get("StreetEntry").transform()->position().y, 0.5f);
    EXPECT_EQ(Played("agentbubba9_zoom"), 1);
    Go(D::Up);
    EXPECT_EQ(At(), "MainStreet");
    Go(D::Left);
    EXPECT_EQ(At(), "HideoutL2");
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_FALSE(Object("LocationMarker").interactable);
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba9Test, AgentBubba9TheRegisteredSolutionWins) {
    Open(9);
    Solve();
    EXPECT_TRUE(Passed());
}

// Straight up from the start leads to the park, a dead end; left has no road at all.
TEST_F(AgentBubba9Test, AgentBubba9NoRoadLeavesTheMarkerWhereItIs) {
    using D = testkit::SwipeDirection;
    Open(9);
    // Swiped without the wait of Go, because the marker has to be touchable at once when no travel
    // begins.
    h.input().Swipe("LocationMarker", D::Left);
    EXPECT_EQ(At(), "StartPoint");
    EXPECT_TRUE(Object("LocationMarker").interactable) << "touchable again at once";
    Go(D::Down);
    EXPECT_EQ(At(), "StartPoint");
    Go(D::Up);
    EXPECT_EQ(At(), "Park");
    Go(D::Right);
    EXPECT_EQ(At(), "Park");
    Go(D::Up);
    EXPECT_EQ(At(), "Park");
    EXPECT_TRUE(StillUndecided(1.0f));
    // Way back out of the dead end: down to the start, right to the crossing, right again to the
    // harbour, which is a place on the map but not the target.
    Go(D::Down);
    Go(D::Right);
    Go(D::Right);
    EXPECT_EQ(At(), "Harbour");
    EXPECT_THAT(TaskList(), ElementsAre("reachedTarget"));
}

TEST_F(AgentBubba9Test, AgentBubba9TheSwipesMainDirectionChoosesTheRoad) {
    struct Case {
        engine::Vector2 v;
        const char* direction;
    };
    // Equal parts count as vertical: {5, 5} is "top", while {-5.01, 5} is just wide enough for
    // "left". Tiny swipes have no direction: {0.02, 0.02} gives "none", {0.04, 0} already gives
    // "right".
    for (Case c : {Case{{10, 0}, "right"}, Case{{-10, 0}, "left"}, Case{{0, 10}, "top"}, Case{{0, -10}, "bottom"},
                   Case{{5, 5}, "top"}, Case{{5, -5}, "bottom"}, Case{{-5, 5}, "top"}, Case{{-5.01f, 5}, "left"},
                   Case{{3, -4}, "bottom"}, Case{{0.02f, 0.02f}, "none"}, Case{{0, 0}, "none"}, Case{{0.04f, 0}, "right"}}) {
        SCOPED_TRACE(testing::PrintToString(c.direction) + " " + std::to_string(c.v.x) + "," + std::to_string(c.v.y));
        EXPECT_EQ(AgentBubba9_LocationActor::DirectionOf(c.v), c.direction);
    }
    Open(9);
    // Passes a swipe below the smallest length straight to the actor. It must not leave the marker
    // locked, or no further swipe could be made.
    Marker().SwipeProcess({0.01f, 0.02f});
    EXPECT_EQ(Marker().selectedDirection, "none");
    EXPECT_EQ(At(), "StartPoint");
    EXPECT_TRUE(Object("LocationMarker").interactable);
    for (const char* d : {"left", "right", "top", "bottom", "Left", "", "none"}) {
        auto* point = h.Get("Crossing").GetComponent<game::AgentBubba9_TargetPointActor>();
        std::string expect = std::string(d) == "left" ? "StartPoint" : std::string(d) == "right" ? "Harbour"
                             : std::string(d) == "top" ? "CityZoom" : "";
        // Names must match exactly: "Left" with a capital finds nothing, and neither do "" and
        // "none". "bottom" is a valid direction, but the crossing has no road there.
        engine::Transform* n = point->GetNeighbour(d);
        EXPECT_EQ(n ? n->gameObject()->name() : "", expect) << d;
    }
}

// Reaching the zoom point (the zoom test comes before the target's, whatever else the name holds):
// the map grows onto its reference and the marker takes the street map's entry, taking no swipe
// until it is there. Every swipe taken is heard, one with no road too.
TEST_F(AgentBubba9Test, AgentBubba9TheZoomPointZoomsTheMapAndTheMarkerWaitsForIt) {
    using D = testkit::SwipeDirection;
    // The second name also carries the "L2" of the hideout. It must still zoom and leave the
    // target's task open.
    for (const char* name : {"CityZoom", "CityZoomL2"}) {
        SCOPED_TRACE(name);
        Open(9);
        h.Get("CityZoom").SetName(name);
        // Sounds are counted on through both passes, so each pass compares with the count it
        // started from.
        const int moves = Played("agentbubba9_movement");
        const int zooms = Played("agentbubba9_zoom");
        h.input().Swipe("LocationMarker", D::Left);
        Go(D::Right);
        h.input().Swipe("LocationMarker", D::Up);
        // Three swipes, three sounds: left without a road, right to the crossing and up to the
        // zoom point.
        EXPECT_EQ(Played("agentbubba9_movement"), moves + 3);
        // Just after the arrival: the zoom has begun, but the marker is still on its way to the
        // entry and must refuse touches.
        h.Advance(Marker().travelDuration + 0.05f);
        EXPECT_EQ(Played("agentbubba9_zoom"), zooms + 1);
        EXPECT_FALSE(Object("LocationMarker").interactable) << "still gliding onto the street map";
        h.Advance(0.4f);
        EXPECT_TRUE(Object("LocationMarker").interactable);
        EXPECT_EQ(At(), "StreetEntry");
        engine::Vector3 map = h.Get("CityMap").transform()->position();
        engine::Vector3 ref = h.Get("CityMapZoomRef").transform()->position();
        EXPECT_NEAR(map.x, ref.x, 0.5f);
        EXPECT_NEAR(map.y, ref.y, 0.5f);
        EXPECT_THAT(TaskList(), ElementsAre("reachedTarget"));
    }
}

TEST_F(AgentBubba9Test, AgentBubba9TravelTimeGrowsWithDistanceAndSwipesOnTheWayAreIgnored) {
    using D = testkit::SwipeDirection;
    Open(9);
    h.input().Swipe("LocationMarker", D::Right);  // 400 px
    // Travel takes one second per 1000 px: 400 px give 0.4 s and the 330 px further down 0.33 s.
    EXPECT_NEAR(Marker().travelDuration, 0.4f, 0.001f);
    h.input().Swipe("LocationMarker", D::Up);  // on the way: ignored
    h.Advance(0.5f);
    // Had the swipe made on the way been kept for later, the marker would by now have left the
    // crossing for the zoom point.
    EXPECT_EQ(At(), "Crossing");
    h.input().Swipe("LocationMarker", D::Right);  // 330 px
    EXPECT_NEAR(Marker().travelDuration, 0.33f, 0.001f);
    h.Advance(0.25f);
    EXPECT_EQ(At(), "Crossing") << "still on the way";
    h.Advance(0.15f);
    EXPECT_EQ(At(), "Harbour");
}

}  // namespace

namespace {

class AgentBubba10Test : public AgentBubbaLevelTest {};

TEST_F(AgentBubba10Test, AgentBubba10EveryActorHasItsReferences) {
    Open(10);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba10_IDActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba10_Guard1Actor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba10_Guard2Actor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba10_GuardsActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba10_CctvActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba10_BaseballBatActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba10_BubbaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("runComplete"));
}

TEST_F(AgentBubba10Test, AgentBubba10TheGuardsTakeEachOtherOutAndTheBatBreaksTheCamera) {
    Open(10);
    Play("tap IDCard\n");
    // Time for the card to fall; after that the first guard can be dragged.
    h.Advance(0.25f);
    EXPECT_TRUE(Object("Guard1").interactable);
    Play("drag Guard1 Guard1Target\n");
    h.Advance(0.2f);
    EXPECT_FALSE(Object("Guard1").interactable);
    h.Advance(1.0f);  // walked under the camera
    EXPECT_TRUE(Shown("Guard1FaceCaught"));
    EXPECT_EQ(Played("agentbubba10_camera_alarm"), 1);
    h.Advance(0.65f);
    EXPECT_TRUE(Shown("CctvRedLight")) << "the alarm ends red";
    EXPECT_FALSE(Shown("CctvGreenLight"));
    // The second guard comes (1 s after the detection), hits, drops the bat.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Guard1FaceOut"); }, 3.0f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BaseballBat"); }, 1.0f));
    EXPECT_FALSE(Shown("Guard2Bat"));
    Play("tap BaseballBat\n");
    // An accepted swing breaks the camera within 0.55 s, as seen further down. After 0.6 s an
    // unbroken camera therefore means that the tap was ignored.
    h.Advance(0.6f);
    EXPECT_FALSE(Shown("CctvBroken")) << "the bat lies there, not yet to be taken";
    // One picture of both guards leaving takes the place of the two bodies, so these have to be
    // hidden at the same moment.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("GuardsLeaving"); }, 1.5f));
    EXPECT_FALSE(Shown("Guard1Body"));
    EXPECT_FALSE(Shown("Guard2Body"));
    EXPECT_FALSE(Object("BaseballBat").interactable);
    // The bat is locked when the guards start to leave and free about a second later, while the
    // light is still red. The camera turns green only after that.
    h.Advance(1.05f);
    EXPECT_TRUE(Object("BaseballBat").interactable);
    EXPECT_TRUE(Shown("CctvRedLight")) << "still red while the guards walk";
    h.Advance(1.2f);
    EXPECT_TRUE(Shown("CctvGreenLight"));
    EXPECT_FALSE(Shown("CctvRedLight"));
    Play("tap BaseballBat\n");
    h.Advance(0.55f);
    EXPECT_TRUE(Shown("CctvBroken"));
    EXPECT_FALSE(Shown("CctvGreenLight"));
    EXPECT_FALSE(Shown("CctvRedLight"));
    EXPECT_TRUE(Shown("BubbaFaceSneaky"));
    // 1 s, then 4 s of tiptoeing.
    h.Advance(4.8f);
    EXPECT_THAT(TaskList(), ElementsAre("runComplete"));
    h.Advance(0.4f);
    EXPECT_THAT(TaskList(), IsEmpty());
    float z1 = Z("Bubba");
    h.Advance(0.13f);
    EXPECT_NE(Z("Bubba"), z1) << "he keeps waddling at the end";
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba10Test, AgentBubba10TheRegisteredSolutionWins) {
    Open(10);
    Solve();
    EXPECT_TRUE(Passed());
}

// The card's fall is heard; the second guard sets off 1 s after the camera spots the first; the
// bat swings from its wind-up and is laid back where it lay.
TEST_F(AgentBubba10Test, AgentBubba10TheSecondGuardComesASecondAfterTheAlarmAndTheBatIsLaidBack) {
    Open(10);
    Play("tap IDCard\n");
    EXPECT_EQ(Played("agentbubba10_id_fall"), 1);
    h.Advance(0.25f);
    Play("drag Guard1 Guard1Target\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Guard1FaceCaught"); }, 2.0f));
    const float guard2X = h.Get("Guard2").transform()->position().x;
    // Together with the next step this encloses the 1 s delay: no movement at 0.95 s, clearly to
    // the left at 1.05 s.
    h.Advance(0.95f);
    EXPECT_FLOAT_EQ(h.Get("Guard2").transform()->position().x, guard2X) << "not yet";
    h.Advance(0.1f);
    EXPECT_LT(h.Get("Guard2").transform()->position().x, guard2X - 1.0f) << "on his way";
    ASSERT_TRUE(h.RunUntil([&] { return Object("BaseballBat").interactable; }, 5.0f));
    // Noted before the tap, since the swing moves and turns the bat and has to bring it back to
    // exactly this place and angle.
    const engine::Vector3 lay = h.Get("BaseballBat").transform()->position();
    const float layZ = Z("BaseballBat");
    Play("tap BaseballBat\n");
    h.Advance(0.25f);
    const engine::Vector3 windUp = h.Get("BatWindUpRef").transform()->position();
    EXPECT_NEAR(h.Get("BaseballBat").transform()->position().x, windUp.x, 0.5f);
    EXPECT_NEAR(h.Get("BaseballBat").transform()->position().y, windUp.y, 0.5f);
    h.Advance(0.75f);
    EXPECT_NEAR(h.Get("BaseballBat").transform()->position().x, lay.x, 0.5f);
    EXPECT_NEAR(h.Get("BaseballBat").transform()->position().y, lay.y, 0.5f);
    // The difference is normalized so that 359.9 and 0.1 count as 0.2 degrees apart and not as
    // nearly a full turn.
    EXPECT_NEAR(game::InteractibleObjectActor::NormalizeSignedAngle(Z("BaseballBat") - layZ), 0.0f, 0.5f);
}

// The guard goes nowhere while his card is on his belt; the camera keeps green.
TEST_F(AgentBubba10Test, AgentBubba10TheGuardStaysUntilHisCardHasFallen) {
    Open(10);
    engine::Vector3 at = h.Get("Guard1").transform()->position();
    Play("drag Guard1 Guard1Target\n");
    h.Advance(0.3f);
    EXPECT_NEAR(h.Get("Guard1").transform()->position().x, at.x, 0.5f);
    EXPECT_TRUE(Shown("CctvGreenLight"));
    EXPECT_FALSE(Shown("BaseballBat"));
    EXPECT_TRUE(StillUndecided(2.0f));
    // Solves the same attempt without opening the level again: the refused drag must not have
    // spoiled it.
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace
