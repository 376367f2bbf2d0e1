#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::filesystem::path dataPath;
    std::filesystem::path contentPath;
    std::optional<double> seconds;  // wall-clock limit
    std::filesystem::path script;    // input script (see engine/script/InputScript.h)
    bool show = false;               // print what the screen shows whenever the scene changes
    bool window = false;             // play in a window
    std::filesystem::path shotEveryScene;  // a picture of each scene into this folder
    float shotScale = 1.0f;          // pictures this times the screen's size
    bool help = false;
};

// Parses the command line; an error text when it cannot.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args, Options& out);
// The defaults for a checkout (packaged files beside the sources) and for an installed tree.
std::filesystem::path DefaultDataPath();
std::filesystem::path DefaultContentPath(const std::filesystem::path& executable);

int Main(int argc, char** argv);

}  // namespace app
