#pragma once
// The time frame of a tournament, an event or a match, with the service's clock. The game and the
// tournament libraries carry the same record, each as a type of its own (DateRange<Library>).
#include <cstdint>

#include "base/DateTime.h"
#include "rest/core/Model.h"

namespace rest::competition {

template <class Lib>
struct DateRange : core::Model<DateRange<Lib>> {
    base::DateTime StartDate;
    base::DateTime EndDate;
    std::int64_t RemainingTime = 0;  // in the service's unit
    base::DateTime CurrentUtcTime;

    explicit DateRange(base::DateTime startDate = {}, base::DateTime endDate = {}, std::int64_t remainingTime = 0,
                       base::DateTime currentUtcTime = {})
        : StartDate(startDate), EndDate(endDate), RemainingTime(remainingTime), CurrentUtcTime(currentUtcTime) {}

    static constexpr auto JsonModel() {
        using namespace core;
        using M = DateRange;
        return DescribeJson("DateRange", DataMember(&M::StartDate, "startDate", Required), DataMember(&M::EndDate, "endDate", Required),
                            DataMember(&M::RemainingTime, "remainingTime", Required),
                            DataMember(&M::CurrentUtcTime, "currentUtcTime", Required));
    }

private:
    friend core::ModelAccess;
    explicit DateRange(core::ReadingConstructor) {}
};

}  // namespace rest::competition
