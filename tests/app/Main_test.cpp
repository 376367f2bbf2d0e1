// The executable's early ways out (its help, a window asked for where there is no display) and what
// it shows of its screens: printed with --show, pictures of each once it has settled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApp.h"
#include "base/Files.h"
#include "tests/app/GameProcess.h"
#include "testkit/core/ScopedEnv.h"

namespace {

int RunMain(std::vector<std::string> args) {
    args.insert(args.begin(), "game");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const testkit::ScopedEnv offline("GAME_GEOLOCATION", std::string());  // no lookup on the network
    const testkit::ScopedEnv noBackend("GAME_BACKEND", std::string());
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

// Each scene once it has settled, numbered in turn and named after it, at the shot scale.
TEST(MainTest, EverySceneIsShotOnceItHasSettled) {
    base::TemporaryDirectory dir;
    const auto shots = dir.Path() / "shots";
    const auto script = dir.Path() / "start.txt";
    std::ofstream(script) << "waitscene StartScreen\nwait 2\nquit\n";
    const auto run = apptest::RunGame({"--data", (dir.Path() / "data").string(), "--seconds", "30", "--script",
                                       script.string(), "--shot-every-scene", shots.string(), "--shot-scale", "0.25"});
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
        names.push_back(entry.path().filename().string());
        EXPECT_EQ(PngSize(entry.path()), (std::pair<std::uint32_t, std::uint32_t>{270, 480})) << names.back();
    }
    std::sort(names.begin(), names.end());
    ASSERT_FALSE(names.empty());
    for (std::size_t i = 0; i < names.size(); ++i) {
        char number[24];
        std::snprintf(number, sizeof number, "%02zu-", i + 1);
        EXPECT_EQ(names[i].rfind(number, 0), 0u) << names[i];
        EXPECT_TRUE(std::regex_match(names[i], std::regex(R"(\d\d-[A-Za-z0-9_-]+\.png)"))) << names[i];
    }
    EXPECT_EQ(names.back(), std::string(names.size() < 10 ? "0" : "") + std::to_string(names.size()) + "-StartScreen.png")
        << "the start screen last: the script quit two seconds after it came";
    EXPECT_EQ(run.output.find("[Screen]"), std::string::npos) << "nothing printed without --show\n" << run.output;
}

// What slides in as a scene opens is in its picture: a scene left within a fraction of a second
// after it came has none.
TEST(MainTest, AScenesPictureWaitsUntilItHasSettled) {
    base::TemporaryDirectory dir;
    const auto shots = dir.Path() / "shots";
    const auto script = dir.Path() / "brief.txt";
    std::ofstream(script) << "waitscene StartScreen\nwait 0.2\nquit\n";
    const auto run = apptest::RunGame({"--data", (dir.Path() / "data").string(), "--seconds", "30", "--script",
                                       script.string(), "--shot-every-scene", shots.string(), "--shot-scale", "0.25"});
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(std::filesystem::exists(shots)) << "the splash screen stays long enough for its picture\n" << run.output;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        EXPECT_EQ(entry.path().filename().string().find("StartScreen"), std::string::npos) << entry.path();
}

// --show prints each screen once it has settled: its name, then its texts and buttons.
TEST(MainTest, ShowPrintsWhatIsOnEachScreen) {
    base::TemporaryDirectory dir;
    const auto script = dir.Path() / "start.txt";
    std::ofstream(script) << "waitscene StartScreen\nwait 1\nquit\n";
    const auto run = apptest::RunGame({"--data", (dir.Path() / "data").string(), "--seconds", "30", "--script",
                                       script.string(), "--show"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;
    const auto splash = out.find("[Screen] SplashScene\n");
    const auto start = out.find("[Screen] StartScreen\n");
    ASSERT_NE(splash, std::string::npos) << out;
    ASSERT_NE(start, std::string::npos) << out;
    EXPECT_LT(splash, start);
    EXPECT_EQ(out.find("[Screen] StartScreen\n", start + 1), std::string::npos) << "printed once\n" << out;
    // The start screen's lines follow its name: the story cards' buttons among them.
    const std::string after = out.substr(start);
    EXPECT_NE(after.find("[Screen]   button StoryButtonJoe"), std::string::npos) << out;
    EXPECT_NE(after.find("[Screen]   text   "), std::string::npos) << out;
}

}  // namespace
