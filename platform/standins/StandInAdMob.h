#pragma once
// The AdMob service in-process. Every ad is a fake: a load answers as its format's script says
// (a filled ad, or an error), after the scripted delay and on the scripted thread; a shown ad
// opens (or fails to, as the show script says) and then waits for the test to fire its close,
// reward, click, impression or paid event, each on the thread and after the delay the test
// chooses. MakeDefault (the app's service) plays every shown ad by itself instead: it opens,
// grants a rewarded ad's reward and closes one second later.
//
// Default timings: start-up and loads answer on the main thread after 0.1 s and 0.5 s.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdMob.h"
#include "platform/Delivery.h"
#include "platform/StandIn.h"

namespace platform {

struct AdLoadOutcome {
    std::optional<AdError> error{};
    ResponseInfo info{"stand-in-response", "StandInAdapter"};
    static AdLoadOutcome Filled() { return {}; }
    static AdLoadOutcome Failed(int code, std::string message) { return {AdError{code, std::move(message)}, {}}; }
};

struct AdShowOutcome {
    std::optional<AdError> error{};  // the ad fails to open with it
};

class StandInAdMob;

// What a full-screen fake shares; tests fire its events.
class StandInAdControls {
public:
    virtual ~StandInAdControls() = default;
    virtual void Close(Timing timing = {}) = 0;
    virtual void FailToShow(AdError error, Timing timing = {}) = 0;
    virtual void Pay(AdValue value, Timing timing = {}) = 0;
    virtual void Click(Timing timing = {}) = 0;
    virtual void RecordImpression(Timing timing = {}) = 0;
    // The ad can no longer be shown (expired, used).
    virtual void Expire() = 0;
    virtual int showCount() const = 0;
    virtual bool destroyed() const = 0;
};

template <class Base>
class StandInFullScreen : public Base, public StandInAdControls, public std::enable_shared_from_this<StandInFullScreen<Base>> {
public:
    StandInFullScreen(std::string adUnitId, ResponseInfo info, AdFormat format, StandInAdMob* owner)
        : adUnitId_(std::move(adUnitId)), info_(std::move(info)), format_(format), owner_(owner) {}

    const std::string& adUnitId() const override { return adUnitId_; }
    bool CanShowAd() const override;
    ResponseInfo GetResponseInfo() const override { return info_; }
    void Destroy() override;
    AdFormat format() const { return format_; }

    void Close(Timing timing = {}) override;
    void FailToShow(AdError error, Timing timing = {}) override;
    void Pay(AdValue value, Timing timing = {}) override;
    void Click(Timing timing = {}) override;
    void RecordImpression(Timing timing = {}) override;
    void Expire() override;
    int showCount() const override;
    bool destroyed() const override;

protected:
    // Opens the ad (or fails it) as the owner's show script says.
    void StartShow();
    friend class StandInAdMob;

    mutable std::mutex mutex_;
    std::string adUnitId_;
    ResponseInfo info_;
    AdFormat format_;
    StandInAdMob* owner_;
    bool expired_ = false;
    bool destroyed_ = false;
    int shows_ = 0;
};

class StandInInterstitialAd final : public StandInFullScreen<InterstitialAd> {
public:
    using StandInFullScreen::StandInFullScreen;
    void Show() override;
};

class StandInAppOpenAd final : public StandInFullScreen<AppOpenAd> {
public:
    using StandInFullScreen::StandInFullScreen;
    void Show() override;
};

class StandInRewardedAd final : public StandInFullScreen<RewardedAd> {
public:
    using StandInFullScreen::StandInFullScreen;
    void Show(std::function<void(Reward)> onReward) override;
    // Calls the reward callback of the last show.
    void GrantReward(Reward reward = {10.0, "coins"}, Timing timing = {});

private:
    std::function<void(Reward)> onReward_;
};

class StandInBannerView final : public BannerView, public std::enable_shared_from_this<StandInBannerView> {
public:
    StandInBannerView(std::string adUnitId, AdSize size, AdPosition position, StandInAdMob* owner)
        : adUnitId_(std::move(adUnitId)), size_(size), position_(position), owner_(owner) {}

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    ResponseInfo GetResponseInfo() const override;

    void Click(Timing timing = {});
    void Pay(AdValue value, Timing timing = {});

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool visible() const;
    bool loaded() const;
    bool destroyed() const;
    int loadCount() const;

private:
    mutable std::mutex mutex_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    StandInAdMob* owner_;
    ResponseInfo info_{};
    bool visible_ = true;  // a new view is shown, as the service does
    bool loaded_ = false;
    bool destroyed_ = false;
    int loads_ = 0;
};

class StandInImmersiveAd final : public ImmersiveAd {
public:
    void Place(const Placement& placement) override;
    void Show() override;
    void Destroy() override;
    Placement placement() const;
    bool shown() const;
    bool destroyed() const;

private:
    mutable std::mutex mutex_;
    Placement placement_{};
    bool shown_ = false;
    bool destroyed_ = false;
};

class StandInImmersiveAdLoader final : public ImmersiveAdLoader, public std::enable_shared_from_this<StandInImmersiveAdLoader> {
public:
    StandInImmersiveAdLoader(ImmersiveAdSpec spec, StandInAdMob* owner) : spec_(std::move(spec)), owner_(owner) {}
    void LoadAd(const AdRequest& request) override;
    const ImmersiveAdSpec& spec() const { return spec_; }
    std::shared_ptr<StandInImmersiveAd> lastAd() const;
    void Click(Timing timing = {});
    void RecordImpression(Timing timing = {});

private:
    mutable std::mutex mutex_;
    ImmersiveAdSpec spec_;
    StandInAdMob* owner_;
    std::shared_ptr<StandInImmersiveAd> lastAd_;
};

class StandInAdMob final : public AdMob, public StandIn {
public:
    using Interface = AdMob;

    StandInAdMob();

    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    RequestConfiguration GetRequestConfiguration() const override;
    void Initialize(std::function<void()> onInitialized) override;

    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size, AdPosition position) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request, LoadCallback<InterstitialAd> done) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request, LoadCallback<RewardedAd> done) override;
    void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, LoadCallback<AppOpenAd> done) override;

    void StartInterstitialPreload(const std::string& preloadId, const PreloadConfiguration& configuration,
                                  PreloadCallbacks callbacks) override;
    bool IsInterstitialAdAvailable(const std::string& adUnitId) const override;
    std::shared_ptr<InterstitialAd> DequeueInterstitialAd(const std::string& adUnitId) override;
    void StartRewardedPreload(const std::string& preloadId, const PreloadConfiguration& configuration,
                              PreloadCallbacks callbacks) override;
    bool IsRewardedAdAvailable(const std::string& adUnitId) const override;
    std::shared_ptr<RewardedAd> DequeueRewardedAd(const std::string& adUnitId) override;

    void RunOnMainThread(std::function<void()> action) override;

    void InitializeImmersiveAds(std::function<void()> onInitialized) override;
    std::shared_ptr<ImmersiveAdLoader> CreateImmersiveAdLoader(const ImmersiveAdSpec& spec) override;

    void OpenAdInspector(std::function<void(std::optional<AdError>)> done) override;

    // --- scripting and inspection (main thread) ---
    Script<AdLoadOutcome>& loadScript(AdFormat format);
    Script<AdShowOutcome>& showScript(AdFormat format);
    Script<std::optional<AdError>>& inspectorScript() { return inspector_; }
    // When the service reports itself started after Initialize, and the immersive service too.
    void SetInitTiming(Timing timing) { initTiming_ = timing; }
    void SetImmersiveInitTiming(Timing timing) { immersiveInitTiming_ = timing; }
    // The thread and delay of the callbacks a shown ad raises by itself (opened, failed to open).
    void SetShowTiming(Timing timing) { showTiming_ = timing; }
    // Shown ads play by themselves: open, reward, then close after the given real seconds.
    void SetAutoPlay(std::optional<float> closeAfterSeconds) { autoPlay_ = closeAfterSeconds; }
    // The app moves to the foreground or the background: AppStateChanged on the given thread.
    void SetAppState(AppState state, Timing timing = {0.0f, CallbackThread::Worker});

    bool initialized() const;
    bool pauseOnBackground() const;
    // Every ad made by a load or a preload, oldest first.
    std::vector<std::shared_ptr<StandInInterstitialAd>> interstitials() const;
    std::vector<std::shared_ptr<StandInRewardedAd>> rewardedAds() const;
    std::vector<std::shared_ptr<StandInAppOpenAd>> appOpenAds() const;
    std::vector<std::shared_ptr<StandInBannerView>> banners() const;
    std::vector<std::shared_ptr<StandInImmersiveAdLoader>> immersiveLoaders() const;
    // The last ad of the format that was shown; null when none was.
    std::shared_ptr<StandInAdControls> lastShown(AdFormat format) const;
    std::shared_ptr<StandInRewardedAd> lastShownRewarded() const;
    // Ads waiting in the preload buffer of an ad unit.
    int preloadedCount(const std::string& adUnitId) const;

private:
    template <class Base>
    friend class StandInFullScreen;
    friend class StandInInterstitialAd;
    friend class StandInRewardedAd;
    friend class StandInAppOpenAd;
    friend class StandInBannerView;
    friend class StandInImmersiveAdLoader;

    struct Preload {
        std::string preloadId;
        PreloadConfiguration configuration;
        PreloadCallbacks callbacks;
        AdFormat format;
        std::vector<std::shared_ptr<FullScreenAd>> buffer;
        int inFlight = 0;
    };

    template <class Ad>
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback<Ad> done);
    void FillPreload(const std::string& adUnitId);
    void NoteShown(AdFormat format, std::shared_ptr<StandInAdControls> ad);
    template <class Ad>
    std::shared_ptr<Ad> Dequeue(const std::string& adUnitId);
    bool Available(const std::string& adUnitId) const;

    mutable std::mutex mutex_;
    bool initialized_ = false;
    bool pauseOnBackground_ = false;
    RequestConfiguration configuration_{};
    Timing initTiming_{0.1f, CallbackThread::Main};
    Timing immersiveInitTiming_{0.1f, CallbackThread::Main};
    Timing showTiming_{0.0f, CallbackThread::Main};
    std::optional<float> autoPlay_{};
    std::map<AdFormat, Script<AdLoadOutcome>> load_;
    std::map<AdFormat, Script<AdShowOutcome>> show_;
    Script<std::optional<AdError>> inspector_{std::nullopt};
    std::vector<std::shared_ptr<StandInInterstitialAd>> interstitials_;
    std::vector<std::shared_ptr<StandInRewardedAd>> rewarded_;
    std::vector<std::shared_ptr<StandInAppOpenAd>> appOpen_;
    std::vector<std::shared_ptr<StandInBannerView>> banners_;
    std::vector<std::shared_ptr<StandInImmersiveAdLoader>> loaders_;
    std::map<AdFormat, std::shared_ptr<StandInAdControls>> lastShown_;
    std::map<std::string, Preload> preloads_;
};

}  // namespace platform
