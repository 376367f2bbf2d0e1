/*
 * Gives scripts the current engine's TimeState, looking the engine up on each call so that no time
 * is held here. While inFixedTimeStep is set, deltaTime, time and timeAsDouble answer with the
 * fixed-step values; the other getters return their own field.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().inFixedTimeStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(T().inFixedTimeStep ? T().fixedTime : T().time); }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
double Time::timeAsDouble() { return T().inFixedTimeStep ? T().fixedTime : T().time; }
double Time::realtimeSinceStartupAsDouble() { return T().realtimeSinceStartup; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
// A smaller step, zero, a negative or NaN becomes 0.0001, so the fixed step stays positive.
void Time::SetFixedDeltaTime(float value) { T().fixedDeltaTime = value > 0.0001f ? value : 0.0001f; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float value) { T().timeScale = value < 0.0f ? 0.0f : value; }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float value) { T().maximumDeltaTime = value; }
int Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }

// Sets no speed limit, and inside a fixed step it advances by fixedDeltaTime.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime) {
    return SmoothDamp(current, target, velocity, smoothTime, Infinity, Time::deltaTime());
}

}  // namespace engine
