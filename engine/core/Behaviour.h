#pragma once
// Components with an enabled switch and the lifecycle hooks the frame loop calls.
//
// Order, per object and component in creation order:
//   Awake      once, when the object is first active in the hierarchy (a scene or template is
//              built whole first, then every new object is woken in creation order)
//   OnEnable   after Awake and whenever the behaviour becomes enabled and active
//   Start      once, in the start phase of the first frame in which it is enabled and active
//   FixedUpdate, Update, LateUpdate  every fixed step / frame while enabled and active
//   OnDisable  when disabled or deactivated, and before OnDestroy
//   OnDestroy  at the end of the frame in which the object or component was destroyed
// Disabling a behaviour does not stop its routines; deactivating or destroying its object does.
//
// What a hook makes belongs to its behaviour: tweens, delayed calls and listeners made while one of
// its hooks runs (or one of its routines, or a callback of a tween or listener it owns) end
// silently when the behaviour is freed, so a level's pending work never outlives the level (see
// base/LifeToken.h, engine/tween/Tween.h and base::Delay(ms, owner) for real-time waits).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider2D;
class Collision2D;

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; it then resumes from the frame loop.
    // Not started (and a warning logged) when the object is inactive.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();
    // A cancellable bound call after seconds of game time (0: the next frame).
    Coroutine Invoke(std::function<void()> call, float delaySeconds);
    // Repeats after the delay every rate seconds until cancelled.
    Coroutine InvokeRepeating(std::function<void()> call, float delaySeconds, float rateSeconds);
    void CancelInvoke();
    bool IsInvoking() const;
    // Handles of invoked calls kept for CancelInvoke; those finished go at the next Invoke.
    std::size_t keptInvokeHandles() const { return invokes_.size(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // 2D physics contacts, dispatched after each physics step.
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(Collision2D& collision) { (void)collision; }

    // Pointer presses on this object's colliders, through the main camera.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

private:
    friend class World;
    friend class RoutineScheduler;
    void KeepInvoke(Coroutine c);
    bool enabled_ = true;
    bool started_ = false;
    bool queuedToStart_ = false;  // on the world's start list
    bool dying_ = false;          // being freed
    int bornFrame_ = 0;           // starts from the frame after it was added
    std::uint64_t sequence_ = 0;  // creation order
    int routines_ = 0;            // routines running on it
    std::vector<Coroutine> invokes_;
};

}  // namespace engine
