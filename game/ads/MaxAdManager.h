#pragma once
// The MAX mediation layer: starts the service once with the consent platform's answer, keeps
// one banner, one interstitial and one rewarded ad unit loaded (a failed load waits 2^min(n, 5)
// seconds of real time before the next), shows them and reports through events and callbacks.
// Its owner adds it to its own object and starts it with Init.
//
// Threads: the service may call back on a thread of its own; every callback is handed to the
// main thread (ThreadDispatcher) before it touches this manager, and is dropped when the
// manager has gone by then.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/ads/AdManagerSettings.h"
#include "game/core/AbstractAdManager.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Max.h"

namespace game {

class MaxAdManager : public Behaviour {
public:
    using InitState = AbstractAdManager::InitState;
    using LoadState = AbstractAdManager::LoadState;
    using RewardedAdResult = AbstractAdManager::RewardedAdResult;
    static constexpr int kRetryExponentCap = 5;

    Event<> Initialized, BannerAdInitialized, BannerAdLoaded, BannerAdLoadFailed, BannerAdShown, BannerAdDestroyed,
        BannerAdClicked, RewardedAdLoaded;
    Event<std::string, platform::MaxAdInfo> AdRevenuePaid;

    bool IsBannerAdVisible() const { return isBannerAdVisible_; }
    InitState InitializationState() const { return _initializationState; }

    const std::string& BannerAdUnitIdForAmazon() const;
    virtual std::string InterstitialAdUnitIdForAmazon() const;
    const std::string& RewardedAdUnitIdForAmazon() const;

    virtual void Init(platform::MaxBannerPosition bannerPosition, bool initializeBannerView,
                      bool initializeInterstitialAd, std::optional<platform::MaxColor> bannerBackgroundColor,
                      std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell);
    bool TryShowBanner();
    void HideBanner();
    void DestroyBanner();
    virtual bool IsInterstitialReady();
    virtual void ShowInterstitial(std::function<void(bool)> onComplete);
    virtual bool IsRewardedReady();
    virtual void ShowRewardedAd(std::function<void(RewardedAdResult)> rewardedAdCallback);
    void ShowMediationDebugger();

    // Seconds before the next load after the n-th failure in a row.
    static float RetryDelaySeconds(int failures, int exponentCap = kRetryExponentCap);
    static const char* ToString(InitState state);

protected:
    const std::string& BannerAdUnitId() const;
    const std::string& RewardedAdUnitId() const;

    void InitializeBannerAds(platform::MaxBannerPosition bannerPosition, std::optional<platform::MaxColor> color);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    virtual void LoadInterstitial();
    virtual void OnInterstitialLoadedEvent(const std::string& adUnitId, const platform::MaxAdInfo& adInfo);
    virtual void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const platform::MaxErrorInfo& errorInfo);
    virtual void LoadRewardedAd();
    virtual void OnRewardedAdLoadedEvent(const std::string& adUnitId, const platform::MaxAdInfo& adInfo);
    virtual void OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const platform::MaxErrorInfo& errorInfo);
    void OnInitialized() { Initialized.Invoke(); }
    void OnAdRevenuePaid(const std::string& adUnitId, const platform::MaxAdInfo& adInfo) {
        AdRevenuePaid.Invoke(adUnitId, adInfo);
    }

    // A value of the ad settings in force, read on every use; empty without settings.
    template <class Getter>
    static std::string FromSettings(Getter id) {
        const auto& settings = AbstractAdManager::ADManagerSettings();
        return settings ? std::string(((*settings).*id)()) : std::string{};
    }
    // The service, bound at Init.
    platform::Max& Sdk() const;
    // Runs the work on the main thread in the dispatcher's next step, while this manager lives.
    void OnMain(std::function<void()> work);
    // Adds a handler to a service event: it runs on the main thread, and only while this manager
    // lives. Returns how to remove it.
    template <class... Args, class F>
    std::function<void()> Listen(platform::SdkEvent<Args...>& event, F handler) {
        Ref<MaxAdManager> self = this;
        const auto id = event.Add([self, handler](Args... args) {
            ThreadDispatcher::AddAction([self, handler, args...] {
                if (self) handler(args...);
            });
        });
        return [&event, id] { event.Remove(id); };
    }
    // Keeps the remover for OnDestroy.
    void Keep(std::function<void()> remover) { removers_.push_back(std::move(remover)); }
    // Calls the action after the back-off delay, on this component, on real time.
    void AfterBackOff(int failures, std::function<void()> action, int exponentCap = kRetryExponentCap);
    // The common checks of a start; false when it must not go on.
    bool BeginInit(platform::MaxBannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
                   std::optional<platform::MaxColor> bannerBackgroundColor,
                   std::function<void(bool)> audioMuteStateSetter);
    void SetConsentFlags(bool cmpDoNotSell);
    void Mute(bool muted) {
        if (_audioMuteStateSetter) _audioMuteStateSetter(muted);
    }

    InitState _initializationState = InitState::NotInitialized;
    InitState _bannerInitializationState = InitState::NotInitialized;
    InitState _interstitialInitializationState = InitState::NotInitialized;
    InitState _rewardedInitializationState = InitState::NotInitialized;
    LoadState _interstitialLoadState = LoadState::NotLoaded;
    LoadState _rewardedLoadState = LoadState::NotLoaded;
    std::function<void(bool)> _interstitialShown;
    std::function<void(RewardedAdResult)> _rewardedAdCallback;
    std::function<void(bool)> _audioMuteStateSetter;
    bool _isBannerAdLoaded = false;
    int _retryAttemptBanner = 0, _retryAttemptInterstitial = 0, _retryAttemptRewarded = 0;
    bool _isRewarded = false;
    platform::MaxBannerPosition _bannerPosition = platform::MaxBannerPosition::BottomCenter;
    std::optional<platform::MaxColor> _bannerBackgroundColor;
    bool _initializeBannerView = false, _initializeInterstitialAd = false;

    void OnDestroy() override;

private:
    Routine StartFormats();
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();

    const std::string& InterstitialAdUnitId() const;

    bool isBannerAdVisible_ = false;
    std::shared_ptr<platform::Max> sdk_;
    // How to remove every handler this manager added; the banner's apart, for DestroyBanner.
    std::vector<std::function<void()>> removers_, bannerRemovers_;
};

}  // namespace game
