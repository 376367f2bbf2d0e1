/*
 * Holds one reward record and describes how it maps to and from JSON. The public constructor fills
 * the record from typed values, while core::ModelAccess can reach a private constructor that takes
 * none of them. JsonModel ties each field to its JSON name, and RewardTypeMembers with
 * EnumMembersOf does the same for the enumeration's values, so a new field or reward type has to
 * be added in both places that mention it.
 */
#pragma once
// A reward of a team tournament that the current member may claim.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/Guid.h"
#include "rest/core/Model.h"

namespace rest::BGameApi::Model {

struct TournamentReward : core::Model<TournamentReward> {
    // The battle values run in step: a top contributor value is the team reward of the same
    // difficulty plus 3, as with hard, 1 and 4.
    enum class RewardTypeEnum : std::int32_t {
        BATTLENORMALTEAMREWARD = 0,
        BATTLEHARDTEAMREWARD = 1,
        BATTLESUPERHARDTEAMREWARD = 2,
        BATTLENORMALTOPCONTRIBUTOR = 3,
        BATTLEHARDTOPCONTRIBUTOR = 4,
        BATTLESUPERHARDTOPCONTRIBUTOR = 5,
        TREASUREMILESTONE1 = 6,
        TREASUREMILESTONE2 = 7,
        TREASUREMILESTONE3 = 8,
        TREASUREEXTRACONTRIBUTION = 9
    };
    // Each row pairs a value with its C++ name and its underscored text, such as
    // TREASUREMILESTONE1 with TREASURE_MILESTONE_1. The size is fixed at 10, so an eleventh row
    // does not compile until it is raised.
    static constexpr std::array<core::EnumMember<RewardTypeEnum>, 10> RewardTypeMembers{
        {{RewardTypeEnum::BATTLENORMALTEAMREWARD, "BATTLENORMALTEAMREWARD", "BATTLE_NORMAL_TEAM_REWARD"},
         {RewardTypeEnum::BATTLEHARDTEAMREWARD, "BATTLEHARDTEAMREWARD", "BATTLE_HARD_TEAM_REWARD"},
         {RewardTypeEnum::BATTLESUPERHARDTEAMREWARD, "BATTLESUPERHARDTEAMREWARD", "BATTLE_SUPER_HARD_TEAM_REWARD"},
         {RewardTypeEnum::BATTLENORMALTOPCONTRIBUTOR, "BATTLENORMALTOPCONTRIBUTOR", "BATTLE_NORMAL_TOP_CONTRIBUTOR"},
         {RewardTypeEnum::BATTLEHARDTOPCONTRIBUTOR, "BATTLEHARDTOPCONTRIBUTOR", "BATTLE_HARD_TOP_CONTRIBUTOR"},
         {RewardTypeEnum::BATTLESUPERHARDTOPCONTRIBUTOR, "BATTLESUPERHARDTOPCONTRIBUTOR", "BATTLE_SUPER_HARD_TOP_CONTRIBUTOR"},
         {RewardTypeEnum::TREASUREMILESTONE1, "TREASUREMILESTONE1", "TREASURE_MILESTONE_1"},
         {RewardTypeEnum::TREASUREMILESTONE2, "TREASUREMILESTONE2", "TREASURE_MILESTONE_2"},
         {RewardTypeEnum::TREASUREMILESTONE3, "TREASUREMILESTONE3", "TREASURE_MILESTONE_3"},
         {RewardTypeEnum::TREASUREEXTRACONTRIBUTION, "TREASUREEXTRACONTRIBUTION", "TREASURE_EXTRA_CONTRIBUTION"}}};
    // Found by argument-dependent lookup, since the enumeration is nested in this struct; the
    // argument's value is ignored. The span stays valid because the array is static.
    friend constexpr std::span<const core::EnumMember<RewardTypeEnum>> EnumMembersOf(RewardTypeEnum) { return RewardTypeMembers; }

    RewardTypeEnum RewardType = RewardTypeEnum::BATTLENORMALTEAMREWARD;
    base::Guid RewardId;
    base::Guid TournamentId;
    base::Guid TeamId;
    base::Guid MatchId;

    // The four ids share one type, so swapped arguments still compile. The reward type comes last
    // here although its field is declared first.
    explicit TournamentReward(base::Guid rewardId = {}, base::Guid tournamentId = {}, base::Guid teamId = {},
                              base::Guid matchId = {}, RewardTypeEnum rewardType = RewardTypeEnum::BATTLENORMALTEAMREWARD)
        : RewardType(rewardType), RewardId(rewardId), TournamentId(tournamentId), TeamId(teamId), MatchId(matchId) {}

    // In constructor order; written with the enumerations first.
    static constexpr auto JsonModel() {
        using namespace core;
        using M = TournamentReward;
        // The reward type is listed fifth, yet EnumerationsFirst moves it ahead of rewardId in the
        // output.
        return DescribeJson("TournamentReward", DataMember(&M::RewardId, "rewardId", Required),
                            DataMember(&M::TournamentId, "tournamentId", Required), DataMember(&M::TeamId, "teamId", Required),
                            DataMember(&M::MatchId, "matchId", Required), DataMember(&M::RewardType, "rewardType", Required))
            .EnumerationsFirst();
    }

private:
    friend core::ModelAccess;
    // Sets no field from arguments; RewardType starts from its member initializer,
    // BATTLENORMALTEAMREWARD.
    explicit TournamentReward(core::ReadingConstructor) {}
};

}  // namespace rest::BGameApi::Model
