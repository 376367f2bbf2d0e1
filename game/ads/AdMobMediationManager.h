#pragma once
// The AdMob layer of the AdMob-only manager: it starts the service, keeps one banner, and lets
// the service preload interstitials (2) and rewarded ads (3) into buffers from which a show takes
// the next ready ad. Refilling the buffers is the service's own work.
//
// Threads: the service may answer on a thread of its own; every answer reaches this layer on the
// main thread (ThreadDispatcher), and is dropped when the layer has gone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "game/Prelude.h"
#include "game/ads/AdMobLayer.h"
#include "platform/AdMob.h"

namespace game {

class AdMobMediationManager : public AdMobLayer {
public:
    static constexpr int kInterstitialBufferSize = 2;
    static constexpr int kRewardedBufferSize = 3;

    Event<> Initialized, RewardedAdLoaded;
    Event<platform::AdValue> InterstitialAdPaid, RewardedAdPaid;

    // restrictDataProcessing: the player chose not to have their data sold.
    void Init(platform::AdPosition bannerViewPosition, bool initializeBannerView, bool initializeInterstitialAd,
              bool restrictDataProcessing = false);

    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;
    // Shows the next preloaded ad; the callback hears true once it closed after showing.
    void PollAndShowInterstitialAd(std::function<void(bool)> onComplete);
    void PollAndShowRewardedAd(std::function<void(RewardedAdResult)> callback);

    // A preload of the format for the unit, or none (type blocked, no unit, format switched off).
    std::optional<platform::PreloadConfiguration> GetPreloadConfiguration(platform::AdFormat adFormat,
                                                                         const std::string& adUnitId,
                                                                         bool initializeAdFlag, int bufferSize) const;
    std::string InterstitialAdUnitId() const;
    std::string RewardedAdUnitId() const;

protected:
    const char* LayerName() const override { return "AdMobMediationManager"; }
    std::string BannerAdUnitId() const override;
    void OnDestroy() override;

private:
    void OnServiceStarted();
    Routine StartPreloading();
    void PreloadInterstitialAd();
    void PreloadRewardedAd();
    platform::PreloadCallbacks PreloadCallbacksFor(const char* kind, bool rewarded);
    // The refusals shared by both shows: a message when this layer cannot show the format now.
    bool Refuses(const char* type, const char* operation, const std::string& adUnitId, const char* unitName,
                 bool available, const char* unavailable) const;
    void DropCurrentInterstitial();
    void DropCurrentRewarded();
    void ReportRewarded(RewardedAdResult result);

    std::optional<platform::PreloadConfiguration> _preloadConfigInterstitial, _preloadConfigRewarded;
    std::function<void(RewardedAdResult)> _rewardedAdCallback;
    bool _isRewardedAdRewardEarned = false;
    std::shared_ptr<platform::InterstitialAd> currentInterstitialAd;
    std::shared_ptr<platform::RewardedAd> currentRewardedAd;
    std::vector<std::function<void()>> interstitialRemovers_, rewardedRemovers_;
    std::function<void(bool)> _interstitialAdCallback;
    bool _initializeInterstitialAd = false;
    // Each show gets its own number, so that a late answer of an earlier rewarded ad is ignored.
    int rewardedShow_ = 0;
};

}  // namespace game
