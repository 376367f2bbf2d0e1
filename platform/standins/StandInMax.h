#pragma once
// The MAX service in-process. A load answers as its format's script says, after the scripted
// delay and on the scripted thread; a banner starts loading when it is created, as the service
// does. A shown interstitial or rewarded ad is displayed (or fails to display, as the show
// script says) and then waits for the test to close it, grant its reward, pay its revenue or
// click it. MakeDefault (the app's service) plays shown ads by itself for one second.
//
// Default timings: start-up on the main thread after 0.1 s, loads after 0.5 s.
#include <any>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Delivery.h"
#include "platform/Max.h"
#include "platform/StandIn.h"

namespace platform {

enum class MaxFormat { Banner, Interstitial, Rewarded };

struct MaxLoadOutcome {
    std::optional<MaxErrorInfo> error{};
    std::string networkName{"StandInNetwork"};
    double revenue = 0.01;
    static MaxLoadOutcome Filled(double revenue = 0.01) { return {std::nullopt, "StandInNetwork", revenue}; }
    static MaxLoadOutcome Failed(int code, std::string message) { return {MaxErrorInfo{code, std::move(message)}, {}, 0.0}; }
};

struct MaxShowOutcome {
    std::optional<MaxErrorInfo> error{};  // the ad fails to display with it
};

class StandInMax final : public Max, public StandIn {
public:
    using Interface = Max;

    StandInMax();

    void SetHasUserConsent(bool consent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetCreativeDebuggerEnabled(bool enabled) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void InitializeSdk(const std::vector<std::string>& adUnitIds = {}) override;
    bool IsInitialized() const override;
    void ShowMediationDebugger() override;

    void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void LoadBanner(const std::string& adUnitId) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                          const std::string& customData = {}) override;
    void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                        const std::string& customData = {}) override;
    void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) override;

    // --- scripting and inspection (main thread) ---
    Script<MaxLoadOutcome>& loadScript(MaxFormat format);
    Script<MaxShowOutcome>& showScript(MaxFormat format);
    void SetInitTiming(Timing timing) { initTiming_ = timing; }
    void SetShowTiming(Timing timing) { showTiming_ = timing; }
    void SetAutoPlay(std::optional<float> closeAfterSeconds) { autoPlay_ = closeAfterSeconds; }

    // The shown ad of the unit is closed (hidden event), pays, is clicked, grants its reward.
    void Close(MaxFormat format, const std::string& adUnitId, Timing timing = {});
    void PayRevenue(MaxFormat format, const std::string& adUnitId, double revenue, Timing timing = {});
    void Click(MaxFormat format, const std::string& adUnitId, Timing timing = {});
    void GrantReward(const std::string& adUnitId, MaxReward reward = {"coins", 10}, Timing timing = {});
    // The loaded ad of the unit can no longer be shown.
    void Expire(MaxFormat format, const std::string& adUnitId);

    bool hasUserConsent() const;
    bool doNotSell() const;
    bool creativeDebuggerEnabled() const;
    std::string extraParameter(const std::string& key) const;
    std::vector<std::string> initializedWithAdUnits() const;
    std::string unitExtraParameter(MaxFormat format, const std::string& adUnitId, const std::string& key) const;
    std::any unitLocalExtraParameter(MaxFormat format, const std::string& adUnitId, const std::string& key) const;
    bool bannerCreated(const std::string& adUnitId) const;
    bool bannerVisible(const std::string& adUnitId) const;
    std::optional<MaxColor> bannerBackgroundColor(const std::string& adUnitId) const;
    std::string bannerPlacement(const std::string& adUnitId) const;
    std::optional<MaxBannerPosition> bannerPosition(const std::string& adUnitId) const;
    int loadCount(MaxFormat format, const std::string& adUnitId) const;
    int showCount(MaxFormat format, const std::string& adUnitId) const;

private:
    struct Unit {
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        MaxAdInfo info{};
        int loads = 0;
        int shows = 0;
        std::map<std::string, std::string> extra;
        std::map<std::string, std::any> localExtra;
        // banners
        bool created = false;
        bool visible = false;
        std::optional<MaxColor> color;
        std::optional<MaxBannerPosition> position;
        std::string placement;
    };

    MaxAdCallbacks& CallbacksOf(MaxFormat format);
    // Under the lock; null when the unit was never used.
    const Unit* FindUnit(MaxFormat format, const std::string& adUnitId) const;
    void Load(MaxFormat format, const std::string& adUnitId);
    void Show(MaxFormat format, const std::string& adUnitId, const std::string& placement);
    bool Ready(MaxFormat format, const std::string& adUnitId) const;
    MaxAdInfo InfoOf(MaxFormat format, const std::string& adUnitId) const;

    mutable std::mutex mutex_;
    bool initialized_ = false;
    bool consent_ = false;
    bool doNotSell_ = false;
    bool creativeDebugger_ = true;
    std::map<std::string, std::string> extra_;
    std::vector<std::string> initUnits_;
    std::map<MaxFormat, std::map<std::string, Unit>> units_;
    Timing initTiming_{0.1f, CallbackThread::Main};
    Timing showTiming_{0.0f, CallbackThread::Main};
    std::optional<float> autoPlay_{};
    std::map<MaxFormat, Script<MaxLoadOutcome>> load_;
    std::map<MaxFormat, Script<MaxShowOutcome>> show_;
};

}  // namespace platform
