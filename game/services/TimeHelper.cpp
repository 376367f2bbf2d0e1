/*
 * Wraps the engine's three step times as callable clocks; the time is read when a clock is called,
 * not when it is obtained, so callers may keep one.
 */
#include "game/services/TimeHelper.h"

#include "engine/core/Time.h"

namespace game {

const TimeHelper::Clock& TimeHelper::DeltaTimeFunc() {
    static const Clock clock = [] { return engine::Time::deltaTime(); };
    return clock;
}

const TimeHelper::Clock& TimeHelper::UnscaledDeltaTimeFunc() {
    static const Clock clock = [] { return engine::Time::unscaledDeltaTime(); };
    return clock;
}

const TimeHelper::Clock& TimeHelper::FixedDeltaTimeFunc() {
    static const Clock clock = [] { return engine::Time::fixedDeltaTime(); };
    return clock;
}

}  // namespace game
