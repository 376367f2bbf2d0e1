#pragma once
// The AdMob layer behind MAX: one banner view, one interstitial and a list of rewarded ads, each
// loaded one by one and reloaded after use. Failed loads back off without limit on real time
// (banner 2^min(n, 6) s, interstitial 2^min(n, 5) s, each rewarded ad 2^min(n, 6) s). Under the
// AdMob-only manager it starts after the preloading layer has started the service, with no banner.
//
// Threads: the service may answer on a thread of its own; every answer is handed to the main
// thread (ThreadDispatcher) before it touches this layer, and is dropped when the layer has gone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "game/Prelude.h"
#include "game/ads/AdMobLayer.h"
#include "game/core/AbstractAdManager.h"
#include "platform/AdMob.h"

namespace game {

class AdMobBackfillManager;

// One rewarded ad unit of the backfill, loaded and shown on its own.
class RewardedAdElement {
public:
    using RewardedAdResult = AbstractAdManager::RewardedAdResult;
    void InitRewardedElement(AdMobBackfillManager* parent, std::string rewardedAdUnitId, int rewardedIndex);
    void RequestRewardedAd();
    void DestroyRewardedAd();
    // True when it started showing; the callback hears the outcome later.
    bool ShowRewardedAd(std::function<void(RewardedAdResult)> callback);
    bool IsRewardedAdReady() const;

    const std::string& adUnitId() const { return _rewardedAdUnitId; }
    int index() const { return _rewardedIndex; }
    int failures() const { return _retryAttemptRewardedAd; }

private:
    void OnLoaded(std::shared_ptr<platform::RewardedAd> ad, std::optional<platform::AdError> error);
    void OnReward(const platform::Reward& reward);
    void OnClosed();
    void OnFailedToShow(const platform::AdError& error);
    void Report(RewardedAdResult result);

    AdMobBackfillManager* _parent = nullptr;
    std::string _rewardedAdUnitId;
    int _rewardedIndex = 0;
    std::shared_ptr<platform::RewardedAd> _rewardedAd;
    std::vector<std::function<void()>> adRemovers_;
    AbstractAdManager::LoadState _rewardedLoadState = AbstractAdManager::LoadState::NotLoaded;
    std::function<void(RewardedAdResult)> _rewardedAdCallback;
    bool _isRewardedAdRewardEarned = false;
    int _retryAttemptRewardedAd = 0;
    // Bumped on every load request so that a stale answer cannot land on a newer one.
    int generation_ = 0;
};

class AdMobBackfillManager : public AdMobLayer {
public:
    static constexpr int kInterstitialExponentCap = 5;
    static constexpr int kRewardedExponentCap = 6;

    Event<> Initialized, RewardedAdLoaded;
    Event<platform::AdValue> InterstitialAdPaid, RewardedAdPaid;

    void Init(platform::AdPosition bannerViewPosition, bool initializeBannerView, bool initializeInterstitialAd);
    // For an owner that has started the service itself: no banner is ever requested.
    void InitWithoutMobileAdsInitialization(platform::AdPosition bannerViewPosition, bool initializeBannerView,
                                            bool initializeInterstitialAd);

    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;
    void ShowInterstitial(std::function<void(bool)> onComplete);
    void ShowRewardedAd(std::function<void(RewardedAdResult)> callback);

    const std::vector<std::shared_ptr<RewardedAdElement>>& rewardedAdElements() const { return _rewardedAdElements; }
    // The settings' rewarded ids without empty or repeated entries; none while there are none.
    std::optional<std::vector<std::string>> RewardedAdUnitIds();

protected:
    const char* LayerName() const override { return "AdMobBackfillManager"; }
    std::string BannerAdUnitId() const override;
    bool BannerSwitchedOn() const override { return _shouldLoadBackFillBannerView; }
    void OnDestroy() override;

private:
    bool BeginInit(platform::AdPosition position, bool initializeBannerView, bool initializeInterstitialAd);
    void StartFormats();
    Routine FormatStart();
    void RequestInterstitialAd();
    void DestroyInterstitialAd();
    void OnInterstitialLoaded(std::shared_ptr<platform::InterstitialAd> ad, std::optional<platform::AdError> error);
    void OnInterstitialClosed();
    void OnInterstitialFailedToShow(const platform::AdError& error);

    std::string InterstitialAdUnitId() const;

    LoadState _interstitialLoadState = LoadState::NotLoaded;
    bool _initializeInterstitialAd = false, _shouldLoadBackFillBannerView = false;
    int _retryAttemptInterstitialAd = 0;
    std::vector<std::function<void()>> interstitialRemovers_;
    std::shared_ptr<platform::InterstitialAd> _interstitialAd;
    std::function<void(bool)> _interstitialAdCallback;
    std::vector<std::shared_ptr<RewardedAdElement>> _rewardedAdElements;
    std::optional<std::vector<std::string>> rewardedIds_;
};

}  // namespace game
