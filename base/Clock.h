#pragma once
// The one source of calendar time. Game code asks DateTime::UtcNow()/Now(), which read the
// current clock; tests install a FixedClock so dates, sales and token expiries are exact.
#include <memory>
#include <mutex>

#include "base/DateTime.h"

namespace base {

class Clock {
public:
    virtual ~Clock() = default;
    // The current instant, Utc kind.
    virtual DateTime UtcNow() const = 0;
    // Local time minus UTC at the given UTC instant (daylight saving may make it vary).
    virtual TimeSpan LocalOffset(DateTime utcInstant) const = 0;
};

// The system's wall clock and time zone.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan LocalOffset(DateTime utcInstant) const override;
};

// A clock that moves only when told, with one fixed UTC offset. Thread-safe.
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime utcNow = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc),
                        TimeSpan localOffset = TimeSpan::Zero());

    DateTime UtcNow() const override;
    TimeSpan LocalOffset(DateTime utcInstant) const override;

    // A Local value is converted with this clock's offset; others are taken as UTC.
    void Set(DateTime now);
    void SetLocalOffset(TimeSpan offset);
    void Advance(TimeSpan span);

private:
    mutable std::mutex mutex_;
    DateTime now_;
    TimeSpan offset_;
};

// The process-wide current clock: a SystemClock until SetClock installs another.
std::shared_ptr<Clock> CurrentClock();
// nullptr restores the system clock.
void SetClock(std::shared_ptr<Clock> clock);
void ResetClock();

}  // namespace base
