#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "stories/Fitness/Fitness1.h"
#include "stories/Fitness/FitnessKit.h"
#include "stories/Fitness/FitnessLevelTest.h"

namespace {

using fitnesstest::FitnessLevelTest;

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// The four plain packs name their story events alike.
TEST(FitnessKitTest, StoryEventsOfThePlainPacks) {
    struct Case {
        game::Story story;
        const char* start;
        const char* complete;
    };
    const Case cases[] = {
        {game::Story::Fitness, "c_start_story_fitness", "c_complete_story_fitness"},
        {game::Story::Prison, "c_start_story_prison", "c_complete_story_prison"},
        {game::Story::HighSchool, "c_start_story_highschool", "c_complete_story_highschool"},
        {game::Story::PromDates, "c_start_story_promdates", "c_complete_story_promdates"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::pack::StoryEventName("start", c.story), c.start);
        EXPECT_EQ(game::pack::StoryEventName("complete", c.story), c.complete);
    }
}

// ---- Fitness1: two pushes into the shelf

TEST_F(FitnessLevelTest, Fitness1TwoPushesDropTheChips) {
    Open(1);
    EXPECT_TRUE(Sent("c_start_story_fitness"));
    Solve();
    EXPECT_EQ(Played("fitness1_chips"), 1);
    EXPECT_EQ(Played("fitness1_hit"), 0);
    // The chips turn for 1 s, then the face changes; the tick follows 1.5 s later.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("GirlFaceHappy"); }, 1.1f));
    EXPECT_FALSE(Shown("GirlFace"));
    EXPECT_NEAR(At("Chips").y, At("ChipsTarget").y, 0.5f);
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s after the turn";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// What a hasty player tries first: one push, leaning on the shelf, or too small a step back
// between the pushes. None of them counts twice.
TEST_F(FitnessLevelTest, Fitness1ASecondPushCountsOnlyAfterAStepBack) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"one push", "drag Girl 700,610\n"},
        {"leaning on the shelf", "drag Girl 700,610\nwait 1\ndrag Girl 720,610\nwait 1\ndrag Girl 690,610\n"},
        // Canvas x -50: short of the step back (-100).
        {"a half step back", "drag Girl 700,610\ndrag Girl 490,610\ndrag Girl 700,610\n"},
        {"not as far as the shelf", "drag Girl 620,610\ndrag Girl 300,610\ndrag Girl 620,610\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        const int fell = Played("fitness1_chips");
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(4.0f));
        EXPECT_EQ(Played("fitness1_chips"), fell);
        EXPECT_LE(testkit::LevelOf<game::Fitness1>().count, 1);
        // The right answer still wins from there.
        Play("drag Girl 300,610\ndrag Girl 700,610\ndrag Girl 300,610\ndrag Girl 700,610\n");
        EXPECT_TRUE(Passed());
    }
}

// The hint hands: the first after 5 s without a push, the second 5 s after a lone push.
TEST_F(FitnessLevelTest, Fitness1HintHandsComeWhenThePlayerHesitates) {
    Open(1);
    h.Advance(4.8f);
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Hand1"));
    Play("drag Girl 700,610\n");
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(4.5f);
    EXPECT_FALSE(Shown("Hand2"));
    h.Advance(0.8f);
    EXPECT_TRUE(Shown("Hand2"));
    Play("drag Girl 300,610\ndrag Girl 700,610\n");
    EXPECT_FALSE(Shown("Hand2"));
    EXPECT_TRUE(Passed());

    // A quick second push: no second hand ever.
    Open(1);
    Play("drag Girl 700,610\ndrag Girl 300,610\ndrag Girl 700,610\n");
    h.Advance(6.0f);
    EXPECT_FALSE(Shown("Hand1"));
    EXPECT_FALSE(Shown("Hand2"));
}

// A shelf whose scene starts the count elsewhere only knocks: the ketchup and the chips wobble,
// nothing falls. The replay sends the story's start again.
TEST_F(FitnessLevelTest, Fitness1AStartCountOtherThanZeroOnlyKnocks) {
    Open(1);
    testkit::LevelOf<game::Fitness1>().count = 2;
    Play("drag Girl 700,610\n");
    EXPECT_EQ(Played("fitness1_hit"), 1);
    EXPECT_EQ(Played("fitness1_chips"), 0);
    h.Advance(0.25f);
    EXPECT_GT(Rect("Chips").localEulerAngles().z, 1.0f) << "the chips tilt";
    EXPECT_TRUE(StillUndecided(3.0f));
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_fitness"), 2);
}

}  // namespace
