#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "stories/FitnessWithBubba/BroccoliActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaLevelTest.h"
#include "stories/FitnessWithBubba/NeedleActor.h"

namespace {

using fitnesswithbubbatest::FitnessWithBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

// The photo machine: flash up 0.1 s, fade 0.5 s, print 0.6 s.
constexpr float kPrint = 1.2f;

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba1TheRegisteredSolutionWins) {
    Open(1);
    EXPECT_THAT(TaskList(), ElementsAre("TakePhoto", "HangPhoto"));
    EXPECT_EQ(h.Get("QuestionText").GetComponent<engine::Text>()->text(),
              game::Strings::Get("question_FitnessWithBubba1"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The story starts with this scene: every start of it, a restart too, is logged once.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba1EveryStartOfTheSceneStartsTheStory) {
    auto starts = [&] {
        auto events = h.AnalyticsEvents();
        return std::count(events.begin(), events.end(), "c_start_story_fitnesswithbubba");
    };
    Open(1);
    EXPECT_EQ(starts(), 1);
    h.Advance(1.0f);
    EXPECT_EQ(starts(), 1) << "once a start, not once a frame";
    Open(1);
    EXPECT_EQ(starts(), 2);
}

// Bubba walks over to his photo gently: slow off, fast in the middle, slow in; half way in time
// he is half way there.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba1BubbaWalksOverGently) {
    Open(1);
    Play("drag PhotoMachine PhotoSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Photo").interactable; }, kPrint + 0.1f));
    Play("drag Photo PictureFrame\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaStanding"); }, 0.6f));
    const float way = Apart("BubbaStanding", "BubbaStandingTargetPos");
    const struct {
        float at, done;
    } marks[] = {{0.1f, 0.024f}, {0.5f, 0.5f}, {0.9f, 0.976f}};
    float now = 0;
    for (const auto& m : marks) {
        SCOPED_TRACE(m.at);
        h.Advance(m.at - now);
        now = m.at;
        EXPECT_NEAR(1.0f - Apart("BubbaStanding", "BubbaStandingTargetPos") / way, m.done, 0.04f);
    }
}

// The machine's task counts the moment it is in place, before the flash; the photo stays stuck
// in the machine until it is printed, then lies free on the floor of the studio.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba1ThePhotoIsFreeOnlyOnceItIsPrinted) {
    Open(1);
    const engine::Vector2 home = At("PhotoMachine");
    Play("drag PhotoMachine PhotoSpot\n");
    EXPECT_THAT(TaskList(), ElementsAre("HangPhoto"));
    EXPECT_EQ(Played("fwb1_shutter"), 1);
    EXPECT_EQ(Played("fwb1_printer"), 0) << "the print waits for the flash";
    h.Advance(0.12f);
    EXPECT_GT(h.Get("Flash").GetComponent<engine::Image>()->color().a, 0.5f) << "the flash fires";
    // A careless grab of the photo while it prints takes nothing.
    Play("drag Photo PictureFrame\n");
    EXPECT_FALSE(Shown("PictureBubbaHead"));
    EXPECT_THAT(TaskList(), ElementsAre("HangPhoto"));
    EXPECT_FALSE(Object("Photo").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Photo").interactable; }, kPrint));
    EXPECT_EQ(Played("fwb1_printer"), 1);
    EXPECT_LT(h.Get("Flash").GetComponent<engine::Image>()->color().a, 0.01f);
    EXPECT_EQ(h.Get("Photo").transform()->parent(), LevelOf<game::LevelTaskOfficer>().levelObjectsContainer.get());
    EXPECT_EQ(Scale("Photo"), engine::Vector3::one());
    EXPECT_LT((At("PhotoMachine") - home).magnitude(), 1.0f) << "the machine went back to its corner";
}

// The printer pushes the photo down out of the machine, from 70 to 40 under its middle.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba1ThePrintSlidesOutToItsTray) {
    Open(1);
    const float before = Position("Photo").y - Position("PhotoMachine").y;
    Play("drag PhotoMachine PhotoSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Photo").interactable; }, kPrint));
    h.Advance(0.2f);
    const float after = Position("Photo").y - Position("PhotoMachine").y;
    EXPECT_NEAR(after / before, 40.0f / 70.0f, 0.01f);
}

// The printer starts only once the flash has faded: 0.1 s up, its 0.5 s down.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba1ThePrintWaitsForTheFlashToFade) {
    Open(1);
    Play("drag PhotoMachine PhotoSpot\n");
    h.Advance(0.55f);
    EXPECT_EQ(Played("fwb1_printer"), 0);
    EXPECT_GT(h.Get("Flash").GetComponent<engine::Image>()->color().a, 0.0f);
    h.Advance(0.1f);
    EXPECT_EQ(Played("fwb1_printer"), 1);
}

// On the wall the photo shows Bubba; 0.5 s later he stands, walks over in 1 s, turns round, and
// a second after that Cindy cheers up and the photo's task counts.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba1BubbaWalksOverToAdmireHisPhoto) {
    Open(1);
    Play("drag PhotoMachine PhotoSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Photo").interactable; }, kPrint + 0.1f));
    Play("drag Photo PictureFrame\n");
    EXPECT_TRUE(Shown("PictureBubbaHead"));
    EXPECT_FALSE(h.Get("Photo").GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Shown("BubbaHeadSmile"));
    EXPECT_FALSE(Shown("BubbaHeadGrumpy"));
    EXPECT_TRUE(Shown("BubbaSitting"));
    EXPECT_EQ(Played("fwb1_photo_stick"), 1);
    EXPECT_EQ(Played("fwb1_bubba_haah"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaStanding"); }, 0.6f));
    EXPECT_FALSE(Shown("BubbaSitting"));
    h.Advance(0.9f);
    EXPECT_GT(Apart("BubbaStanding", "BubbaStandingTargetPos"), 1.0f) << "still walking";
    ASSERT_TRUE(h.RunUntil([&] { return Played("fwb1_bubba_wow") == 1; }, 0.2f));
    h.Step();
    EXPECT_LT(Apart("BubbaStanding", "BubbaStandingTargetPos"), 1.0f);
    EXPECT_FLOAT_EQ(Scale("BubbaStanding").x, -0.55f);
    h.Advance(0.9f);
    EXPECT_THAT(TaskList(), ElementsAre("HangPhoto"));
    EXPECT_TRUE(Shown("CindySadMouth"));
    h.Advance(0.15f);
    EXPECT_THAT(TaskList(), IsEmpty());
    for (const char* now : {"CindyHappyMouth", "CindyArm2", "CindyHead2"}) EXPECT_TRUE(Shown(now)) << now;
    for (const char* gone : {"CindySadMouth", "CindyArm1", "CindyHead1"}) EXPECT_FALSE(Shown(gone)) << gone;
    EXPECT_TRUE(Passed());
}

// The machine dropped short of Bubba goes back and takes no photo; the photo hung straight away
// is still in the machine.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba1AMachineShortOfBubbaTakesNoPhoto) {
    Open(1);
    const engine::Vector2 home = At("PhotoMachine");
    Play("drag PhotoMachine PictureFrame\nwait 0.3\ndrag Photo PictureFrame\nwait 0.3\n");
    EXPECT_EQ(At("PhotoMachine"), home);
    EXPECT_THAT(TaskList(), ElementsAre("TakePhoto", "HangPhoto"));
    EXPECT_EQ(Played("fwb1_shutter"), 0);
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba1IsSilentWithTheSoundOff) {
    SoundOff();
    Open(1);
    Solve();
    for (const char* clip : {"fwb1_shutter", "fwb1_printer", "fwb1_photo_stick", "fwb1_bubba_haah", "fwb1_bubba_wow"})
        EXPECT_EQ(Played(clip), 0) << clip;
    EXPECT_TRUE(Passed());
}

// The vet's visit: 4.8 s from the needle's drop to the needle's task, with the spare device free
// only at its end.
constexpr float kVetVisit = 4.8f;

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba2TheRegisteredSolutionWins) {
    Open(2);
    EXPECT_THAT(TaskList(), ElementsAre("InjectDog", "CollarBubba"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The careless first try, the spare device straight onto Bubba, takes nothing: it waits for the vet.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba2TheSpareDeviceWaitsForTheVet) {
    Open(2);
    const engine::Vector2 start = At("NeckDevice");
    Play("drag NeckDevice BubbaNeck\nwait 0.2\n");
    EXPECT_EQ(At("NeckDevice"), start);
    EXPECT_FALSE(Shown("BubbaNeckDeviceFront"));
    Play("drag Needle NeedleSpot\n");
    // One ease over the whole visit: the injection comes late in its first second.
    EXPECT_TRUE(h.RunUntil([&] { return Shown("DogNeedlePoint"); }, 1.0f));
    h.Advance(kVetVisit - 1.0f);
    EXPECT_FALSE(Object("NeckDevice").interactable) << "the vet is still on his way back";
    EXPECT_THAT(TaskList(), ElementsAre("InjectDog", "CollarBubba"));
    EXPECT_TRUE(Shown("NeckDeviceDogFront"));
    EXPECT_FALSE(Shown("NeckDeviceVet"));
    EXPECT_FALSE(Shown("DogNeedlePoint"));
    EXPECT_EQ(h.Get("Needle").transform()->parent(), h.Get("Chair").transform());
    ASSERT_TRUE(h.RunUntil([&] { return Object("NeckDevice").interactable; }, 0.6f));
    EXPECT_THAT(TaskList(), ElementsAre("CollarBubba"));
    EXPECT_FLOAT_EQ(Scale("Vet").x, -1.0f);
}

// Carried, the device's second piece hangs on its front; dropped short, both go back, the piece
// to the shelf it lay on.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba2TheDevicePiecesTravelTogether) {
    Open(2);
    Play("drag Needle NeedleSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("NeckDevice").interactable; }, kVetVisit + 0.2f));
    auto& in = engine::InputSystem::Current();
    const engine::Vector2 start = At("NeckDevice");
    in.PressTouch(0, Flat("NeckDevice"));
    h.Step();
    in.MoveTouch(0, Flat("NeckDevice") + engine::Vector2{-120, 60});
    h.Steps(2);
    EXPECT_EQ(h.Get("NeckDeviceAddition").transform()->parent(), h.Get("NeckDeviceFrontAnchor").transform());
    EXPECT_LT(Apart("NeckDeviceAddition", "NeckDeviceFrontAnchor"), 0.5f);
    in.ReleaseTouch(0);
    h.Advance(0.3f);
    EXPECT_EQ(At("NeckDevice"), start);
    EXPECT_EQ(h.Get("NeckDeviceAddition").transform()->parent(), h.Get("Shelf").transform());
    EXPECT_EQ(Logged("NECK DEVICE GET BACK"), 1);
    h.Advance(0.2f);
    EXPECT_EQ(h.Get("NeckDeviceAddition").transform()->parent(), h.Get("Shelf").transform())
        << "lying at its start it stays on the shelf";
}

// On Bubba the device stops the tussle at once; Cindy cheers up a second later.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba2TheDeviceOnBubbaEndsTheTussle) {
    Open(2);
    auto& needle = LevelOf<game::fitnesswithbubba::NeedleActor>();
    EXPECT_TRUE(needle.bubbaCindyFightSequence.IsPlaying());
    h.Advance(1.3f);
    EXPECT_EQ(Played("fwb2_bubba_greedy"), 1);
    EXPECT_EQ(Played("fwb2_cindy_suffer"), 1);
    EXPECT_LT(Apart("CindyFrontArmBottomFake", "CindyFrontArmBottom"), 1.0f) << "the double follows the arm";
    Play("drag Needle NeedleSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("NeckDevice").interactable; }, kVetVisit + 0.2f));
    EXPECT_TRUE(needle.bubbaCindyFightSequence.IsPlaying()) << "the tussle goes on through the visit";
    Play("drag NeckDevice BubbaNeck\n");
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_FALSE(needle.bubbaCindyFightSequence.IsActive());
    EXPECT_FALSE(needle.bubbaArmSequence.IsActive());
    EXPECT_FALSE(needle.fakeArmFollow);
    for (const char* now : {"BubbaNeckDeviceFront", "BubbaNeckDeviceBack", "BubbaTears", "BubbaMouthSad"})
        EXPECT_TRUE(Shown(now)) << now;
    for (const char* gone : {"NeckDevicePicture", "NeckDeviceAddition", "BubbaMouthHungry"}) EXPECT_FALSE(Shown(gone)) << gone;
    EXPECT_TRUE(Shown("CindyStruggleEyes"));
    h.Advance(1.05f);
    EXPECT_TRUE(Shown("CindyHappyEyes"));
    EXPECT_TRUE(Shown("CindyHappyMouth"));
    EXPECT_FALSE(Shown("CindyStruggleMouth"));
    EXPECT_TRUE(Passed());
}

// The tussle is heard from the start: Bubba's greedy grunt after 0.5 s, Cindy's cry 0.7 s later.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba2TheTussleIsHeard) {
    Open(2);
    const struct {
        float at;
        int greedy, suffer;
    } marks[] = {{0.45f, 0, 0}, {0.55f, 1, 0}, {1.15f, 1, 0}, {1.25f, 1, 1}};
    float now = 0;
    for (const auto& m : marks) {
        SCOPED_TRACE(m.at);
        h.Advance(m.at - now);
        now = m.at;
        EXPECT_EQ(Played("fwb2_bubba_greedy"), m.greedy);
        EXPECT_EQ(Played("fwb2_cindy_suffer"), m.suffer);
    }
}

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba3TheRegisteredSolutionWins) {
    Open(3);
    EXPECT_THAT(TaskList(), ElementsAre("Chicken", "Broccoli", "Broccoli", "Broccoli"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Broccoli first, the careless try: Bubba keeps shaking his head and takes none.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba3NoBroccoliGoesDownBeforeTheChicken) {
    Open(3);
    const engine::Vector2 start = At("Broccoli1");
    h.Step();
    EXPECT_FLOAT_EQ(Scale("BubbaHead").x, -1.0f);
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(Scale("BubbaHead").x, 1.0f) << "the head turns every second";
    Play("drag Broccoli1 BubbaMouthSpot\nwait 0.2\n");
    EXPECT_EQ(At("Broccoli1"), start);
    EXPECT_EQ(Played("fwb3_bubba_yummy_1"), 0);
    Play("drag Chicken ChickenSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaDrool"); }, 0.3f));
    EXPECT_THAT(TaskList(), ElementsAre("Broccoli", "Broccoli", "Broccoli"));
    EXPECT_EQ(h.Get("Chicken").transform()->parent(), h.Get("ChickenSpot").transform());
    for (const char* piece : {"Broccoli1", "Broccoli2", "Broccoli3"}) EXPECT_TRUE(Object(piece).interactable) << piece;
    const float z = Scale("BubbaHead").x;
    h.Advance(2.5f);
    EXPECT_FLOAT_EQ(Scale("BubbaHead").x, z) << "the head stopped shaking";
}

// Once the chicken is in its place Bubba's head stops shaking for good, whatever the moment.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba3TheChickenStopsTheHeadShakeForGood) {
    for (float late : {0.0f, 0.5f}) {
        SCOPED_TRACE(late);
        Open(3);
        h.Advance(late);
        Play("drag Chicken ChickenSpot\n");
        ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaDrool"); }, 0.3f));
        const float x = Scale("BubbaHead").x;
        for (int i = 0; i < 25; ++i) {
            h.Advance(0.1f);
            ASSERT_FLOAT_EQ(Scale("BubbaHead").x, x) << "shaken " << (i + 1) * 0.1f << " s after";
        }
    }
}

// The broccoli is free only once the chicken has settled in its place, 0.15 s after the drop: a
// piece hurried to Bubba before that is refused.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba3TheBroccoliWaitsForTheChickenToSettle) {
    Open(3);
    Play("drag Chicken ChickenSpot\n");
    for (const char* piece : {"Broccoli1", "Broccoli2", "Broccoli3"}) EXPECT_FALSE(Object(piece).interactable) << piece;
    EXPECT_THAT(TaskList(), ElementsAre("Chicken", "Broccoli", "Broccoli", "Broccoli"));
    ASSERT_TRUE(h.RunUntil([&] { return Object("Broccoli1").interactable; }, 0.2f));
    EXPECT_TRUE(Shown("BubbaDrool"));
    EXPECT_THAT(TaskList(), ElementsAre("Broccoli", "Broccoli", "Broccoli"));
}

// A piece eaten while others are left counts after its 1.05 s of chewing; the last one makes
// Bubba see the trick, sweep the table and count 1.7 s after that.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba3TheLastPieceMakesBubbaSweepTheTable) {
    Open(3);
    Play("drag Chicken ChickenSpot\nwaitfor BubbaDrool\ndrag Broccoli1 BubbaMouthSpot\n");
    h.Advance(0.95f);
    EXPECT_EQ(TaskList().size(), 3u);
    h.Advance(0.15f);
    EXPECT_EQ(TaskList().size(), 2u);
    EXPECT_FLOAT_EQ(Scale("Broccoli1").x, 0.0f);
    Play("drag Broccoli2 BubbaMouthSpot\nwait 1.1\ndrag Broccoli3 BubbaMouthSpot\n");
    h.Advance(1.1f);
    EXPECT_THAT(TaskList(), ElementsAre("Broccoli"));
    EXPECT_TRUE(Shown("BubbaShockedEye"));
    EXPECT_TRUE(Shown("BubbaMouthO"));
    EXPECT_TRUE(Shown("BubbaBeard1"));
    const float cindyX = Scale("Cindy").x;
    h.Advance(0.8f);
    EXPECT_TRUE(Shown("BubbaAngryEye"));
    EXPECT_TRUE(Shown("CindyHead2"));
    EXPECT_FLOAT_EQ(Scale("Cindy").x, -cindyX);
    EXPECT_EQ(h.Get("MeatBox").transform()->parent(), h.Get("Table").transform());
    h.Advance(0.7f);
    EXPECT_THAT(TaskList(), ElementsAre("Broccoli"));
    h.Advance(0.2f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_LT(Apart("Plate", "PlateEndPoint3"), 1.0f);
    EXPECT_LT(Apart("Glass", "GlassEndPoint3"), 1.0f);
    EXPECT_GT(Apart("MeatBox", "Plate"), 200.0f) << "the meat box stays on the table";
    EXPECT_EQ(Played("fwb3_bubba_whirr_3"), 1);
    EXPECT_TRUE(Passed());
}

// Two pieces fed one right after the other: the one eaten last, not the one dropped last while the
// other is still chewed, is the last piece and makes Bubba sweep the table.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba3TheLastPieceIsTheLastOneEaten) {
    Open(3);
    Play("drag Chicken ChickenSpot\nwaitfor BubbaDrool\ndrag Broccoli1 BubbaMouthSpot\nwait 1.2\n");
    ASSERT_EQ(TaskList().size(), 2u);
    Play("drag Broccoli2 BubbaMouthSpot\nwait 0.3\ndrag Broccoli3 BubbaMouthSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().size() == 1; }, 1.2f));
    EXPECT_FALSE(Shown("BubbaShockedEye")) << "the second piece was not the last";

    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaShockedEye"); }, 1.05f));
    EXPECT_THAT(TaskList(), ElementsAre("Broccoli"));
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.8f));
    EXPECT_LT(Apart("Plate", "PlateEndPoint3"), 1.0f);
    EXPECT_TRUE(Passed());
}

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba4TheRegisteredSolutionWins) {
    Open(4);
    Solve();
    EXPECT_TRUE(Passed());
}

// Each piece grows the big donut by 15 % of its size, so the growth compounds; every piece but
// the last disappears once the donut has grown.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba4EveryPieceGrowsTheDonutOnItsSize) {
    Open(4);
    struct Step {
        const char* piece;
        float scale;
        std::size_t left;
    };
    for (const Step& step : {Step{"DonutPiece1", 1.15f, 2}, Step{"DonutPiece2", 1.3225f, 1}}) {
        SCOPED_TRACE(step.piece);
        Play(std::string("drag ") + step.piece + " BigDonut\n");
        EXPECT_FALSE(h.Get(step.piece).GetComponent<engine::Image>()->enabled());
        EXPECT_TRUE(Shown(step.piece)) << "still there while the donut grows";
        h.Advance(0.45f);
        EXPECT_NEAR(Scale("BigDonut").x, step.scale, 1e-3f);
        EXPECT_EQ(TaskList().size(), step.left);
        EXPECT_FALSE(Shown(step.piece));
    }
    EXPECT_TRUE(Shown("BubbaHead1"));
    Play("drag DonutPiece3 BigDonut\n");
    h.Advance(0.42f);
    EXPECT_NEAR(Scale("BigDonut").x, 1.520875f, 1e-3f);
    EXPECT_TRUE(Shown("BubbaHead2"));
    EXPECT_TRUE(Shown("ArmFrontAnchorFake"));
    EXPECT_TRUE(Shown("DonutPiece3")) << "the last piece stays";
    EXPECT_THAT(TaskList(), ElementsAre("DonutPiece"));
    h.Advance(0.2f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_LT(Apart("BigDonut", "DonutEatingReference"), 1.0f);
    EXPECT_EQ(Played("fwb4_bubba_yummy_3"), 1);
    EXPECT_TRUE(Passed());
}

// The last two pieces dropped while the donut still grows: each is judged once its growth is over,
// so the second of them is the last piece and Bubba eats.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba4TheLastPieceIsJudgedOnceTheDonutHasGrown) {
    Open(4);
    Play("drag DonutPiece1 BigDonut\nwait 0.5\n");
    // Two quick flicks, 0.1 s apart.
    auto& in = engine::InputSystem::Current();
    for (const char* piece : {"DonutPiece2", "DonutPiece3"}) {
        in.PressTouch(0, Flat(piece));
        h.Step();
        in.MoveTouch(0, Flat("BigDonut"));
        h.Steps(2);
        in.ReleaseTouch(0);
        h.Steps(2);
    }
    EXPECT_THAT(TaskList(), ElementsAre("DonutPiece", "DonutPiece")) << "both still growing the donut";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHead2"); }, 0.6f));
    EXPECT_FALSE(Shown("DonutPiece2"));
    EXPECT_TRUE(Shown("DonutPiece3"));
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 0.3f));
    EXPECT_LT(Apart("BigDonut", "DonutEatingReference"), 1.0f);
    EXPECT_TRUE(Passed());
}

// A piece takes 0.4 s to grow the donut and only then disappears.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba4APieceGoesOnceTheDonutHasGrown) {
    Open(4);
    Play("drag DonutPiece1 BigDonut\n");
    h.Advance(0.33f);
    EXPECT_TRUE(Shown("DonutPiece1"));
    EXPECT_EQ(TaskList().size(), 3u);
    EXPECT_LT(Scale("BigDonut").x, 1.15f - 1e-3f) << "still growing";
    h.Advance(0.1f);
    EXPECT_FALSE(Shown("DonutPiece1"));
    EXPECT_EQ(TaskList().size(), 2u);
}

// With the big donut at his mouth Bubba chews on and on: three bites a round, round after round.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba4BubbaKeepsEatingTheDonut) {
    Open(4);
    Play("drag DonutPiece1 BigDonut\nwait 0.5\ndrag DonutPiece2 BigDonut\nwait 0.5\ndrag DonutPiece3 BigDonut\n");
    ASSERT_TRUE(h.RunUntil([&] { return Played("fwb4_bubba_yummy_3") == 1; }, 1.0f));
    const int chews = DipsOver(144, 0.51f, 0.65f, [&] { return Scale("BubbaMouth").x; });
    EXPECT_GE(chews, 6) << "a second round";
    EXPECT_LE(chews, 7);
}

// A piece dropped short of the donut goes back and grows nothing.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba4APieceShortOfTheDonutGoesBack) {
    Open(4);
    const engine::Vector2 start = At("DonutPiece2");
    Play("drag DonutPiece2 Bubba\nwait 0.3\n");
    EXPECT_EQ(At("DonutPiece2"), start);
    EXPECT_FLOAT_EQ(Scale("BigDonut").x, 1.0f);
    EXPECT_EQ(TaskList().size(), 3u);
}

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba5TheRegisteredSolutionWins) {
    Open(5);
    EXPECT_THAT(TaskList(), ElementsAre("PullHat", "TakeKnife"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The knife taken while the cook still wears his short hat: nothing; a pull on the hat frees it.
// Over the dreaming cook the three puffs of smoke rise at their own paces: 3, 1.8 and 1.1 s up.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba5TheSmokeRisesAtThreePaces) {
    const struct {
        const char* smoke;
        float up;
    } puffs[] = {{"Smoke1", 3.0f}, {"Smoke2", 1.8f}, {"Smoke3", 1.1f}};
    for (const auto& p : puffs) {
        SCOPED_TRACE(p.smoke);
        Open(5);
        const std::string top = std::string(p.smoke) + "Ref2";
        const float way = Apart(p.smoke, top.c_str());
        h.Advance(p.up * 0.5f);
        EXPECT_NEAR(Apart(p.smoke, top.c_str()) / way, 0.25f, 0.03f) << "half the time up, three quarters of the way";
        // Open ran the first frame already: one frame short of the top is the top.
        h.Advance(p.up * 0.5f - 1.0f / 60);
        EXPECT_LT(Apart(p.smoke, top.c_str()), 1.0f);
    }
}

// Bubba sniffs the cooking from the start: his head rocks between its two tilts, 0.8 s each way.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba5BubbaSniffsTheCooking) {
    Open(5);
    // Each window holds a whole round.
    for (const char* tilt : {"BubbaHeadRef1", "BubbaHeadRef2"}) {
        const float angle = Z(tilt);
        EXPECT_LT(LowestOver(100, [&] { return TurnOff("BubbaHead", angle); }), 0.5f) << tilt;
    }
}

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba5TheKnifeIsFreeOnlyOnceTheHatIsLong) {
    Open(5);
    const engine::Vector2 start = At("Knife");
    Play("drag Knife CookHand\nwait 0.2\n");
    EXPECT_EQ(At("Knife"), start);
    EXPECT_FALSE(Shown("CookKnifeArm"));
    Play("swipe CookHat up 60\nwait 0.2\n");
    EXPECT_FALSE(Shown("LongHat")) << "a short tug is not a pull";
    Play("swipe CookHat up 300\n");
    EXPECT_TRUE(Shown("LongHat"));
    EXPECT_FALSE(Shown("Hat"));
    EXPECT_TRUE(Shown("CookMouth2"));
    EXPECT_THAT(TaskList(), ElementsAre("TakeKnife"));
    EXPECT_TRUE(Object("Knife").interactable);
    EXPECT_EQ(Played("fwb5_hat_slide"), 1);
}

// Taken, the knife makes the cook turn every 0.76 s while Bubba runs off; its task counts 0.5 s
// after, when he starts running.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba5TheCookTurnsWhileBubbaRunsOff) {
    Open(5);
    Play("swipe CookHat up 300\ndrag Knife CookHand\n");
    EXPECT_TRUE(Shown("CookKnifeArm"));
    EXPECT_FALSE(Shown("CookArm"));
    EXPECT_FALSE(Shown("KnifePicture"));
    EXPECT_TRUE(Shown("BubbaRun"));
    EXPECT_FALSE(Shown("Bubba"));
    h.Advance(0.4f);
    EXPECT_THAT(TaskList(), ElementsAre("TakeKnife"));
    EXPECT_EQ(Played("fwb5_bubba_greedy"), 0);
    h.Advance(0.15f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_EQ(Played("fwb5_bubba_greedy"), 1);
    const float flipped = Scale("Cook").x;
    h.Advance(0.76f);
    EXPECT_FLOAT_EQ(Scale("Cook").x, -flipped);
    h.Advance(0.76f);
    EXPECT_FLOAT_EQ(Scale("Cook").x, flipped);
    EXPECT_TRUE(Passed());
}

// The cook turns round the moment the knife is gone, and back 0.76 s later.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba5TheCookTurnsRoundAtOnce) {
    Open(5);
    const float facing = Scale("Cook").x;
    Play("swipe CookHat up 300\ndrag Knife CookHand\n");
    h.Step();
    EXPECT_FLOAT_EQ(Scale("Cook").x, -facing);
    h.Advance(0.7f);
    EXPECT_FLOAT_EQ(Scale("Cook").x, -facing);
    h.Advance(0.1f);
    EXPECT_FLOAT_EQ(Scale("Cook").x, facing);
}

// Bubba starts running 0.5 s after the knife is taken and takes 2 s to reach the door.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba5BubbaTakesTwoSecondsToRunOff) {
    Open(5);
    Play("swipe CookHat up 300\ndrag Knife CookHand\n");
    const float way = Apart("BubbaRun", "BubbaRunEndPos");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 0.6f));
    h.Advance(1.0f);
    EXPECT_GT(Apart("BubbaRun", "BubbaRunEndPos"), 0.05f * way) << "half way he is still running";
    EXPECT_LT(Apart("BubbaRun", "BubbaRunEndPos"), 0.9f * way);
    h.Advance(1.05f);
    EXPECT_LT(Apart("BubbaRun", "BubbaRunEndPos"), 1.0f);
}

// Running off, Bubba pumps his arms in a 0.2 s round (each arm out in 0.05 s, back in 0.05 s, one
// after the other): each arm is fully out five times a second, his body swaying from 0.5 s on.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba5BubbaPumpsHisArmsFiveTimesASecond) {
    Open(5);
    Play("swipe CookHat up 300\ndrag Knife CookHand\n");
    struct Arm {
        const char* name;
        float out;
        int times = 0;
        bool wasOut = false;
    };
    Arm arms[] = {{"BubbaFrontArm", -30.0f}, {"BubbaBackArm", 30.0f}};
    for (int frame = 0; frame < 60; ++frame) {
        h.Step();
        for (Arm& arm : arms) {
            // Out within 3 degrees, back once 20 away: the body's sway does not count twice.
            const float off = std::fabs(std::remainder(Z(arm.name) - arm.out, 360.0f));
            if (off < 3.0f && !arm.wasOut) ++arm.times;
            if (off < 3.0f) arm.wasOut = true;
            if (off > 20.0f) arm.wasOut = false;
        }
    }
    for (const Arm& arm : arms) EXPECT_EQ(arm.times, 5) << arm.name;
}

}  // namespace
