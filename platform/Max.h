#pragma once
// The MAX mediation service as the ad managers call it: start-up with the consent flags and
// extra parameters, one banner per ad unit, interstitial and rewarded ad units with their
// callbacks and ad information, local extra parameters (the bids of other networks) and the
// mediation debugger. Callbacks are lists shared by every ad unit of a format and may arrive on
// a thread of the service's own.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/SdkEvent.h"

namespace platform {

struct MaxAdInfo {
    std::string adUnitIdentifier{};
    std::string adFormat{};
    std::string networkName{};
    std::string networkPlacement{};
    std::string placement{};
    std::string creativeIdentifier{};
    double revenue = 0.0;
    std::string revenuePrecision{"exact"};
};

struct MaxErrorInfo {
    int code = 0;
    std::string message{};
};

struct MaxReward {
    std::string label{};
    int amount = 0;
};

struct MaxSdkConfiguration {
    bool isSuccessfullyInitialized = true;
    std::string countryCode{"US"};
};

enum class MaxBannerPosition { TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, CenterLeft = 4,
                               CenterRight = 5, BottomLeft = 6, BottomCenter = 7, BottomRight = 8 };
const char* ToString(MaxBannerPosition position);

struct MaxColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 0.0f;
    bool operator==(const MaxColor&) const = default;
};

// The callbacks of one format.
struct MaxAdCallbacks {
    SdkEvent<std::string, MaxAdInfo> OnAdLoadedEvent;
    SdkEvent<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    SdkEvent<std::string, MaxAdInfo> OnAdDisplayedEvent;
    SdkEvent<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailedEvent;
    SdkEvent<std::string, MaxAdInfo> OnAdHiddenEvent;
    SdkEvent<std::string, MaxAdInfo> OnAdClickedEvent;
    SdkEvent<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    SdkEvent<std::string, MaxReward, MaxAdInfo> OnAdReceivedRewardEvent;  // rewarded only
};

class Max {
public:
    virtual ~Max() = default;

    SdkEvent<MaxSdkConfiguration> OnSdkInitializedEvent;
    MaxAdCallbacks Banner;
    MaxAdCallbacks Interstitial;
    MaxAdCallbacks Rewarded;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    // A service-wide extra parameter.
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    // Empty: no ad unit list.
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds = {}) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void CreateBanner(const std::string& adUnitId, MaxBannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                                  const std::string& customData = {}) = 0;
    virtual void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) = 0;
    virtual void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                    std::any value) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                                const std::string& customData = {}) = 0;
    virtual void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) = 0;
    virtual void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                  std::any value) = 0;

    static std::shared_ptr<Max> MakeDefault();
};

}  // namespace platform
