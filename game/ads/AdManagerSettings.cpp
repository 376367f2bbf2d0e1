/*
 * Answers questions about the ad settings from the stored fields, without changing or caching
 * anything. Two checks decide whether an optional feature has what it needs, and the AdMob
 * accessors swap in sample units when test mode is on.
 */
#include "game/ads/AdManagerSettings.h"

#include "base/StringUtil.h"
#include "platform/AdMob.h"

namespace game {

bool AdManagerSettings::IsWaterfall3Active() const {
    // One empty id switches the whole waterfall off. The ids tested are the ones the High, Medium
    // and Main accessors return.
    return _isWaterfall3Active && !_maxIosInterstitialAdHighUnitId.empty() && !_maxIosInterstitialAdMediumUnitId.empty() &&
           !_maxIosInterstitialAdMainUnitId.empty();
}

bool AdManagerSettings::IsNeftaActive() const {
    // Tested before trimming: an id of a single blank passes here, yet NeftaAppId returns it as
    // empty.
    return _isNeftaActive4Android && !_neftaAndroidAppId.empty() && !_maxAndroidInterstitialAdUnitIdB.empty() &&
           !_maxAndroidRewardedAdUnitIdB.empty();
}

std::string AdManagerSettings::NeftaAppId() const { return base::StringUtil::Trim(_neftaAndroidAppId); }
std::string AdManagerSettings::MaxInterstitialAdUnitIdB() const { return base::StringUtil::Trim(_maxAndroidInterstitialAdUnitIdB); }
std::string AdManagerSettings::MaxRewardedAdUnitIdB() const { return base::StringUtil::Trim(_maxAndroidRewardedAdUnitIdB); }

// Test mode wins even when the field is filled, so the configured unit is not requested. The
// accessors below follow the same rule.
std::string AdManagerSettings::AdMobPreloadBannerAdUnitId() const {
    return _isAdMobTestModeActive ? AdMobBannerAdTestID() : _adMobAndroidMainBannerAdUnitId;
}
std::string AdManagerSettings::AdMobBackfillBannerAdUnitId() const {
    return _isAdMobTestModeActive ? AdMobBannerAdTestID() : _adMobAndroidBackfillBannerAdUnitId;
}
std::string AdManagerSettings::AdMobPreloadInterstitialAdUnitId() const {
    return _isAdMobTestModeActive ? AdMobInterstitialAdTestID() : _adMobAndroidMainInterstitialAdUnitId;
}
std::string AdManagerSettings::AdMobBackfillInterstitialAdUnitId() const {
    return _isAdMobTestModeActive ? AdMobInterstitialAdTestID() : _adMobAndroidBackfillInterstitialAdUnitId;
}
std::string AdManagerSettings::AdMobPreloadRewardedAdUnitId() const {
    return _isAdMobTestModeActive ? AdMobRewardedAdTestID() : _adMobAndroidMainRewardedAdUnitId;
}
std::string AdManagerSettings::AdMobAppOpenAdUnitId() const {
    return _isAdMobTestModeActive ? AdMobAppOpenAdTestID() : _adMobAndroidAppOpenAdUnitId;
}
std::vector<std::string> AdManagerSettings::AdMobBackfillRewardedAdUnitIds() const {
    // Test mode gives a list of exactly one unit. Otherwise the configured list is copied in its
    // order and may be empty.
    if (_isAdMobTestModeActive) return {AdMobRewardedAdTestID()};
    return _adMobAndroidBackfillRewardedAdUnitIds;
}

// The sample ids come from the platform layer, so none is stored in the settings.
std::string AdManagerSettings::AdMobBannerAdTestID() { return platform::AdMob::kSampleBannerAdUnitId; }
std::string AdManagerSettings::AdMobInterstitialAdTestID() { return platform::AdMob::kSampleInterstitialAdUnitId; }
std::string AdManagerSettings::AdMobRewardedAdTestID() { return platform::AdMob::kSampleRewardedAdUnitId; }
std::string AdManagerSettings::AdMobAppOpenAdTestID() { return platform::AdMob::kSampleAppOpenAdUnitId; }

}  // namespace game
