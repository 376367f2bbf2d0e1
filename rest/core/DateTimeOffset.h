#pragma once
// A clock time together with its offset from UTC, as date-time-with-offset values travel in
// request parameters.
#include "base/DateTime.h"

namespace rest::core {

class DateTimeOffset {
public:
    DateTimeOffset() = default;
    // `clockTime` is read as the time at `offset`; its kind is dropped.
    DateTimeOffset(base::DateTime clockTime, base::TimeSpan offset)
        : clockTime_(clockTime.Ticks(), base::DateTimeKind::Unspecified), offset_(offset) {}

    const base::DateTime& DateTime() const { return clockTime_; }
    base::TimeSpan Offset() const { return offset_; }
    base::DateTime UtcDateTime() const {
        return base::DateTime(clockTime_.Subtract(offset_).Ticks(), base::DateTimeKind::Utc);
    }

private:
    base::DateTime clockTime_;
    base::TimeSpan offset_;
};

}  // namespace rest::core
