/*
 * Turns gestures into input events and engine frames: each one sets the input for a frame, then
 * steps, so that the engine meets the changes one frame at a time. The one-finger gestures share a
 * path: Press puts a pointer down, MoveAlong carries it along a function of progress from 0 to 1,
 * and Release lifts it. The drags and Rotate go through DragWith, which adds the rest before
 * lifting. The sign of the pointer chooses the device throughout: zero and up is a finger, -1 the
 * mouse. Pinch handles its two touches itself.
 */
#include "testkit/core/InputDriver.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenContents.h"
#include "testkit/core/EngineHarness.h"

using engine::Vector2;
using engine::Vector3;

namespace testkit {

// Keeps a reference to the harness, which must therefore outlive the driver.
InputDriver::InputDriver(EngineHarness& harness)
    : step_([&harness](float dt) { harness.Step(dt); }), frame_(kFrame) {}

InputDriver::InputDriver(std::function<void(float)> step, float frame) : step_(std::move(step)), frame_(frame) {}

// ---- where things are

engine::GameObject& InputDriver::Get(std::string_view name) const {
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go) throw std::runtime_error("InputDriver: no active object named '" + std::string(name) + "'");
    return *go;
}

Vector2 InputDriver::ScreenPositionOf(std::string_view objectName) const { return ScreenPositionOf(Get(objectName)); }

Vector2 InputDriver::ScreenPositionOf(const engine::GameObject& object) const {
    return engine::ScreenContents::ScreenPositionOf(object);
}

// ---- plumbing

int InputDriver::Frames(float seconds) const { return std::max(1, static_cast<int>(std::lround(seconds / frame_))); }

void InputDriver::Step() { step_(frame_); }

bool InputDriver::UseTouch() const { return engine::Input::touchSupported(); }

int InputDriver::NewPointer() const { return UseTouch() ? engine::InputSystem::Current().FreeFingerId() : -1; }

void InputDriver::Down(int pointer, Vector2 p) {
    auto& in = engine::InputSystem::Current();
    if (pointer >= 0) {
        in.PressTouch(pointer, p);
    } else {
        // The position comes before the button, so that the press happens at the new place and not
        // where the mouse was.
        in.SetMousePosition(p);
        in.PressMouseButton(0);
    }
}

void InputDriver::Move(int pointer, Vector2 p) {
    auto& in = engine::InputSystem::Current();
    if (pointer >= 0) in.MoveTouch(pointer, p);
    else in.SetMousePosition(p);
}

void InputDriver::Up(int pointer) {
    auto& in = engine::InputSystem::Current();
    if (pointer >= 0) in.ReleaseTouch(pointer);
    else in.ReleaseMouseButton(0);
}

// ---- one finger

int InputDriver::Press(Vector2 screen) {
    int pointer = NewPointer();
    Down(pointer, screen);
    Step();
    return pointer;
}

int InputDriver::Press(std::string_view objectName) { return Press(ScreenPositionOf(objectName)); }

void InputDriver::MoveTo(int pointer, Vector2 screen, float seconds) {
    // For a touch this is only a fallback: if the finger is not among the current touches, start
    // and end are equal and every step reports the target. With the default of zero seconds,
    // Frames still gives one frame, so the pointer jumps there in a single step.
    Vector2 from = pointer >= 0 ? screen : engine::InputSystem::Current().realMousePosition();
    if (pointer >= 0)
        for (const engine::Touch& t : engine::Input::touches())
            if (t.fingerId == pointer) from = t.position;
    MoveAlong(pointer, Frames(seconds), [&](float t) { return Vector2::LerpUnclamped(from, screen, t); });
}

void InputDriver::Release(int pointer) {
    Up(pointer);
    Step();
}

void InputDriver::Tap(Vector2 screen) { Release(Press(screen)); }
void InputDriver::Tap(std::string_view objectName) { Tap(ScreenPositionOf(objectName)); }

void InputDriver::Hold(Vector2 screen, float seconds) {
    int pointer = Press(screen);
    // Starts at 1 because Press has already stepped one frame: half a second at 1/60 s is 30
    // frames, the press and 29 more, before the frame of the release.
    for (int i = 1; i < Frames(seconds); ++i) Step();
    Release(pointer);
}

void InputDriver::Hold(std::string_view objectName, float seconds) { Hold(ScreenPositionOf(objectName), seconds); }

void InputDriver::MoveAlong(int pointer, int frames, const std::function<Vector2(float)>& at) {
    // Runs from 1, as the press has already shown the start, and ends on exactly 1, so the last
    // step lands on the end point. A drag of 0.3 s at 1/60 s makes 18 moves, at 1/18, 2/18 and so
    // on.
    for (int i = 1; i <= frames; ++i) {
        Move(pointer, at(static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
}

void InputDriver::DragWith(int pointer, int frames, const std::function<Vector2(float)>& at) {
    MoveAlong(pointer, frames, at);
    for (int i = 0; i < kRestFrames; ++i) {
        // Asks for the end point again in each rest frame, so that a target still moving is
        // followed until the lift.
        Move(pointer, at(1.0f));
        Step();
    }
    Release(pointer);
}

void InputDriver::Drag(Vector2 from, Vector2 to, float seconds) {
    int pointer = Press(from);
    DragWith(pointer, Frames(seconds), [=](float t) { return Vector2::LerpUnclamped(from, to, t); });
}

void InputDriver::Drag(std::string_view objectName, Vector2 to, float seconds) {
    Drag(ScreenPositionOf(objectName), to, seconds);
}

void InputDriver::DragBy(std::string_view objectName, Vector2 delta, float seconds) {
    Vector2 from = ScreenPositionOf(objectName);
    Drag(from, from + delta, seconds);
}

void InputDriver::DragAlong(Vector2 from, const std::vector<Vector2>& path, float seconds) {
    std::vector<Vector2> points{from};
    points.insert(points.end(), path.begin(), path.end());
    std::vector<float> at{0.0f};
    // Running distance from the start to each point. From (0, 0) through (30, 0) to (30, 10) this
    // gives 0, 30, 40.
    for (size_t i = 1; i < points.size(); ++i) at.push_back(at.back() + Vector2::Distance(points[i - 1], points[i]));
    const float total = at.back();
    int pointer = Press(from);
    DragWith(pointer, Frames(seconds), [&](float t) {
        // Covers an empty path, where points[1] below would not exist, and a path whose points all
        // coincide.
        if (total <= 0.0f) return points.back();
        float d = t * total;
        size_t i = 1;
        while (i + 1 < points.size() && at[i] < d) ++i;
        float span = at[i] - at[i - 1];
        // With distances 0, 30, 40 and t = 0.9, d is 36: the second stretch is chosen and (36 -
        // 30) / 10 puts the pointer at (30, 6). The guard keeps a repeated point from dividing by
        // zero.
        return Vector2::LerpUnclamped(points[i - 1], points[i], span > 0.0f ? (d - at[i - 1]) / span : 1.0f);
    });
}

void InputDriver::DragAlong(std::string_view objectName, const std::vector<Vector2>& path, float seconds) {
    DragAlong(ScreenPositionOf(objectName), path, seconds);
}

void InputDriver::DragOnto(std::string_view objectName, std::string_view targetName, float seconds) {
    Vector2 from = ScreenPositionOf(objectName);
    // Both names are looked up before the press, so a missing object throws with no finger left
    // down.
    engine::Ref<engine::GameObject> target = &Get(targetName);
    Vector2 last = ScreenPositionOf(*target);
    int pointer = Press(from);
    DragWith(pointer, Frames(seconds), [&](float t) {
        // If the target goes away during the drag, the pointer carries on to its last known
        // position.
        if (target) last = ScreenPositionOf(*target);
        return Vector2::LerpUnclamped(from, last, t);
    });
}

void InputDriver::Swipe(Vector2 from, Vector2 direction, float length, float speed) {
    Vector2 to = from + direction.normalized() * length;
    int pointer = Press(from);
    // The default 300 pixels at 2000 a second take 0.15 s, which is 9 frames of 1/60 s. A speed of
    // zero or less makes the whole move in one frame.
    MoveAlong(pointer, Frames(speed > 0.0f ? length / speed : 0.0f),
              [&](float t) { return Vector2::LerpUnclamped(from, to, t); });
    // Lifts straight after the last move, without the rest of DragWith, so the pointer is still
    // moving when it is let go.
    Release(pointer);
}

namespace {
Vector2 DirectionOf(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::Up: return Vector2::up();
        case SwipeDirection::Down: return Vector2::down();
        case SwipeDirection::Left: return Vector2::left();
        case SwipeDirection::Right: return Vector2::right();
    }
    return Vector2::zero();
}
}  // namespace

void InputDriver::Swipe(Vector2 from, SwipeDirection direction, float length, float speed) {
    Swipe(from, DirectionOf(direction), length, speed);
}

void InputDriver::Swipe(std::string_view objectName, SwipeDirection direction, float length, float speed) {
    Swipe(ScreenPositionOf(objectName), DirectionOf(direction), length, speed);
}

void InputDriver::Rotate(Vector2 center, float degrees, float radius, float seconds) {
    auto at = [=](float t) {
        // The angle grows evenly with t, so 90 degrees ends straight along +y from the centre, 360
        // comes back to the start, and larger values go round again.
        float a = degrees * t * engine::Mathf::Deg2Rad;
        return center + Vector2(std::cos(a), std::sin(a)) * radius;
    };
    int pointer = Press(at(0.0f));
    DragWith(pointer, Frames(seconds), at);
}

void InputDriver::Rotate(std::string_view objectName, float degrees, float radius, float seconds) {
    Rotate(ScreenPositionOf(objectName), degrees, radius, seconds);
}

void InputDriver::Pinch(Vector2 center, float fromDistance, float toDistance, float seconds) {
    auto& in = engine::InputSystem::Current();
    int a = in.FreeFingerId();
    in.PressTouch(a, center - Vector2(fromDistance / 2.0f, 0.0f));
    // Asked for only after the first finger is down, so that the id just taken is no longer free.
    // Both presses then fall into the same frame.
    int b = in.FreeFingerId();
    in.PressTouch(b, center + Vector2(fromDistance / 2.0f, 0.0f));
    Step();
    int n = Frames(seconds);
    for (int i = 1; i <= n; ++i) {
        // Each finger stands half the distance from the centre: halfway from 400 to 100 the
        // distance is 250, so they are 125 to either side.
        float half = engine::Mathf::LerpUnclamped(fromDistance, toDistance, static_cast<float>(i) / static_cast<float>(n)) / 2.0f;
        in.MoveTouch(a, center - Vector2(half, 0.0f));
        in.MoveTouch(b, center + Vector2(half, 0.0f));
        Step();
    }
    in.ReleaseTouch(a);
    in.ReleaseTouch(b);
    Step();
}

// ---- device

void InputDriver::Tilt(Vector3 acceleration, float seconds) {
    Vector3 from = engine::Input::acceleration();
    int n = Frames(seconds);
    std::vector<Vector3> samples;
    for (int i = 1; i <= n; ++i)
        samples.push_back(Vector3::LerpUnclamped(from, acceleration, static_cast<float>(i) / static_cast<float>(n)));
    // The whole glide is queued at once, then as many frames are stepped as there are samples, so
    // none is left over for a later gesture.
    engine::InputSystem::Current().QueueAccelerationSamples(samples);
    for (int i = 0; i < n; ++i) Step();
}

void InputDriver::Shake(int frames, float strength) {
    Vector3 rest = engine::Input::acceleration();
    std::vector<Vector3> samples;
    // Jolts are added to the current reading, not put in its place. The default 8 jolts and the
    // closing rest sample take 9 frames.
    for (int i = 0; i < frames; ++i) samples.push_back(rest + Vector3(i % 2 == 0 ? strength : -strength, 0.0f, 0.0f));
    samples.push_back(rest);
    engine::InputSystem::Current().QueueAccelerationSamples(samples);
    for (size_t i = 0; i < samples.size(); ++i) Step();
}

void InputDriver::SetOrientation(engine::DeviceOrientation orientation) {
    engine::InputSystem::Current().SetDeviceOrientation(orientation);
    Step();
}

void InputDriver::PressBack() {
    auto& in = engine::InputSystem::Current();
    in.PressKey(engine::KeyCode::Escape);
    // Pressed and released before any frame runs, so both changes reach the engine in the first
    // step. One more frame passes before the call returns.
    in.ReleaseKey(engine::KeyCode::Escape);
    Step();
    Step();
}

// ---- what is shown

std::vector<engine::ShownText> InputDriver::VisibleTexts() const { return engine::ScreenContents::VisibleTexts(); }
std::vector<engine::ShownButton> InputDriver::VisibleButtons() const { return engine::ScreenContents::VisibleButtons(); }

bool InputDriver::IsTextShown(std::string_view text) const {
    // Matches any part of a text with letter case respected, unlike ScreenCheck; an empty string
    // matches as soon as one text is visible.
    for (const auto& t : VisibleTexts())
        if (t.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testkit
