#pragma once
// A real window that shows the screen and feeds the game a player's input: the portrait screen
// scaled to fit the desktop (and the window, when resized), the mouse as the first finger
// (press, drag, release), Escape as the back key, and keys for the device's sensors:
//   arrow keys   tilt the device that way while held (accelerometer)
//   Space        shake it
//   O            turn it to the next orientation (portrait, landscape left, upside down,
//                landscape right, face up, face down)
// Closing the window asks the game to stop.
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Painter.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine::view {

class GameWindow {
public:
    // Opens the window; null with the reason when there is no display (or SDL cannot open one).
    static std::unique_ptr<GameWindow> Open(const std::string& title, std::string* error = nullptr);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Hands the window's input of this frame to the engine's input; call before each step.
    void PumpEvents();
    // Draws the screen as it is now.
    void Present();
    bool closeRequested() const { return closeRequested_; }

    // Where a point of the window (its own pixels, as mouse events give them) is on the screen.
    Vector2 ToScreen(int windowX, int windowY) const;
    SDL_Window* sdlWindow() const { return window_; }

    // The keys, one a line, for --help.
    static const char* KeyHelp();

private:
    GameWindow() = default;
    void Handle(const SDL_Event& event);
    render::Viewport CurrentViewport() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<render::Painter> painter_;
    bool fingerDown_ = false;
    bool closeRequested_ = false;
    int orientation_ = 0;
    Vector3 held_{0.0f, -1.0f, 0.0f};  // what the device reads when not shaken: upright or a held tilt
};

}  // namespace engine::view
