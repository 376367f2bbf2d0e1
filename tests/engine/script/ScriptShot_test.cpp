// The input script's shot command: parsed, handed to the hook with its file, and written as a
// picture by the test kit's script runner.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/script/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "testkit/core/EngineHarness.h"
#include "testkit/core/ScriptRunner.h"

using namespace engine;

namespace {

TEST(ScriptShotTest, TakesTheRestOfTheLineAsTheFile) {
    // Spaces inside the path survive, while the blanks before the # and the comment after it are
    // dropped.
    auto parsed = ParseInputScript("shot shots/start screen.png   # the first\nshot a.png\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].kind, ScriptCommand::Kind::Shot);
    EXPECT_EQ(parsed.commands[0].word, "shots/start screen.png");
    EXPECT_EQ(parsed.commands[1].word, "a.png");
    EXPECT_EQ(ParseInputScript("wait 1\nshot   \n").error, "line 2: shot needs a file");
}

TEST(ScriptShotTest, TheHookGetsEachShotInTurnAndNoHookIsReported) {
    testkit::EngineHarness h;
    std::vector<std::string> printed, shot;
    ScriptPlayer player(ParseInputScript("shot one.png\nwait 0.5\nshot two.png\n").commands,
                        [&](const std::string& line) { printed.push_back(line); });
    player.SetShooter([&](const std::string& file) { shot.push_back(file); });
    // The cap of 60 frames ends the loop even if the player never finishes; the script itself
    // needs only about half a second.
    for (int frame = 0; frame < 60 && !player.finished(); ++frame) {
        // Script time comes from the frame number, not a clock: frame 10 is 10/60, about 0.17 s,
        // well short of the 0.5 s wait, however slow the machine.
        player.BeforeFrame(h.engine(), frame / 60.0);
        if (frame == 10) {
            EXPECT_EQ(shot, std::vector<std::string>{"one.png"}) << "the second waits its half second";
        }
        h.Step();
    }
    EXPECT_EQ(shot, (std::vector<std::string>{"one.png", "two.png"}));
    EXPECT_TRUE(printed.empty());

    // Without SetShooter the shot becomes a message through the print callback. The first script
    // left printed empty, so exactly one entry must come from this player.
    ScriptPlayer bare(ParseInputScript("shot one.png\n").commands, [&](const std::string& line) { printed.push_back(line); });
    bare.BeforeFrame(h.engine(), 0.0);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], "[Script] line 1: no renderer for shot one.png");
}

TEST(ScriptShotTest, TheScriptRunnerWritesThePicture) {
    testkit::EngineHarness h;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* box = GameObject::CreateUI("Box", canvas->transform());
    box->rectTransform()->SetSizeDelta({200, 200});
    box->AddComponent<Image>()->SetColor(Color::red());
    // The test does not create the pictures folder itself.
    const auto file = h.dataPath() / "pictures" / "screen.png";
    std::string error;
    ASSERT_TRUE(testkit::PlayScript(h, "wait 0.1\nshot " + file.string() + "\n", 5.0f, &error)) << error;
    ASSERT_TRUE(std::filesystem::exists(file));
    // A lower bound on the size shows that something was written without tying the test to exact
    // bytes.
    EXPECT_GT(std::filesystem::file_size(file), 100u);
}

}  // namespace
