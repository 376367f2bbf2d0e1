#pragma once
// What scripts read of the device's input: touches, the mouse, the accelerometer, the gyroscope,
// the device orientation and keys. Everything here is the state of the current frame, as the
// InputSystem set it at the start of the frame from what tests or the app injected; nothing
// polls a device.
//
// On a touch device the first touch acts as the mouse: the mouse position follows the finger
// that came down while no other was down, button 0 is held while that finger is down, and the
// position stays where that finger lifted.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;     // where the finger came down
    Vector2 deltaPosition;   // since the previous frame
    float deltaTime = 0.0f;  // since the previous change of this touch
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;
};

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // the back key of a phone
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    Menu = 319,
    Mouse0 = 323, Mouse1, Mouse2,
};

// One accelerometer sample; a frame may carry several.
struct AccelerationEvent {
    Vector3 acceleration;
    float deltaTime = 0.0f;
};

// Reads as at rest (identity attitude, zero rates) until switched on.
class Gyroscope {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    Quaternion attitude() const { return enabled_ ? attitude_ : Quaternion::identity(); }
    Vector3 rotationRate() const { return enabled_ ? rotationRate_ : Vector3(); }
    Vector3 rotationRateUnbiased() const { return rotationRate(); }
    Vector3 gravity() const { return enabled_ ? gravity_ : Vector3(); }
    Vector3 userAcceleration() const { return enabled_ ? userAcceleration_ : Vector3(); }
    float updateInterval() const { return updateInterval_; }
    void SetUpdateInterval(float seconds) { updateInterval_ = seconds; }

private:
    friend class InputSystem;
    bool enabled_ = false;
    Quaternion attitude_ = Quaternion::identity();
    Vector3 rotationRate_;
    Vector3 gravity_{0.0f, -1.0f, 0.0f};
    Vector3 userAcceleration_;
    float updateInterval_ = 1.0f / 60.0f;
};

class Input {
public:
    // ---- touches
    static int touchCount();
    // std::out_of_range when there is no touch at that index.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // A touch screen (the device profile is a handheld): the mobile-vs-desktop test.
    static bool touchSupported();
    static bool multiTouchEnabled() { return true; }
    // The first touch drives the mouse (on by default on touch devices).
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);

    // ---- mouse (0 left, 1 right, 2 middle)
    static Vector3 mousePosition();
    static bool mousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // ---- sensors (acceleration in units of g; a phone held upright reads (0, -1, 0))
    static Vector3 acceleration();
    static int accelerationEventCount();
    static AccelerationEvent GetAccelerationEvent(int index);
    static const std::vector<AccelerationEvent>& accelerationEvents();
    static Gyroscope& gyro();
    static bool supportsGyroscope();
    static DeviceOrientation deviceOrientation();

    // ---- keys (and KeyCode::Mouse0..2 for the mouse buttons)
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
};

}  // namespace engine
