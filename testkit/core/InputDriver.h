#pragma once
// The test kit's fingers and sensors. Every gesture is injected through the InputSystem frame by
// frame and steps the engine as it goes, so the event system, the scripts and the physics see it
// as they would see a player:
//
//     testkit::InputDriver drive(h);
//     drive.DragOnto("Trap", "trapTrig");
//     h.Advance(1.5f);
//
// Gestures use touches on a touch device (the default profile) and the mouse on a desktop
// profile; pinches always use two touches. Objects are found by name among the active objects of
// the loaded scenes and aimed at at the centre of their live 2D collider, else a canvas element
// at the centre of its rectangle and any other object at its position; canvas elements through
// their canvas's camera, other objects through the main camera.
// A drag presses, moves in equal steps over the given time, rests a few frames on the end point
// (so that physics steps run with the item there) and lifts.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ScreenContents.h"

namespace engine {
class GameObject;
}

namespace testkit {

class EngineHarness;

enum class SwipeDirection { Up, Down, Left, Right };

class InputDriver {
public:
    explicit InputDriver(EngineHarness& harness);
    // Steps with a function of its own (frames of `frame` seconds).
    InputDriver(std::function<void(float)> step, float frame);

    // ---- where things are
    engine::Vector2 ScreenPositionOf(std::string_view objectName) const;
    engine::Vector2 ScreenPositionOf(const engine::GameObject& object) const;

    // ---- one finger; each call steps the frames it needs
    // Presses (one frame) and returns the pointer: a finger id, or -1 for the mouse.
    int Press(engine::Vector2 screen);
    int Press(std::string_view objectName);
    void MoveTo(int pointer, engine::Vector2 screen, float seconds = 0.0f);
    void Release(int pointer);
    void Tap(engine::Vector2 screen);
    void Tap(std::string_view objectName);
    void Hold(engine::Vector2 screen, float seconds);
    void Hold(std::string_view objectName, float seconds);

    void Drag(engine::Vector2 from, engine::Vector2 to, float seconds = kDragSeconds);
    void Drag(std::string_view objectName, engine::Vector2 to, float seconds = kDragSeconds);
    void DragBy(std::string_view objectName, engine::Vector2 delta, float seconds = kDragSeconds);
    // Through every point of the path in turn, the time shared out by length.
    void DragAlong(engine::Vector2 from, const std::vector<engine::Vector2>& path, float seconds = kDragSeconds);
    void DragAlong(std::string_view objectName, const std::vector<engine::Vector2>& path, float seconds = kDragSeconds);
    // From one object to another; the target's position is read again every frame.
    void DragOnto(std::string_view objectName, std::string_view targetName, float seconds = kDragSeconds);

    // A straight flick of `length` pixels at `speed` pixels per second.
    void Swipe(engine::Vector2 from, engine::Vector2 direction, float length = 300.0f, float speed = 2000.0f);
    void Swipe(engine::Vector2 from, SwipeDirection direction, float length = 300.0f, float speed = 2000.0f);
    void Swipe(std::string_view objectName, SwipeDirection direction, float length = 300.0f, float speed = 2000.0f);
    // A drag along an arc around the centre, starting to its right; positive degrees turn
    // counter-clockwise.
    void Rotate(engine::Vector2 center, float degrees, float radius = 150.0f, float seconds = 0.5f);
    void Rotate(std::string_view objectName, float degrees, float radius = 150.0f, float seconds = 0.5f);
    // Two fingers on a horizontal line through the centre, from one distance apart to another.
    void Pinch(engine::Vector2 center, float fromDistance, float toDistance, float seconds = 0.3f);
    void PinchIn(engine::Vector2 center, float seconds = 0.3f) { Pinch(center, 400.0f, 100.0f, seconds); }
    void PinchOut(engine::Vector2 center, float seconds = 0.3f) { Pinch(center, 100.0f, 400.0f, seconds); }

    // ---- device
    // Glides the accelerometer to the reading over the time (one sample a frame), where it stays.
    void Tilt(engine::Vector3 acceleration, float seconds = 0.3f);
    // A burst of jolts of `strength` g along x, alternating in sign, then the reading before it.
    void Shake(int frames = 8, float strength = 4.0f);
    void SetOrientation(engine::DeviceOrientation orientation);
    void PressBack();

    // ---- what is shown
    std::vector<engine::ShownText> VisibleTexts() const;
    std::vector<engine::ShownButton> VisibleButtons() const;
    bool IsTextShown(std::string_view text) const;

    static constexpr float kDragSeconds = 0.3f;
    static constexpr int kRestFrames = 3;

private:
    engine::GameObject& Get(std::string_view name) const;
    int Frames(float seconds) const;
    void Step();
    void Down(int pointer, engine::Vector2 p);
    void Move(int pointer, engine::Vector2 p);
    void Up(int pointer);
    int NewPointer() const;
    bool UseTouch() const;
    // One frame each at at(i / frames) for i = 1 .. frames.
    void MoveAlong(int pointer, int frames, const std::function<engine::Vector2(float)>& at);
    // Moves along a path that may change while it runs, then rests and lifts.
    void DragWith(int pointer, int frames, const std::function<engine::Vector2(float)>& at);

    std::function<void(float)> step_;
    float frame_;
};

}  // namespace testkit
