#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/AdFacade.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerPrefsExtended.h"
#include "game/core/PopUpState.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "testkit/FakeAdManager.h"
#include "tests/game/core/StubLevel.h"

using namespace engine;
using game::GameManager;
using game::PopUpState;
using game::Story;

namespace {

// The stub level has to be registered before Boot so that the scene Joe4 can be loaded. Story Joe
// together with level 4 is what makes Joe4 the level that the back key returns to.
class BackKeyTest : public testing::Test {
protected:
    void SetUp() override {
        gametest::RegisterStubLevel(h, "Joe4");
        h.Boot();
        h.game().currentStory = Story::Joe;
        h.game().SetCurrentLevel(4);
    }
    // The first step lets the loaded scene take over before the key is pressed, and the two after
    // it let the press take effect.
    void PressBackIn(const std::string& scene) {
        SceneManager::LoadScene(scene);
        h.Step();
        h.input().PressBack();
        h.Steps(2);
    }
    testkit::GameHarness h;
};

TEST_F(BackKeyTest, EachScreenHasItsPlaceToGoBackTo) {
    struct Case {
        const char* scene;
        const char* calledFrom;
        const char* lands;
    };
    const Case cases[] = {
        {"Joe4", "GameManager2", "StartScreen"},
        {"LevelRate", "GameManager1", "StartScreen"},
        {"NextLevel", "GameManager3", "Joe4"},
        {"Shop", "GameManager3", "Joe4"},
        {"OtherGames", "", "Settings"},
    };
    for (const auto& c : cases) {
        // Each row must start from an empty name, as the row before has written one. Without this
        // the OtherGames row, which expects an empty string, would still see GameManager3 from the
        // Shop row.
        h.game().lastCalledFrom.clear();
        h.game().SetCurrentLevel(4);
        PressBackIn(c.scene);
        EXPECT_EQ(h.game().lastCalledFrom, c.calledFrom) << c.scene;
        // The caller's name is there within the steps already taken, but the change of scene is
        // given up to two seconds.
        EXPECT_TRUE(h.WaitForScene(c.lands, 2.0f)) << c.scene;
    }
}

TEST_F(BackKeyTest, NothingHappensWhileAPopUpIsOpenAndTheStartScreenAsksToQuit) {
    struct Flag {
        const char* name;
        bool* flag;
    };
    // Pointers to the static flags let the loop raise one at a time and lower it again, so a
    // failure belongs to the flag named in the row.
    const Flag flags[] = {{"hint", &PopUpState::hintOpened},
                          {"hint2", &PopUpState::hint2Opened},
                          {"watchAd", &PopUpState::watchAdOpened},
                          {"dailyGift", &PopUpState::dailyGiftOpened},
                          {"notificationGift", &PopUpState::notificationGiftOpened},
                          {"gift", &PopUpState::giftOpened},
                          {"skip", &PopUpState::skipOpened},
                          {"language", &PopUpState::languageOpened}};
    for (const auto& f : flags) {
        *f.flag = true;
        PressBackIn("Joe4");
        EXPECT_EQ(h.ActiveSceneName(), "Joe4") << f.name;
        EXPECT_TRUE(h.game().lastCalledFrom.empty()) << f.name;
        *f.flag = false;
    }
    int asked = 0;
    SceneManager::LoadScene("StartScreen");
    h.Step();
    // Created after StartScreen has loaded, since an object made earlier would go with the
    // previous scene and take its registration along.
    auto owner = GameObject::Create("QuitPanel");  // lives with the start screen
    PopUpState::quit.Register(owner->lifeToken(), [&] { ++asked; });
    h.input().PressBack();
    // No frame is stepped in between: the quit request is raised while PressBack runs.
    EXPECT_EQ(asked, 1);
}

TEST_F(BackKeyTest, TheShopsWatchAdOfferWaitsForTheNextLoadOnceWithOrWithoutItsPopUp) {
    for (bool popUp : {false, true}) {
        int offered = 0;
        GameObject* panel = GameObject::Create("WatchAdPanel");
        // The panel has to survive the two scene loads below, because the listener is tied to its
        // life token.
        Object::DontDestroyOnLoad(panel);
        if (popUp) PopUpState::watchAdAfterShop.Register(panel->lifeToken(), [&] { ++offered; });
        PopUpState::shopOpenedShowAd = true;
        h.game().OpenLevel(4, "ShopPanel");
        EXPECT_TRUE(PopUpState::shopOpenedShowAd) << "not before the load";
        ASSERT_TRUE(h.WaitForScene("Joe4"));
        EXPECT_EQ(offered, popUp ? 1 : 0);
        // The load uses up the flag even when nobody listens, so an offer without its pop-up is
        // dropped and does not turn up at a later load.
        EXPECT_FALSE(PopUpState::shopOpenedShowAd) << (popUp ? "with" : "without") << " the pop-up";
        SceneManager::LoadScene("Shop");
        h.Step();
        EXPECT_EQ(offered, popUp ? 1 : 0) << "once";
        Object::Destroy(panel);
        // The listener captures this round's local counter by reference, so it must not outlast
        // the round.
        PopUpState::watchAdAfterShop.Clear();
    }
}

TEST(CrossPromoTest, PacingByLevelFromTheFirstLevelOn) {
    testkit::GameHarness h;
    auto& gm = h.Boot();
    using RC = game::FirebaseRemoteConfigController;
    struct Case {
        int every;
        std::vector<int> allowed;
    };
    // With 4 as the first allowed level, a step of 3 gives 4 and 4 + 3 = 7, and the next one, 10,
    // lies beyond the loop. A step of -1 allows each level from 4 on, while 0 allows level 4
    // alone.
    const Case cases[] = {{2, {4, 6, 8}}, {-1, {4, 5, 6, 7, 8}}, {0, {4}}, {3, {4, 7}}};
    RC::show_cross_promo_after_level_android = 4;
    for (const auto& c : cases) {
        RC::show_cross_promo_every_x_levels_android = c.every;
        std::vector<int> allowed;
        for (int level = 1; level <= 8; ++level) {
            gm.SetCurrentLevel(level);
            if (gm.CanShowCrossPromo()) allowed.push_back(level);
        }
        EXPECT_EQ(allowed, c.allowed) << "every " << c.every;
    }
}

TEST(GiftTest, ADailyGiftDueAtStartOpensAtTheFifteenSecondTickWithoutAnAd) {
    testkit::GameHarness h;
    // No rewarded ad is ready before the forced offer.
    h.RunWithoutAds();
    // A date of yesterday makes the gift due as soon as the game starts.
    game::PlayerPrefsExtended::SetDateTime("give_daily_gift_at", base::DateTime::Now().AddDays(-1));
    int opened = 0;
    GameObject* panel = GameObject::Create("DailyGiftPanel");
    Object::DontDestroyOnLoad(panel);
    PopUpState::dailyGift.Register(panel->lifeToken(), [&] {
        ++opened;
        PopUpState::dailyGiftOpened = true;
    });
    h.Boot();
    // 14.5 seconds cover the earlier ticks, which open nothing without a ready ad. The next second
    // crosses the forced tick at 15, which needs none.
    h.Advance(14.5f);
    EXPECT_EQ(opened, 0) << "no rewarded ad is ready before the forced offer";
    h.Advance(1.0f);
    EXPECT_EQ(opened, 1);
    h.engine().SetPaused(true);
    h.engine().SetPaused(false);
    EXPECT_EQ(opened, 1) << "pause and resume move the date to tomorrow first";
    // The count could also stay at 1 because dailyGiftOpened is still set, so this checks that the
    // gift itself is no longer due.
    EXPECT_FALSE(GameManager::DailyGiftReady());
}

// A rewarded ad always ready, so that every tick of the gift offers opens the gift.
class AlwaysReadyAds : public testkit::FakeAdManager {
public:
    bool IsInterstitialAdReady() const override { return false; }
    // Both show methods report back at once, with no success, so a caller is not left waiting for
    // an ad to finish.
    void ShowInterstitial(std::function<void(bool)> done) override { done(false); }
    bool IsRewardedAdReady() const override { return true; }
    void ShowRewardedAd(std::function<void(RewardedAdResult)> done) override { done(RewardedAdResult::Cancelled); }
    bool IsBannerViewVisible() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
};

TEST(GiftTest, TheOffersTickAtOnceThenTwoFourEightTenAndFifteenSecondsIn) {
    testkit::GameHarness h;
    AlwaysReadyAds ads;
    game::AdFacade::Bind(&ads);
    game::PlayerPrefsExtended::SetDateTime("give_daily_gift_at", base::DateTime::Now().AddDays(-1));
    std::vector<float> opened;
    GameObject* panel = GameObject::Create("DailyGiftPanel");
    Object::DontDestroyOnLoad(panel);
    // The stand-in pop-up only records: it stays closed, so every tick finds the gift due.
    PopUpState::dailyGift.Register(panel->lifeToken(), [&] { opened.push_back(Time::time()); });
    h.Boot();
    const float start = Time::time();
    h.Advance(20.0f);
    // The facade holds a pointer to a local object that is destroyed before the harness, so it has
    // to be unbound here.
    game::AdFacade::Unbind(&ads);
    const std::vector<float> expected{0, 2, 4, 8, 10, 15};
    // The 20 seconds run five past the last expected tick, so an extra one would show up in the
    // size. A mismatch must stop the test, as the loop below indexes both vectors.
    ASSERT_EQ(opened.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(opened[i] - start, expected[i], 0.05f) << "tick " << i;
}

// Two offers in a row (forced), with the pop-ups' flags cleared in between as if each had closed.
TEST(GiftTest, TheNotificationGiftGoesFirstOnceAndWaitsForItsPopUp) {
    struct Case {
        const char* name;
        bool notificationDue, notificationPanel, dailyDue;
        int notificationOpened, dailyOpened;
        bool bulbDateMoved, dailyDateMoved;
    };
    // In the first row the first call opens the notification gift and moves both dates, so the
    // second call finds neither gift due. In the second row the missing pop-up blocks the daily
    // gift too, and both dates stay. In the third row the daily gift opens on both calls, because
    // its listener leaves the date alone.
    const Case cases[] = {
        {"notification gift once, then nothing", true, true, true, 1, 0, true, true},
        {"notification gift due without its pop-up", true, false, true, 0, 0, false, false},
        {"daily gift when no notification gift is due", false, true, true, 0, 2, false, false},
    };
    using game::PlayerPrefsExtended;
    for (const auto& c : cases) {
        testkit::GameHarness h;
        const base::DateTime past = base::DateTime::Now().AddDays(-1);
        if (c.notificationDue) PlayerPrefsExtended::SetDateTime("give_bulb_gift_at", past);
        if (c.dailyDue) PlayerPrefsExtended::SetDateTime("give_daily_gift_at", past);
        int notification = 0, daily = 0;
        GameObject* panels = GameObject::Create("GiftPanels");
        Object::DontDestroyOnLoad(panels);
        PopUpState::dailyGift.Register(panels->lifeToken(), [&] { ++daily; });
        if (c.notificationPanel) PopUpState::notificationGift.Register(panels->lifeToken(), [&] { ++notification; });
        auto& gm = h.Boot();
        // Read after Boot, so the comparison covers just the two calls below. The MinValue default
        // makes a date that was never stored compare equal before and after.
        const base::DateTime bulbBefore = PlayerPrefsExtended::GetDateTime("give_bulb_gift_at", base::DateTime::MinValue());
        const base::DateTime dailyBefore = PlayerPrefsExtended::GetDateTime("give_daily_gift_at", base::DateTime::MinValue());
        gm.GiveNotificationGift(true);
        gm.GiveNotificationGift(true);
        EXPECT_EQ(notification, c.notificationOpened) << c.name;
        EXPECT_EQ(daily, c.dailyOpened) << c.name;
        const base::DateTime bulbAfter = PlayerPrefsExtended::GetDateTime("give_bulb_gift_at", base::DateTime::MinValue());
        // A notification gift that has been given gets MaxValue as its date, which the clock does
        // not reach, so it cannot come due again.
        EXPECT_EQ(bulbAfter == base::DateTime::MaxValue(), c.bulbDateMoved) << c.name;
        if (!c.bulbDateMoved) {
            EXPECT_TRUE(bulbAfter == bulbBefore) << c.name;
        }
        EXPECT_EQ(!(PlayerPrefsExtended::GetDateTime("give_daily_gift_at", base::DateTime::MinValue()) == dailyBefore),
                  c.dailyDateMoved)
            << c.name;
    }
}

}  // namespace
