/*
 * Drives the static ad facade with scripted managers that keep each show's callback until the test
 * fires it, so the state between the start and the end of a show can be checked. The facade hands
 * calls to the manager bound to it and keeps a watching status that is set while a show runs and
 * must be cleared however the show ends. This state is static, so a test that binds a local
 * manager unbinds it before the manager goes out of scope. The last two tests use the real factory
 * and a real scene start-up instead of scripted managers.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/ads/AdManagerAdmobOnly.h"
#include "game/ads/AdManagerFactory.h"
#include "game/ads/AdManagerMaxAdmob.h"
#include "game/ads/AppOpenAdManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/MyAdManager.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "testkit/FakeAdManager.h"
#include "testkit/GameHarness.h"

using game::AbstractAdManager;
using game::MyAdManager;
using Result = AbstractAdManager::RewardedAdResult;

namespace {

// A manager that answers as told; a failing one throws from its asynchronous shows.
class ScriptedAds : public testkit::FakeAdManager {
public:
    // The flag ready answers all three readiness queries at once, while fail touches just the two
    // asynchronous shows; the callback shows still park their callback when fail is set.
    bool ready = true, fail = false;
    int banners = 0, hides = 0, destroys = 0;
    // The show stays open until the test calls the parked function. Calling it does not empty it,
    // so a later show replaces it.
    std::function<void(bool)> pendingInterstitial;
    std::function<void(RewardedAdResult)> pendingRewarded;
    bool IsInterstitialAdReady() const override { return ready; }
    bool IsRewardedAdReady() const override { return ready; }
    bool IsBannerViewVisible() const override { return ready; }
    void ShowBanner() override { ++banners; }
    void HideBanner() override { ++hides; }
    void DestroyBanner() override { ++destroys; }
    void ShowInterstitial(std::function<void(bool)> done) override { pendingInterstitial = std::move(done); }
    void ShowRewardedAd(std::function<void(RewardedAdResult)> done) override { pendingRewarded = std::move(done); }
    base::Task<bool> ShowInterstitialAsync() override {
        // The error travels inside the returned task, so this call itself returns normally and the
        // caller meets the exception when it asks for the result.
        if (fail) return base::Task<bool>::FromException(std::make_exception_ptr(std::runtime_error("show broke")));
        // The task is completed through the callback show above: a test ends it by firing
        // pendingInterstitial, just as with a callback show.
        return InterstitialTask(*this);
    }
    base::Task<RewardedAdResult> ShowRewardedAdAsync() override {
        if (fail) return base::Task<RewardedAdResult>::FromException(std::make_exception_ptr(std::runtime_error("show broke")));
        return RewardedTask(*this);
    }
};
// A second type, needed because the facade's warning names the types of both the bound and the
// ignored manager.
class OtherAds : public ScriptedAds {};

TEST(AdFacadeTest, BindKeepsTheFirstManagerAndRelaysItsClosedInterstitials) {
    testkit::GameHarness h;
    ScriptedAds first;
    OtherAds second;
    int closed = 0;
    MyAdManager::InterstitialAdClosed().AddListener([&] { ++closed; });
    // Binding null is accepted and leaves the facade without a manager, so the next real bind
    // still counts as the first.
    MyAdManager::Bind(nullptr);
    EXPECT_EQ(MyAdManager::ActiveAbstractAdManager(), nullptr);
    MyAdManager::Bind(&first);
    // The same manager again must neither warn nor subscribe a second time; with two subscriptions
    // the single Invoke below would raise closed to 2.
    MyAdManager::Bind(&first);
    EXPECT_EQ(MyAdManager::ActiveAbstractAdManager(), &first);
    MyAdManager::Bind(&second);
    EXPECT_EQ(MyAdManager::ActiveAbstractAdManager(), &first);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "MyAdManager already bound to ScriptedAds, ignoring OtherAds"));
    first.InterstitialAdClosed().Invoke();
    EXPECT_EQ(closed, 1) << "binding twice subscribed once";
    // The ignored manager must not have been subscribed to, so its event leaves the count at 1.
    second.InterstitialAdClosed().Invoke();
    EXPECT_EQ(closed, 1);
    MyAdManager::Unbind(&first);
}

TEST(AdFacadeTest, WithoutAManagerNothingIsReadyAndEveryShowAnswersAtOnce) {
    testkit::GameHarness h;
    int started = 0;
    MyAdManager::InterstitialAdStartedToShow().AddListener([&] { ++started; });
    EXPECT_FALSE(MyAdManager::IsInterstitialAdReady());
    EXPECT_FALSE(MyAdManager::IsRewardedAdReady());
    EXPECT_FALSE(MyAdManager::IsBannerViewVisible());
    EXPECT_FALSE(MyAdManager::ShouldDisplayBannerView());
    MyAdManager::ShowBanner();
    MyAdManager::HideBanner();
    MyAdManager::DestroyBanner();
    // The optional tells a callback that was never called (empty) from one that was called with
    // false.
    std::optional<bool> shown;
    MyAdManager::ShowInterstitial([&](bool s) { shown = s; });
    EXPECT_EQ(shown, std::optional<bool>(false));
    // No start event may be raised for a show that never begins, although the callback was
    // answered.
    EXPECT_EQ(started, 0);
    std::optional<Result> result;
    MyAdManager::ShowRewardedAd([&](Result r) { result = r; });
    EXPECT_EQ(result, std::optional<Result>(Result::NotInitialized));
    EXPECT_FALSE(MyAdManager::IsWatchingAds());
    // The asynchronous shows differ from the callback ones here: instead of answering false or
    // NotInitialized, their tasks end with AdManagerMissingError. No step runs before Result(), so
    // the tasks have to be finished already.
    auto inter = MyAdManager::ShowInterstitialAsync();
    auto rewarded = MyAdManager::ShowRewardedAdAsync();
    EXPECT_THROW(inter.Result(), game::AdManagerMissingError);
    EXPECT_THROW(rewarded.Result(), game::AdManagerMissingError);
    EXPECT_FALSE(MyAdManager::IsWatchingAds()) << "a failed show leaves no watching status behind";
}

// Rewarded ads go only to the bound manager: one that was made but is not bound is not asked.
TEST(AdFacadeTest, ARewardedAdWithoutABoundManagerIsNotInitializedEvenWhenOneWasMade) {
    testkit::GameHarness h;
    ScriptedAds made;
    // SetAdManager records a manager without binding it; Bind is what makes the facade route shows
    // to it.
    MyAdManager::SetAdManager(&made);
    std::optional<Result> result;
    MyAdManager::ShowRewardedAd([&](Result r) { result = r; });
    EXPECT_EQ(result, std::optional<Result>(Result::NotInitialized));
    EXPECT_FALSE(made.pendingRewarded);
    EXPECT_FALSE(MyAdManager::IsWatchingAds());
    // Clears the static pointer before the local manager is destroyed, so later tests do not see a
    // dangling one.
    MyAdManager::SetAdManager(nullptr);
}

TEST(AdFacadeTest, AReadyManagerGetsEveryCallAndTheWatchingStatusSpansEachShow) {
    testkit::GameHarness h;
    ScriptedAds ads;
    MyAdManager::Bind(&ads);
    // Both events and the callback write into one list, so their relative order is checked and not
    // just their number.
    std::vector<std::string> order;
    MyAdManager::InterstitialAdStartedToShow().AddListener([&] { order.push_back("started"); });
    MyAdManager::InterstitialAdShowEnded().AddListener([&] { order.push_back("ended"); });
    EXPECT_TRUE(MyAdManager::IsInterstitialAdReady());
    EXPECT_TRUE(MyAdManager::IsRewardedAdReady());
    MyAdManager::ShowBanner();
    MyAdManager::HideBanner();
    MyAdManager::DestroyBanner();
    EXPECT_EQ(ads.banners, 1);
    EXPECT_EQ(ads.hides, 1);
    EXPECT_EQ(ads.destroys, 1);
    EXPECT_TRUE(h.log().Contains("Destroy Banner ------------- "));

    MyAdManager::ShowInterstitial([&](bool s) { order.push_back(s ? "shown" : "not shown"); });
    EXPECT_TRUE(MyAdManager::IsWatchingAds());
    EXPECT_TRUE(game::AppOpenAdManager::IsWatchingAds()) << "the app-open ads read the same status";
    ASSERT_TRUE(ads.pendingInterstitial);
    // Ends the show. The caller hears the answer before the ended event is raised, hence started,
    // shown, ended.
    ads.pendingInterstitial(true);
    EXPECT_FALSE(MyAdManager::IsWatchingAds());
    EXPECT_EQ(order, (std::vector<std::string>{"started", "shown", "ended"}));

    std::optional<Result> result;
    MyAdManager::ShowRewardedAd([&](Result r) { result = r; });
    EXPECT_TRUE(MyAdManager::IsWatchingAds());
    ads.pendingRewarded(Result::Cancelled);
    EXPECT_EQ(result, std::optional<Result>(Result::Cancelled));
    EXPECT_FALSE(MyAdManager::IsWatchingAds());

    std::optional<Result> asyncResult;
    // A caller may pass a callback and also hold the task; both must receive the same result.
    auto task = MyAdManager::ShowRewardedAdAsync([&](Result r) { asyncResult = r; });
    EXPECT_TRUE(MyAdManager::IsWatchingAds());
    ads.pendingRewarded(Result::Rewarded);
    // The callback fires at once but the task may need further frames to complete, so the game is
    // run for up to one second.
    ASSERT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, 1.0f));
    EXPECT_EQ(task.Result(), Result::Rewarded);
    EXPECT_EQ(asyncResult, std::optional<Result>(Result::Rewarded));
    EXPECT_FALSE(MyAdManager::IsWatchingAds());
    EXPECT_EQ(order.size(), 3u) << "the asynchronous shows raise no interstitial events";
    MyAdManager::Unbind(&ads);
}

TEST(AdFacadeTest, AFailingManagerEndsTheTaskWithItsErrorAndClearsTheWatchingStatus) {
    testkit::GameHarness h;
    ScriptedAds ads;
    ads.ready = false;
    ads.fail = true;
    MyAdManager::Bind(&ads);
    EXPECT_FALSE(MyAdManager::IsInterstitialAdReady());
    bool called = false;
    // The facade gets a task that has already failed. It has to clear the watching status on this
    // path too, because no callback will ever arrive to do it.
    auto inter = MyAdManager::ShowInterstitialAsync([&](bool) { called = true; });
    h.Step();
    EXPECT_THROW(inter.Result(), std::runtime_error);
    EXPECT_FALSE(MyAdManager::IsWatchingAds());
    auto rewarded = MyAdManager::ShowRewardedAdAsync([&](Result) { called = true; });
    h.Step();
    EXPECT_THROW(rewarded.Result(), std::runtime_error);
    EXPECT_FALSE(MyAdManager::IsWatchingAds()) << "app-open ads are not blocked for the rest of the run";
    // A failed show is reported through the task alone; the callbacks of both shows stay uncalled.
    EXPECT_FALSE(called);
    MyAdManager::Unbind(&ads);
}

TEST(AdFacadeTest, AManagerThatShowsNothingHandsItsAnswerOnAndClearsTheWatchingStatus) {
    testkit::GameHarness h;
    ScriptedAds ads;
    MyAdManager::Bind(&ads);
    int ended = 0;
    MyAdManager::InterstitialAdShowEnded().AddListener([&] { ++ended; });
    std::optional<bool> shown;
    MyAdManager::ShowInterstitial([&](bool s) { shown = s; });
    ads.pendingInterstitial(false);
    EXPECT_EQ(shown, std::optional(false));
    // The ended event follows a show that displayed nothing as well, so listeners can pair it with
    // the start.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(MyAdManager::IsWatchingAds());
    // Results other than Rewarded and Cancelled must reach the caller unchanged, not folded into
    // one general failure, and each must free the watching status for the next turn.
    for (Result r : {Result::NotInitialized, Result::NotLoaded, Result::FailedToDisplay, Result::FailedToLoad}) {
        std::optional<Result> got;
        MyAdManager::ShowRewardedAd([&](Result x) { got = x; });
        ASSERT_TRUE(ads.pendingRewarded);
        ads.pendingRewarded(r);
        EXPECT_EQ(got, std::optional(r));
        EXPECT_FALSE(MyAdManager::IsWatchingAds()) << static_cast<int>(r);
    }
    auto task = MyAdManager::ShowInterstitialAsync();
    ads.pendingInterstitial(false);
    ASSERT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, 1.0f));
    EXPECT_FALSE(task.Result());
    EXPECT_FALSE(MyAdManager::IsWatchingAds());
    // Calling an empty std::function throws std::bad_function_call, so the facade has to test for
    // a missing callback before it reports. The two shows overlap here, and the status is checked
    // after both have ended.
    MyAdManager::ShowInterstitial({});
    MyAdManager::ShowRewardedAd({});
    ads.pendingInterstitial(true);
    ads.pendingRewarded(Result::Rewarded);
    EXPECT_FALSE(MyAdManager::IsWatchingAds()) << "a show without a callback still ends";
    MyAdManager::Unbind(&ads);
}

TEST(AdFacadeTest, TheFactoryMakesTheChosenManagerOnceAndRefusesMissingSettings) {
    testkit::GameHarness h;
    EXPECT_EQ(game::AdManagerFactory::GetAdManager(nullptr), nullptr);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "AdManagerSettings cannot be null!"));
    auto max = std::make_shared<game::AdManagerSettings>();
    max->_androidMediation = game::MediationType::MaxAndAdmob;
    AbstractAdManager* made = game::AdManagerFactory::GetAdManager(max);
    ASSERT_NE(dynamic_cast<game::AdManagerMaxAdmob*>(made), nullptr);
    EXPECT_EQ(MyAdManager::ActiveAbstractAdManager(), made) << "the manager bound itself";
    // While the first manager lives the factory returns it again, even though these fresh settings
    // would choose the other type.
    EXPECT_EQ(game::AdManagerFactory::GetAdManager(std::make_shared<game::AdManagerSettings>()), made);
    engine::Object::Destroy(dynamic_cast<game::AdManagerMaxAdmob*>(made)->gameObject());
    // The step comes between the destroy and the next request; after it the factory must notice
    // that its remembered manager is gone instead of returning the old pointer. Default settings
    // then give the AdMob-only type.
    h.Step();
    AbstractAdManager* again = game::AdManagerFactory::GetAdManager(std::make_shared<game::AdManagerSettings>());
    EXPECT_NE(dynamic_cast<game::AdManagerAdmobOnly*>(again), nullptr) << "a destroyed manager is made anew";
}

TEST(AdFacadeTest, StartUpReachesTheStartScreenWithTheAdManagerStartedAndItsPolicy) {
    testkit::GameHarness h;
    h.LoadScene("SplashScene");
    ASSERT_TRUE(h.WaitForScene("StartScreen", 10.0f, false));
    // The manager is waited for separately, since reaching the scene does not by itself promise
    // that the manager has been started.
    ASSERT_TRUE(h.RunUntil([] { return MyAdManager::AdManager() != nullptr; }, 5.0f));
    auto* manager = dynamic_cast<game::MediationManagerShell*>(MyAdManager::AdManager());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(MyAdManager::ActiveAbstractAdManager(), manager);
    EXPECT_TRUE(h.log().Contains("MyAdManager Started..."));
    EXPECT_EQ(manager->bannerPosition(), AbstractAdManager::BannerPosition::BottomCenter);
    ASSERT_NE(MyAdManager::GetAdManagerSettings(), nullptr);
    EXPECT_TRUE(manager->_shouldLoadBannerViewGetter());
    EXPECT_TRUE(manager->_shouldLoadInterstitialGetter());
    // These values are changed after start-up on purpose: the getters must read them at each call
    // and not keep a copy from the start.
    game::FirebaseRemoteConfigController::first_interstitial_level_android = 5;
    game::FirebaseRemoteConfigController::first_banner_level_android = 5;
    game::FirebaseRemoteConfigController::interstitial_cap_android = 37;
    // With both first levels at 5, a counter of 4 refuses interstitials and banners, and a counter
    // of 5 allows the interstitial, so the limit itself is included.
    engine::PlayerPrefs::SetInt("totalLevelPlayedCounter", 4);
    EXPECT_FALSE(manager->_shouldShowInterstitialGetter());
    EXPECT_FALSE(manager->_shouldShowBannerViewGetter());
    engine::PlayerPrefs::SetInt("totalLevelPlayedCounter", 5);
    EXPECT_TRUE(manager->_shouldShowInterstitialGetter());
    EXPECT_EQ(manager->_interstitialShowIntervalGetter(), 37);
}

}  // namespace
