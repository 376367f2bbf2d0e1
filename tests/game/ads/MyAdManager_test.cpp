/*
 * Boots the whole game in a harness and checks what the ad facade wires into the ad manager it
 * makes. Most tests call Started(), which runs frames until the static AdManager() is set, and
 * then work on the concrete shell behind it. Inputs are static remote config fields and counters
 * in PlayerPrefs, written by the test just before it calls the manager's getters. Ad activity is
 * imitated by invoking the manager's own events and watching how the facade, the music or the
 * app-open manager responds. Delays are measured in game time, with one check shortly before the
 * expected moment and one shortly after.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/MediationManagerShell.h"
#include "game/ads/MyAdManager.h"
#include "game/consent/DrovikGdprManager.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "testkit/GameHarness.h"

using game::AbstractAdManager;
using game::MyAdManager;
using RC = game::FirebaseRemoteConfigController;

namespace {

class MyAdManagerTest : public ::testing::Test {
protected:
    testkit::GameHarness h;
    // Looked up in the booted scene and not created here, so the fixture never deletes it.
    MyAdManager* facade = nullptr;

    // Boot has to come first, because the lookup can only find an object of a running game. A
    // fatal failure here makes gtest skip the test body, so the bodies use facade without checking
    // it again.
    void SetUp() override {
        h.Boot();
        facade = engine::FindObjectOfType<MyAdManager>();
        ASSERT_NE(facade, nullptr);
    }
    // ASSERT macros need a void function, so a timeout is only an EXPECT here and callers must
    // check the pointer themselves. The cast gives null both when no manager came within 5 seconds
    // and when it is of another type.
    game::MediationManagerShell* Started() {
        EXPECT_TRUE(h.RunUntil([] { return MyAdManager::AdManager() != nullptr; }, 5.0f));
        return dynamic_cast<game::MediationManagerShell*>(MyAdManager::AdManager());
    }
};

TEST_F(MyAdManagerTest, BeforeConsentARewardedAdIsNotInitializedThenTheAdStartRunsOnceAndReportsReady) {
    std::optional<AbstractAdManager::RewardedAdResult> result;
    // No frame runs between this call and the check, so the callback must answer synchronously.
    // The optional tells a callback that was never called from one that reported a result.
    MyAdManager::ShowRewardedAd([&](AbstractAdManager::RewardedAdResult r) { result = r; });
    EXPECT_EQ(result, std::optional(AbstractAdManager::RewardedAdResult::NotInitialized));
    int ready = 0;
    facade->ScriptIsReady().AddListener([&] { ++ready; });
    // Together with the next wait this brackets the start: no manager after 0.4 s, and one by
    // about 0.7 s.
    h.Advance(0.4f);
    EXPECT_EQ(MyAdManager::AdManager(), nullptr) << "half a second of game time before the consent step";
    ASSERT_TRUE(h.RunUntil([] { return MyAdManager::AdManager() != nullptr; }, 0.3f)) << "no longer than half a second";
    auto* manager = Started();
    ASSERT_NE(manager, nullptr);
    // The extra second leaves room for a repeated ready event, which would raise the count to 2.
    h.Advance(1.0f);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(facade->IsScriptReady());
    EXPECT_TRUE(game::AdBlockHelper::IsInitialized());
    EXPECT_EQ(manager->bannerPosition(), AbstractAdManager::BannerPosition::BottomCenter);
    EXPECT_EQ(manager->bannerBackgroundColor(), std::optional(AbstractAdManager::Color{1.0f, 1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(MyAdManager::GetAdManagerSettings(), facade->adManagerSettings);
    // Less than two seconds of game time have passed here, so the device model line must still be
    // absent. It has to appear during the ten seconds that follow.
    EXPECT_FALSE(h.log().Contains("c_deviceModel"));
    h.Advance(10.0f);
    EXPECT_TRUE(h.log().Contains("c_deviceModel : deviceModel: '"));
}

TEST_F(MyAdManagerTest, TheManagerStartsWithThePlayersDoNotSellChoice) {
    // Both the stored value and the static flag are set before any further frame runs, so the
    // choice is in place when the manager is made.
    engine::PlayerPrefs::SetInt(game::DrovikGdprManager::DO_NOT_SELL_KEY, 1);
    game::DrovikGdprManager::SetIsDoNotSell(true);
    auto* manager = Started();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->cmpDoNotSell());
}

TEST_F(MyAdManagerTest, WithoutSettingsNoManagerIsMadeAndNoReadyEventComes) {
    // Cleared after Boot but before time advances, so the delayed ad start is what meets the null.
    // The three seconds below are well past the half second that start normally takes.
    facade->adManagerSettings = nullptr;
    int ready = 0;
    facade->ScriptIsReady().AddListener([&] { ++ready; });
    h.Advance(3.0f);
    EXPECT_EQ(MyAdManager::AdManager(), nullptr);
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "AdManagerSettings cannot be null!"));
    EXPECT_TRUE(game::AdBlockHelper::IsInitialized()) << "the block lists come first";
}

TEST_F(MyAdManagerTest, ThePolicyGettersReadTheLevelCounterAndTheRemoteValuesWhenAsked) {
    auto* m = Started();
    ASSERT_NE(m, nullptr);
    RC::first_interstitial_level_android = 5;
    RC::first_banner_level_android = 7;
    RC::interstitial_cap_android = 37;
    // The banner getter depends on the active scene as well as the counter, so an empty scene
    // other than the start screen is loaded first.
    h.scenes().Register("Level", [] {});
    engine::SceneManager::LoadScene("Level");
    h.Step();
    h.Step();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Level");
    struct Case { int counter; bool interstitial; bool banner; };
    // Both limits are inclusive. With 5 and 7 as first levels, a counter of 4 allows neither ad, 5
    // and 6 allow only the interstitial, and 7 allows both.
    for (const Case& c : {Case{4, false, false}, Case{5, true, false}, Case{6, true, false}, Case{7, true, true}}) {
        engine::PlayerPrefs::SetInt("totalLevelPlayedCounter", c.counter);
        EXPECT_EQ(m->_shouldShowInterstitialGetter(), c.interstitial) << c.counter;
        EXPECT_EQ(m->_shouldShowBannerViewGetter(), c.banner) << c.counter;
    }
    EXPECT_TRUE(m->_shouldLoadBannerViewGetter());
    EXPECT_TRUE(m->_shouldLoadInterstitialGetter());
    EXPECT_EQ(m->_interstitialShowIntervalGetter(), 37);
    RC::interstitial_cap_android = 0;
    EXPECT_EQ(m->_interstitialShowIntervalGetter(), 0) << "read live";

    engine::SceneManager::LoadScene("StartScreen");
    ASSERT_TRUE(h.WaitForScene("StartScreen", 3.0f));
    // The counter is still 7, which allowed the banner in the level scene, so the scene alone
    // turns the answer to false.
    EXPECT_FALSE(m->_shouldShowBannerViewGetter()) << "never a banner on the start screen, whatever the counter";
}

TEST_F(MyAdManagerTest, AFullScreenAdMutesTheMusicOnlyWhileMusicIsSwitchedOn) {
    auto* m = Started();
    ASSERT_NE(m, nullptr);
    game::AudioManager* audio = game::AudioManager::instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->musicSource);
    // This test has not written musicOn yet, so these two calls run with the starting value, which
    // has to count as music on.
    m->_audioMuteStateSetter(true);
    EXPECT_TRUE(audio->musicSource->mute);
    m->_audioMuteStateSetter(false);
    EXPECT_FALSE(audio->musicSource->mute);
    engine::PlayerPrefs::SetInt("musicOn", 0);
    // The mute flag is set by hand to the opposite of what the setter is asked for, so an
    // unchanged flag proves that the call left it alone.
    audio->musicSource->mute = true;
    m->_audioMuteStateSetter(false);
    EXPECT_TRUE(audio->musicSource->mute) << "with music off an ad neither unmutes";
    audio->musicSource->mute = false;
    m->_audioMuteStateSetter(true);
    EXPECT_FALSE(audio->musicSource->mute) << "nor mutes";
}

TEST_F(MyAdManagerTest, TheStartScreenHidesTheBannerAndEveryOtherSceneAsksForIt) {
    auto* m = Started();
    ASSERT_NE(m, nullptr);
    // A first banner level of 1 with a counter of 3 meets the level rule in advance, leaving the
    // scene as the only thing that changes the outcome.
    RC::first_banner_level_android = 1;
    engine::PlayerPrefs::SetInt("totalLevelPlayedCounter", 3);
    int hidden = 0;
    m->BannerAdHidden().AddListener([&] { ++hidden; });
    h.scenes().Register("Level", [] {});
    engine::SceneManager::LoadScene("Level");
    h.Step();
    h.Step();
    EXPECT_TRUE(m->ShouldDisplayBannerView()) << "a level scene asks for the banner";
    EXPECT_EQ(hidden, 0);
    engine::SceneManager::LoadScene("StartScreen");
    ASSERT_TRUE(h.WaitForScene("StartScreen", 3.0f));
    // Only a lower bound, so the banner may be hidden more than once during the scene change.
    EXPECT_GE(hidden, 1);
    EXPECT_FALSE(m->ShouldDisplayBannerView());
}

TEST_F(MyAdManagerTest, ABannerClickSetsTheSafeExitForATenthOfASecond) {
    auto* m = Started();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(game::AppOpenAdManager::IsSafeExit());
    m->BannerAdClicked().Invoke();
    EXPECT_TRUE(game::AppOpenAdManager::IsSafeExit());
    h.Advance(0.05f);
    EXPECT_TRUE(game::AppOpenAdManager::IsSafeExit());
    h.Advance(0.1f);
    EXPECT_FALSE(game::AppOpenAdManager::IsSafeExit());
}

TEST_F(MyAdManagerTest, AppOpenAdsStartHalfASecondAfterAdMobThenTheFacadeRaisesItsEvent) {
    auto* m = Started();
    ASSERT_NE(m, nullptr);
    int raised = 0;
    bool appOpenReadyWhenRaised = false;
    // This is the facade's static event, not the manager's event of the same name invoked below.
    // The listener records the app-open state at the moment of the raise, which checks the order
    // and not just the final state.
    MyAdManager::AdMobInitialized().AddListener([&] {
        ++raised;
        appOpenReadyWhenRaised = game::AppOpenAdManager::IsInitialized();
    });
    m->AdMobInitialized().Invoke();
    h.Advance(0.4f);
    EXPECT_FALSE(game::AppOpenAdManager::IsInitialized());
    EXPECT_EQ(raised, 0);
    h.Advance(0.2f);
    EXPECT_TRUE(game::AppOpenAdManager::IsInitialized());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(appOpenReadyWhenRaised);

    // Taken before the remote fields are written, so the expectations below hold only if the
    // getters read those fields when called.
    const auto& g = game::AppOpenAdManager::getters();
    RC::appOpenAdEnabled_android = true;
    RC::appOpenAdOnStartEnabled_android = true;
    RC::appOpenAdOnResumeEnabled_android = false;
    RC::appOpenAdOnStartShowIntervalInHours_android = 6;
    RC::appOpenAdOnResumeShowIntervalInSeconds_android = 45;
    RC::appOpenAdSafeExitIntervalInSeconds_android = 12;
    engine::PlayerPrefs::SetInt("totalLevelPlayedCounter", 0);
    EXPECT_TRUE(g.shouldShowAppOpenAd());
    EXPECT_FALSE(g.shouldShowOnStart()) << "no start ad before the first passed level";
    engine::PlayerPrefs::SetInt("totalLevelPlayedCounter", 1);
    EXPECT_TRUE(g.shouldShowOnStart());
    EXPECT_FALSE(g.shouldShowOnResume());
    EXPECT_EQ(g.onStartShowIntervalInHours(), 6);
    EXPECT_EQ(g.onResumeShowIntervalInSeconds(), 45);
    EXPECT_EQ(g.safeExitIntervalInSeconds(), 12);
    g.logFirebaseEvent("c_ad_openads_onstart_total");
    h.Step();
    const auto events = h.AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "c_ad_openads_onstart_total"), events.end());
}

TEST_F(MyAdManagerTest, EachClosedInterstitialIsRaisedOnceEvenAfterTheFacadeWasReEnabled) {
    auto* m = Started();
    ASSERT_NE(m, nullptr);
    int closed = 0;
    MyAdManager::InterstitialAdClosed().AddListener([&] { ++closed; });
    // If enabling subscribed again without disabling having unsubscribed, the facade would pass
    // the event on twice. If it failed to subscribe again, the count would stay at 0.
    facade->SetEnabled(false);
    facade->SetEnabled(true);
    m->InterstitialAdClosed().Invoke();
    EXPECT_EQ(closed, 1);
}

}  // namespace
