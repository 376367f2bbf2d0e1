// The executable's early ways out: its help, and a window asked for where there is no display.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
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

// A PNG's width and height, from its header.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
               header[at + 3];
    };
    return {word(16), word(20)};
}

// The script's shot is taken at the size --shot-scale asks for (here before the first frame, so
// nothing of the game has started).
TEST(MainTest, AScriptsShotIsTakenAtTheShotScale) {
    base::TemporaryDirectory data;
    const auto picture = data.Path() / "pictures" / "first.png";
    const auto script = data.Path() / "shoot.txt";
    std::ofstream(script) << "shot " << picture.string() << "\nquit\n";
    EXPECT_EQ(RunMain({"--data", data.Path().string(), "--script", script.string(), "--shot-scale", "0.25"}), 0);
    ASSERT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(PngSize(picture), (std::pair<std::uint32_t, std::uint32_t>{270, 480}));
}

}  // namespace
