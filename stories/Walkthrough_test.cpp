// Every story played from the start screen to its end with its levels' registered solutions, and
// the script shipped for the game executable checked against that walkthrough. A new story adds a
// row to kStories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "platform/standins/StandInAttribution.h"
#include "stories/Stories.h"
#include "testkit/GameHarness.h"
#include "testkit/core/ScriptRunner.h"

namespace {

struct StoryRow {
    game::Story story;
    const char* script;                   // the shipped walkthrough, from the checkout's root
    std::vector<std::string> storyEvents;  // the story's own analytics events, each sent once
    int lastLevel = 0;                     // a story still being built: its levels played so far (0: all)
    const char* endPopUp = nullptr;        // the pop-up the start screen opens after the story's end
    std::vector<std::string> attributionTokens{};  // the story's own attribution events, each sent once
};

const StoryRow kStories[] = {
    {game::Story::Joe, "stories/Joe/joe.txt", {"c_start_story_joe", "c_complete_story_joe"}},
    {game::Story::Tom, "stories/Tom/tom.txt", {"c_start_story_tom", "c_complete_story_tom"}},
    {game::Story::Betty, "stories/Betty/betty.txt", {"c_start_story_betty", "c_complete_story_betty"}},
    {game::Story::Eddie, "stories/Eddie/eddie.txt", {"c_start_story_eddie", "c_complete_story_eddie"}},
    {game::Story::Emily, "stories/Emily/emily.txt", {"c_start_story_emily", "c_complete_story_emily"}},
    {game::Story::Fitness, "stories/Fitness/fitness.txt", {"c_start_story_fitness", "c_complete_story_fitness"}},
    {game::Story::Family, "stories/Family/family.txt", {"c_start_story_family", "c_complete_story_family"}},
    {game::Story::HighSchool, "stories/HighSchool/highschool.txt", {"c_start_story_highschool", "c_complete_story_highschool"}},
    {game::Story::Prison, "stories/Prison/prison.txt", {"c_start_story_prison", "c_complete_story_prison"}},
    {game::Story::PromDates, "stories/PromDates/promdates.txt", {"c_start_story_promdates", "c_complete_story_promdates"}},
    {game::Story::Agent, "stories/Agent/agent.txt", {"c_start_story_agent", "c_complete_story_agent"}},
    {game::Story::AgentBubba, "stories/AgentBubba/agentbubba.txt", {}},
    {game::Story::QuestForZorbelDragon, "stories/QuestForZorbelDragon/questforzorbeldragon.txt", {}, 0,
     "ZovuzaRivozEnd"},
    {game::Story::AlienInvasion, "stories/AlienInvasion/alieninvasion.txt", {}},
    {game::Story::FitnessWithBubba, "stories/FitnessWithBubba/fitnesswithbubba.txt", {"c_start_story_fitnesswithbubba"}},
    {game::Story::SmithJoeVWho, "stories/SmithJoeVWho/smithjoevwho.txt", {}},
    {game::Story::BubbaNeedsFriends, "stories/BubbaNeedsFriends/bubbaneedsfriends.txt", {}},
    {game::Story::SmithJoe, "stories/SmithJoe/smithjoe.txt", {"c_start_story_smithjoe", "c_complete_story_smithjoe"}},
    {game::Story::SmithJoe2, "stories/SmithJoe2/smithjoe2.txt", {"c_start_story_smithjoe2", "c_complete_story_smithjoe2"}},
    {game::Story::SmithJoeBigzorbel, "stories/SmithJoeBigzorbel/smithjoebigzorbel.txt",
     {"c_start_story_bigzorbel", "c_complete_story_bigzorbel"}},
    {game::Story::CaptainMary, "stories/CaptainMary/captainmary.txt", {"c_start_story_mary", "c_complete_story_mary"}, 0,
     nullptr, {"sifa08"}},
};

std::string NameOf(const StoryRow& row) { return std::string(game::StoryName(row.story)); }

void PrintTo(const StoryRow& row, std::ostream* out) { *out << NameOf(row); }

// Three digits, as the level events write a level.
std::string Padded(int level) {
    std::string digits = std::to_string(level);
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

TEST(StoryWalkthroughTest, EveryStoryWithLevelsHasARow) {
    for (const std::string& name : stories::WithLevels()) {
        bool listed = std::any_of(std::begin(kStories), std::end(kStories), [&](const StoryRow& r) { return NameOf(r) == name; });
        EXPECT_TRUE(listed) << name << " has levels but no row in kStories";
    }
}

class StoryWalkthroughTest : public testing::TestWithParam<StoryRow> {};

TEST_P(StoryWalkthroughTest, ThePlayerPlaysTheWholeStoryFromTheStartScreen) {
    const StoryRow& row = GetParam();
    const std::string name = NameOf(row);
    testkit::GameHarness h;
    // Ads fill as in the game executable: the scripts pass the wheel and bonus screens they bring.
    h.Boot();
    h.game().OpenLevel(0, "Test");
    // As after the game's splash: what the start screen opens first (the partner's welcome) is up.
    h.Advance(2.0f);
    std::string error;
    bool played = testkit::PlayScript(h, content::Walkthrough(name, row.lastLevel), 900.0f, &error);
    ASSERT_TRUE(played) << "[" << error << "] in " << h.ActiveSceneName();
    // The list runs from the start screen's 0 to the end marker.
    const int end = static_cast<int>(game::Strings::levels().at(row.story).size()) - 1;
    const int last = row.lastLevel ? row.lastLevel : end - 1;
    if (last == end - 1) {
        EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
        EXPECT_TRUE(h.game().IsStoryCompleted(row.story));
        EXPECT_EQ(h.game().newCompletedStory, std::optional<game::Story>(row.story));
    } else {
        EXPECT_EQ(h.ActiveSceneName(), "NextLevel");
        EXPECT_FALSE(h.game().IsStoryCompleted(row.story));
        EXPECT_NE(h.game().newCompletedStory, std::optional<game::Story>(row.story));
    }
    EXPECT_EQ(h.game().GetLastUnlockedLevel(row.story), last + 1);
    EXPECT_EQ(h.game().GetLastPlayedLevel(row.story), last + 1);
    auto events = h.AnalyticsEvents();
    for (const std::string& event : row.storyEvents) EXPECT_EQ(std::count(events.begin(), events.end(), event), 1) << event;
    const auto attributions = h.attribution().events();
    for (const std::string& token : row.attributionTokens) {
        const auto sent = std::count_if(attributions.begin(), attributions.end(),
                                        [&](const platform::AttributionEvent& e) { return e.token == token; });
        EXPECT_EQ(sent, 1) << "attribution " << token;
    }
    // Every level played started and was completed once; none beyond.
    for (int level = 1; level < end; ++level) {
        const int times = level <= last ? 1 : 0;
        for (const char* kind : {"c_level_start_", "c_level_complete_"}) {
            const std::string event = kind + name + "_" + Padded(level);
            EXPECT_EQ(std::count(events.begin(), events.end(), event), times) << event;
        }
    }
    // The end screen leads back to the start screen; a partner's story end goes on there to the
    // partner's pop-up.
    if (last == end - 1) {
        const std::string move = row.endPopUp ? "tap NextButton\nwhile FinalLevel\nwait 0.02\nend\n" +
                                                    content::SkipBonusScreens() + "waitscene StartScreen\n"
                                              : "tap HomeButton\nwaitscene StartScreen\n";
        played = testkit::PlayScript(h, move, 10.0f, &error);
        EXPECT_TRUE(played) << error;
        EXPECT_EQ(h.game().GetCurrentLevel(row.story), 0);
    }
    if (last == end - 1 && row.endPopUp) {
        h.Advance(1.0f);  // the core looks for the pop-up 0.2 s after the start screen opened
        engine::GameObject* popUp = engine::GameObject::Find(row.endPopUp);
        ASSERT_NE(popUp, nullptr) << row.endPopUp;
        EXPECT_TRUE(popUp->GetComponent<engine::Image>()->enabled()) << row.endPopUp << " is shut";
        EXPECT_EQ(popUp->transform()->GetChild(0)->localScale(), engine::Vector3::one()) << row.endPopUp << " is shut";
    }
}

// The game draws its random numbers from another seed on every run: a solution must win whatever
// the level draws (a head pushed off in a random direction, a random order), as the shipped script
// does in the game.
TEST_P(StoryWalkthroughTest, TheWalkthroughWinsWhateverTheLevelsDraw) {
    const StoryRow& row = GetParam();
    for (const std::uint64_t seed : {7u, 2026u}) {
        SCOPED_TRACE(seed);
        testkit::HarnessOptions options;
        options.randomSeed = seed;
        testkit::GameHarness h(options);
        h.Boot();
        h.game().OpenLevel(0, "Test");
        h.Advance(2.0f);
        std::string error;
        const bool played = testkit::PlayScript(h, content::Walkthrough(NameOf(row), row.lastLevel), 900.0f, &error);
        EXPECT_TRUE(played) << "[" << error << "] in " << h.ActiveSceneName();
        EXPECT_EQ(h.ActiveSceneName(), row.lastLevel ? "NextLevel" : "FinalLevel");
    }
}

// GAME_WRITE_SCRIPTS=1 writes the script anew after a level's solution changed.
TEST_P(StoryWalkthroughTest, TheShippedScriptIsTheWalkthrough) {
    const StoryRow& row = GetParam();
    const std::filesystem::path file = testkit::SourcePath() / row.script;
    testkit::GameHarness h;
    const std::string upTo = row.lastLevel ? "through level " + std::to_string(row.lastLevel) : "to its end";
    std::string expected = "# The story " + NameOf(row) + " from the start screen " + upTo +
                           ": build/app/game --script " + row.script + "\n" +
                           content::Walkthrough(NameOf(row), row.lastLevel) + "show\nquit\n";
    if (const char* write = std::getenv("GAME_WRITE_SCRIPTS"); write && std::string(write) == "1")
        std::ofstream(file) << expected;
    std::ifstream in(file);
    std::stringstream shipped;
    shipped << in.rdbuf();
    EXPECT_EQ(shipped.str(), expected) << "run this test with GAME_WRITE_SCRIPTS=1 to write " << file;
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryWalkthroughTest, testing::ValuesIn(kStories),
                         [](const testing::TestParamInfo<StoryRow>& info) { return NameOf(info.param); });

}  // namespace
