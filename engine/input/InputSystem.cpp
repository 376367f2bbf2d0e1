/*
 * Collects injected touches, buttons, keys and sensor values in pending lists and turns them into
 * the state of one frame, which the reading methods then report unchanged until the next.
 * BeginFrame does that conversion and has to run before PreUpdate, which uses the fresh mouse
 * state to send mouse callbacks to the object under the pointer. A finger, button or key goes down
 * or up at most once per frame; whatever follows for it is held over, so a quick press and release
 * is never lost between two frames. One finger at a time also drives a simulated mouse, kept apart
 * from the real one and chosen when the state is read.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <array>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {}

InputSystem& InputSystem::Current() { return Engine::Current().GetSystem<InputSystem>(); }

// ---- injection

void InputSystem::PressTouch(int fingerId, Vector2 position) { pendingTouches_.push_back({Op::Press, fingerId, position}); }
// Events are kept in the order of the calls. A move, release or cancel for a finger that is not
// down when its turn comes is dropped.
void InputSystem::MoveTouch(int fingerId, Vector2 position) { pendingTouches_.push_back({Op::Move, fingerId, position}); }
void InputSystem::ReleaseTouch(int fingerId) { pendingTouches_.push_back({Op::Release, fingerId, {}}); }
void InputSystem::CancelTouch(int fingerId) { pendingTouches_.push_back({Op::Cancel, fingerId, {}}); }

// Gives the lowest id that no live touch and no queued press uses: with fingers 0 and 2 down it
// returns 1. A touch that has ended is still listed for its last frame, but its id already counts
// as free, because the next frame removes it before applying presses.
int InputSystem::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) {
            return t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
        used = used || std::any_of(pendingTouches_.begin(), pendingTouches_.end(),
                                   [id](const PendingTouch& p) { return p.fingerId == id && p.op == Op::Press; });
        if (!used) return id;
    }
}

void InputSystem::SetMousePosition(Vector2 position) {
    // Presence takes effect at once and is not taken back here, while the position waits for the
    // next frame. Of several positions set within a frame, the last one wins.
    mousePresent_ = true;
    mousePosPending_ = true;
    pendingMousePos_ = position;
}
void InputSystem::PressMouseButton(int button) {
    mousePresent_ = true;
    pendingMouse_.push_back({true, button});
}
void InputSystem::ReleaseMouseButton(int button) { pendingMouse_.push_back({false, button}); }

void InputSystem::PressKey(KeyCode key) { pendingKeys_.push_back({true, static_cast<int>(key)}); }
void InputSystem::ReleaseKey(KeyCode key) { pendingKeys_.push_back({false, static_cast<int>(key)}); }

void InputSystem::SetAcceleration(Vector3 acceleration) {
    // Samples still queued would otherwise replace the new value in the coming frames.
    accelerationQueue_.clear();
    accelerationSet_ = true;
    pendingAcceleration_ = acceleration;
}

void InputSystem::QueueAccelerationSamples(const std::vector<Vector3>& samples) {
    accelerationQueue_.insert(accelerationQueue_.end(), samples.begin(), samples.end());
}

// Fills only the pending copy. Whether the gyroscope is switched on is not considered here; the
// reading side hides the values while it is off.
void InputSystem::SetGyroscope(Quaternion attitude, Vector3 rotationRate, Vector3 gravity, Vector3 userAcceleration) {
    gyroPending_ = true;
    pendingGyro_.attitude_ = attitude;
    pendingGyro_.rotationRate_ = rotationRate;
    pendingGyro_.gravity_ = gravity;
    pendingGyro_.userAcceleration_ = userAcceleration;
}

void InputSystem::SetDeviceOrientation(DeviceOrientation orientation) {
    orientationPending_ = true;
    pendingOrientation_ = orientation;
}

// ---- the frame

void InputSystem::BeginFrame() {
    const float dt = engine_.time().unscaledDeltaTime;
    // Touches go first, because the simulated mouse is worked out from their new phases.
    ApplyTouches(dt);
    UpdateSimulatedMouse();

    if (mousePosPending_) {
        mousePos_ = pendingMousePos_;
        mousePosPending_ = false;
    }
    ApplyButtons(pendingMouse_, mouseHeld_, mouseDown_, mouseUp_);
    ApplyButtons(pendingKeys_, keysHeld_, keysDown_, keysUp_);

    if (accelerationSet_) {
        acceleration_ = pendingAcceleration_;
        accelerationSet_ = false;
    }
    // One sample is used up per frame, so a burst queued at once is spread over as many frames as
    // it has samples.
    if (!accelerationQueue_.empty()) {
        acceleration_ = accelerationQueue_.front();
        accelerationQueue_.pop_front();
    }
    // Each frame reports exactly one event, even when the acceleration has not changed.
    accelerationEvents_.assign(1, AccelerationEvent{acceleration_, dt});

    if (gyroPending_) {
        // Copied field by field, since the pending copy knows nothing of the on/off switch and
        // update interval that scripts set on the live gyroscope; assigning the whole object would
        // reset them.
        gyro_.attitude_ = pendingGyro_.attitude_;
        gyro_.rotationRate_ = pendingGyro_.rotationRate_;
        gyro_.gravity_ = pendingGyro_.gravity_;
        gyro_.userAcceleration_ = pendingGyro_.userAcceleration_;
        gyroPending_ = false;
    }
    if (orientationPending_) {
        orientation_ = pendingOrientation_;
        orientationPending_ = false;
    }
}

void InputSystem::ApplyTouches(float dt) {
    // Ended and canceled touches stay readable for the one frame in which they finished and go
    // away at the start of the next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Scratch lists kept between frames, so a frame with fingers down makes no allocation.
    std::vector<Vector2>& previous = previousPositions_;
    previous.clear();
    for (const Touch& t : touches_) previous.push_back(t.position);
    // Touches that were already there keep the front places and new ones are only appended, with
    // no removal further down. That is why previous[i] still belongs to touches_[i] in the pass
    // over the carried ones.
    const size_t carried = touches_.size();

    std::vector<int>& changed = changedFingers_;  // fingers that came down or lifted in this frame
    changed.clear();
    std::vector<PendingTouch>& later = laterTouches_;
    later.clear();
    for (const PendingTouch& p : pendingTouches_) {
        // Once a finger has come down or lifted, all its later events wait, moves included, so
        // their order is kept. Press, move and release queued together give Began in the first
        // frame; in the second the move sets the position and the touch reads Ended.
        if (Contains(changed, p.fingerId)) {
            later.push_back(p);
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == p.fingerId; });
        switch (p.op) {
            case Op::Press:
                if (it == touches_.end()) {
                    Touch t;
                    t.fingerId = p.fingerId;
                    t.position = t.rawPosition = p.position;
                    t.phase = TouchPhase::Began;
                    touches_.push_back(t);
                    changed.push_back(p.fingerId);
                } else {
                    it->position = p.position;  // already down: a move
                }
                break;
            case Op::Move:
                if (it != touches_.end()) it->position = p.position;
                break;
            case Op::Release:
            case Op::Cancel:
                if (it != touches_.end()) {
                    // The touch keeps its last position, as a release carries none of its own.
                    it->phase = p.op == Op::Release ? TouchPhase::Ended : TouchPhase::Canceled;
                    it->pressure = 0.0f;
                    changed.push_back(p.fingerId);
                }
                break;
        }
    }
    // The held-over events become the pending list for the next frame. Swapping keeps the storage
    // of both vectors for reuse.
    pendingTouches_.swap(later);

    for (size_t i = 0; i < carried; ++i) {
        Touch& t = touches_[i];
        t.deltaPosition = t.position - previous[i];
        bool moved = t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f;
        // A lifted finger must keep its final phase even if it also moved in this frame;
        // overwriting it would hide the lift from scripts and leave the touch in the list.
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        // A move starts the count again at one frame's time and still frames add to it: at 0.02
        // seconds a frame, a move followed by two still frames reads 0.02, 0.04, 0.06.
        t.deltaTime = moved || t.phase == TouchPhase::Ended ? dt : t.deltaTime + dt;
    }
    for (size_t i = carried; i < touches_.size(); ++i) touches_[i].deltaTime = 0.0f;
}

// Kept up to date even while the simulation is switched off, as the choice between real and
// simulated mouse is made only on reading. `primaryFinger_` is -1 when no finger drives the mouse.
void InputSystem::UpdateSimulatedMouse() {
    simulated_.down = simulated_.up = false;
    if (primaryFinger_ >= 0) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == primaryFinger_; });
        // A finger that has vanished from the list counts as lifted too, so the button cannot stay
        // held. In the normal case the final position is taken over first, and the mouse rests
        // where the finger left.
        if (it == touches_.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
            if (it != touches_.end()) simulatedPos_ = it->position;
            simulated_.held = false;
            simulated_.up = true;
            primaryFinger_ = -1;
        } else {
            simulatedPos_ = it->position;
        }
        return;
    }
    // Only a finger that came down in this very frame can take over. One that was already resting
    // when the driving finger lifted does not pull the mouse to itself.
    for (const Touch& t : touches_) {
        if (t.phase != TouchPhase::Began) continue;
        primaryFinger_ = t.fingerId;
        simulatedPos_ = t.position;
        simulated_.held = simulated_.down = true;
        return;
    }
}

// Shared by mouse buttons and keys. `held` carries over between frames, while `down` and `up`
// describe this frame alone. Press, release and press again queued at once play out over three
// frames as down, up, down.
void InputSystem::ApplyButtons(std::vector<PendingButton>& pending, std::vector<int>& held, std::vector<int>& down,
                               std::vector<int>& up) {
    down.clear();
    up.clear();
    std::vector<int> changed;
    std::vector<PendingButton> later;
    for (const PendingButton& p : pending) {
        if (Contains(changed, p.code)) {
            later.push_back(p);
            continue;
        }
        bool isHeld = Contains(held, p.code);
        // Pressing what is already held, or releasing what is not, has no effect and does not use
        // up the frame's one change.
        if (p.press && !isHeld) {
            held.push_back(p.code);
            down.push_back(p.code);
            changed.push_back(p.code);
        } else if (!p.press && isHeld) {
            std::erase(held, p.code);
            up.push_back(p.code);
            changed.push_back(p.code);
        }
    }
    pending.swap(later);
}

// ---- reading

bool InputSystem::touchSupported() const { return engine_.app().device.deviceType == DeviceType::Handheld; }

// A negative setting means that nobody has chosen, and the device type decides; 0 is off and other
// values are on.
bool InputSystem::simulateMouse() const { return simulateMouse_ < 0 ? touchSupported() : simulateMouse_ != 0; }

Vector2 InputSystem::mousePosition() const { return simulateMouse() ? simulatedPos_ : mousePos_; }

bool InputSystem::realMouseButton(int button) const { return Contains(mouseHeld_, button); }
bool InputSystem::realMouseButtonDown(int button) const { return Contains(mouseDown_, button); }
bool InputSystem::realMouseButtonUp(int button) const { return Contains(mouseUp_, button); }

bool InputSystem::mouseButton(int button) const {
    // Real buttons still count while the finger acts as the mouse, whereas the position then comes
    // from the finger alone.
    if (simulateMouse()) return (button == 0 && simulated_.held) || realMouseButton(button);
    return realMouseButton(button);
}
bool InputSystem::mouseButtonDown(int button) const {
    if (simulateMouse()) return (button == 0 && simulated_.down) || realMouseButtonDown(button);
    return realMouseButtonDown(button);
}
bool InputSystem::mouseButtonUp(int button) const {
    if (simulateMouse()) return (button == 0 && simulated_.up) || realMouseButtonUp(button);
    return realMouseButtonUp(button);
}

namespace {
// Maps the three mouse key codes to button numbers, for example 324 to 1, and everything else to
// -1.
int MouseButtonOf(KeyCode k) {
    int code = static_cast<int>(k);
    int first = static_cast<int>(KeyCode::Mouse0);
    return code >= first && code <= first + 2 ? code - first : -1;
}
}  // namespace

bool InputSystem::key(KeyCode k) const {
    // Mouse codes are answered from the mouse state, not from the key list, so a finger that
    // drives the mouse also reads as Mouse0.
    int b = MouseButtonOf(k);
    return b >= 0 ? mouseButton(b) : Contains(keysHeld_, static_cast<int>(k));
}
bool InputSystem::keyDown(KeyCode k) const {
    int b = MouseButtonOf(k);
    return b >= 0 ? mouseButtonDown(b) : Contains(keysDown_, static_cast<int>(k));
}
bool InputSystem::keyUp(KeyCode k) const {
    int b = MouseButtonOf(k);
    return b >= 0 ? mouseButtonUp(b) : Contains(keysUp_, static_cast<int>(k));
}
bool InputSystem::anyKey() const { return !keysHeld_.empty() || mouseButton(0) || mouseButton(1) || mouseButton(2); }
bool InputSystem::anyKeyDown() const {
    return !keysDown_.empty() || mouseButtonDown(0) || mouseButtonDown(1) || mouseButtonDown(2);
}

// ---- mouse callbacks on colliders

void InputSystem::PreUpdate() { DispatchColliderMouse(); }

namespace {
// Calls one hook on every live, enabled behaviour of an object. Null, destroyed and inactive
// objects are ignored, so callers pass what they have without testing it.
void SendMouse(GameObject* go, void (Behaviour::*hook)(), const char* name) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
    // Held by reference while they run (a callback may destroy its neighbours); a few fit
    // without an allocation.
    std::array<Ref<Behaviour>, 8> few;
    std::vector<Ref<Behaviour>> more;
    std::size_t count = 0;
    // The behaviours are gathered before the first call because a callback may add or remove
    // components, which would upset a loop over the live list.
    for (const auto& c : go->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsDestroyed() && b->isActiveAndEnabled()) {
            if (count < few.size()) few[count] = b;
            else more.emplace_back(b);
            ++count;
        }
    // Checked again just before each call: an earlier callback may have disabled or destroyed a
    // behaviour that was fine when gathered.
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = (i < few.size() ? few[i] : more[i - few.size()]).get(); b && b->isActiveAndEnabled())
            World::Guarded(b, name, [&] { (b->*hook)(); });
}
}  // namespace

// The mouse (on a phone the first touch, which exists only while it is down) over the
// front-most collider under it, through the main camera. Only live behaviours are called.
void InputSystem::DispatchColliderMouse() {
    const bool held = mouseButton(0), down = mouseButtonDown(0), up = mouseButtonUp(0);
    // The frame of the lift still counts as present, or nothing would be under the finger and a
    // tap could never end as a button click.
    const bool present = simulateMouse() ? held || up : mousePresent_;
    GameObject* over = nullptr;
    if (present) {
        if (Camera* cam = Camera::main()) {
            Vector2 p = mousePosition();
            Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0.0f});
            if (Collider2D* front = Physics2D::OverlapPoint(Vector2(world))) over = front->gameObject();
        }
    }
    auto enterExit = [&](GameObject* next) {
        // The new object is stored before the callbacks run, and the old one hears its exit before
        // the new one hears its enter. An unchanged object gets neither.
        GameObject* old = mouseOver_.get();
        if (old == next) return;
        mouseOver_ = next;
        SendMouse(old, &Behaviour::OnMouseExit, "OnMouseExit");
        SendMouse(next, &Behaviour::OnMouseEnter, "OnMouseEnter");
    };
    // Comes before the press, so an object touched by a finger gets OnMouseEnter ahead of
    // OnMouseDown in the same frame.
    enterExit(over);
    if (down && over) {
        mousePressed_ = over;
        SendMouse(over, &Behaviour::OnMouseDown, "OnMouseDown");
    } else if (held && !down) {
        // Drags go to the object that was pressed, even when the pointer has since left it, and
        // start in the frame after the press. A press on empty space leaves nothing to drag.
        SendMouse(mousePressed_.get(), &Behaviour::OnMouseDrag, "OnMouseDrag");
    }
    if (up) {
        // The pressed object is forgotten before its callbacks run. It hears OnMouseUp wherever
        // the pointer is, but OnMouseUpAsButton only if the release is over that same object.
        GameObject* pressed = mousePressed_.get();
        mousePressed_ = nullptr;
        SendMouse(pressed, &Behaviour::OnMouseUp, "OnMouseUp");
        if (pressed && pressed == over) SendMouse(pressed, &Behaviour::OnMouseUpAsButton, "OnMouseUpAsButton");
        if (simulateMouse()) enterExit(nullptr);  // the finger has lifted
    }
}

}  // namespace engine
