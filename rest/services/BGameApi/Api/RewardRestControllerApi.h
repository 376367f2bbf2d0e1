#pragma once
// The rewards of team tournaments: listing the claimable ones, claiming one.
#include <optional>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/ClaimResult.h"
#include "rest/services/BGameApi/Model/TournamentReward.h"

namespace rest::BGameApi::Api {

class IRewardRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::optional<Model::ClaimResult> ClaimReward(const base::Guid& rewardId) = 0;
    virtual Client::ApiResponse<std::optional<Model::ClaimResult>> ClaimRewardWithHttpInfo(const base::Guid& rewardId) = 0;
    virtual std::optional<std::vector<Model::TournamentReward>> GetEligibleRewardsForCurrentMember() = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::TournamentReward>>>
    GetEligibleRewardsForCurrentMemberWithHttpInfo() = 0;
};

class IRewardRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::optional<Model::ClaimResult>> ClaimRewardAsync(const base::Guid& rewardId,
                                                                           base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::ClaimResult>>> ClaimRewardWithHttpInfoAsync(
        const base::Guid& rewardId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<std::vector<Model::TournamentReward>>> GetEligibleRewardsForCurrentMemberAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::TournamentReward>>>>
    GetEligibleRewardsForCurrentMemberWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
};

class IRewardRestControllerApi : public IRewardRestControllerApiSync, public IRewardRestControllerApiAsync {};

class RewardRestControllerApi : public Client::ApiEndpoint, public IRewardRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation ClaimRewardOperation{
        "RewardRestControllerApi", "ClaimReward", core::HttpVerb::Post, "/v1/team/tournaments/rewards/claim/{rewardId}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation GetEligibleRewardsForCurrentMemberOperation{
        "RewardRestControllerApi", "GetEligibleRewardsForCurrentMember", core::HttpVerb::Get, "/v1/team/tournaments/rewards",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // clang-format on

    std::optional<Model::ClaimResult> ClaimReward(const base::Guid& rewardId) override;
    Client::ApiResponse<std::optional<Model::ClaimResult>> ClaimRewardWithHttpInfo(const base::Guid& rewardId) override;
    base::Task<std::optional<Model::ClaimResult>> ClaimRewardAsync(const base::Guid& rewardId,
                                                                   base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::ClaimResult>>> ClaimRewardWithHttpInfoAsync(
        const base::Guid& rewardId, base::CancellationToken cancellationToken = {}) override;
    std::optional<std::vector<Model::TournamentReward>> GetEligibleRewardsForCurrentMember() override;
    Client::ApiResponse<std::optional<std::vector<Model::TournamentReward>>> GetEligibleRewardsForCurrentMemberWithHttpInfo()
        override;
    base::Task<std::optional<std::vector<Model::TournamentReward>>> GetEligibleRewardsForCurrentMemberAsync(
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::TournamentReward>>>>
    GetEligibleRewardsForCurrentMemberWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api
