#pragma once
// The MAX layer with two ad units per full-screen format (A and B) whose requests are priced by
// floor-price insights: before a unit loads it asks the insights service for a floor; B waits
// for A's first outcome and then loads with insights (or by default while A waits to retry).
// When both hold an ad, the one whose last ad reported the higher revenue is shown (B only when
// strictly higher). A unit that failed waits 2, 4, 8, 16, 32, 64, 64 ... s; a unit whose shown ad
// closed or failed to display loads again.
//
// Threads: the insights answers are handed to the main thread like the service's callbacks.
#include <memory>
#include <optional>
#include <string>

#include "game/Prelude.h"
#include "game/ads/MaxAdManager.h"
#include "platform/NeftaInsights.h"

namespace game {

class MaxAdManagerNefta : public MaxAdManager {
public:
    static constexpr int TIMEOUT_IN_SECONDS = 5;
    static constexpr int kRetryDelays[7] = {0, 2, 4, 8, 16, 32, 64};

    enum class AdState { Idle = 0, LoadingWithInsights = 1, Loading = 2, Ready = 3, Shown = 4 };

    struct AdRequest {
        explicit AdRequest(std::string adUnitId) : AdUnitId(std::move(adUnitId)) {}
        std::string AdUnitId;
        AdState State = AdState::Idle;
        std::optional<platform::NeftaAdInsight> Insight;
        double Revenue = 0.0;
        int ConsecutiveAdFails = 0;
    };

    void Init(platform::MaxBannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
              std::optional<platform::MaxColor> bannerBackgroundColor, std::function<void(bool)> audioMuteStateSetter,
              bool cmpDoNotSell) override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(std::function<void(bool)> onComplete) override;
    bool IsRewardedReady() override;
    void ShowRewardedAd(std::function<void(RewardedAdResult)> rewardedAdCallback) override;

    // The requests of a format (null when that unit id is empty).
    const AdRequest* InterstitialRequest(bool b) const { return (b ? inter_.b : inter_.a).get(); }
    const AdRequest* RewardedRequest(bool b) const { return (b ? rewarded_.b : rewarded_.a).get(); }
    static float RetryDelay(int consecutiveFails);

protected:
    void LoadInterstitial() override;
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const platform::MaxAdInfo& adInfo) override;
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const platform::MaxErrorInfo& errorInfo) override;
    void LoadRewardedAd() override;
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const platform::MaxAdInfo& adInfo) override;
    void OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const platform::MaxErrorInfo& errorInfo) override;

private:
    // One full-screen format: its two units and whether either has answered yet.
    struct Format {
        platform::NeftaAdKind kind;
        const char* name;
        std::unique_ptr<AdRequest> a, b;
        bool firstResponseReceived = false;
    };

    InitState& SetUpState(Format& format);
    LoadState& BaseLoadState(Format& format);
    AdRequest* Find(Format& format, const std::string& adUnitId);
    bool Ready(Format& format, const AdRequest* request);
    AdRequest* SelectBest(Format& format);
    void LoadBoth(Format& format);
    void LoadRequest(Format& format, AdRequest* request, AdState otherState);
    void LoadWithInsights(Format& format, AdRequest& request);
    void LoadDefault(Format& format, AdRequest& request);
    void LoadUnit(Format& format, const AdRequest& request, const char* autoRetries, const std::string& floor);
    void OnLoaded(Format& format, const std::string& adUnitId, const platform::MaxAdInfo& adInfo);
    void OnFailed(Format& format, const std::string& adUnitId, const std::optional<platform::MaxErrorInfo>& error);
    void ScheduleRetry(Format& format, AdRequest& request);
    void OnClosedOrFailedToShow(Format& format, const std::string& adUnitId, bool closed);
    platform::NeftaService& Insights();

    Format inter_{platform::NeftaAdKind::Interstitial, "Interstitial", nullptr, nullptr};
    Format rewarded_{platform::NeftaAdKind::Rewarded, "Rewarded", nullptr, nullptr};
    std::shared_ptr<platform::NeftaService> nefta_;
};

}  // namespace game
