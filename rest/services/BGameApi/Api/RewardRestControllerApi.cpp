#include "rest/services/BGameApi/Api/RewardRestControllerApi.h"

namespace rest::BGameApi::Api {

std::optional<Model::ClaimResult> RewardRestControllerApi::ClaimReward(const base::Guid& rewardId) {
    return ClaimRewardWithHttpInfo(rewardId).Data();
}
Client::ApiResponse<std::optional<Model::ClaimResult>> RewardRestControllerApi::ClaimRewardWithHttpInfo(
    const base::Guid& rewardId) {
    return Invoke<std::optional<Model::ClaimResult>>(ClaimRewardOperation, core::Path("rewardId", rewardId));
}
base::Task<std::optional<Model::ClaimResult>> RewardRestControllerApi::ClaimRewardAsync(
    const base::Guid& rewardId, base::CancellationToken cancellationToken) {
    return DataOf(ClaimRewardWithHttpInfoAsync(rewardId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::ClaimResult>>> RewardRestControllerApi::ClaimRewardWithHttpInfoAsync(
    const base::Guid& rewardId, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::ClaimResult>>(ClaimRewardOperation, std::move(cancellationToken),
                                                          core::Path("rewardId", rewardId));
}

std::optional<std::vector<Model::TournamentReward>> RewardRestControllerApi::GetEligibleRewardsForCurrentMember() {
    return GetEligibleRewardsForCurrentMemberWithHttpInfo().Data();
}
Client::ApiResponse<std::optional<std::vector<Model::TournamentReward>>>
RewardRestControllerApi::GetEligibleRewardsForCurrentMemberWithHttpInfo() {
    return Invoke<std::optional<std::vector<Model::TournamentReward>>>(GetEligibleRewardsForCurrentMemberOperation);
}
base::Task<std::optional<std::vector<Model::TournamentReward>>> RewardRestControllerApi::GetEligibleRewardsForCurrentMemberAsync(
    base::CancellationToken cancellationToken) {
    return DataOf(GetEligibleRewardsForCurrentMemberWithHttpInfoAsync(std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::TournamentReward>>>>
RewardRestControllerApi::GetEligibleRewardsForCurrentMemberWithHttpInfoAsync(base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::TournamentReward>>>(GetEligibleRewardsForCurrentMemberOperation,
                                                                            std::move(cancellationToken));
}

}  // namespace rest::BGameApi::Api
