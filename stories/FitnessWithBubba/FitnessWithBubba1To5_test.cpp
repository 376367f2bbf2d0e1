#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaLevelTest.h"

namespace {

using fitnesswithbubbatest::FitnessWithBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

// The photo machine: flash up 0.1 s, fade 0.5 s, print 0.6 s.
constexpr float kPrint = 1.2f;

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba1TheRegisteredSolutionWins) {
    Open(1);
    EXPECT_THAT(TaskList(), ElementsAre("TakePhoto", "HangPhoto"));
    EXPECT_EQ(h.Get("TaskBalloonText").GetComponent<engine::Text>()->text(),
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
    EXPECT_GT(h.Get("Flash").GetComponent<engine::Image>()->color().a, 0.9f);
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

}  // namespace
