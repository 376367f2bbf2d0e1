#pragma once
// The base of the tests' scripted mediation managers: the start and the banner's destruction do
// nothing, and the asynchronous shows run on the callback ones. A test binds one to the facade
// (game::AdFacade::Bind) and unbinds it before it goes.
#include "game/core/AbstractAdManager.h"

namespace testkit {

class FakeAdManager : public game::AbstractAdManager {
public:
    void Init(std::shared_ptr<const game::AdManagerSettings>, BannerPosition, std::optional<Color>, BoolGetter, BoolGetter,
              BoolGetter, BoolGetter, IntGetter, std::function<void(bool)>, bool) override {}
    void DestroyBanner() override {}
    base::Task<bool> ShowInterstitialAsync() override { return InterstitialTask(*this); }
    base::Task<RewardedAdResult> ShowRewardedAdAsync() override { return RewardedTask(*this); }
};

}  // namespace testkit
