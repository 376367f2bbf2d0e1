#pragma once
// The clocks the timed routines take: functions returning the seconds of the current step.
// Each is made on first use and the same one is handed out afterwards. Main thread.
#include <functional>

namespace game {

class TimeHelper {
public:
    using Clock = std::function<float()>;
    // Scaled frame time: stands still while the time scale is 0.
    static const Clock& DeltaTimeFunc();
    // Unscaled frame time: runs on while game time is paused.
    static const Clock& UnscaledDeltaTimeFunc();
    // The fixed physics step.
    static const Clock& FixedDeltaTimeFunc();
};

}  // namespace game
