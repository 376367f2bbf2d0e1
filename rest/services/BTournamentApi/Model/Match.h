#pragma once
// One match of a tournament.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/services/BTournamentApi/Model/DateRange.h"

namespace rest::BTournamentApi::Model {

struct Match : core::Model<Match> {
    enum class StatusEnum : std::int32_t { PENDING = 0, STARTED = 1, FINISHED = 2 };
    static constexpr std::array<core::EnumMember<StatusEnum>, 3> StatusMembers{
        {{StatusEnum::PENDING, "PENDING"}, {StatusEnum::STARTED, "STARTED"}, {StatusEnum::FINISHED, "FINISHED"}}};
    friend constexpr std::span<const core::EnumMember<StatusEnum>> EnumMembersOf(StatusEnum) { return StatusMembers; }

    StatusEnum Status = StatusEnum::PENDING;
    base::Guid Id;
    std::optional<std::string> Name;
    std::optional<BTournamentApi::Model::DateRange> DateRange;

    explicit Match(base::Guid id = {}, std::optional<std::string> name = std::nullopt, StatusEnum status = StatusEnum::PENDING,
                   std::optional<BTournamentApi::Model::DateRange> dateRange = std::nullopt)
        : Status(status), Id(id), Name(std::move(name)), DateRange(std::move(dateRange)) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = Match;
        return DescribeJson("Match", DataMember(&M::Id, "id", Required), DataMember(&M::Name, "name", Required),
                            DataMember(&M::Status, "status", Required), DataMember(&M::DateRange, "dateRange", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit Match(core::ReadingConstructor) {}
};

}  // namespace rest::BTournamentApi::Model
