#pragma once
// The owner of timed routines for code that has no component of its own, and a set of ready-made
// routines. A factory returns a routine that has not started; start it on a component with
// CoroutineManagerExtensions::StartCoroutine (on the routine owner when there is none).
//
// A clock is a function returning the seconds to add for the current step (TimeHelper); where
// it is left empty a routine takes TimeHelper::DeltaTimeFunc (the interpolation on the physics
// step takes FixedDeltaTimeFunc). An interrupt predicate returns true to interrupt.
//
// Timing: every wait counts the step in which it starts, and never ends in that step, so a wait of
// 0 seconds lasts one frame. An interrupted delay still runs its action (at once); an interrupted
// interpolation or endless repetition calls its completed action; an interrupted
// repetition-for-a-while or periodic repetition does not.
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/services/TimeHelper.h"

namespace game {

class CoroutineManager : public Behaviour {
public:
    using Clock = TimeHelper::Clock;
    using Predicate = std::function<bool()>;
    using Action = std::function<void()>;

    // The live owner, made ("CoroutineManager", kept across scene loads) when there is none,
    // except while the application quits: then the one still alive, or null.
    static CoroutineManager* Instance();
    static bool isQuitting();

    static Routine RunDelayedCoroutine(float delayInSeconds, Action action, Predicate interruptCondition = {},
                                       Clock deltaTimeFunction = {});
    // With 0 frames or less the action runs in the step that starts the routine.
    static Routine RunDelayedInFramesCoroutine(Action action, int delayInFrames);
    // lerpAction(0) in the starting step, ..., lerpAction(1) exactly at the end (unless interrupted).
    static Routine LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                 Predicate interruptCondition, Clock deltaTimeFunction, float durationInSeconds,
                                 bool useFixedUpdate);
    static Routine WaitForSecondsCoroutine(float duration, Clock deltaTimeFunction = {},
                                           Predicate interruptCondition = {});
    static Routine WaitForFramesCoroutine(int delayInFrames);
    static Routine RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat, Action completedAction = {},
                                                      Predicate interruptCondition = {}, Clock deltaTimeFunction = {});
    // actionToRepeat at the start (after firstTimeDelay when above 0) and once per period; the
    // completed action once the summed time reaches duration (the first delay does not count).
    static Routine RunPeriodicallyForAWhileCoroutine(float duration, float period, Action actionToRepeat,
                                                     float firstTimeDelay, Action completedAction = {},
                                                     Predicate interruptCondition = {}, Clock deltaTimeFunction = {});
    static Routine RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction = {},
                                                    Predicate interruptCondition = {});

protected:
    void Awake() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

namespace CoroutineManagerExtensions {
// Starts the routine on the owner, or on CoroutineManager::Instance() when the owner is missing
// or destroyed; an empty handle when there is neither (the application is quitting).
Coroutine StartCoroutine(Routine routine, Ref<Behaviour> coroutineOwner = nullptr);
// Stops it on the owner, or on the routine owner when the owner is missing or destroyed (nothing
// while the application quits and the routine owner is gone).
void StopCoroutine(Coroutine coroutine, Ref<Behaviour> coroutineOwner = nullptr);
}  // namespace CoroutineManagerExtensions

}  // namespace game
