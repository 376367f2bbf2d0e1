/*
 * Turns a command line into one run of the game. Main parses the options, loads the script and
 * checks the content before it touches the data folder, then locks that folder, starts the engine
 * and its services and loads scene 0. One loop then paces frames on the steady clock: window
 * events, script moves, scene reports and pictures, then one engine step. A signal, a quit, a
 * closed window, a script's failure or the time limit ends the loop, and each of these passes
 * through engine.Quit() before the exit status is chosen.
 */
#include "app/GameApp.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <variant>

#include "base/Files.h"
#include "base/FolderLock.h"
#include "base/Invariant.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PackagedFiles.h"
#include "engine/script/InputScript.h"
#include "engine/view/GameWindow.h"
#include "engine/view/ScreenShots.h"
#include "game/backend/BackendAddress.h"
#include "game/consent/DrovikGdprUtilities.h"
#include "game/core/Strings.h"
#include "platform/Journal.h"
#include "platform/Services.h"
#include "platform/WebGeoLocation.h"
#include "stories/Stories.h"

namespace app {

namespace {

// Set by the signal handler and read at the top of every turn of Main's loop; atomic because the
// handler can interrupt the loop anywhere.
std::atomic<bool> g_stop{false};

// Does no more than raise the flag. The loop ends at its next test and Main saves through
// engine.Quit(); a handler could not save by itself, as it may have interrupted code halfway
// through a change.
void OnSignal(int) { g_stop = true; }

const char* kUsage =
    "usage: game [--data DIR] [--content DIR] [--seconds N] [--script FILE] [--show] [--window]\n"
    "            [--shot-every-scene DIR] [--shot-scale F]\n"
    "  --data DIR      the app's data folder (progress, settings); default ~/.local/share/puzzle-stories\n"
    "  --content DIR   the packaged files; default: the checkout's content/files, else ../share/game/content\n"
    "  --seconds N     stop after N seconds of wall-clock time\n"
    "  --script FILE   play the touches, drags and keys of an input script (see engine/script/InputScript.h)\n"
    "  --show          print the texts and buttons on screen whenever the scene changes\n"
    "  --window        play in a window (needs a display)\n"
    "  --shot-every-scene DIR  write a PNG of every scene, once it has settled, into DIR\n"
    "  --shot-scale F  pictures (shot-every-scene and the script's shot) F times the screen's size; default 1\n"
    "exit status: 0 done; 1 the run failed (another game holds the data folder, the progress could not\n"
    "be saved, a script move found nothing, or the time ran out before the script's end); 2 a bad\n"
    "command line, script or content folder\n";

// Says a scene once it has stayed the active one for some frames after a change.
class SettledScene {
public:
    explicit SettledScene(int frames) : frames_(frames) {}
    // Call once per frame with the active scene's name. With frames at 3, the call that sees a new
    // name sets the count to 3, the next two calls return nothing and the third returns the name.
    // Later calls return nothing until the name changes again, and a scene left before its count
    // runs out is not reported for that visit.
    std::optional<std::string> Next(const std::string& active) {
        if (active != scene_) {
            scene_ = active;
            left_ = frames_;
        } else if (left_ > 0 && --left_ == 0) {
            return scene_;
        }
        return std::nullopt;
    }

private:
    int frames_;
    // Calls still to go before the report; it rests at 0 afterwards, which keeps the report to one
    // per change.
    int left_ = 0;
    std::string scene_;
};

// A scene's name as a file name.
std::string FileNameOf(const std::string& scene) {
    std::string out;
    // A slash becomes an underscore too, so a scene name cannot point into a subfolder:
    // "Menu/Level 2" gives "Menu_Level_2". The cast is needed because isalnum is undefined for
    // negative char values.
    for (char c : scene) out += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    return out.empty() ? "scene" : out;
}

// Far beyond any script a person writes; a bigger file is a mistake, not moves.
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;

// The script's commands, or why there are none (naming the file).
std::variant<std::vector<engine::ScriptCommand>, std::string> LoadScript(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload reports a missing path without throwing. The kind of file is settled
    // before anything is read, since reading a pipe or a device could block.
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return path.string() + ": no such file";
    if (std::filesystem::is_directory(status)) return path.string() + ": a folder, not a script";
    if (!std::filesystem::is_regular_file(status)) return path.string() + ": not a regular file";
    // Checked before the text is loaded into memory; a file of exactly 16,777,216 bytes still
    // passes.
    if (std::filesystem::file_size(path, ec) > kMaxScriptBytes) return path.string() + ": larger than a script can be (16 MB)";
    std::string text;
    try {
        text = base::Files::ReadAllText(path);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    engine::ParsedScript parsed = engine::ParseInputScript(text);
    if (!parsed.error.empty()) return path.string() + ": " + parsed.error;
    // A member of a local is not moved implicitly on return, so without std::move the whole
    // command list would be copied.
    return std::move(parsed.commands);
}

// Why the packaged files cannot run the game (the first file missing or broken), or none.
std::optional<std::string> CheckContent(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) return "content folder " + folder.string() + " does not exist";
    if (auto problem = game::Strings::CheckFiles(engine::PackagedFiles(folder)))
        return "content folder " + folder.string() + ": " + *problem;
    return std::nullopt;
}

// GAME_GEOLOCATION replaces the privacy-region lookup's address; set empty, the game looks
// nothing up and answers as a phone without network (the tests of the executable run so).
std::string GeoLocationAddress() {
    const char* address = std::getenv("GAME_GEOLOCATION");
    return address ? address : game::DrovikGdprUtilities::kIpGeolocationAddress;
}

// GAME_BACKEND replaces the backend's addresses; set empty, every backend call fails at once (a
// closed local port), as on a phone without network (the tests of the executable run so).
void PointBackend() {
    const char* address = std::getenv("GAME_BACKEND");
    if (!address) return;
    game::BackendAddress::SetOverride(game::BackendAddress{*address ? address : "http://127.0.0.1:9", std::nullopt});
}

const char* ModeName(engine::LoadSceneMode mode) {
    return mode == engine::LoadSceneMode::Single ? "Single" : "Additive";
}

}  // namespace

// Fills out as it goes and stops at the first bad argument, so the options before it are already
// set when an error comes back. A repeated option overwrites its earlier value, and --help does
// not stop the parsing: a bad argument after it is still an error.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args, Options& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current one and moves i onto it, so that the loop does not
        // read it as an option as well. Whatever stands there is taken: in "--data --show" the
        // data folder becomes "--show".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--data") {
            auto v = value();
            if (!v) return "--data needs a folder";
            out.dataPath = *v;
        } else if (a == "--content") {
            auto v = value();
            if (!v) return "--content needs a folder";
            out.contentPath = *v;
        } else if (a == "--script") {
            auto v = value();
            if (!v) return "--script needs a file";
            out.script = *v;
        } else if (a == "--show") {
            out.show = true;
        } else if (a == "--window") {
            out.window = true;
        } else if (a == "--shot-every-scene") {
            auto v = value();
            if (!v) return "--shot-every-scene needs a folder";
            out.shotEveryScene = *v;
        } else if (a == "--shot-scale") {
            auto v = value();
            auto n = v ? base::Invariant::ParseDouble(*v) : std::nullopt;
            // The range test is negated so that NaN, for which both comparisons are false, is
            // refused as well. 4 passes; 0 and 4.1 do not.
            if (!n || !(*n > 0 && *n <= 4)) return "--shot-scale needs a factor above 0, at most 4";
            out.shotScale = static_cast<float>(*n);
        } else if (a == "--seconds") {
            auto v = value();
            auto n = v ? base::Invariant::ParseDouble(*v) : std::nullopt;
            // Infinity and NaN are refused. 0 is allowed, and since the limit is tested after a
            // frame's step, such a run can still do one frame.
            if (!n || !std::isfinite(*n) || *n < 0) return "--seconds needs a number of seconds";
            out.seconds = *n;
        } else {
            return "unknown argument: " + a;
        }
    }
    return std::nullopt;
}

std::filesystem::path DefaultDataPath() {
    // A variable that is set but empty counts as unset. The current folder is the last resort,
    // when neither variable gives a path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "puzzle-stories";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "puzzle-stories";
    return std::filesystem::current_path() / "puzzle-stories-data";
}

std::filesystem::path DefaultContentPath(const std::filesystem::path& executable) {
#ifdef GAME_SOURCE_CONTENT_DIR
    std::filesystem::path checkout = GAME_SOURCE_CONTENT_DIR;
    // The checkout's folder wins where it exists; a program run on a machine without the sources
    // falls through to the installed tree.
    if (std::filesystem::is_directory(checkout)) return checkout;
#endif
    // Goes up from the program's folder to the one beside it: /opt/puzzle/bin/game gives
    // /opt/puzzle/share/game/content.
    return executable.parent_path().parent_path() / "share" / "game" / "content";
}

int Main(int argc, char** argv) {
    Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto error = ParseArguments(args, options)) {
        std::cerr << "game: " << *error << "\n" << kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kUsage << engine::view::GameWindow::KeyHelp();
        return 0;
    }
    if (options.dataPath.empty()) options.dataPath = DefaultDataPath();
    if (options.contentPath.empty()) options.contentPath = DefaultContentPath(std::filesystem::absolute(argv[0]));

    // Stays empty without --script, so every later use tests it first. The script is read before
    // the data folder is created or locked: a bad one ends the run with status 2 and leaves that
    // folder alone.
    std::optional<engine::ScriptPlayer> player;
    if (!options.script.empty()) {
        auto script = LoadScript(options.script);
        if (const std::string* error = std::get_if<std::string>(&script)) {
            std::cerr << "game: " << base::StringUtil::EscapeControl(*error) << "\n";
            return 2;
        }
        player.emplace(std::get<0>(std::move(script)), [](const std::string& line) { base::Log::Info(line); });
    }
    if (auto problem = CheckContent(options.contentPath)) {
        // It may quote the files' own text.
        std::cerr << "game: " << base::StringUtil::EscapeControl(*problem) << "\n";
        return 2;
    }

    // One game per data folder, held until the process ends.
    std::optional<base::FolderLock> lock;
    // Tells two kinds of empty lock apart: false means that locking failed and the run goes on
    // without it; true with no lock means that another game holds the folder.
    bool locked = true;
    try {
        base::Files::CreatePrivateDirectories(options.dataPath);
        lock = base::FolderLock::TryAcquire(options.dataPath);
    } catch (const base::IOError& e) {
        // A folder the game cannot write to: no run can write over another's progress there.
        locked = false;
        std::cerr << "game: cannot lock the data folder " << options.dataPath.string() << " (" << e.what()
                  << "); going on without the lock\n";
    }
    if (locked && !lock) {
        std::cerr << "game: another game is running on the data folder " << options.dataPath.string()
                  << "; only one may use it at a time\n";
        return 1;
    }

    // From here on an interrupt or a termination request ends the loop instead of the process, so
    // the save that follows the loop still takes place.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::EngineOptions eo;
    eo.dataPath = options.dataPath;
    eo.contentPath = options.contentPath;
    eo.sceneLoadFrames = 3;
    // Taken from the clock at start, so separate runs generally get different seeds.
    eo.randomSeed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Engine engine(std::move(eo));
    // The stand-ins keep only their latest calls in a long run.
    platform::Journal::SetDefaultCapacity(256);
    platform::Services::BindDefaults();
    platform::Services::Bind<platform::GeoLocation>(std::make_shared<platform::WebGeoLocation>(GeoLocationAddress()));
    PointBackend();
    base::Log::Info("[Game] data " + options.dataPath.string() + ", content " + options.contentPath.string());

    auto& scenes = engine.scenes();
    content::RegisterAll(scenes.registry());
    stories::RegisterAll(scenes.registry());
    // Both listeners are added before LoadScene(0), or the first scene's load could go unlogged.
    scenes.sceneLoaded.AddListener([](engine::Scene s, engine::LoadSceneMode m) {
        base::Log::Info("[Game] Scene loaded: " + s.name() + " (" + ModeName(m) + ")");
    });
    scenes.sceneUnloaded.AddListener([](engine::Scene s) { base::Log::Info("[Game] Scene unloaded: " + s.name()); });

    std::unique_ptr<engine::view::GameWindow> window;
    if (options.window) {
        std::string error;
        // A window that cannot open ends the run with status 1 before any scene is loaded.
        window = engine::view::GameWindow::Open(engine::Application::productName(), &error);
        if (!window) {
            std::cerr << "game: " << error << "\n";
            return 1;
        }
    }
    // Nothing is drawn offscreen until a picture is asked for.
    engine::view::ScreenShots shots(options.shotScale);
    // Serves both the script's shots and --shot-every-scene. A failed picture is logged as a
    // warning and does not by itself change the exit status.
    auto shoot = [&shots](const std::filesystem::path& file) {
        std::string error;
        // The name may come from a script: its bytes are escaped when echoed.
        const std::string name = base::StringUtil::EscapeControl(file.string());
        if (shots.Take(file, &error)) base::Log::Info("[Game] Shot " + name);
        else base::Log::Warning("[Game] Shot " + name + " failed: " + base::StringUtil::EscapeControl(error));
    };
    // The player keeps a callable that refers to shoot, and through it to shots, so both must stay
    // alive for as long as the player runs.
    if (player) player->SetShooter([&shoot](const std::string& file) { shoot(file); });
    engine::SceneManager::LoadScene(0);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    SettledScene shown(3);
    // A scene's picture waits half a second, for what slides in as it opens.
    SettledScene shotScene(30);
    int shotCount = 0;
    bool timedOut = false;
    while (!g_stop && !engine.quitRequested()) {
        if (window) {
            window->PumpEvents();
            if (window->closeRequested()) break;
        }
        if (player) {
            // The script makes its moves before the step of the same turn, and it is told the
            // seconds since the loop's start, not a frame count.
            player->BeforeFrame(engine, std::chrono::duration<double>(Clock::now() - start).count());
            if (player->failed()) {
                base::Log::Error("[Script] " + player->error());
                break;
            }
            if (player->quitRequested()) break;
        }
        // A screen is printed once it has settled for a few frames after a change.
        const std::string& active = engine.scenes().activeScene().name();
        if (auto scene = shown.Next(active); scene && options.show) {
            base::Log::Info("[Screen] " + *scene);
            for (const auto& line : engine::ScriptPlayer::DescribeScreen()) base::Log::Info("[Screen]   " + line);
        }
        if (auto scene = shotScene.Next(active); scene && !options.shotEveryScene.empty()) {
            char number[16];
            // The number keeps the files in order of visit and tells apart scenes whose names map
            // to the same file name. "Main Menu" as the first picture becomes "01-Main_Menu.png";
            // the hundredth starts with "100-".
            std::snprintf(number, sizeof number, "%02d-", ++shotCount);
            shoot(options.shotEveryScene / (number + FileNameOf(*scene) + ".png"));
        }
        // A target of zero or less falls back to 60 frames a second, about 16.7 ms each.
        int fps = engine::Application::targetFrameRate();
        auto frame = std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60));
        // The wait counts from the last frame's time, so the work done since then is part of the
        // frame: after 5 ms of work it sleeps for about 11.7 ms. If the work took longer than the
        // frame, it returns at once.
        std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(frame));
        auto now = Clock::now();
        // The step gets the time that really passed. A late frame becomes one longer step and is
        // not caught up by shorter ones, because last is set to now and not to the planned time.
        engine.Step(static_cast<float>(std::chrono::duration<double>(now - last).count()));
        last = now;
        if (window) window->Present();
        if (options.seconds && std::chrono::duration<double>(now - start).count() >= *options.seconds) {
            timedOut = true;
            break;
        }
    }
    // A script cut short by the time limit did not do what it was written for: a level it never
    // won is a failed run, not a finished one.
    bool cutShort = false;
    // A script that had finished before the limit is not cut short, so a run meant to idle until
    // --seconds still succeeds.
    if (timedOut && player && !player->failed() && !player->quitRequested() && !player->finished()) {
        cutShort = true;
        const engine::ScriptCommand* at = player->waitingOn();
        base::Log::Error("[Script] the time ran out before the script's end" +
                         (at ? ", waiting at line " + std::to_string(at->line) + ": " + base::StringUtil::EscapeControl(at->text)
                             : std::string()));
    }
    // Reached from every way out of the loop, including a failed script, so the progress is saved
    // in those cases too.
    const bool saved = engine.Quit();
    base::Log::Info("[Game] Stopped after " + std::to_string(engine.time().frameCount) + " frames");
    if (!saved) base::Log::Error("[Game] The progress of this run could not be saved");
    // 0 needs a good save, a script that did not fail and no cut by the time limit. Stopping by
    // signal or by closing the window in the middle of a script does not count as a failure here.
    return saved && !cutShort && !(player && player->failed()) ? 0 : 1;
}

}  // namespace app
