#pragma once
// What the two AdMob layers (the preloading one and the backfill) share: the service they talk
// to, the hand-over of its answers to the main thread, timed retries on the unscaled clock, and
// the one banner view.
//
// A failed banner load is retried after 2^min(n, 6) s, n counting the failures since the last
// load or explicit destroy. Replacing the failed view for the retry keeps the count, so a banner
// that keeps failing backs off instead of asking again every 2 s.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/ads/AdManagerSettings.h"
#include "game/core/AbstractAdManager.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/AdMob.h"

namespace game {

class AdMobLayer : public Behaviour {
public:
    using InitState = AbstractAdManager::InitState;
    using LoadState = AbstractAdManager::LoadState;
    using RewardedAdResult = AbstractAdManager::RewardedAdResult;
    static constexpr int kBannerExponentCap = 6;

    Event<> BannerAdInitialized, BannerViewLoaded, BannerViewLoadFailed, BannerViewShown, BannerViewClicked,
        BannerAdDestroyed;
    Event<platform::AdValue> BannerViewAdPaid;

    InitState InitializationState() const { return _initializationState; }
    bool IsBannerViewVisible() const { return isBannerViewVisible_; }
    // Shows a loaded banner (true), or asks for one (false).
    bool TryShowBannerView();
    void HideBannerView();
    void DestroyBannerView();
    int bannerFailures() const { return _retryAttemptBannerView; }

    // Runs the work on the main thread in the dispatcher's next step, while this layer lives.
    void OnMain(std::function<void()> work);
    // Calls the action after the given real seconds (unscaled clock), on this component.
    void After(float seconds, std::function<void()> action);
    platform::AdMob& Sdk() const;
    // Adds a handler to a service event that reaches this layer on the main thread, and only
    // while it lives; returns its remover.
    template <class... Args, class F>
    std::function<void()> Listen(platform::SdkEvent<Args...>& event, F handler);

    void Log(const std::string& message) const;
    void LogError(const std::string& message) const;
    static void RemoveAll(std::vector<std::function<void()>>& removers);

protected:
    // "AdMobMediationManager", "AdMobBackfillManager": names the layer in its log lines.
    virtual const char* LayerName() const = 0;
    virtual std::string BannerAdUnitId() const = 0;
    // False while this layer has no banner at all: every banner operation and answer is ignored.
    virtual bool BannerSwitchedOn() const { return true; }
    bool Blocked(const char* type, int index = 0) const;
    // A value of the settings in force; empty without settings.
    template <class Getter>
    static auto FromSettings(Getter id) {
        const auto& settings = AbstractAdManager::ADManagerSettings();
        using Result = decltype(((*settings).*id)());
        return settings ? ((*settings).*id)() : Result{};
    }
    // Keeps the service that started this layer, for its later calls.
    void BindSdk();
    void RequestBanner();
    // Drops the view without touching the failure count (a retry replaces a failed view).
    void DiscardBannerView();
    void OnDestroy() override;

    InitState _initializationState = InitState::NotInitialized;
    InitState _bannerInitializationState = InitState::NotInitialized;
    platform::AdPosition _bannerViewPosition = platform::AdPosition::Bottom;
    bool _initializeBannerView = false;

private:
    void OnBannerLoaded();
    void OnBannerLoadFailed();

    bool isBannerViewVisible_ = false, _isBannerAdLoaded = false;
    int _retryAttemptBannerView = 0;
    std::shared_ptr<platform::BannerView> _bannerView;
    std::vector<std::function<void()>> bannerRemovers_;
    std::shared_ptr<platform::AdMob> sdk_;
};

template <class... Args, class F>
std::function<void()> AdMobLayer::Listen(platform::SdkEvent<Args...>& event, F handler) {
    Ref<AdMobLayer> self = this;
    const auto id = event.Add([self, handler](Args... args) {
        ThreadDispatcher::AddAction([self, handler, args...] {
            if (self) handler(args...);
        });
    });
    return [&event, id] { event.Remove(id); };
}

}  // namespace game
