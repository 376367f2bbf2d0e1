#pragma once
// The AdMob service as the ad managers call it: start-up and request configuration, banner views,
// interstitial, rewarded and app-open ads loaded one by one, preloading buffers of interstitial
// and rewarded ads, the app-state notifier with its main-thread executor, immersive (native)
// in-game ads and the ad inspector.
//
// Threads: every callback of this service may arrive on a thread of its own (the stand-in lets
// tests choose); game code moves it to the main thread before it touches game state. The one
// exception is RunOnMainThread, whose action runs on the main thread in a later frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SdkEvent.h"

namespace platform {

struct AdError {
    int code = 0;
    std::string message{};
    bool operator==(const AdError&) const = default;
};

// The revenue of one paid event: millionths of the currency unit.
struct AdValue {
    std::int64_t value = 0;
    std::string currencyCode{"USD"};
    bool operator==(const AdValue&) const = default;
};

struct ResponseInfo {
    std::string responseId{};
    std::string adapter{};
    // "ResponseId: ..., Adapter: ..." as the service prints it.
    std::string ToString() const;
};

struct Reward {
    double amount = 0.0;
    std::string type{};
};

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Immersive };
const char* ToString(AdFormat format);

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* ToString(AdPosition position);

struct AdSize {
    int width = 320;
    int height = 50;
    bool anchoredAdaptive = false;
    // The anchored adaptive banner of the current orientation at the given width (dp).
    static AdSize AnchoredAdaptive(int width);
    bool operator==(const AdSize&) const = default;
};

enum class TagForChildDirectedTreatment { Unspecified, True, False };

struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds{};
    // The player opted out of the sale of their data: ads are served with restricted processing.
    bool restrictedDataProcessing = false;
};

// A new, empty ad request (the game sends no targeting).
struct AdRequest {};

// Callbacks shared by every full-screen ad.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<> OnAdFullScreenContentClosed;
    SdkEvent<AdError> OnAdFullScreenContentFailed;
    SdkEvent<AdValue> OnAdPaid;
    SdkEvent<> OnAdClicked;
    SdkEvent<> OnAdImpressionRecorded;

    virtual const std::string& adUnitId() const = 0;
    virtual bool CanShowAd() const = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
    virtual void Destroy() = 0;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    // onReward is called when the player has earned the reward.
    virtual void Show(std::function<void(Reward)> onReward) = 0;
};

class AppOpenAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    SdkEvent<> OnBannerAdLoaded;
    SdkEvent<AdError> OnBannerAdLoadFailed;
    SdkEvent<> OnAdClicked;
    SdkEvent<AdValue> OnAdPaid;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
};

// One buffer of preloaded ads of a format for an ad unit.
struct PreloadConfiguration {
    std::string adUnitId{};
    AdRequest request{};
    int bufferSize = 1;
};

struct PreloadCallbacks {
    std::function<void(const std::string& preloadId, const ResponseInfo&)> onAdPreloaded{};
    std::function<void(const std::string& preloadId, const AdError&)> onAdFailedToPreload{};
    std::function<void(const std::string& preloadId)> onAdsExhausted{};
};

enum class AppState { Foreground, Background };
const char* ToString(AppState state);

// Immersive in-game display ads.
enum class ImmersiveAdKind { Object3D = 0, Canvas = 1 };

struct ImmersiveAdSpec {
    std::string adUnitId{};
    ImmersiveAdKind kind = ImmersiveAdKind::Canvas;
    int aspectWidth = 1;
    int aspectHeight = 1;
    bool immersiveVideo = true;
};

// A loaded immersive ad. It is placed under a scene object by the game; the stand-in keeps
// what it was told so that tests can read it.
class ImmersiveAd {
public:
    virtual ~ImmersiveAd() = default;
    struct Placement {
        int parentInstanceId = 0;
        float anchorX = 0.5f, anchorY = 0.5f, pivotX = 0.5f, pivotY = 0.5f;
        float rotationX = 0.0f, rotationY = 0.0f, rotationZ = 0.0f;
        float positionX = 0.0f, positionY = 0.0f, positionZ = 0.0f;
        float scale = 1.0f;
    };
    virtual void Place(const Placement& placement) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class ImmersiveAdLoader {
public:
    virtual ~ImmersiveAdLoader() = default;
    SdkEvent<std::shared_ptr<ImmersiveAd>> OnAdLoaded;
    SdkEvent<AdError> OnAdFailedToLoad;
    SdkEvent<> OnAdClicked;
    SdkEvent<> OnAdImpressionRecorded;
    virtual void LoadAd(const AdRequest& request) = 0;
};

template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

class AdMob {
public:
    virtual ~AdMob() = default;

    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual RequestConfiguration GetRequestConfiguration() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    LoadCallback<InterstitialAd> done) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                LoadCallback<RewardedAd> done) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                               LoadCallback<AppOpenAd> done) = 0;

    // Preloading: the service fills a buffer per preload id and refills it after each dequeue.
    virtual void StartInterstitialPreload(const std::string& preloadId, const PreloadConfiguration& configuration,
                                          PreloadCallbacks callbacks) = 0;
    virtual bool IsInterstitialAdAvailable(const std::string& adUnitId) const = 0;
    virtual std::shared_ptr<InterstitialAd> DequeueInterstitialAd(const std::string& adUnitId) = 0;
    virtual void StartRewardedPreload(const std::string& preloadId, const PreloadConfiguration& configuration,
                                      PreloadCallbacks callbacks) = 0;
    virtual bool IsRewardedAdAvailable(const std::string& adUnitId) const = 0;
    virtual std::shared_ptr<RewardedAd> DequeueRewardedAd(const std::string& adUnitId) = 0;

    // The app moved to the foreground or the background (raised on the service's thread).
    SdkEvent<AppState> AppStateChanged;
    // The service's executor: the action runs on the main thread in a later frame.
    virtual void RunOnMainThread(std::function<void()> action) = 0;

    virtual void InitializeImmersiveAds(std::function<void()> onInitialized) = 0;
    virtual std::shared_ptr<ImmersiveAdLoader> CreateImmersiveAdLoader(const ImmersiveAdSpec& spec) = 0;

    // done: none when the inspector closed without error.
    virtual void OpenAdInspector(std::function<void(std::optional<AdError>)> done) = 0;

    // The service's published sample units.
    static constexpr const char* kSampleBannerAdUnitId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kSampleInterstitialAdUnitId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kSampleRewardedAdUnitId = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* kSampleAppOpenAdUnitId = "ca-app-pub-3940256099942544/9257395921";

    static std::shared_ptr<AdMob> MakeDefault();
};

}  // namespace platform
