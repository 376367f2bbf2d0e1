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
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/GameWindow.h"
#include "testkit/core/EngineHarness.h"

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

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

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
    ScopedEnv display("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt),
        driver("SDL_VIDEODRIVER", std::nullopt);
    std::string error;
    EXPECT_EQ(view::GameWindow::Open("test", &error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

TEST_F(GameWindowTest, AClickInTheWindowPressesTheButtonAndEscapeIsTheBackKey) {
    if (!std::filesystem::exists(kXvfb)) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
    VirtualDisplay server;
    ASSERT_FALSE(server.name().empty()) << "Xvfb did not start";
    ScopedEnv display("DISPLAY", server.name()), driver("SDL_VIDEODRIVER", "x11");
    // No OpenGL: Mesa's software driver, loaded and unloaded with the window, reads as leaking.
    ScopedEnv render("SDL_RENDER_DRIVER", "software"), framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");
    std::string error;
    auto window = view::GameWindow::Open("test", &error);
    ASSERT_NE(window, nullptr) << error;
    Display* x = XOpenDisplay(server.name().c_str());
    ASSERT_NE(x, nullptr);

    // The window is the screen scaled down to fit the 1280 x 1024 desktop.
    int wx = 0, wy = 0, ww = 0, wh = 0;
    SDL_GetWindowPosition(window->sdlWindow(), &wx, &wy);
    SDL_GetWindowSize(window->sdlWindow(), &ww, &wh);
    EXPECT_LE(wh, 1024);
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
