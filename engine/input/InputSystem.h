#pragma once
// The input state of the frame and the way into it: tests and the app inject touches, mouse
// buttons, keys and sensor readings, and at the start of the next frame (BeginFrame) they
// become what Input reports for that frame.
//
// Touch phases advance per frame: a finger pressed is Began in the frame it lands, Moved (it
// changed position) or Stationary in later frames, Ended (or Canceled) in the frame it lifts,
// and gone from the next frame on. A finger changes phase at most once per frame: what is
// injected for it after a press or a lift in the same frame waits for the next frame, so a
// press and a release injected together give a Began frame and then an Ended frame. Mouse
// buttons and keys behave the same way (down in one frame, up in a later one).
//
// Sensor readings hold until changed. Queued acceleration samples are taken one per frame; the
// last one then stays (the device held still).
//
// In its PreUpdate the system also sends the mouse callbacks of behaviours on objects with 2D
// colliders (OnMouseDown, OnMouseDrag, OnMouseUp, OnMouseUpAsButton, OnMouseEnter,
// OnMouseExit), for the mouse (on a phone, the first touch), through the main camera.
#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {

class GameObject;

class InputSystem : public EngineSystem {
public:
    explicit InputSystem(Engine& engine);
    static InputSystem& Current();

    void BeginFrame() override;
    void PreUpdate() override;
    int order() const override { return -100; }

    // ---- injection (applied at the next frame's start)
    void PressTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void ReleaseTouch(int fingerId);
    void CancelTouch(int fingerId);
    // The lowest finger id that is neither down nor pressed by what is waiting.
    int FreeFingerId() const;

    void SetMousePosition(Vector2 position);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);

    void SetAcceleration(Vector3 acceleration);
    void QueueAccelerationSamples(const std::vector<Vector3>& samples);
    bool accelerationQueued() const { return !accelerationQueue_.empty(); }
    void SetGyroscope(Quaternion attitude, Vector3 rotationRate, Vector3 gravity, Vector3 userAcceleration);
    void SetGyroscopeSupported(bool supported) { gyroSupported_ = supported; }
    void SetDeviceOrientation(DeviceOrientation orientation);

    // ---- frame state (what Input reads)
    const std::vector<Touch>& touches() const { return touches_; }
    bool touchSupported() const;
    bool simulateMouse() const;
    // The finger the simulated mouse follows, or -1.
    int primaryFingerId() const { return primaryFinger_; }
    void SetSimulateMouse(bool value) { simulateMouse_ = value ? 1 : 0; }
    Vector2 mousePosition() const;
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    // A mouse pointer of its own (not the simulated one) has been injected.
    bool realMousePresent() const { return mousePresent_; }
    Vector2 realMousePosition() const { return mousePos_; }
    bool realMouseButton(int button) const;
    bool realMouseButtonDown(int button) const;
    bool realMouseButtonUp(int button) const;
    bool key(KeyCode k) const;
    bool keyDown(KeyCode k) const;
    bool keyUp(KeyCode k) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    Vector3 acceleration() const { return acceleration_; }
    const std::vector<AccelerationEvent>& accelerationEvents() const { return accelerationEvents_; }
    Gyroscope& gyro() { return gyro_; }
    bool gyroSupported() const { return gyroSupported_; }
    DeviceOrientation deviceOrientation() const { return orientation_; }

private:
    enum class Op { Press, Move, Release, Cancel };
    struct PendingTouch {
        Op op;
        int fingerId;
        Vector2 position;
    };
    struct PendingButton {
        bool press;
        int code;
    };
    struct ButtonState {
        bool held = false, down = false, up = false;
    };

    void ApplyTouches(float dt);
    void ApplyButtons(std::vector<PendingButton>& pending, std::vector<int>& held, std::vector<int>& down,
                      std::vector<int>& up);
    void UpdateSimulatedMouse();
    void DispatchColliderMouse();

    Engine& engine_;
    std::vector<Touch> touches_;
    std::vector<PendingTouch> pendingTouches_;
    std::vector<PendingTouch> laterTouches_;
    std::vector<Vector2> previousPositions_;
    std::vector<int> changedFingers_;
    int primaryFinger_ = -1;
    Vector2 simulatedPos_;
    ButtonState simulated_;
    int simulateMouse_ = -1;  // -1: follow touchSupported

    bool mousePresent_ = false;
    Vector2 mousePos_;
    bool mousePosPending_ = false;
    Vector2 pendingMousePos_;
    std::vector<PendingButton> pendingMouse_;
    std::vector<int> mouseHeld_, mouseDown_, mouseUp_;
    std::vector<PendingButton> pendingKeys_;
    std::vector<int> keysHeld_, keysDown_, keysUp_;

    Vector3 acceleration_{0.0f, -1.0f, 0.0f};
    std::deque<Vector3> accelerationQueue_;
    bool accelerationSet_ = false;
    Vector3 pendingAcceleration_;
    std::vector<AccelerationEvent> accelerationEvents_;
    Gyroscope gyro_;
    bool gyroPending_ = false;
    Gyroscope pendingGyro_;
    bool gyroSupported_ = true;
    DeviceOrientation orientation_ = DeviceOrientation::Portrait;
    bool orientationPending_ = false;
    DeviceOrientation pendingOrientation_ = DeviceOrientation::Portrait;

    // Collider mouse callbacks.
    Ref<GameObject> mouseOver_;
    Ref<GameObject> mousePressed_;
};

}  // namespace engine
