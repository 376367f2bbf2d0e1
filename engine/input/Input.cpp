/*
 * Static front to the current InputSystem: the calls fetch that system and forward to it, so no
 * input state is kept here. What is added on top is small: range checks on indexed access, counts
 * as int, and the mouse position as a 3D vector.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
InputSystem& Inputs() { return InputSystem::Current(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(Inputs().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = Inputs().touches();
    // With two touches, 0 and 1 pass. A negative index has to be caught here, before the cast
    // below would turn it into a huge unsigned one.
    if (index < 0 || index >= static_cast<int>(all.size()))
        throw std::out_of_range("Input::GetTouch: no touch at index " + std::to_string(index));
    return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return Inputs().touches(); }
bool Input::touchSupported() { return Inputs().touchSupported(); }
bool Input::simulateMouseWithTouches() { return Inputs().simulateMouse(); }
void Input::SetSimulateMouseWithTouches(bool value) { Inputs().SetSimulateMouse(value); }

// The position is two-dimensional; z is always 0.
Vector3 Input::mousePosition() {
    Vector2 p = Inputs().mousePosition();
    return {p.x, p.y, 0.0f};
}
// Without touch support a mouse is taken for granted; with it, only a real one counts, not one
// simulated from touches.
bool Input::mousePresent() { return !Inputs().touchSupported() || Inputs().realMousePresent(); }
bool Input::GetMouseButton(int button) { return Inputs().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Inputs().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Inputs().mouseButtonUp(button); }

Vector3 Input::acceleration() { return Inputs().acceleration(); }
int Input::accelerationEventCount() { return static_cast<int>(Inputs().accelerationEvents().size()); }
AccelerationEvent Input::GetAccelerationEvent(int index) {
    const auto& all = Inputs().accelerationEvents();
    if (index < 0 || index >= static_cast<int>(all.size()))
        throw std::out_of_range("Input::GetAccelerationEvent: no sample at index " + std::to_string(index));
    return all[static_cast<size_t>(index)];
}
const std::vector<AccelerationEvent>& Input::accelerationEvents() { return Inputs().accelerationEvents(); }
// A mutable reference, so callers work on the system's own gyroscope object.
Gyroscope& Input::gyro() { return Inputs().gyro(); }
bool Input::supportsGyroscope() { return Inputs().gyroSupported(); }
DeviceOrientation Input::deviceOrientation() { return Inputs().deviceOrientation(); }

bool Input::GetKey(KeyCode key) { return Inputs().key(key); }
bool Input::GetKeyDown(KeyCode key) { return Inputs().keyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Inputs().keyUp(key); }
bool Input::anyKey() { return Inputs().anyKey(); }
bool Input::anyKeyDown() { return Inputs().anyKeyDown(); }

}  // namespace engine
