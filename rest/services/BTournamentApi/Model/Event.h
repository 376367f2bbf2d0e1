#pragma once
// One event of a tournament.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "rest/core/Model.h"
#include "rest/services/BTournamentApi/Model/DateRange.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BTournamentApi::Model {

struct Event : core::Model<Event> {
    using DayOfWeekEnum = competition::DayOfWeekEnum<Event>;

    DayOfWeekEnum DayOfWeek = DayOfWeekEnum::MONDAY;
    std::optional<BTournamentApi::Model::DateRange> DateRange;

    explicit Event(DayOfWeekEnum dayOfWeek = DayOfWeekEnum::MONDAY,
                   std::optional<BTournamentApi::Model::DateRange> dateRange = std::nullopt)
        : DayOfWeek(dayOfWeek), DateRange(std::move(dateRange)) {
        RequireProperties();
    }

    static constexpr auto JsonModel() {
        using namespace core;
        using M = Event;
        return DescribeJson("Event", DataMember(&M::DayOfWeek, "dayOfWeek", Required),
                            DataMember(&M::DateRange, "dateRange", Required));
    }

private:
    friend core::ModelAccess;
    explicit Event(core::ReadingConstructor) {}
};

}  // namespace rest::BTournamentApi::Model
