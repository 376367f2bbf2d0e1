// A real window on a virtual X server (Xvfb): the server's own pointer and key events, made with
// the XTest extension, reach the game through the window. Skipped where Xvfb is not installed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/view/GameWindow.h"
#include "testkit/core/EngineHarness.h"
#include "testkit/core/ScopedEnv.h"

// Last: Xlib's macros (None, True, False) would rewrite the engine's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

extern char** environ;

// D-Bus keeps its global state until dbus_shutdown(), which SDL leaves to the program (another
// user of D-Bus in the process could still need it); the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

using namespace engine;

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";

using testkit::ScopedEnv;

// An X server of its own on a free display, for as long as the object lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
        if (posix_spawn(&pid_, kXvfb, &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The server writes its display number once it takes clients.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

class GameWindowTest : public testing::Test {
protected:
    testkit::EngineHarness h;
    int clicks = 0;

    // A window on a virtual display of its own, drawn by SDL's software renderer.
    struct OpenWindow {
        VirtualDisplay server;
        std::optional<ScopedEnv> display, driver;
        // No OpenGL: Mesa's software driver, loaded and unloaded with the window, reads as leaking.
        ScopedEnv render{"SDL_RENDER_DRIVER", "software"}, framebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
        std::unique_ptr<view::GameWindow> window;
        std::string error;
        OpenWindow() {
            if (server.name().empty()) return;
            display.emplace("DISPLAY", server.name());
            driver.emplace("SDL_VIDEODRIVER", "x11");
            window = view::GameWindow::Open("test", &error);
        }
    };

    void SetUp() override {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>()->SetReferenceResolution({1080, 1920}, 0.5f);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* play = GameObject::CreateUI("Play", canvas->transform());
        play->rectTransform()->SetSizeDelta({400, 200});
        play->AddComponent<Image>();
        play->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }

    // Frames on the wall clock, the window's events first, until the condition holds.
    bool RunUntil(view::GameWindow& window, const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            window.PumpEvents();
            h.Step();
            window.Present();
            if (done()) return true;
            SDL_Delay(5);
        }
        return false;
    }
};

TEST_F(GameWindowTest, WithoutADisplayTheWindowSaysSo) {
    ScopedEnv display("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt);
    // SDL's drivers that show nothing do not count as a display either.
    for (std::optional<std::string> driver : {std::optional<std::string>(), std::optional<std::string>("offscreen"),
                                              std::optional<std::string>("dummy")}) {
        ScopedEnv video("SDL_VIDEODRIVER", driver);
        std::string error;
        EXPECT_EQ(view::GameWindow::Open("test", &error), nullptr) << driver.value_or("no driver");
        EXPECT_NE(error.find("no display"), std::string::npos) << error;
    }
}

// Events as SDL hands them to the window: the mouse is the first finger, the keys move the device.
TEST_F(GameWindowTest, TheMouseIsTheFirstFingerAndKeysTiltShakeAndTurnTheDevice) {
    if (!std::filesystem::exists(kXvfb)) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
    OpenWindow open;
    ASSERT_NE(open.window, nullptr) << open.error;
    view::GameWindow& window = *open.window;
    const Uint32 id = SDL_GetWindowID(window.sdlWindow());
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window.sdlWindow(), &ww, &wh);
    auto frame = [&] {
        window.PumpEvents();
        h.Step();
    };
    for (int i = 0; i < 5; ++i) frame();
    auto button = [&](Uint32 type, Uint8 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = id;
        e.button.button = which;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    auto motion = [&](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = id;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    };
    auto key = [&](Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = id;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    };
    auto near = [](Vector2 a, Vector2 b) { return (a - b).magnitude() < 4.0f; };

    // The window's corners are the screen's.
    EXPECT_TRUE(near(window.ToScreen(0, 0), {0.0f, 1920.0f}));
    EXPECT_TRUE(near(window.ToScreen(ww, wh), {1080.0f, 0.0f}));

    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, ww / 2, wh / 2);
    frame();
    EXPECT_EQ(Input::touchCount(), 0) << "only the left button is a finger";
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, ww / 2, wh / 2);
    motion(ww / 2, wh / 2);
    frame();
    EXPECT_EQ(Input::touchCount(), 0) << "a mouse moving without a button is no finger";

    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, ww / 4, wh / 4);
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(near(Input::GetTouch(0).position, window.ToScreen(ww / 4, wh / 4)));
    motion(ww / 2, wh / 2);
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(near(Input::GetTouch(0).position, {540.0f, 960.0f}));
    // Released somewhere else with no motion between: the finger lifts where the button came up.
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3 * ww / 4, 3 * wh / 4);
    std::optional<Touch> lifted;
    for (int i = 0; i < 3 && !lifted; ++i) {
        frame();
        ASSERT_EQ(Input::touchCount(), 1);
        if (Input::GetTouch(0).phase == TouchPhase::Ended) lifted = Input::GetTouch(0);
    }
    ASSERT_TRUE(lifted.has_value());
    EXPECT_TRUE(near(lifted->position, window.ToScreen(3 * ww / 4, 3 * wh / 4)));
    frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Arrow keys tilt the device while held: one g, mostly still down its length.
    const Vector3 upright{0.0f, -1.0f, 0.0f};
    std::map<SDL_Keycode, Vector3> tilts;
    for (SDL_Keycode k : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}) {
        key(SDL_KEYDOWN, k);
        frame();
        tilts[k] = Input::acceleration();
        EXPECT_NEAR(tilts[k].magnitude(), 1.0f, 0.05f) << k;
        EXPECT_LT(tilts[k].y, 0.0f) << k;
        key(SDL_KEYUP, k);
        frame();
        EXPECT_EQ(Input::acceleration(), upright) << k;
    }
    EXPECT_LT(tilts[SDLK_LEFT].x, -0.3f);
    EXPECT_GT(tilts[SDLK_RIGHT].x, 0.3f);
    EXPECT_GT(std::abs(tilts[SDLK_UP].z), 0.3f);
    EXPECT_LT(tilts[SDLK_UP].z * tilts[SDLK_DOWN].z, 0.0f) << "up and down tilt opposite ways";

    // Space shakes the device hard for a few frames; then it reads as it did before.
    for (const Vector3 before : {upright, tilts[SDLK_LEFT]}) {
        if (before != upright) key(SDL_KEYDOWN, SDLK_LEFT);
        frame();
        key(SDL_KEYDOWN, SDLK_SPACE);
        key(SDL_KEYUP, SDLK_SPACE);
        int hard = 0;
        for (int i = 0; i < 20; ++i) {
            frame();
            hard += std::abs(Input::acceleration().x) >= 3.0f;
        }
        EXPECT_GE(hard, 4);
        EXPECT_EQ(Input::acceleration(), before) << "after the shake";
        if (before != upright) key(SDL_KEYUP, SDLK_LEFT);
        frame();
    }
    // A second shake while the first still runs ends upright too.
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_SPACE);
    for (int i = 0; i < 3; ++i) frame();
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_SPACE);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(Input::acceleration(), upright) << "after two shakes";

    // O turns it to the next orientation, round to portrait; a held key's repeats do not.
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Portrait);
    for (DeviceOrientation next : {DeviceOrientation::LandscapeLeft, DeviceOrientation::PortraitUpsideDown,
                                   DeviceOrientation::LandscapeRight, DeviceOrientation::FaceUp,
                                   DeviceOrientation::FaceDown, DeviceOrientation::Portrait}) {
        key(SDL_KEYDOWN, SDLK_o);
        key(SDL_KEYDOWN, SDLK_o, true);
        key(SDL_KEYUP, SDLK_o);
        frame();
        frame();
        EXPECT_EQ(Input::deviceOrientation(), next);
    }

    EXPECT_FALSE(window.closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window.PumpEvents();
    EXPECT_TRUE(window.closeRequested()) << "closing the window asks the game to stop";
}

TEST_F(GameWindowTest, AClickInTheWindowPressesTheButtonAndEscapeIsTheBackKey) {
    if (!std::filesystem::exists(kXvfb)) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
    OpenWindow open;
    ASSERT_FALSE(open.server.name().empty()) << "Xvfb did not start";
    ASSERT_NE(open.window, nullptr) << open.error;
    view::GameWindow* window = open.window.get();
    Display* x = XOpenDisplay(open.server.name().c_str());
    ASSERT_NE(x, nullptr);

    // The window is the screen scaled down to fit the 1280 x 1024 desktop.
    int wx = 0, wy = 0, ww = 0, wh = 0;
    SDL_GetWindowPosition(window->sdlWindow(), &wx, &wy);
    SDL_GetWindowSize(window->sdlWindow(), &ww, &wh);
    EXPECT_NEAR(wh, 0.9f * 1024, 2.0f) << "as large as fits in nine tenths of the desktop";
    EXPECT_NEAR(static_cast<float>(ww) / static_cast<float>(wh), 1080.0f / 1920.0f, 0.01f);
    const Vector2 centre = window->ToScreen(ww / 2, wh / 2);
    EXPECT_NEAR(centre.x, 540.0f, 3.0f);
    EXPECT_NEAR(centre.y, 960.0f, 3.0f);
    for (int i = 0; i < 10; ++i) {  // a few frames for the window to be mapped
        window->PumpEvents();
        window->Present();
        SDL_Delay(10);
    }

    auto click = [&](int atX, int atY) {
        XTestFakeMotionEvent(x, -1, wx + atX, wy + atY, 0);
        XTestFakeButtonEvent(x, 1, True, 0);
        XFlush(x);
        RunUntil(*window, [] { return Input::touchCount() > 0; });
        XTestFakeButtonEvent(x, 1, False, 0);
        XFlush(x);
        return RunUntil(*window, [] { return Input::touchCount() == 0; });
    };
    // A corner of the window is beside the button; its centre is on it.
    ASSERT_TRUE(click(10, 10));
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(click(ww / 2, wh / 2));
    EXPECT_TRUE(RunUntil(*window, [this] { return clicks == 1; }));
    EXPECT_EQ(clicks, 1);

    const ::KeyCode escape = XKeysymToKeycode(x, XK_Escape);
    XTestFakeKeyEvent(x, escape, True, 0);
    XFlush(x);
    EXPECT_TRUE(RunUntil(*window, [] { return Input::GetKeyDown(engine::KeyCode::Escape); }));
    XTestFakeKeyEvent(x, escape, False, 0);
    XFlush(x);
    EXPECT_TRUE(RunUntil(*window, [] { return !Input::GetKey(engine::KeyCode::Escape); }));
    XCloseDisplay(x);
}

}  // namespace
