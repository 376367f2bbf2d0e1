// The executable's early ways out: its help, and a window asked for where there is no display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "base/Files.h"
#include "testkit/core/ScopedEnv.h"

namespace {

int RunMain(std::vector<std::string> args) {
    args.insert(args.begin(), "game");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return app::Main(static_cast<int>(args.size()), argv.data());
}

TEST(MainTest, HelpListsTheDrawingOptionsAndTheWindowsKeys) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunMain({"--help"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    for (const char* word : {"--window", "--shot-every-scene", "--shot-scale", "Escape", "arrow keys", "Space", "O "})
        EXPECT_NE(help.find(word), std::string::npos) << word << " in\n" << help;
}

TEST(MainTest, AWindowWithoutADisplayIsAnErrorThatSaysSo) {
    testkit::ScopedEnv display("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt),
        driver("SDL_VIDEODRIVER", std::nullopt);
    base::TemporaryDirectory data;
    testing::internal::CaptureStderr();
    const int status = RunMain({"--window", "--data", data.Path().string(), "--seconds", "0"});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
}

}  // namespace
