/*
 * Links a component to its game object and gives behaviours their enabled switch, routines and
 * delayed calls. Name, tag and transform are read through the object, with a fallback while there
 * is none. Enabled changes are reported to the World, and routines go to the RoutineScheduler with
 * the behaviour as owner. Invoke and InvokeRepeating are routines too, with their handles also
 * kept in a list for CancelInvoke and IsInvoking.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() = default;
// Copies only what belongs to the type. The object pointer and the awoken and live flags keep
// their defaults, so a copy starts unattached and not yet woken.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_), hooks_(other.hooks_), kindTag_(other.kindTag_) {}
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // The return type is a reference, so the fallback needs storage that outlives the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

// Without an object no tag matches, not even an empty one.
bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

// ---- Behaviour

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The field is already changed when the world hears of it. With no engine the switch is still
    // stored, just not reported.
    if (Engine* e = Engine::TryCurrent()) e->world().OnEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine handle) { Engine::Current().routines().Stop(handle); }

// Ends pending Invoke calls as well, since they are started through StartCoroutine with the same
// owner.
void Behaviour::StopAllCoroutines() { Engine::Current().routines().StopAllOwnedBy(id()); }

namespace {
// Parameters are taken by value because they must live in the coroutine frame across the wait; a
// reference could dangle by then.
Routine InvokeAfter(std::function<void()> call, float delay) {
    co_await WaitForSeconds{delay};
    call();
}
// Delay 2 and rate 0.5 give calls at 2, 2.5 and 3 seconds at the earliest. The loop has no end of
// its own, so it runs until the routine is stopped.
Routine InvokeEvery(std::function<void()> call, float delay, float rate) {
    co_await WaitForSeconds{delay};
    for (;;) {
        call();
        co_await WaitForSeconds{rate};
    }
}
}  // namespace

void Behaviour::KeepInvoke(Coroutine c) {
    if (!c) return;
    // Finished calls go, so a behaviour that invokes all the time keeps a short list.
    auto& routines = Engine::Current().routines();
    std::erase_if(invokes_, [&](Coroutine old) { return !routines.IsRunning(old); });
    invokes_.push_back(c);
}

Coroutine Behaviour::Invoke(std::function<void()> call, float delaySeconds) {
    Coroutine c = StartCoroutine(InvokeAfter(std::move(call), delaySeconds));
    KeepInvoke(c);
    return c;
}

Coroutine Behaviour::InvokeRepeating(std::function<void()> call, float delaySeconds, float rateSeconds) {
    Coroutine c = StartCoroutine(InvokeEvery(std::move(call), delaySeconds, rateSeconds));
    KeepInvoke(c);
    return c;
}

void Behaviour::CancelInvoke() {
    auto& routines = Engine::Current().routines();
    for (Coroutine c : invokes_) routines.Stop(c);
    invokes_.clear();
}

bool Behaviour::IsInvoking() const {
    auto& routines = Engine::Current().routines();
    // The list may still hold finished calls, so the scheduler is asked rather than the list's
    // size.
    for (Coroutine c : invokes_)
        if (routines.IsRunning(c)) return true;
    return false;
}

}  // namespace engine
