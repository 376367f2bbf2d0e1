/*
 * Checks how a plain settings object for several ad services turns its public fields into the
 * answers callers get. Tests write fields directly and then read the getters, on objects of their
 * own, so nothing carries over. Getters whose names carry no platform are expected to return
 * Android fields here, except the high, medium and main interstitial units, which come from iOS
 * fields. Some answers go beyond plain reading: the waterfall and Nefta checks combine several
 * fields, Nefta texts are trimmed on the way out, and AdMob test mode replaces the configured
 * units.
 */
#include <gtest/gtest.h>

#include "game/ads/AdManagerSettings.h"
#include "game/ads/MyAdManager.h"
#include "testkit/GameHarness.h"

using game::AdManagerSettings;

namespace {

// Settings whose AdMob units all differ, so that a getter reading the wrong one shows.
AdManagerSettings WithAdMobUnits() {
    AdManagerSettings s;
    s._adMobAndroidMainBannerAdUnitId = "pb";
    s._adMobAndroidMainInterstitialAdUnitId = "pi";
    s._adMobAndroidMainRewardedAdUnitId = "pr";
    s._adMobAndroidBackfillBannerAdUnitId = "bb";
    s._adMobAndroidBackfillInterstitialAdUnitId = "bi";
    s._adMobAndroidBackfillRewardedAdUnitIds = {"r1", "r2"};
    s._adMobAndroidAppOpenAdUnitId = "ao";
    // The iOS values carry a prefix so that a platform mix-up is visible: a banner getter that
    // read the iOS field would give "ios-pb" where "pb" is expected.
    s._adMobIosMainBannerAdUnitId = "ios-pb";
    s._adMobIosAppOpenAdUnitId = "ios-ao";
    return s;
}

TEST(AdManagerSettingsTest, ANewAssetHasEmptyIdsTheSwitchesOnAndAdMobMediation) {
    AdManagerSettings s;
    EXPECT_TRUE(s._isUseMaxAndroid);
    EXPECT_TRUE(s._isUseAdMobAndroid);
    EXPECT_TRUE(s._isUseMaxiOS);
    EXPECT_TRUE(s._isUseAdMobiOS);
    EXPECT_TRUE(s._isWaterfall3Active);
    EXPECT_EQ(s._androidMediation, game::MediationType::AdmobMediation);
    EXPECT_EQ(s._iosMediation, game::MediationType::MaxAndAdmob);
    EXPECT_FALSE(s._isNeftaActive4Android);
    EXPECT_FALSE(s._isNeftaActive4Ios);
    EXPECT_FALSE(s._isAdMobTestModeActive);
    EXPECT_FALSE(s._isAmazonTestModeActive);
    EXPECT_TRUE(s.MaxBannerAdUnitId().empty());
    EXPECT_TRUE(s.AdMobPreloadRewardedAdUnitId().empty());
    EXPECT_TRUE(s.AdMobBackfillRewardedAdUnitIds().empty());
    EXPECT_FALSE(s.IsWaterfall3Active()) << "the switch alone is not enough";
    // Pins the numbers behind the enumerators. Reordering them would keep the lines above passing,
    // yet change the meaning of a mediation type kept as a number.
    EXPECT_EQ(static_cast<int>(game::MediationType::MaxAndAdmob), 0);
    EXPECT_EQ(static_cast<int>(game::MediationType::AdmobMediation), 1);
}

TEST(AdManagerSettingsTest, EachGetterReadsItsOwnField) {
    AdManagerSettings s = WithAdMobUnits();
    // The Max switches get opposite values, and so do the AdMob ones below, the other way round.
    // Reading the iOS switch by mistake would flip both answers: IsUseMax() to true and
    // IsUseAdMob() to false.
    s._isUseMaxAndroid = false;
    s._isUseMaxiOS = true;
    s._maxAndroidBannerAdUnitId = "mb";
    s._maxAndroidInterstitialAdUnitId = "mi";
    s._maxAndroidRewardedAdUnitId = "mr";
    s._maxIosBannerAdUnitId = "ios-b";
    s._maxIosInterstitialAdHighUnitId = "h";
    s._maxIosInterstitialAdMediumUnitId = "m";
    s._maxIosInterstitialAdMainUnitId = "n";
    s._amazonAndroidAppId = "aa";
    s._amazonAndroidBannerSlotId = "ab";
    s._amazonAndroidVideoInterstitialSlotId = "ai";
    s._amazonAndroidRewardedVideoSlotId = "ar";
    s._amazonIosAppId = "ios-aa";
    s._isAmazonTestModeActive = true;
    s._isUseAdMobAndroid = true;
    s._isUseAdMobiOS = false;

    EXPECT_FALSE(s.IsUseMax());
    EXPECT_TRUE(s.IsUseAdMob());
    EXPECT_EQ(s.MaxBannerAdUnitId(), "mb");
    EXPECT_EQ(s.MaxInterstitialAdUnitId(), "mi");
    EXPECT_EQ(s.MaxRewardedAdUnitId(), "mr");
    EXPECT_EQ(s.MaxInterstitialAdHighUnitId(), "h");
    EXPECT_EQ(s.MaxInterstitialAdMediumUnitId(), "m");
    EXPECT_EQ(s.MaxInterstitialAdMainUnitId(), "n");
    EXPECT_TRUE(s.IsWaterfall3Active());
    EXPECT_EQ(s.AdMobPreloadBannerAdUnitId(), "pb");
    EXPECT_EQ(s.AdMobPreloadInterstitialAdUnitId(), "pi");
    EXPECT_EQ(s.AdMobPreloadRewardedAdUnitId(), "pr");
    EXPECT_EQ(s.AdMobBackfillBannerAdUnitId(), "bb");
    EXPECT_EQ(s.AdMobBackfillInterstitialAdUnitId(), "bi");
    EXPECT_EQ(s.AdMobBackfillRewardedAdUnitIds(), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(s.AdMobAppOpenAdUnitId(), "ao");
    EXPECT_EQ(s.AmazonAppId(), "aa");
    EXPECT_EQ(s.AmazonBannerSlotId(), "ab");
    EXPECT_EQ(s.AmazonVideoInterstitialSlotId(), "ai");
    EXPECT_EQ(s.AmazonRewardedVideoSlotId(), "ar");
    EXPECT_TRUE(s.IsAmazonTestModeActive());
    // Both values are the reverse of the defaults, so a getter that returned a fixed default or
    // the other platform's field would fail.
    s._androidMediation = game::MediationType::MaxAndAdmob;
    s._iosMediation = game::MediationType::AdmobMediation;
    EXPECT_EQ(s.AndroidMediation(), game::MediationType::MaxAndAdmob);
    EXPECT_EQ(s.IosMediation(), game::MediationType::AdmobMediation);
}

TEST(AdManagerSettingsTest, TheWaterfallNeedsItsSwitchAndAllThreeUnits) {
    struct Case { bool on; const char* high; const char* medium; const char* main; bool active; };
    // Starts from a row that is active and then breaks one condition per row, so dropping one of
    // the four checks turns exactly one row red.
    for (const Case& c : {Case{true, "h", "m", "n", true}, Case{false, "h", "m", "n", false}, Case{true, "", "m", "n", false},
                          Case{true, "h", "", "n", false}, Case{true, "h", "m", "", false}}) {
        AdManagerSettings s;
        s._isWaterfall3Active = c.on;
        s._maxIosInterstitialAdHighUnitId = c.high;
        s._maxIosInterstitialAdMediumUnitId = c.medium;
        s._maxIosInterstitialAdMainUnitId = c.main;
        EXPECT_EQ(s.IsWaterfall3Active(), c.active) << c.on << " '" << c.high << "' '" << c.medium << "' '" << c.main << "'";
    }
}

TEST(AdManagerSettingsTest, NeftaIsActiveWithItsSwitchAndThreeUntrimmedTextsWhileTheGettersTrim) {
    // Rows with "" are inactive, while rows with only blanks are active, because activity looks at
    // the raw text. With the app id "   " IsNeftaActive() is true although NeftaAppId() returns
    // "", so a caller can't take the first as proof of a usable id.
    struct Case { bool on; const char* app; const char* inter; const char* rewarded; bool active; };
    for (const Case& c : {Case{true, "app", "ib", "rb", true}, Case{false, "app", "ib", "rb", false},
                          Case{true, "", "ib", "rb", false}, Case{true, "app", "", "rb", false},
                          Case{true, "app", "ib", "", false}, Case{true, "   ", "ib", "rb", true},
                          Case{true, "app", " ", " ", true}}) {
        AdManagerSettings s;
        s._isNeftaActive4Android = c.on;
        s._neftaAndroidAppId = c.app;
        s._maxAndroidInterstitialAdUnitIdB = c.inter;
        s._maxAndroidRewardedAdUnitIdB = c.rewarded;
        // The iOS side is on and has an app id in all rows. Taking the switch from iOS would make
        // the second row active, and taking the app id from there would do the same to the third.
        s._isNeftaActive4Ios = true;
        s._neftaIosAppId = "ios";
        EXPECT_EQ(s.IsNeftaActive(), c.active) << c.on << " '" << c.app << "' '" << c.inter << "' '" << c.rewarded << "'";
    }
    AdManagerSettings s;
    s._neftaAndroidAppId = "   ";
    s._maxAndroidInterstitialAdUnitIdB = "  ib-1 ";
    s._maxAndroidRewardedAdUnitIdB = "\trb-1  ";
    EXPECT_EQ(s.NeftaAppId(), "");
    EXPECT_EQ(s.MaxInterstitialAdUnitIdB(), "ib-1");
    EXPECT_EQ(s.MaxRewardedAdUnitIdB(), "rb-1");
    s._neftaAndroidAppId = " app ";
    EXPECT_EQ(s.NeftaAppId(), "app");
}

TEST(AdManagerSettingsTest, TestModeGivesEveryAdMobGetterTheSampleUnitOfItsFormat) {
    // The units are filled in first, so the sample ids have to win over configured values and not
    // just fill gaps.
    AdManagerSettings s = WithAdMobUnits();
    s._isAdMobTestModeActive = true;
    const std::string banner = AdManagerSettings::AdMobBannerAdTestID();
    const std::string inter = AdManagerSettings::AdMobInterstitialAdTestID();
    const std::string rewarded = AdManagerSettings::AdMobRewardedAdTestID();
    const std::string appOpen = AdManagerSettings::AdMobAppOpenAdTestID();
    // Literals are needed here because the getters below are compared with these same functions; a
    // changed sample id would otherwise pass on both sides.
    EXPECT_EQ(banner, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(inter, "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(rewarded, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(appOpen, "ca-app-pub-3940256099942544/9257395921");
    EXPECT_EQ(s.AdMobPreloadBannerAdUnitId(), banner);
    EXPECT_EQ(s.AdMobBackfillBannerAdUnitId(), banner);
    EXPECT_EQ(s.AdMobPreloadInterstitialAdUnitId(), inter);
    EXPECT_EQ(s.AdMobBackfillInterstitialAdUnitId(), inter);
    EXPECT_EQ(s.AdMobPreloadRewardedAdUnitId(), rewarded);
    EXPECT_EQ(s.AdMobAppOpenAdUnitId(), appOpen);
    // The two configured units "r1" and "r2" become a list of one, not two copies of the sample
    // unit.
    EXPECT_EQ(s.AdMobBackfillRewardedAdUnitIds(), std::vector<std::string>{rewarded});
    EXPECT_EQ(s._adMobAndroidBackfillRewardedAdUnitIds.size(), 2u) << "the field's list is left alone";
}

}  // namespace
