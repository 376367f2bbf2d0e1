/*
 * Holds the process-wide clock behind a mutex and implements the system clock and the settable
 * one. Callers get a shared_ptr, so a clock stays valid for them even if another is installed
 * meanwhile.
 */
#include "base/Clock.h"

#include <chrono>
#include <ctime>

namespace base {
namespace {

struct ClockState {
    std::mutex mutex;
    std::shared_ptr<Clock> clock;
};

ClockState& GlobalClock() {
    // Built on first use, so it also works when another file's static initialisation asks for the
    // time.
    static ClockState state;
    return state;
}

std::shared_ptr<Clock> MakeSystemClock() { return std::make_shared<SystemClock>(); }

}  // namespace

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Ticks are 100 ns, so 1.5 s after the epoch is 15,000,000.
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch().AddTicks(sinceEpoch.count());
}

TimeSpan SystemClock::LocalOffset(DateTime utcInstant) const {
    const std::time_t seconds = static_cast<std::time_t>(utcInstant.ToUnixTimeSeconds());
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return TimeSpan::Zero();
    // tm_gmtoff counts seconds east of UTC: 7200 gives +2 hours.
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

// offset_ must be set before Set runs, which reads it for a Local value.
FixedClock::FixedClock(DateTime utcNow, TimeSpan localOffset) : offset_(localOffset) { Set(utcNow); }

DateTime FixedClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return now_;
}

TimeSpan FixedClock::LocalOffset(DateTime) const {
    std::lock_guard lock(mutex_);
    return offset_;
}

void FixedClock::Set(DateTime now) {
    std::lock_guard lock(mutex_);
    // 12:00 Local with an offset of +2 hours is stored as 10:00 UTC.
    if (now.Kind() == DateTimeKind::Local) now = now - offset_;
    now_ = DateTime(now.Ticks(), DateTimeKind::Utc);
}

void FixedClock::SetLocalOffset(TimeSpan offset) {
    std::lock_guard lock(mutex_);
    offset_ = offset;
}

void FixedClock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    now_ = now_ + span;
}

std::shared_ptr<Clock> CurrentClock() {
    auto& state = GlobalClock();
    std::lock_guard lock(state.mutex);
    if (!state.clock) state.clock = MakeSystemClock();
    return state.clock;
}

void SetClock(std::shared_ptr<Clock> clock) {
    auto& state = GlobalClock();
    std::lock_guard lock(state.mutex);
    state.clock = clock ? std::move(clock) : MakeSystemClock();
}

void ResetClock() { SetClock(nullptr); }

}  // namespace base
