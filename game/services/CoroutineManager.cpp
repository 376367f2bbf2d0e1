/*
 * Drives timed routines frame by frame and hosts those whose caller has no live component.
 * Instance makes the host on demand, Awake registers it, and the quit flag keeps a new one from
 * appearing during shutdown. The timed routines sum a clock step by step, compare the sum with
 * their duration and consult the interrupt predicate along the way. StartCoroutine and
 * StopCoroutine choose the owner by the same test, so a routine should be stopped with the owner
 * it was started on.
 */
#include "game/services/CoroutineManager.h"

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace game {

namespace {

Ref<CoroutineManager> s_instance;
bool s_isQuitting = false;

const engine::StaticState kResetCoroutineManager{[] {
    s_instance = nullptr;
    s_isQuitting = false;
}};

const TimeHelper::Clock& OrDefault(const TimeHelper::Clock& clock) {
    return clock ? clock : TimeHelper::DeltaTimeFunc();
}

// An owner counts as live only while both the component and its game object are undestroyed; an
// empty reference fails the first test.
bool Live(const Ref<Behaviour>& owner) {
    Behaviour* b = owner.get();
    return b && !b->IsDestroyed() && !b->gameObject()->IsDestroyed();
}

}  // namespace

CoroutineManager* CoroutineManager::Instance() {
    if (CoroutineManager* live = s_instance.get(); live && !live->IsDestroyed()) return live;
    if (s_isQuitting) return nullptr;
    return GameObject::Create("CoroutineManager")->AddComponent<CoroutineManager>();
}

bool CoroutineManager::isQuitting() { return s_isQuitting; }

void CoroutineManager::Awake() {
    if (s_instance && s_instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
    Object::DontDestroyOnLoad(gameObject());
}

void CoroutineManager::OnApplicationQuit() { s_isQuitting = true; }

void CoroutineManager::OnDestroy() {
    // The check keeps a destroyed duplicate from unregistering the live host.
    if (s_instance.get() == this) s_instance = nullptr;
}

// ---- routines (parameters are taken by value: they live in the routine's frame)

Routine CoroutineManager::WaitForSecondsCoroutine(float duration, Clock deltaTimeFunction, Predicate interruptCondition) {
    const Clock clock = OrDefault(deltaTimeFunction);
    // The first reading counts the starting step. With a duration of 0.05 and steps of 0.02 the
    // sum goes 0.02, 0.04, 0.06, and the wait ends on the third frame after the start.
    float elapsed = clock();
    if (interruptCondition && interruptCondition()) co_return;
    co_await NextFrame{};
    while (elapsed < duration) {
        elapsed += clock();
        if (interruptCondition && interruptCondition()) co_return;
        co_await NextFrame{};
    }
}

Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action, Predicate interruptCondition,
                                              Clock deltaTimeFunction) {
    co_await WaitForSecondsCoroutine(delayInSeconds, OrDefault(deltaTimeFunction), std::move(interruptCondition));
    if (action) action();
}

Routine CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
    for (int frames = 0; frames < delayInFrames; ++frames) co_await NextFrame{};
    if (action) action();
}

Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    for (int frames = 0; frames < delayInFrames; ++frames) co_await NextFrame{};
}

Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                        Predicate interruptCondition, Clock deltaTimeFunction, float durationInSeconds,
                                        bool useFixedUpdate) {
    if (!lerpAction) {
        base::Log::Error("LerpCoroutine --> lerpAction cannot be null!");
        co_return;
    }
    const Clock clock = deltaTimeFunction ? deltaTimeFunction
                        : useFixedUpdate  ? TimeHelper::FixedDeltaTimeFunc()
                                          : TimeHelper::DeltaTimeFunc();
    // The negated comparison also catches NaN, so the division below gets a positive duration.
    // This path jumps straight to the end value without asking the interrupt predicate.
    if (!(durationInSeconds > 0.0f)) {
        lerpAction(1.0f);
        if (completedAction) completedAction();
        co_return;
    }
    float value = 0.0f;
    while (true) {
        if (interruptCondition && interruptCondition()) {
            if (completedAction) completedAction();
            co_return;
        }
        lerpAction(value);
        value += clock() / durationInSeconds;
        if (useFixedUpdate) {
            co_await WaitForFixedUpdate{};
        } else {
            co_await NextFrame{};
        }
        // Testing after the wait puts the end value in a later step than the last partial one. A
        // duration of 0.1 with steps of 0.04 gives 0, 0.4, 0.8, and then 1.2 is replaced by
        // exactly 1.
        if (value >= 1.0f) {
            lerpAction(1.0f);
            if (completedAction) completedAction();
            co_return;
        }
    }
}

Routine CoroutineManager::RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                             Action completedAction, Predicate interruptCondition,
                                                             Clock deltaTimeFunction) {
    const Clock clock = OrDefault(deltaTimeFunction);
    float elapsed = 0.0f;
    while (true) {
        elapsed += clock();
        if (interruptCondition && interruptCondition()) co_return;
        if (actionToRepeat) actionToRepeat();
        co_await NextFrame{};
        // The action runs before the duration is tested, so even a duration of 0 gives one call
        // unless interrupted. With 0.05 and steps of 0.02 it runs three times.
        if (elapsed >= duration) {
            if (completedAction) completedAction();
            co_return;
        }
    }
}

Routine CoroutineManager::RunPeriodicallyForAWhileCoroutine(float duration, float period, Action actionToRepeat,
                                                            float firstTimeDelay, Action completedAction,
                                                            Predicate interruptCondition, Clock deltaTimeFunction) {
    const Clock clock = OrDefault(deltaTimeFunction);
    if (firstTimeDelay > 0.0f) co_await WaitForSecondsCoroutine(firstTimeDelay, clock, interruptCondition);
    // Shared with the inner waits through references: this frame outlives each of them.
    float total = 0.0f;
    while (true) {
        if (actionToRepeat) actionToRepeat();
        if (interruptCondition && interruptCondition()) co_return;
        // The inner routine measures one period while its action adds to total, so the clock is
        // read twice per step and must return the same value both times. With duration 1.25,
        // period 0.5 and steps of 0.25, actionToRepeat runs at totals 0, 0.5 and 1.0; at 1.25 the
        // inner routine is cut short.
        co_await RunInEveryUpdateForAWhileCoroutine(
            period, [&total, &clock] { total += clock(); }, {},
            [&total, duration, &interruptCondition] {
                return total >= duration || (interruptCondition && interruptCondition());
            },
            clock);
        if (total >= duration) {
            if (completedAction) completedAction();
            co_return;
        }
    }
}

Routine CoroutineManager::RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction,
                                                           Predicate interruptCondition) {
    while (true) {
        // The predicate is asked before the action, so one that is true from the start completes
        // without a single repetition.
        if (interruptCondition && interruptCondition()) {
            if (completedAction) completedAction();
            co_return;
        }
        if (actionToRepeat) actionToRepeat();
        co_await NextFrame{};
    }
}

// ---- starting and stopping

namespace CoroutineManagerExtensions {

Coroutine StartCoroutine(Routine routine, Ref<Behaviour> coroutineOwner) {
    if (Live(coroutineOwner)) return coroutineOwner->StartCoroutine(std::move(routine));
    CoroutineManager* manager = CoroutineManager::Instance();
    // With no host during shutdown, the routine is dropped without having run.
    if (!manager) return {};
    return manager->StartCoroutine(std::move(routine));
}

void StopCoroutine(Coroutine coroutine, Ref<Behaviour> coroutineOwner) {
    if (Live(coroutineOwner)) {
        coroutineOwner->StopCoroutine(coroutine);
        return;
    }
    if (CoroutineManager* manager = CoroutineManager::Instance()) manager->StopCoroutine(coroutine);
}

}  // namespace CoroutineManagerExtensions

}  // namespace game
