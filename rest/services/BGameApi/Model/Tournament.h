/*
 * Describes a tournament with its schedule, entry limits and ranking sizes, and maps it to JSON.
 * Six enumerations are declared here, each with a name table and an EnumMembersOf overload that
 * exposes the table, while region and event days use shared ones. The public constructor sets the
 * fields and then calls RequireProperties. Reading goes through the private tagged constructor,
 * which leaves the defaults in place. JsonModel joins the fields and their property names.
 */
#pragma once
// A team tournament.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "rest/core/Model.h"
#include "rest/core/SharedEnums.h"
#include "rest/services/BGameApi/Model/DateRange.h"
#include "rest/services/Competition/SharedEnums.h"

namespace rest::BGameApi::Model {

struct Tournament : core::Model<Tournament> {
    enum class TypeEnum : std::int32_t { BATTLE = 0, TREASURE = 1 };
    static constexpr std::array<core::EnumMember<TypeEnum>, 2> TypeMembers{
        {{TypeEnum::BATTLE, "BATTLE"}, {TypeEnum::TREASURE, "TREASURE"}}};
    // The overloads in this class differ only in parameter type, so the enumeration passed in
    // selects the table.
    friend constexpr std::span<const core::EnumMember<TypeEnum>> EnumMembersOf(TypeEnum) { return TypeMembers; }
    using RegionEnum = core::RegionEnum<Tournament>;
    enum class StatusEnum : std::int32_t { ACTIVE = 0, FINISHED = 1 };
    static constexpr std::array<core::EnumMember<StatusEnum>, 2> StatusMembers{
        {{StatusEnum::ACTIVE, "ACTIVE"}, {StatusEnum::FINISHED, "FINISHED"}}};
    friend constexpr std::span<const core::EnumMember<StatusEnum>> EnumMembersOf(StatusEnum) { return StatusMembers; }
    enum class LevelEnum : std::int32_t { NORMAL = 0, HARD = 1, SUPERHARD = 2 };
    // Only SUPERHARD has a second string, for its underscored spelling. A new level needs an
    // enumerator, a row and a larger count.
    static constexpr std::array<core::EnumMember<LevelEnum>, 3> LevelMembers{
        {{LevelEnum::NORMAL, "NORMAL"}, {LevelEnum::HARD, "HARD"}, {LevelEnum::SUPERHARD, "SUPERHARD", "SUPER_HARD"}}};
    friend constexpr std::span<const core::EnumMember<LevelEnum>> EnumMembersOf(LevelEnum) { return LevelMembers; }
    enum class InitStrategyEnum : std::int32_t { IMMEDIATELY = 0, ONTIME = 1 };
    static constexpr std::array<core::EnumMember<InitStrategyEnum>, 2> InitStrategyMembers{
        {{InitStrategyEnum::IMMEDIATELY, "IMMEDIATELY"}, {InitStrategyEnum::ONTIME, "ONTIME", "ON_TIME"}}};
    // The returned span does not own the rows; it stays valid because the table is a static
    // constant.
    friend constexpr std::span<const core::EnumMember<InitStrategyEnum>> EnumMembersOf(InitStrategyEnum) {
        return InitStrategyMembers;
    }
    enum class MatchTypeEnum : std::int32_t { TIMEBASED = 0, TEAMBASED = 1 };
    // Both rows carry an underscored form, since neither enumerator is spelled that way.
    static constexpr std::array<core::EnumMember<MatchTypeEnum>, 2> MatchTypeMembers{
        {{MatchTypeEnum::TIMEBASED, "TIMEBASED", "TIME_BASED"}, {MatchTypeEnum::TEAMBASED, "TEAMBASED", "TEAM_BASED"}}};
    friend constexpr std::span<const core::EnumMember<MatchTypeEnum>> EnumMembersOf(MatchTypeEnum) { return MatchTypeMembers; }
    enum class ScoreSubmissionTypeEnum : std::int32_t { INCREMENT = 0 };
    // Three brace levels are used even for one row: the std::array, the array inside it, and the
    // row itself.
    static constexpr std::array<core::EnumMember<ScoreSubmissionTypeEnum>, 1> ScoreSubmissionTypeMembers{
        {{ScoreSubmissionTypeEnum::INCREMENT, "INCREMENT"}}};
    friend constexpr std::span<const core::EnumMember<ScoreSubmissionTypeEnum>> EnumMembersOf(ScoreSubmissionTypeEnum) {
        return ScoreSubmissionTypeMembers;
    }
    using EventDaysEnum = competition::EventDaysEnum<Tournament>;

    TypeEnum Type = TypeEnum::BATTLE;
    RegionEnum Region = RegionEnum::AE;
    StatusEnum Status = StatusEnum::ACTIVE;
    LevelEnum Level = LevelEnum::NORMAL;
    InitStrategyEnum InitStrategy = InitStrategyEnum::IMMEDIATELY;
    MatchTypeEnum MatchType = MatchTypeEnum::TIMEBASED;
    // INCREMENT is the sole named value, so this field holds it by default and callers rarely need
    // to pass it.
    ScoreSubmissionTypeEnum ScoreSubmissionType = ScoreSubmissionTypeEnum::INCREMENT;
    base::Guid Id;
    base::DateTime CreatedAt;
    base::DateTime UpdatedAt;
    base::Guid GameId;
    std::optional<std::string> Name;
    std::int32_t GroupThreshold = 0;
    std::optional<std::string> Description;
    // The qualified type is needed because the field shares its name with the type.
    std::optional<BGameApi::Model::DateRange> DateRange;
    std::int32_t MinMemberLevel = 0;
    std::int32_t MinMemberCount = 0;
    // No list and an empty list are separate states, as they are for EventDays.
    std::optional<std::vector<std::int32_t>> TreasureMilestones;
    // This is a list of enumeration values, so it stands with the ordinary fields and not in the
    // leading enumeration group.
    std::optional<std::vector<EventDaysEnum>> EventDays;
    std::int32_t EventDuration = 0;
    std::int32_t TopTeamCount = 0;
    std::int32_t TopContributorCount = 0;

    // Arguments do not follow field order: type is the eighth argument yet the first field. level
    // sits between minMemberLevel and minMemberCount, and being a scoped enumeration it accepts no
    // integer, which catches some slips. topTeamCount and topContributorCount are both integers,
    // so swapping those two compiles.
    explicit Tournament(base::Guid id = {}, base::DateTime createdAt = {}, base::DateTime updatedAt = {}, base::Guid gameId = {},
                        std::optional<std::string> name = std::nullopt, std::int32_t groupThreshold = 0,
                        std::optional<std::string> description = std::nullopt, TypeEnum type = TypeEnum::BATTLE,
                        RegionEnum region = RegionEnum::AE, std::optional<BGameApi::Model::DateRange> dateRange = std::nullopt,
                        StatusEnum status = StatusEnum::ACTIVE, std::int32_t minMemberLevel = 0,
                        LevelEnum level = LevelEnum::NORMAL, std::int32_t minMemberCount = 0,
                        std::optional<std::vector<std::int32_t>> treasureMilestones = std::nullopt,
                        std::optional<std::vector<EventDaysEnum>> eventDays = std::nullopt, std::int32_t eventDuration = 0,
                        InitStrategyEnum initStrategy = InitStrategyEnum::IMMEDIATELY,
                        MatchTypeEnum matchType = MatchTypeEnum::TIMEBASED,
                        ScoreSubmissionTypeEnum scoreSubmissionType = ScoreSubmissionTypeEnum::INCREMENT,
                        std::int32_t topTeamCount = 0, std::int32_t topContributorCount = 0)
        : Type(type),
          Region(region),
          Status(status),
          Level(level),
          InitStrategy(initStrategy),
          MatchType(matchType),
          ScoreSubmissionType(scoreSubmissionType),
          Id(id),
          CreatedAt(createdAt),
          UpdatedAt(updatedAt),
          GameId(gameId),
          Name(std::move(name)),
          GroupThreshold(groupThreshold),
          Description(std::move(description)),
          DateRange(std::move(dateRange)),
          MinMemberLevel(minMemberLevel),
          MinMemberCount(minMemberCount),
          TreasureMilestones(std::move(treasureMilestones)),
          EventDays(std::move(eventDays)),
          EventDuration(eventDuration),
          TopTeamCount(topTeamCount),
          TopContributorCount(topContributorCount) {
        // Fields are initialised in declaration order whatever order the list uses, so keep the
        // two aligned when adding one; this call must stay after them all.
        RequireProperties();
    }

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = Tournament;
        // id is the only property not marked Required. A new field needs an entry here as well as
        // a declaration and a constructor argument, because nothing in this class ties the three
        // together at compile time.
        return DescribeJson(
                   "Tournament", DataMember(&M::Id, "id"), DataMember(&M::CreatedAt, "createdAt", Required),
                   DataMember(&M::UpdatedAt, "updatedAt", Required), DataMember(&M::GameId, "gameId", Required),
                   DataMember(&M::Name, "name", Required), DataMember(&M::GroupThreshold, "groupThreshold", Required),
                   DataMember(&M::Description, "description", Required), DataMember(&M::Type, "type", Required),
                   DataMember(&M::Region, "region", Required), DataMember(&M::DateRange, "dateRange", Required),
                   DataMember(&M::Status, "status", Required), DataMember(&M::MinMemberLevel, "minMemberLevel", Required),
                   DataMember(&M::Level, "level", Required), DataMember(&M::MinMemberCount, "minMemberCount", Required),
                   DataMember(&M::TreasureMilestones, "treasureMilestones", Required),
                   DataMember(&M::EventDays, "eventDays", Required), DataMember(&M::EventDuration, "eventDuration", Required),
                   DataMember(&M::InitStrategy, "initStrategy", Required), DataMember(&M::MatchType, "matchType", Required),
                   DataMember(&M::ScoreSubmissionType, "scoreSubmissionType", Required),
                   DataMember(&M::TopTeamCount, "topTeamCount", Required),
                   DataMember(&M::TopContributorCount, "topContributorCount", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    // Here Name, Description, DateRange, TreasureMilestones and EventDays start out empty, and the
    // counts start at 0.
    explicit Tournament(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
