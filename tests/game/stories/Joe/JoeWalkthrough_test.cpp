/*
 * Plays the story Joe through in the harness from content::Walkthrough("Joe"), then holds the
 * script file in the content folder to the same text. The first test shows that the walkthrough
 * reaches the end, the second that the file repeats it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "content/Solutions.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "testkit/GameHarness.h"
#include "testkit/core/ScriptRunner.h"

namespace {

using engine::PlayerPrefs;

std::filesystem::path ShippedScript() { return testkit::SourceContentPath() / "scripts" / "joe.txt"; }

TEST(JoeWalkthroughTest, ThePlayerPlaysTheWholeStoryFromTheStartScreen) {
    testkit::GameHarness h;
    h.Boot();
    h.game().OpenLevel(0, "Test");
    std::string error;
    bool played = testkit::PlayScript(h, content::Walkthrough("Joe"), 900.0f, &error);
    ASSERT_TRUE(played) << "[" << error << "] in " << h.ActiveSceneName();
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
    EXPECT_EQ(h.game().GetLastUnlockedLevel(game::Story::Joe), 22);
    EXPECT_EQ(h.game().GetLastPlayedLevel(game::Story::Joe), 22);
    EXPECT_TRUE(h.game().IsStoryCompleted(game::Story::Joe));
    EXPECT_EQ(h.game().newCompletedStory, std::optional<game::Story>(game::Story::Joe));
    auto events = h.AnalyticsEvents();
    // Counted, not just looked for, so an event sent twice fails too.
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_start_story_joe"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_complete_story_joe"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_level_complete_Joe_021"), 1);
}

// The script that ships for the game executable is the walkthrough of the registered solutions;
// GAME_WRITE_SCRIPTS=1 writes it anew after a level's solution changed.
TEST(JoeWalkthroughTest, TheShippedScriptIsTheWalkthrough) {
    testkit::GameHarness h;
    // The header and the closing commands belong to the file alone; the test above plays only the
    // part between them.
    std::string expected = "# The story Joe from the start screen to its end: "
                           "build/app/game --script content/files/scripts/joe.txt\n" +
                           content::Walkthrough("Joe") + "show\nquit\n";
    if (const char* write = std::getenv("GAME_WRITE_SCRIPTS"); write && std::string(write) == "1") {
        std::filesystem::create_directories(ShippedScript().parent_path());
        // The temporary stream closes at the end of this statement, so the text is on file before
        // it is read back below.
        std::ofstream(ShippedScript()) << expected;
    }
    // A file that cannot be opened reads as empty text and fails the comparison.
    std::ifstream in(ShippedScript());
    std::stringstream shipped;
    shipped << in.rdbuf();
    EXPECT_EQ(shipped.str(), expected) << "run this test with GAME_WRITE_SCRIPTS=1 to write " << ShippedScript();
}

}  // namespace
