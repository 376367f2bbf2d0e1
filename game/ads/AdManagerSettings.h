#pragma once
// The ad settings asset: every ad-unit, slot and application identifier of the networks and the
// network switches. A new asset has empty ids, the MAX, AdMob and waterfall switches on and the
// AdMob mediation chosen for this platform; the build fills in its ids (content data).
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace game {

enum class MediationType { MaxAndAdmob = 0, AdmobMediation = 1 };

class AdManagerSettings {
public:
    bool _isUseMaxAndroid = true;
    bool _isUseAdMobAndroid = true;
    bool _isUseMaxiOS = true;
    bool _isUseAdMobiOS = true;
    MediationType _androidMediation = MediationType::AdmobMediation;
    MediationType _iosMediation = MediationType::MaxAndAdmob;

    std::string _maxAndroidBannerAdUnitId, _maxAndroidInterstitialAdUnitId, _maxAndroidRewardedAdUnitId;
    std::string _maxIosBannerAdUnitId, _maxIosInterstitialAdUnitId, _maxIosRewardedAdUnitId;

    bool _isWaterfall3Active = true;
    std::string _maxIosInterstitialAdHighUnitId, _maxIosInterstitialAdMediumUnitId, _maxIosInterstitialAdMainUnitId;

    bool _isNeftaActive4Android = false;
    std::string _neftaAndroidAppId;
    std::string _maxAndroidInterstitialAdUnitIdB, _maxAndroidRewardedAdUnitIdB;
    bool _isNeftaActive4Ios = false;
    std::string _neftaIosAppId, _maxIosInterstitialAdUnitIdB, _maxIosRewardedAdUnitIdB;

    bool _isAdMobTestModeActive = false;
    std::string _adMobAndroidMainBannerAdUnitId, _adMobAndroidMainInterstitialAdUnitId, _adMobAndroidMainRewardedAdUnitId;
    std::string _adMobAndroidBackfillBannerAdUnitId, _adMobAndroidBackfillInterstitialAdUnitId;
    std::vector<std::string> _adMobAndroidBackfillRewardedAdUnitIds;
    std::string _adMobIosMainBannerAdUnitId, _adMobIosMainInterstitialAdUnitId, _adMobIosMainRewardedAdUnitId;
    std::string _adMobIosBackfillBannerAdUnitId, _adMobIosBackfillInterstitialAdUnitId;
    std::vector<std::string> _adMobIosBackfillRewardedAdUnitIds;
    std::string _adMobAndroidAppOpenAdUnitId;
    std::string _adMobIosAppOpenAdUnitId;

    bool _isAmazonTestModeActive = false;
    std::string _amazonAndroidAppId, _amazonAndroidBannerSlotId, _amazonAndroidVideoInterstitialSlotId,
        _amazonAndroidRewardedVideoSlotId;
    std::string _amazonIosAppId, _amazonIosBannerSlotId, _amazonIosVideoInterstitialSlotId, _amazonIosRewardedVideoSlotId;

    bool IsUseMax() const { return _isUseMaxAndroid; }
    bool IsUseAdMob() const { return _isUseAdMobAndroid; }
    MediationType AndroidMediation() const { return _androidMediation; }
    MediationType IosMediation() const { return _iosMediation; }

    const std::string& MaxBannerAdUnitId() const { return _maxAndroidBannerAdUnitId; }
    const std::string& MaxInterstitialAdUnitId() const { return _maxAndroidInterstitialAdUnitId; }
    const std::string& MaxRewardedAdUnitId() const { return _maxAndroidRewardedAdUnitId; }

    // The switch and all three waterfall units.
    bool IsWaterfall3Active() const;
    const std::string& MaxInterstitialAdHighUnitId() const { return _maxIosInterstitialAdHighUnitId; }
    const std::string& MaxInterstitialAdMediumUnitId() const { return _maxIosInterstitialAdMediumUnitId; }
    const std::string& MaxInterstitialAdMainUnitId() const { return _maxIosInterstitialAdMainUnitId; }

    // The switch and the three texts non-empty as they stand (blanks count).
    bool IsNeftaActive() const;
    // Trimmed of surrounding blanks.
    std::string NeftaAppId() const;
    std::string MaxInterstitialAdUnitIdB() const;
    std::string MaxRewardedAdUnitIdB() const;

    // In test mode the service's sample unit of the format, else the field.
    std::string AdMobPreloadBannerAdUnitId() const;
    std::string AdMobBackfillBannerAdUnitId() const;
    std::string AdMobPreloadInterstitialAdUnitId() const;
    std::string AdMobBackfillInterstitialAdUnitId() const;
    std::string AdMobPreloadRewardedAdUnitId() const;
    std::string AdMobAppOpenAdUnitId() const;
    std::vector<std::string> AdMobBackfillRewardedAdUnitIds() const;

    bool IsAmazonTestModeActive() const { return _isAmazonTestModeActive; }
    const std::string& AmazonAppId() const { return _amazonAndroidAppId; }
    const std::string& AmazonBannerSlotId() const { return _amazonAndroidBannerSlotId; }
    const std::string& AmazonVideoInterstitialSlotId() const { return _amazonAndroidVideoInterstitialSlotId; }
    const std::string& AmazonRewardedVideoSlotId() const { return _amazonAndroidRewardedVideoSlotId; }

    static std::string AdMobBannerAdTestID();
    static std::string AdMobInterstitialAdTestID();
    static std::string AdMobRewardedAdTestID();
    static std::string AdMobAppOpenAdTestID();
};

}  // namespace game
