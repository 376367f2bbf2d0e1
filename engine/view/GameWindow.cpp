/*
 * Shows the engine's screen in an SDL window and turns mouse and key events into engine input.
 * Open builds window, renderer and painter in that order, and the destructor takes them down in
 * reverse. PumpEvents passes the queued events through Handle to the current InputSystem, and
 * Present paints what DrawScene collects. Painting and mouse mapping both go through
 * CurrentViewport, so a click lands on what is drawn beneath it.
 */
#include "engine/view/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/view/SceneView.h"
#include "engine/view/ScreenShots.h"

namespace engine::view {

namespace {

// Handle steps through this with orientation_ as the index, so the order here is the order in
// which O turns the device.
constexpr DeviceOrientation kTurns[] = {DeviceOrientation::Portrait,       DeviceOrientation::LandscapeLeft,
                                        DeviceOrientation::PortraitUpsideDown, DeviceOrientation::LandscapeRight,
                                        DeviceOrientation::FaceUp,         DeviceOrientation::FaceDown};

// An upright phone reads one g down its length.
constexpr Vector3 kUpright{0.0f, -1.0f, 0.0f};

// Each tilt keeps a length of one g, as 0.6² + 0.8² = 1. Key down uses the value; key up only asks
// whether the key is a tilt key.
std::optional<Vector3> TiltFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT: return Vector3(-0.6f, -0.8f, 0.0f);
        case SDLK_RIGHT: return Vector3(0.6f, -0.8f, 0.0f);
        case SDLK_UP: return Vector3(0.0f, -0.6f, -0.8f);
        case SDLK_DOWN: return Vector3(0.0f, -0.6f, 0.8f);
        default: return std::nullopt;
    }
}

}  // namespace

const char* GameWindow::KeyHelp() {
    return "  in the window: the mouse is the first finger; Escape is the back key;\n"
           "    arrow keys tilt the device while held, Space shakes it, O turns it to the next orientation\n";
}

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, std::string* error) {
    // Returning null destroys a half-built window, but the SDL error text is copied into the
    // message before that happens.
    auto fail = [&](const std::string& why) -> std::unique_ptr<GameWindow> {
        if (error) *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display to open a window on");
    // Without a display SDL falls back on drivers that show nothing.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        // No GameWindow exists yet whose destructor would do this, so the subsystem is given back
        // by hand. The error is set afterwards because fail reports whatever SDL_GetError holds
        // last.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("only SDL's '%s' video driver is available", driver.c_str());
        return fail("no display to open a window on (set DISPLAY or WAYLAND_DISPLAY)");
    }
    // From here on the object owns the video subsystem and whatever is created next, so the later
    // failures need no cleanup of their own.
    std::unique_ptr<GameWindow> w(new GameWindow());
    const int screenW = std::max(1, Screen::width()), screenH = std::max(1, Screen::height());
    // The portrait screen as large as fits in nine tenths of the desktop, never enlarged.
    SDL_Rect desk{0, 0, 540, 960};
    if (SDL_GetDisplayUsableBounds(0, &desk) != 0 || desk.w <= 0 || desk.h <= 0) desk = {0, 0, 540, 960};
    // A 1080x1920 screen on a 1920x1080 desktop gives min(1, 1.6, 0.50625), so the window opens at
    // 547x972.
    const float fit = std::min({1.0f, 0.9f * static_cast<float>(desk.w) / static_cast<float>(screenW),
                                0.9f * static_cast<float>(desk.h) / static_cast<float>(screenH)});
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, static_cast<int>(std::lround(static_cast<float>(screenW) * fit))),
                                  std::max(1, static_cast<int>(std::lround(static_cast<float>(screenH) * fit))),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) return fail("cannot open a window");
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    // The software renderer is the fallback where no accelerated one can be made.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) return fail("cannot draw into the window");
    w->painter_ = std::make_unique<render::Painter>(w->renderer_, ScreenShots::PictureFolder());
    return w;
}

GameWindow::~GameWindow() {
    // The painter was built on the renderer, so it goes first; left to the member's own
    // destruction, it would outlive the renderer.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Worked out anew on each call, so a resized window is followed without handling resize events.
render::Viewport GameWindow::CurrentViewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return render::Viewport::Fit(Screen::width(), Screen::height(), w, h);
}

Vector2 GameWindow::ToScreen(int windowX, int windowY) const {
    // Mouse events count window points; the renderer may have more pixels than that (high DPI).
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // With a 540 point wide window and 1080 pixels of output, a mouse x of 100 becomes pixel 200.
    // The max keeps a zero window size from dividing.
    const Vector2 pixel{static_cast<float>(windowX) * static_cast<float>(ow) / static_cast<float>(std::max(1, ww)),
                        static_cast<float>(windowY) * static_cast<float>(oh) / static_cast<float>(std::max(1, wh))};
    return CurrentViewport().ToScreen(pixel, Screen::height());
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void GameWindow::Handle(const SDL_Event& e) {
    InputSystem& input = InputSystem::Current();
    switch (e.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            // fingerDown_ pairs each press with one release: a second press is ignored while the
            // finger is down, and motion without a press never reaches the input.
            if (e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                fingerDown_ = true;
                input.PressTouch(0, ToScreen(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (fingerDown_) input.MoveTouch(0, ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                fingerDown_ = false;
                // Move before releasing, so the touch ends where the button was let go.
                input.MoveTouch(0, ToScreen(e.button.x, e.button.y));
                input.ReleaseTouch(0);
            }
            break;
        case SDL_KEYDOWN:
            // Without this, holding Space would queue shake after shake and holding O would keep
            // turning the device.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE) {
                input.PressKey(KeyCode::Escape);
            } else if (auto tilt = TiltFor(e.key.keysym.sym)) {
                // Kept as well as sent, because a shake during the tilt ends on held_.
                held_ = *tilt;
                input.SetAcceleration(held_);
            } else if (e.key.keysym.sym == SDLK_SPACE) {
                std::vector<Vector3> burst;
                for (int i = 0; i < 8; ++i) burst.push_back({i % 2 ? 4.0f : -4.0f, -1.0f, 0.0f});
                // The last sample is held: end on what the device reads unshaken, or it would stay
                // tilted hard to one side (a second shake in the first would read a shaken sample).
                burst.push_back(held_);
                input.QueueAccelerationSamples(burst);
            } else if (e.key.keysym.sym == SDLK_o) {
                // Wraps from the last entry, 5, back to 0. The index starts at Portrait, so the
                // first press gives LandscapeLeft.
                orientation_ = (orientation_ + 1) % static_cast<int>(std::size(kTurns));
                input.SetDeviceOrientation(kTurns[orientation_]);
            }
            break;
        case SDL_KEYUP:
            // The assignment also resets held_, so a later shake settles upright.
            if (e.key.keysym.sym == SDLK_ESCAPE) input.ReleaseKey(KeyCode::Escape);
            else if (TiltFor(e.key.keysym.sym)) input.SetAcceleration(held_ = kUpright);
            break;
        default: break;
    }
}

void GameWindow::Present() {
    // The scene is gathered afresh for each call; the picture appears in the window only with the
    // present that follows.
    painter_->Paint(DrawScene(), CurrentViewport());
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::view
