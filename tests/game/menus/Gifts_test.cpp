// The gift pop-ups on the start screen: the daily gift, the notification gift and the gift box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Clock.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerPrefsExtended.h"
#include "game/menus/DailyGiftPanel.h"
#include "game/menus/GiftPanel.h"
#include "game/menus/NotificationBulbGiftPanel.h"
#include "game/menus/QuitGamePanel.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::Story;

namespace {

// Loads the start screen or the settings and reads the gift pop-ups through their buttons and
// texts. The due times are kept in PlayerPrefs, so a test can write them before Start loads the
// screen and its timers begin. Loading again gives each row of a table a fresh screen, while coins
// and sent events are compared with values taken beforehand.
class GiftsTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
    }
    void Start() {
        h.LoadScene("StartScreen");
        h.Step();
    }
    void OpenSettings() {
        h.LoadScene("Settings");
        h.Step();
    }
    // An hour in the past makes the gift due at once. It touches only the stored time, so it needs
    // no scene.
    static void DailyDue() {
        game::PlayerPrefsExtended::SetDateTime("give_daily_gift_at", base::DateTime::Now().AddHours(-1));
    }
    static void BulbDue() {
        game::PlayerPrefsExtended::SetDateTime("give_bulb_gift_at", base::DateTime::Now().AddHours(-1));
    }
    // Turns a name from a table into an ad result. Any name that is not one of the non-paying ones
    // comes out as Rewarded, a misspelt one included, so the names in a table must match NameOf
    // exactly.
    static menutest::Result ResultNamed(const std::string& name) {
        for (menutest::Result r : menutest::NonPaying())
            if (name == menutest::NameOf(r)) return r;
        return menutest::Result::Rewarded;
    }
    // h.Find also reaches objects that are switched off, which the activeSelf checks in these
    // tests rely on. The result is used without a null check, so the name must exist in the loaded
    // scene.
    bool Usable(const std::string& name) { return h.Find(name)->GetComponent<Button>()->interactable(); }
    std::string TextOf(const std::string& name) { return h.Find(name)->GetComponent<Text>()->text(); }
};

TEST_F(GiftsTest, TheDailyGiftPaysOnceThoughTheTimersKeepTicking) {
    // Without a ready ad the gift timers hold back and the gift has to come from the forced offer,
    // which is why the wait below may last up to 20 s and not 3 s.
    ads.rewardedReady = false;
    DailyDue();
    Start();
    // The timers find no ready ad; the forced offer opens it.
    ASSERT_TRUE(h.RunUntil([] { return game::DailyGiftPanel::isOpened(); }, 20.0f));
    EXPECT_TRUE(game::GameManager::hintOrAdPanelOn()) << "an open gift keeps the back key out";
    EXPECT_FALSE(h.Find("DailyAdButton")->activeSelf()) << "no ad ready: no ad button";
    EXPECT_TRUE(Usable("DailyClaimButton"));
    h.Advance(0.6f);
    int before = Coins();
    h.input().Tap("DailyClaimButton");
    // The next due time moves at the tap, about two seconds before the coins arrive, so no timer
    // can find the gift due again while the payment is running.
    EXPECT_FALSE(game::GameManager::DailyGiftReady()) << "due tomorrow from the claim on";
    EXPECT_EQ(Count("c_daily_gift_claimed_normal"), 1);
    EXPECT_FALSE(Usable("DailyClaimButton"));
    EXPECT_EQ(TextOf("DailyGiftAmount"), "X 20");
    // A forced offer in the middle of the payment must not open the gift afresh, which would make
    // it claimable again.
    gm().GiveNotificationGift(true);
    // The coins are absent at 1.8 s and there at 2.2 s, so they are paid at about 2 s; the gift is
    // still open then and gone at 3.2 s.
    h.Advance(1.8f);
    EXPECT_EQ(Coins(), before) << "the coins come with the grown coin";
    h.Advance(0.4f);
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_TRUE(game::DailyGiftPanel::isOpened());
    h.Advance(1.0f);
    EXPECT_FALSE(game::DailyGiftPanel::isOpened()) << "closed a second after paying";
    // With an ad ready the timers are no longer held back by that. Only the moved due time keeps
    // the gift shut through 20 s of ticks and one more forced offer.
    ads.rewardedReady = true;
    h.Advance(20.0f);
    gm().GiveNotificationGift(true);
    h.Advance(5.0f);
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_FALSE(game::DailyGiftPanel::isOpened());
}

TEST_F(GiftsTest, AGiftTimerCannotReopenTheDailyGiftWhileItsAdPlays) {
    ads.deferred = true;
    DailyDue();
    Start();
    // An ad is ready here, so an early tick opens the gift within 3 s.
    ASSERT_TRUE(h.RunUntil([] { return game::DailyGiftPanel::isOpened(); }, 3.0f));
    h.Advance(0.6f);
    int before = Coins();
    h.input().Tap("DailyAdButton");
    ASSERT_TRUE(static_cast<bool>(ads.pending));
    // The remaining timer ticks (ads ready) and a forced offer come and go while the ad plays.
    h.Advance(14.0f);
    gm().GiveNotificationGift(true);
    h.Step();
    // An opening resets the buttons, so a usable claim at this point would mean that the gift had
    // been opened a second time behind the ad.
    EXPECT_FALSE(Usable("DailyClaimButton")) << "no second opening made the claim usable again";
    ads.Finish(menutest::Result::Rewarded);
    // The reward has already paid the doubled gift, so this tap must add nothing: 40 in all, not
    // 60, and no event for a normal claim.
    h.input().Tap("DailyClaimButton");
    h.Advance(4.0f);
    EXPECT_EQ(Coins(), before + 40);
    EXPECT_EQ(Count("c_daily_gift_claimed_normal"), 0);
}

TEST_F(GiftsTest, WithAnAdReadyTheClaimButtonFadesInAfterTwoSeconds) {
    DailyDue();
    Start();
    ASSERT_TRUE(h.RunUntil([] { return game::DailyGiftPanel::isOpened(); }, 3.0f)) << "the next tick with an ad";
    EXPECT_TRUE(h.Find("DailyAdButton")->activeSelf());
    EXPECT_FALSE(Usable("DailyClaimButton"));
    EXPECT_FLOAT_EQ(h.Find("DailyClaimButton")->GetComponent<Image>()->color().a, 0.0f);
    // The label and the amount are separate texts with their own colours; they have to be
    // transparent too, or they would hang over an invisible button.
    for (const char* text : {"Label", "Amount"})
        EXPECT_FLOAT_EQ(h.Find("DailyClaimButton")->transform()->Find(text)->gameObject()->GetComponent<Text>()->color().a,
                        0.0f)
            << text;
    // Not usable at 1.9 s and usable at 2.1 s. It can be pressed as soon as the fade begins; full
    // opacity is checked a further 1.1 s later.
    h.Advance(1.9f);
    EXPECT_FALSE(Usable("DailyClaimButton"));
    h.Advance(0.2f);
    EXPECT_TRUE(Usable("DailyClaimButton"));
    h.Advance(1.1f);
    EXPECT_FLOAT_EQ(h.Find("DailyClaimButton")->GetComponent<Image>()->color().a, 1.0f);
    // A claim takes the ad away too: it cannot pay a second time.
    int before = Coins();
    h.input().Tap("DailyClaimButton");
    EXPECT_FALSE(Usable("DailyAdButton"));
    // Taps the button that has just been switched off, to show that no ad starts: rewardedShown
    // stays at 0 and only the plain 20 arrives.
    h.input().Tap("DailyAdButton");
    h.Advance(4.0f);
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_EQ(ads.rewardedShown, 0);
    EXPECT_EQ(Count("c_daily_gift_claimed_with_rewarded"), 0);
}

// An ad that does not pay leaves the gift to be claimed: pressed before the claim showed, the
// claim then becomes usable and fades in as at the opening, and pays the plain gift.
TEST_F(GiftsTest, AnAdThatDoesNotPayGivesTheDailyClaimBackAsAtTheOpening) {
    ads.deferred = true;
    // The events add up over the rounds although the screen is loaded again, so the expected count
    // grows by one with each result.
    int requests = 0;
    for (menutest::Result r : menutest::NonPaying()) {
        SCOPED_TRACE(menutest::NameOf(r));
        DailyDue();
        Start();
        game::DailyGiftPanel::instance()->Open();
        h.Advance(0.6f);
        int before = Coins();
        h.input().Tap("DailyAdButton");
        EXPECT_EQ(Count("c_daily_gift_claimed_with_rewarded"), ++requests) << "sent at the request";
        EXPECT_FALSE(Usable("DailyAdButton"));
        // 2.6 s after the opening the claim would normally have shown at 2 s; the running ad must
        // hold it back.
        h.Advance(2.0f);
        EXPECT_FALSE(Usable("DailyClaimButton")) << "the ad was pressed first: no claim while it plays";
        ads.Finish(r);
        EXPECT_FALSE(Usable("DailyAdButton")) << "the ad button is spent";
        EXPECT_TRUE(Usable("DailyClaimButton"));
        // The picture and both its texts fade in together, as at the opening.
        auto alphas = [this] {
            Transform* claim = h.Find("DailyClaimButton")->transform();
            return std::vector<float>{claim->gameObject()->GetComponent<Image>()->color().a,
                                      claim->Find("Label")->gameObject()->GetComponent<Text>()->color().a,
                                      claim->Find("Amount")->gameObject()->GetComponent<Text>()->color().a};
        };
        for (float a : alphas()) EXPECT_LT(a, 0.1f) << "it fades in, as at the opening";
        h.Advance(0.5f);
        for (float a : alphas()) EXPECT_NEAR(a, 0.5f, 0.1f);
        h.Advance(0.6f);
        for (float a : alphas()) EXPECT_FLOAT_EQ(a, 1.0f);
        EXPECT_EQ(Coins(), before);
        h.input().Tap("DailyClaimButton");
        EXPECT_EQ(TextOf("DailyGiftAmount"), "X 20");
        // Covers the 2 s before the coins arrive and the second before the gift closes.
        h.Advance(3.5f);
        EXPECT_EQ(Coins(), before + 20);
        EXPECT_FALSE(game::DailyGiftPanel::isOpened()) << "the gift closed: the player is free again";
    }
    // The counterpart with a paying ad that answers without waiting: the amount reads 40
    // immediately, while the coins still take the usual 2 s and need no claim.
    ads.deferred = false;
    ads.result = menutest::Result::Rewarded;
    DailyDue();
    Start();
    game::DailyGiftPanel::instance()->Open();
    h.Advance(0.6f);
    int before = Coins();
    h.input().Tap("DailyAdButton");
    EXPECT_EQ(TextOf("DailyGiftAmount"), "X 40");
    h.Advance(1.9f);
    EXPECT_EQ(Coins(), before);
    h.Advance(0.2f);
    EXPECT_EQ(Coins(), before + 40);
}

// Each opening pays once, whichever answers first: the claim or the ad. Rows: the moment "x2" is
// pressed, then what follows in order ("claim" a tap, anything else the ad's answer).
TEST_F(GiftsTest, EachGiftPaysOnceWhateverTheOrderOfClaimAndAd) {
    enum class Gift { Daily, Notification };
    struct Row {
        const char* name;
        Gift gift;
        // For the daily gift, 0.6 s is before the claim appears at 2 s, and 3.5 s is after it has
        // appeared and faded in. The notification gift's claim can be used at 0.6 s already.
        float adAt;  // seconds after the opening
        std::vector<std::string> then;
        // The first paying answer decides the amount: 20 or 25 for a claim, 40 or 50 for a reward.
        // A claim followed by a reward therefore stays at 25, not 75, and a cancelled ad leaves
        // the plain amount to the claim.
        int paid;
    };
    const Row rows[] = {
        {"notification: claim before the reward", Gift::Notification, 0.6f, {"claim", "Rewarded"}, 25},
        {"notification: reward, then claim", Gift::Notification, 0.6f, {"Rewarded", "claim"}, 50},
        {"notification: claim, then a cancelled ad", Gift::Notification, 0.6f, {"claim", "Cancelled"}, 25},
        {"notification: cancelled, then claim", Gift::Notification, 0.6f, {"Cancelled", "claim"}, 25},
        {"daily: x2 once the claim shows, claim before the reward", Gift::Daily, 3.5f, {"claim", "Rewarded"}, 20},
        {"daily: x2 once the claim shows, reward, then claim", Gift::Daily, 3.5f, {"Rewarded", "claim"}, 40},
        {"daily: x2 once the claim shows, claim, then failed to display", Gift::Daily, 3.5f, {"claim", "FailedToDisplay"}, 20},
        {"daily: x2 at once, reward, then claim", Gift::Daily, 0.6f, {"Rewarded", "claim"}, 40},
        {"daily: x2 at once, cancelled, then claim", Gift::Daily, 0.6f, {"Cancelled", "claim"}, 20},
    };
    ads.deferred = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool daily = row.gift == Gift::Daily;
        const std::string prefix = daily ? "Daily" : "Notification";
        Start();
        // The panel is asked for after Start, since every row loads the screen again.
        if (daily) game::DailyGiftPanel::instance()->Open();
        else game::NotificationBulbGiftPanel::instance()->Open();
        h.Advance(row.adAt);
        int before = Coins();
        h.input().Tap(prefix + "AdButton");
        ASSERT_TRUE(static_cast<bool>(ads.pending));
        for (const std::string& step : row.then) {
            if (step == "claim") h.input().Tap(prefix + "ClaimButton");
            else ads.Finish(ResultNamed(step));
            // Half a second is short enough that the pop-up is still open when the next answer
            // comes; a notification gift closes about 2 s after its claim.
            h.Advance(0.5f);
        }
        EXPECT_FALSE(Usable(prefix + "ClaimButton")) << "paid: nothing is left to take";
        EXPECT_FALSE(Usable(prefix + "AdButton"));
        // Longer than the slower of the two, the daily gift, which pays after 2 s and closes after
        // 3 s.
        h.Advance(4.0f);
        EXPECT_EQ(Coins(), before + row.paid);
        EXPECT_EQ(TextOf(prefix + "GiftAmount"), "X " + std::to_string(row.paid)) << "the amount shown is the one paid";
        EXPECT_FALSE(daily ? game::DailyGiftPanel::isOpened() : game::NotificationBulbGiftPanel::isOpened());
    }
}

// A claim after the doubling was paid (both buttons are spent by then, but a caller may still
// ask) pays nothing; the next opening pays again.
TEST_F(GiftsTest, GiveGiftPaysOncePerOpening) {
    struct Row {
        const char* gift;
        std::function<void()> open;
        // The argument says whether the gift is doubled. The lambdas call instance() when they run
        // and not when the table is built, because each row loads a new screen.
        std::function<void(bool)> give;
        int doubled;
    };
    const Row rows[] = {
        {"daily", [] { game::DailyGiftPanel::instance()->Open(); },
         [](bool d) { game::DailyGiftPanel::instance()->GiveGift(d); }, 40},
        {"notification", [] { game::NotificationBulbGiftPanel::instance()->Open(); },
         [](bool d) { game::NotificationBulbGiftPanel::instance()->GiveGift(d); }, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gift);
        Start();
        int before = Coins();
        row.open();
        // Three calls within one opening, of which the first decides. For the daily gift that is
        // 40, where paying all three would give 40 + 20 + 40 = 100.
        row.give(true);
        row.give(false);
        row.give(true);
        h.Advance(4.0f);
        EXPECT_EQ(Coins(), before + row.doubled);
        // Opened again without a new load, so it is Open that makes the gift payable once more.
        // For the daily gift the total reaches 80.
        row.open();
        row.give(true);
        h.Advance(4.0f);
        EXPECT_EQ(Coins(), before + 2 * row.doubled) << "the next opening pays again";
    }
}

// An ad's answer belongs to the opening that asked for it: one that comes after the gift was
// claimed, closed and opened again pays nothing in the new opening either.
TEST_F(GiftsTest, ALateRewardPaysNothingInTheNextOpening) {
    ads.deferred = true;
    Start();
    // One pointer can serve both openings, since the screen is not loaded again in this test.
    auto* gift = game::NotificationBulbGiftPanel::instance();
    gift->Open();
    h.Advance(0.6f);
    int before = Coins();
    h.input().Tap("NotificationAdButton");
    // The ad is still pending when the claim pays 25. The 2.5 s that follow let the gift close, so
    // the next Open is a real second opening.
    h.input().Tap("NotificationClaimButton");
    h.Advance(2.5f);
    ASSERT_FALSE(game::NotificationBulbGiftPanel::isOpened());
    gift->Open();
    h.Advance(0.6f);
    // The answer to the first opening's ad arrives in the second. Paying it would bring 50 more,
    // and spending the second gift on it would leave the claim switched off.
    ads.Finish(menutest::Result::Rewarded);
    h.Advance(2.5f);
    EXPECT_EQ(Coins(), before + 25);
    EXPECT_TRUE(Usable("NotificationClaimButton")) << "the new opening is still to be claimed";
    h.input().Tap("NotificationClaimButton");
    EXPECT_EQ(Coins(), before + 50);
}

TEST_F(GiftsTest, TheNotificationGiftRotatesItsTitlesAndPays) {
    Start();
    std::vector<std::string> titles;
    for (int i = 0; i < 5; ++i) {
        // Read before Open, because opening moves on to the next title; afterwards both calls
        // would describe the following gift.
        std::string next = game::NotificationBulbGiftPanel::GetNotifTitle();
        std::string nextText = game::NotificationBulbGiftPanel::GetNotifText();
        EXPECT_EQ(nextText, game::Strings::Get("day3_gift_notif_title" + std::to_string(i % 4 + 1)));
        game::NotificationBulbGiftPanel::instance()->Open();
        titles.push_back(TextOf("NotificationGiftTitle"));
        EXPECT_EQ(titles.back(), next);
        game::NotificationBulbGiftPanel::instance()->Close();
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(titles[static_cast<size_t>(i)], game::Strings::Get("day3_gift_title" + std::to_string(i % 4 + 1)));
    // The position wraps after four titles, so five openings show 1, 2, 3, 4, 1 and leave 5 % 4 =
    // 1 stored. Closing without a claim does not take the step back.
    EXPECT_EQ(PlayerPrefs::GetInt("day3_gift_text_loop_val", -1), 1);

    game::NotificationBulbGiftPanel::instance()->Open();
    h.Advance(0.6f);
    int before = Coins();
    h.input().Tap("NotificationClaimButton");
    // Unlike the daily gift, which waits for its coin animation, this one pays in the tap itself.
    EXPECT_EQ(Coins(), before + 25) << "paid at once";
    EXPECT_EQ(Count("c_day3_gift_claimed_normal"), 1);
    EXPECT_TRUE(game::NotificationBulbGiftPanel::isOpened());
    // The lid and the bottom fly apart over a second, the pop-up closes a second after that.
    h.Advance(1.8f);
    EXPECT_TRUE(game::NotificationBulbGiftPanel::isOpened());
    EXPECT_TRUE(h.Find("GiftBox")->activeSelf());
    h.Advance(0.4f);
    EXPECT_FALSE(game::NotificationBulbGiftPanel::isOpened());
    EXPECT_FALSE(h.Find("GiftBox")->activeSelf()) << "the box goes with the pop-up";

    ads.result = menutest::Result::Cancelled;
    game::NotificationBulbGiftPanel::instance()->Open();
    h.Advance(0.6f);
    before = Coins();
    h.input().Tap("NotificationAdButton");
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(Usable("NotificationClaimButton")) << "a failed ad leaves the claim";
    ads.result = menutest::Result::Rewarded;
    // Opened again while the unclaimed gift is still up, which gives a fresh ad button. Nothing
    // has been paid since before was read, so the doubled gift makes exactly 50.
    game::NotificationBulbGiftPanel::instance()->Open();
    h.Advance(0.6f);
    h.input().Tap("NotificationAdButton");
    EXPECT_EQ(Coins(), before + 50);
    h.Advance(3.0f);

    ads.rewardedReady = false;
    game::NotificationBulbGiftPanel::instance()->Open();
    EXPECT_FALSE(h.Find("NotificationAdButton")->activeSelf()) << "no ad ready: no ad button";
    EXPECT_TRUE(Usable("NotificationClaimButton"));
}

TEST_F(GiftsTest, TheNotificationGiftOpensOnceAndMovesTheDailyGift) {
    BulbDue();
    DailyDue();
    Start();
    // Both gifts are due and one forced offer must open only one of them. The notification gift
    // goes first and also pushes the daily due time on, so the daily gift does not pop up right
    // behind it.
    gm().GiveNotificationGift(true);
    EXPECT_TRUE(game::NotificationBulbGiftPanel::isOpened());
    EXPECT_FALSE(game::DailyGiftPanel::isOpened());
    EXPECT_FALSE(game::GameManager::isNotificationBulbGiftWaitingToBeOpen());
    EXPECT_FALSE(game::GameManager::DailyGiftReady());
}

TEST_F(GiftsTest, TheGiftPopUpsOpenOnlyInTheirLanguages) {
    for (auto lang : {game::Strings::Language::CNS, game::Strings::Language::CNT, game::Strings::Language::HI,
                      game::Strings::Language::HU, game::Strings::Language::RO}) {
        // Set before Start, so the screen comes up in this language. Both gifts are due and the
        // offer is forced, which leaves the language as the reason for them to stay shut.
        game::Strings::SetCurLang(lang);
        BulbDue();
        DailyDue();
        Start();
        gm().GiveNotificationGift(true);
        EXPECT_FALSE(game::NotificationBulbGiftPanel::isOpened());
        EXPECT_FALSE(game::DailyGiftPanel::isOpened());
    }
    // Fixed counts, to be changed together with the lists when a language is added or removed.
    EXPECT_EQ(game::DailyGiftPanel::supportedLanguages().size(), 17u);
    EXPECT_EQ(game::NotificationBulbGiftPanel::supportedLanguages().size(), 17u);
}

TEST_F(GiftsTest, TheBackKeyWaitsWhileAGiftIsOpen) {
    struct Case {
        const char* gift;
        std::function<void()> open;
        // A reference, so the check further down reads the panel's flag as it is then. A plain
        // bool would keep the value from when the table was built, before anything was opened.
        bool& opened;
    };
    const Case cases[] = {
        {"daily", [] { game::DailyGiftPanel::instance()->Open(); }, game::DailyGiftPanel::isOpened()},
        {"notification", [] { game::NotificationBulbGiftPanel::instance()->Open(); },
         game::NotificationBulbGiftPanel::isOpened()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        Start();
        c.open();
        h.Advance(0.6f);
        h.input().PressBack();
        h.Advance(0.5f);
        EXPECT_TRUE(c.opened);
        EXPECT_FALSE(game::QuitGamePanel::isOpened()) << "no quit question over an open gift";
        // The event is counted as well as the flag read, so a quit question that opened and closed
        // again within the half second would still show.
        EXPECT_EQ(Count("c_exit_popup_open"), 0);
        EXPECT_EQ(h.ActiveSceneName(), "StartScreen");
    }
}

TEST_F(GiftsTest, TheGiftBoxOpensOnceADay) {
    // A still clock, so that a day to the tick can be set.
    auto clock = std::make_shared<base::FixedClock>(base::DateTime(2026, 3, 10, 12, 0, 0, base::DateTimeKind::Utc));
    base::SetClock(clock);
    // Puts the real clock back however the test is left, so a fixed time does not reach the tests
    // that run after it.
    struct ClockBack {
        ~ClockBack() { base::ResetClock(); }
    } clockBack;
    struct Case {
        // A negative value stands for a gift that was never taken: the stored time is deleted and
        // not set.
        double hoursAgo;
        bool available;
    };
    // More than 24 hours must have passed. Exactly 24 is still too early and 24.1 is enough, which
    // only a clock that stands still can tell apart.
    for (Case c : {Case{-1, true}, Case{23, false}, Case{23.99, false}, Case{24, false}, Case{24.1, true},
                   Case{25, true}}) {
        SCOPED_TRACE(c.hoursAgo);
        if (c.hoursAgo < 0) PlayerPrefs::DeleteKey("lastGiftTime");
        else game::PlayerPrefsExtended::SetDateTime("lastGiftTime", base::DateTime::Now().AddHours(-c.hoursAgo));
        OpenSettings();
        h.input().Tap("GiftBoxButton");
        EXPECT_TRUE(game::GiftPanel::isOpened());
        EXPECT_TRUE(game::GameManager::hintOrAdPanelOn());
        // The gift and the request to come back share the pop-up, and exactly one of them may
        // show.
        EXPECT_EQ(h.Find("GiftContent")->activeSelf(), c.available);
        EXPECT_EQ(h.Find("ComeBackTomorrow")->activeSelf(), !c.available);
        h.input().PressBack();
        h.Step();
        EXPECT_FALSE(game::GiftPanel::isOpened());
        EXPECT_EQ(h.ActiveSceneName(), "Settings") << "the back key closed the gift only";
    }
    // Taking the gift is tested from the never-taken state. It pays 10 at the tap and stores the
    // time, and since the clock stands still no time has passed afterwards, so CanOpenGift must
    // refuse.
    PlayerPrefs::DeleteKey("lastGiftTime");
    OpenSettings();
    h.input().Tap("GiftBoxButton");
    h.Advance(0.6f);
    int before = Coins();
    h.input().Tap("GiftOpenButton");
    EXPECT_EQ(Coins(), before + 10);
    EXPECT_FALSE(Usable("GiftOpenButton"));
    EXPECT_TRUE(PlayerPrefs::HasKey("lastGiftTime"));
    EXPECT_FALSE(game::GiftPanel::CanOpenGift());
}

TEST_F(GiftsTest, TheBackKeyOnTheStartScreenAsksBeforeLeaving) {
    Start();
    h.input().PressBack();
    h.Step();
    EXPECT_TRUE(game::QuitGamePanel::isOpened());
    EXPECT_EQ(Count("c_exit_popup_open"), 1);
    h.Advance(0.5f);
    h.input().Tap("QuitNoButton");
    EXPECT_FALSE(game::QuitGamePanel::isOpened());
    EXPECT_EQ(Count("c_exit_popup_no"), 1);
    // The question can be asked again after a no. The second time it is answered with yes, and the
    // test reads the engine's quit request, so the test process itself keeps running.
    h.input().PressBack();
    h.Advance(0.5f);
    h.input().Tap("QuitYesButton");
    EXPECT_EQ(Count("c_exit_popup_yes"), 1);
    EXPECT_TRUE(h.engine().quitRequested());
}

}  // namespace
