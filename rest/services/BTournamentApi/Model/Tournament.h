#pragma once
// A tournament's settings.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"
#include "rest/services/BTournamentApi/Model/DateRange.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BTournamentApi::Model {

struct Tournament : core::Model<Tournament> {
    using RegionEnum = core::RegionEnum<Tournament>;
    enum class MatchTypeEnum : std::int32_t {
        SCORETHRESHOLD = 0,
        TIMEBASED = 1,
        ELIMINATION = 2,
        FIRSTTOSCORE = 3,
        TEAMBASED = 4
    };
    static constexpr std::array<core::EnumMember<MatchTypeEnum>, 5> MatchTypeMembers{
        {{MatchTypeEnum::SCORETHRESHOLD, "SCORETHRESHOLD", "SCORE_THRESHOLD"},
         {MatchTypeEnum::TIMEBASED, "TIMEBASED", "TIME_BASED"},
         {MatchTypeEnum::ELIMINATION, "ELIMINATION"},
         {MatchTypeEnum::FIRSTTOSCORE, "FIRSTTOSCORE", "FIRST_TO_SCORE"},
         {MatchTypeEnum::TEAMBASED, "TEAMBASED", "TEAM_BASED"}}};
    friend constexpr std::span<const core::EnumMember<MatchTypeEnum>> EnumMembersOf(MatchTypeEnum) { return MatchTypeMembers; }
    enum class ScoreSubmissionTypeEnum : std::int32_t { INCREMENT = 0, REPLACE = 1, TEAMBASED = 2 };
    static constexpr std::array<core::EnumMember<ScoreSubmissionTypeEnum>, 3> ScoreSubmissionTypeMembers{
        {{ScoreSubmissionTypeEnum::INCREMENT, "INCREMENT"},
         {ScoreSubmissionTypeEnum::REPLACE, "REPLACE"},
         {ScoreSubmissionTypeEnum::TEAMBASED, "TEAMBASED", "TEAM_BASED"}}};
    friend constexpr std::span<const core::EnumMember<ScoreSubmissionTypeEnum>> EnumMembersOf(ScoreSubmissionTypeEnum) {
        return ScoreSubmissionTypeMembers;
    }
    using EventDaysEnum = competition::EventDaysEnum<Tournament>;

    RegionEnum Region = RegionEnum::AE;
    MatchTypeEnum MatchType = MatchTypeEnum::SCORETHRESHOLD;
    ScoreSubmissionTypeEnum ScoreSubmissionType = ScoreSubmissionTypeEnum::INCREMENT;
    base::Guid Id;
    std::optional<std::string> Name;
    std::optional<std::vector<EventDaysEnum>> EventDays;
    std::int32_t EventDuration = 0;
    std::int32_t MatchDuration = 0;
    std::optional<BTournamentApi::Model::DateRange> DateRange;

    explicit Tournament(base::Guid id = {}, std::optional<std::string> name = std::nullopt,
                        std::optional<std::vector<EventDaysEnum>> eventDays = std::nullopt, std::int32_t eventDuration = 0,
                        std::int32_t matchDuration = 0, RegionEnum region = RegionEnum::AE,
                        std::optional<BTournamentApi::Model::DateRange> dateRange = std::nullopt,
                        MatchTypeEnum matchType = MatchTypeEnum::SCORETHRESHOLD,
                        ScoreSubmissionTypeEnum scoreSubmissionType = ScoreSubmissionTypeEnum::INCREMENT)
        : Region(region),
          MatchType(matchType),
          ScoreSubmissionType(scoreSubmissionType),
          Id(id),
          Name(std::move(name)),
          EventDays(std::move(eventDays)),
          EventDuration(eventDuration),
          MatchDuration(matchDuration),
          DateRange(std::move(dateRange)) {
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = Tournament;
        return DescribeJson("Tournament", DataMember(&M::Id, "id", Required), DataMember(&M::Name, "name", Required),
                            DataMember(&M::EventDays, "eventDays", Required),
                            DataMember(&M::EventDuration, "eventDuration", Required),
                            DataMember(&M::MatchDuration, "matchDuration", Required), DataMember(&M::Region, "region", Required),
                            DataMember(&M::DateRange, "dateRange", Required), DataMember(&M::MatchType, "matchType", Required),
                            DataMember(&M::ScoreSubmissionType, "scoreSubmissionType", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    explicit Tournament(core::ReadingConstructor) {}
};

}  // namespace rest::BTournamentApi::Model
