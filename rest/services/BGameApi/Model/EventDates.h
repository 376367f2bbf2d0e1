#pragma once
// One event of a team tournament: the active, next or previous one.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rest/core/Model.h"
#include "rest/services/BGameApi/Model/DateRange.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BGameApi::Model {

struct EventDates : core::Model<EventDates> {
    using DayOfWeekEnum = competition::DayOfWeekEnum<EventDates>;

    DayOfWeekEnum DayOfWeek = DayOfWeekEnum::MONDAY;
    std::optional<BGameApi::Model::DateRange> DateRange;

    explicit EventDates(DayOfWeekEnum dayOfWeek = DayOfWeekEnum::MONDAY,
                        std::optional<BGameApi::Model::DateRange> dateRange = std::nullopt)
        : DayOfWeek(dayOfWeek), DateRange(std::move(dateRange)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = EventDates;
        return DescribeJson("EventDates", DataMember(&M::DayOfWeek, "dayOfWeek", Required),
                            DataMember(&M::DateRange, "dateRange", Required));
    }

private:
    friend core::ModelAccess;
    explicit EventDates(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
