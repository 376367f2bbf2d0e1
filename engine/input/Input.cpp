#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputSystem.h"

namespace engine {

namespace {
InputSystem& S() { return InputSystem::Current(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = S().touches();
    if (index < 0 || index >= static_cast<int>(all.size()))
        throw std::out_of_range("Input::GetTouch: no touch at index " + std::to_string(index));
    return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return S().touches(); }
bool Input::touchSupported() { return S().touchSupported(); }
bool Input::simulateMouseWithTouches() { return S().simulateMouse(); }
void Input::SetSimulateMouseWithTouches(bool value) { S().SetSimulateMouse(value); }

Vector3 Input::mousePosition() {
    Vector2 p = S().mousePosition();
    return {p.x, p.y, 0.0f};
}
bool Input::mousePresent() { return !S().touchSupported() || S().realMousePresent(); }
bool Input::GetMouseButton(int button) { return S().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return S().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return S().mouseButtonUp(button); }

Vector3 Input::acceleration() { return S().acceleration(); }
int Input::accelerationEventCount() { return static_cast<int>(S().accelerationEvents().size()); }
AccelerationEvent Input::GetAccelerationEvent(int index) {
    const auto& all = S().accelerationEvents();
    if (index < 0 || index >= static_cast<int>(all.size()))
        throw std::out_of_range("Input::GetAccelerationEvent: no sample at index " + std::to_string(index));
    return all[static_cast<size_t>(index)];
}
const std::vector<AccelerationEvent>& Input::accelerationEvents() { return S().accelerationEvents(); }
Gyroscope& Input::gyro() { return S().gyro(); }
bool Input::supportsGyroscope() { return S().gyroSupported(); }
DeviceOrientation Input::deviceOrientation() { return S().deviceOrientation(); }

bool Input::GetKey(KeyCode key) { return S().key(key); }
bool Input::GetKeyDown(KeyCode key) { return S().keyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return S().keyUp(key); }
bool Input::anyKey() { return S().anyKey(); }
bool Input::anyKeyDown() { return S().anyKeyDown(); }

}  // namespace engine
