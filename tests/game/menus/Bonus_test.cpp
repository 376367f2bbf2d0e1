// The bonus screen, the reward multiplier and the limited offer: payouts, thresholds and the
// rule that only a rewarded ad pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include "base/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AdFacade.h"
#include "game/menus/BonusPanel.h"
#include "game/menus/OfferController.h"
#include "game/menus/RewardMultiplier.h"
#include "game/menus/RewardedOfferScript.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "platform/standins/StandInAnalytics.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::BonusPanel;
using game::RewardMultiplier;
using game::Story;

namespace {

// LaterBonus maps a draw from 0 to 1 onto three amounts, with cuts at 0.33 and 0.66. Each cut
// belongs to the higher amount: 0.3299 gives 20 and 0.33 gives 25, 0.6599 gives 25 and 0.66 gives
// 30. A draw of exactly 1.0 must still give 30.
TEST(BonusAmountTest, LaterBonusesByTheDraw) {
    const std::pair<float, int> rows[] = {{0.0f, 20},  {0.2f, 20},  {0.3299f, 20}, {0.33f, 25}, {0.5f, 25},
                                          {0.6599f, 25}, {0.66f, 30}, {0.9f, 30},    {1.0f, 30}};
    for (auto [r, coins] : rows) EXPECT_EQ(BonusPanel::LaterBonus(r), coins) << r;
    EXPECT_EQ(BonusPanel::kFirstBonus, 50);
}

class BonusTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
    }
    // Asked for afresh on each use, because the tests load the bonus screen again and again and a
    // kept reference would belong to an earlier load.
    BonusPanel& bonus() { return The<BonusPanel>(); }
    // Taps a pack, lets the ad answer and the collect button come, collects, and waits for the
    // next screen.
    void OpenPackAndCollect(const std::string& pack) {
        // An ASSERT that fails in this helper ends only the helper, so the calling test goes on to
        // its own checks.
        ASSERT_TRUE(Tap(pack));
        // The collect button comes 2.5 s after the ad has answered, so 3.1 s leaves a margin. The
        // 1.2 s after the collect likewise covers the one-second wait before the game moves on.
        h.Advance(3.1f);
        ASSERT_TRUE(Tap("CollectButton"));
        h.Advance(1.2f);
    }
};

TEST_F(BonusTest, TheFirstBonusPaysFiftyAndLaterOnesTwentyToThirty) {
    After(Story::Joe, 3, "BonusScreen");
    EXPECT_EQ(bonus().reward, 50);
    // The key is already there before a pack is tapped: opening the screen uses up the first
    // bonus, not collecting it. The next test depends on the same rule.
    EXPECT_TRUE(PlayerPrefs::HasKey("BonusSceneClaimed"));
    for (const auto& field : bonus().rewardTextField) EXPECT_EQ(field->text(), "x50");
    int before = Coins();
    OpenPackAndCollect("Pack2");
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_TRUE(h.WaitForScene("Joe4", 1.0f));
    EXPECT_EQ(gm().lastCalledFrom, "BonusPanel2");
    EXPECT_EQ(Count("c_rewarded_bonus_screen"), 1);

    std::set<int> seen;
    // The first screen used up the 50, so each of these draws one of three amounts. If the draws
    // are even, 40 of them miss one of the amounts about three times in ten million runs, which
    // lets the test ask for all three.
    for (int i = 0; i < 40; ++i) {
        After(Story::Joe, 3, "BonusScreen");
        int r = bonus().reward;
        EXPECT_TRUE(r == 20 || r == 25 || r == 30) << r;
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(BonusTest, LeavingTheFirstScreenForfeitsTheFifty) {
    After(Story::Joe, 3, "BonusScreen");
    // The way out is looked for at 0 s, 1.9 s and 2.1 s, which pins its arrival to the two-second
    // mark from both sides.
    EXPECT_FALSE(GameObject::Find("NoThanksButton"));
    h.Advance(1.9f);
    EXPECT_FALSE(GameObject::Find("NoThanksButton")) << "2 s after the screen opens";
    h.Advance(0.2f);
    ASSERT_TRUE(Tap("NoThanksButton"));
    EXPECT_TRUE(h.WaitForScene("Joe4", 1.0f));
    After(Story::Joe, 3, "BonusScreen");
    // No pack was opened and nothing was paid, yet the second visit offers one of the later
    // amounts, since the first visit had already set the claimed key.
    EXPECT_NE(bonus().reward, 50);
}

TEST_F(BonusTest, OnlyARewardedAdOpensThePack) {
    for (menutest::Result r : menutest::NonPaying()) {
        SCOPED_TRACE(menutest::NameOf(r));
        // Set before the screen is loaded and the pack tapped. The ad is not deferred here, so it
        // answers with this result without a call to Finish.
        ads.result = r;
        After(Story::Joe, 3, "BonusScreen");
        int before = Coins();
        ASSERT_TRUE(Tap("Pack1"));
        // A rewarded ad would have brought the collect button by 2.5 s, so its absence at 3.5 s
        // means that it is not coming, not that it is late. The same wait takes the screen past
        // the 2 s that the way out needs.
        h.Advance(3.5f);
        EXPECT_FALSE(bonus().adWatched);
        EXPECT_EQ(GameObject::Find("CollectButton"), nullptr);
        EXPECT_FALSE(GameObject::Find("Pack2")->GetComponent<Button>()->interactable()) << "the packs stay off";
        ASSERT_TRUE(Tap("NoThanksButton")) << "the way out";
        EXPECT_TRUE(h.WaitForScene("Joe4", 1.0f));
        EXPECT_EQ(Coins(), before);
    }
}

TEST_F(BonusTest, TheTappedPackOpensTheOthersShrink) {
    After(Story::Joe, 3, "BonusScreen");
    ASSERT_TRUE(Tap("Pack3"));
    EXPECT_TRUE(bonus().pack3Clicked);
    EXPECT_FALSE(bonus().pack1Clicked);
    // The shrinking is over by 0.6 s, so the scales can be compared with exactly 0 and 1 and not
    // with some value on the way.
    h.Advance(0.6f);
    EXPECT_FLOAT_EQ(GameObject::Find("Pack1")->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(GameObject::Find("Pack3")->transform()->localScale().x, 1.0f);
    EXPECT_EQ(GameObject::Find("NoThanksButton"), nullptr);
    EXPECT_EQ(GameObject::Find("CollectButton"), nullptr) << "2.5 s after the ad";
    // This makes 2.3 s since the tap, just short of the button's time; the 0.3 s that follows
    // makes 2.6 s, just past it.
    h.Advance(1.7f);
    EXPECT_EQ(GameObject::Find("CollectButton"), nullptr) << "2.5 s after the ad";
    h.Advance(0.3f);
    EXPECT_NE(GameObject::Find("CollectButton"), nullptr);
}

TEST_F(BonusTest, TheCollectPaysAtOnceAndGoesOnASecondLater) {
    After(Story::Joe, 3, "BonusScreen");
    ASSERT_TRUE(Tap("Pack1"));
    h.Advance(3.1f);
    // Cleared so that the later checks see only what the collect writes. A value left from the way
    // into this screen could otherwise pass for it, or break the check that nothing has been
    // written yet.
    gm().lastCalledFrom = "";
    int before = Coins();
    ASSERT_TRUE(Tap("CollectButton"));
    // Read with no time advanced since the tap, so the payment has to happen in the tap itself and
    // cannot wait for the change of scene.
    EXPECT_EQ(Coins(), before + bonus().reward);
    EXPECT_FALSE(GameObject::Find("CollectButton")->GetComponent<Button>()->interactable());
    // 0.9 s is still inside the one-second wait and 1.1 s is past it. The button is off meanwhile,
    // so a second tap cannot collect twice.
    h.Advance(0.9f);
    EXPECT_EQ(gm().lastCalledFrom, "") << "still on the bonus screen";
    EXPECT_EQ(h.ActiveSceneName(), "BonusScreen");
    h.Advance(0.2f);
    EXPECT_EQ(gm().lastCalledFrom, "BonusPanel2");
    EXPECT_TRUE(h.WaitForScene("Joe4", 1.0f));
}

TEST_F(BonusTest, AfterAStorysLastLevelTheBonusReturnsToTheStartScreen) {
    for (Story story : {Story::Joe, Story::SmithJoeBigzorbel}) {
        // Entries(story) - 2 is the position whose completion ends the story. It is worked out
        // from the list, so the test holds when a story grows or shrinks.
        After(story, Entries(story) - 2, "BonusScreen");
        OpenPackAndCollect("Pack1");
        EXPECT_TRUE(h.WaitForScene("StartScreen", 1.0f));
        // Ordinary levels leave through "BonusPanel2"; the end of a story has a caller name of its
        // own, so the two ways out can be told apart.
        EXPECT_EQ(gm().lastCalledFrom, "StoryCompletedWheelBonus");
    }
}

// AmountAt goes by the distance from the middle, so both sides pay alike. The borders run from the
// outside in, and there is one more amount than borders, the last being for the middle. A position
// exactly on a border counts as the inner zone: 325.1 pays 20 but 325.0 pays 25, and -195.01 pays
// 25 while 195.0 pays 30.
TEST(MultiplierZoneTest, TheArrowPaysTheZoneItIsStrictlyBeyond) {
    const std::vector<float> borders{325.0f, 195.0f, 65.0f};
    const std::vector<int> amounts{20, 25, 30, 40};
    const std::pair<float, int> rows[] = {
        {420.0f, 20}, {-420.0f, 20}, {325.1f, 20}, {325.0f, 25}, {-325.0f, 25}, {200.0f, 25},  {195.0f, 30},
        {-195.01f, 25}, {100.0f, 30}, {65.0f, 40},  {-65.0f, 40}, {64.9f, 40},  {0.0f, 40},
    };
    for (auto [x, coins] : rows) EXPECT_EQ(RewardMultiplier::AmountAt(x, borders, amounts), coins) << x;
}

class MultiplierTest : public BonusTest {
protected:
    RewardMultiplier& bar() { return The<RewardMultiplier>(); }
    std::vector<std::string> Printed() {
        std::vector<std::string> out;
        for (const auto& t : bar()._rewardAmountTexts) out.push_back(t->text());
        return out;
    }
    // Puts the arrow at x and keeps its y and z. The swing has to be killed first, or its tween
    // would move the arrow away again; the step then gives the bar a frame to take in the new
    // position before a test reads the amount.
    void SetArrow(float x) {
        Tweens::Kill(TweenId(bar()._arrow.get()));
        Vector3 p = bar()._arrow->localPosition();
        bar()._arrow->SetLocalPosition({x, p.y, p.z});
        h.Step();
    }
};

// Five amounts are sent but the bar has four zones, so 55 is dropped. The seven labels read the
// four amounts inwards and back out: indexes 0, 1, 2, 3, 2, 1, 0. The json is set before the
// screen loads, because the bar is checked right after the load with no further call to refresh
// it.
TEST_F(MultiplierTest, TheBarPrintsTheRemoteAmountsMirrored) {
    game::FirebaseRemoteConfigController::rewarded_multiplier_values_json = "[11,22,33,44,55]";
    After(Story::Joe, 3, "NextLevel");
    EXPECT_EQ(Printed(), (std::vector<std::string>{"11", "22", "33", "44", "33", "22", "11"}));
    EXPECT_EQ(bar()._rewardedBulbAmounts, (std::vector<int>{11, 22, 33, 44}));
    // The middle pays the last amount, 44; 400 to the left lies beyond the outermost border and
    // pays the first, 11.
    SetArrow(0.0f);
    EXPECT_EQ(bar()._rewardedBulbText->text(), "+44");
    SetArrow(-400.0f);
    EXPECT_EQ(bar()._rewardedBulbText->text(), "+11");
}

TEST_F(MultiplierTest, TooFewAmountsKeepTheBuiltInOnesAndSayWhy) {
    // Both rows stay under the four amounts required, 3 being the nearest miss. The count in the
    // log line differs between them, so the second row cannot pass on the line logged by the
    // first.
    const std::pair<const char*, int> rows[] = {{"[5,6]", 2}, {"[5,6,7]", 3}};
    for (auto [json, count] : rows) {
        SCOPED_TRACE(json);
        game::FirebaseRemoteConfigController::rewarded_multiplier_values_json = json;
        After(Story::Joe, 3, "NextLevel");
        EXPECT_EQ(bar()._rewardedBulbAmounts, (std::vector<int>{20, 25, 30, 40}));
        EXPECT_TRUE(h.log().Contains("Reward Multiplier Firebase RC values or UI texts are missing!"));
        EXPECT_TRUE(h.log().Contains("Reward Multiplier RC failed: rcValues.Count < 4 (Count = " +
                                     std::to_string(count) + ")"));
        // With the borders of the zone test, 250 lies between 195 and 325, which is the second
        // zone: 25 from the built-in amounts, not the 6 that was sent.
        SetArrow(250.0f);
        EXPECT_EQ(bar()._rewardedBulbAmount, 25);
    }
}

TEST_F(MultiplierTest, ARewardedAdPaysTheAmountUnderTheArrow) {
    game::FirebaseRemoteConfigController::rewarded_multiplier_values_json = "[30,25,30,40]";
    std::vector<std::string> watched;
    std::string sentBeforeWatched;
    // The listener notes the last event sent at the moment the notice fires. That places the
    // notice between c_Rewarded_Global and c_RewardMultiplier, which the list of events alone
    // could not show.
    game::AdFacade::OnRewardedWatched().AddListener([&](const std::string& p) {
        watched.push_back(p);
        sentBeforeWatched = h.AnalyticsEvents().back();
    });
    // A deferred ad stays open until Finish is called, so the stopped arrow can be checked between
    // the tap and the answer.
    ads.deferred = true;
    After(Story::Joe, 7, "NextLevel");
    // 360 to the left is beyond the outermost border, so the first amount applies: 30.
    SetArrow(-360.0f);
    int before = Coins();
    ASSERT_TRUE(Tap("MultiplierAdButton"));
    EXPECT_FALSE(Tweens::IsTweening(TweenId(bar()._arrow.get()))) << "the arrow stops for the ad";
    ads.Finish(menutest::Result::Rewarded);
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(GameObject::Find("RewardMultiplierPanel"), nullptr);
    EXPECT_NE(GameObject::Find("OriginalNextButton"), nullptr);
    EXPECT_EQ(watched, std::vector<std::string>{"c_Rewarded_LevelEnd"});
    // The placement events in their order, the watched-ad notice after them, the amount last.
    const std::vector<std::string> placement{"c_Rewarded_LevelEnd_Level007", "c_Rewarded_LevelEnd", "c_Rewarded_Global",
                                             "c_RewardMultiplier"};
    std::vector<std::string> sent;
    // Other events may be sent in between; only the four placement names are kept, so the
    // comparison checks their order and also that none is sent twice.
    for (const std::string& name : h.AnalyticsEvents())
        if (std::find(placement.begin(), placement.end(), name) != placement.end()) sent.push_back(name);
    EXPECT_EQ(sent, placement);
    EXPECT_EQ(sentBeforeWatched, "c_Rewarded_Global");
    // Without this flag the checks inside the loop would pass unnoticed if the event were never
    // sent.
    bool found = false;
    for (const auto& e : h.analytics().events()) {
        if (e.name != "c_RewardMultiplier") continue;
        found = true;
        EXPECT_EQ(platform::ToText(e.parameters.at(0)), "rewarded_bulb_amount=30");
        // The first index of an amount listed twice.
        EXPECT_EQ(platform::ToText(e.parameters.at(1)), "rewarded_bulb_index=0");
    }
    EXPECT_TRUE(found);
    ASSERT_TRUE(Tap("OriginalNextButton"));
    EXPECT_TRUE(h.WaitForScene("Joe8", 2.0f));
}

TEST_F(MultiplierTest, AnyOtherResultPaysNothingAndTheArrowSwingsAgain) {
    ads.deferred = true;
    for (menutest::Result r : menutest::NonPaying()) {
        SCOPED_TRACE(menutest::NameOf(r));
        After(Story::Joe, 3, "NextLevel");
        int before = Coins();
        h.Advance(0.7f);  // the arrow halfway across
        ASSERT_TRUE(Tap("MultiplierAdButton"));
        ads.Finish(r);
        // After 0.7 s of a 1.5 s swing the arrow is far from its start, so being within 2 units of
        // it shows a restart and not a swing that carried on from where it stopped.
        EXPECT_NEAR(bar()._arrow->localPosition().x, bar()._arrowStartPosition->localPosition().x, 2.0f)
            << "the swing starts again from the start";
        EXPECT_EQ(Coins(), before);
        EXPECT_NE(GameObject::Find("RewardMultiplierPanel"), nullptr);
        EXPECT_TRUE(Tweens::IsTweening(TweenId(bar()._arrow.get())));
        EXPECT_FALSE(Sent("c_RewardMultiplier"));
    }
}

TEST_F(MultiplierTest, TheArrowSwingsEdgeToEdgeInOneAndAHalfSeconds) {
    After(Story::Joe, 3, "NextLevel");
    float start = bar()._arrow->localPosition().x;
    EXPECT_NEAR(start, bar()._arrowStartPosition->localPosition().x, 2.0f);
    h.Advance(1.5f);
    // The track is symmetrical about zero, so the far edge is the start with its sign turned. One
    // swing across and one back bring the arrow home after 3 s.
    EXPECT_NEAR(bar()._arrow->localPosition().x, -start, 2.0f);
    h.Advance(1.5f);
    EXPECT_NEAR(bar()._arrow->localPosition().x, start, 2.0f);
}

TEST_F(BonusTest, TheLimitedOfferPaysTwiceTheAdCoinsOnlyWhenRewarded) {
    // Cancelled goes first: once the rewarded round has sent the event, a check that it was not
    // sent could no longer be trusted.
    for (menutest::Result r : {menutest::Result::Cancelled, menutest::Result::Rewarded}) {
        ads.result = r;
        After(Story::Joe, 3, "NextLevel");
        GameObject* offer = GameObject::CreateUI("Offer");
        GameObject* button = GameObject::CreateUI("OfferButton", offer->transform());
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        button->AddComponent<game::RewardedOfferScript>();
        // The script sits on the button but hides the parent offer. The step lets it start before
        // the click is invoked directly on the button, without going through a tap.
        h.Step();
        int before = Coins();
        button->GetComponent<Button>()->onClick.Invoke();
        EXPECT_FALSE(offer->activeSelf()) << "the offer goes whatever the ad does";
        EXPECT_EQ(Coins(), before + (r == menutest::Result::Rewarded ? 40 : 0));
        EXPECT_EQ(Sent("c_rewarded_limited_offer"), r == menutest::Result::Rewarded);
    }
}

TEST_F(BonusTest, TheOfferComesOnceThePositionReachesItsLevelAndMovesSevenToTwelveOn) {
    // The scene is built anew at each load, so the offer starts hidden every time, and the
    // controller gets its offer before the first step runs.
    h.scenes().Register("OfferLevel", [] {
        GameObject* root = GameObject::CreateUI("Level");
        root->AddComponent<gametest::StubLevel>();
        GameObject* offer = GameObject::CreateUI("RewardedOffer", root->transform());
        offer->SetActive(false);
        auto* controller = GameObject::Create("OfferController")->AddComponent<game::OfferController>();
        controller->rewardedOffer = offer;
    });
    std::set<int> steps;
    // Six steps are possible. If they are drawn evenly, 60 rounds leave one of them out in about
    // one run in ten thousand.
    for (int round = 0; round < 60; ++round) {
        // Written again in each round, because showing the offer replaces it with the next
        // threshold.
        PlayerPrefs::SetInt("next_rewarded_offer_level", 4);
        // No story comes before the first one, so the level number is also the position in the
        // whole list, and 3 and 4 can be compared with the threshold directly.
        gm().currentStory = gm().storyOrder().front();
        gm().SetCurrentLevel(gm().currentStory, 3);
        h.LoadScene("OfferLevel");
        h.Step();
        EXPECT_EQ(game::OfferController::instance()->currentLevelInTotal, 3);
        // Long enough for the check at 3 s to have run, so the hidden offer is a decision and not
        // a check still to come.
        h.Advance(3.2f);
        EXPECT_FALSE(h.Find("RewardedOffer")->activeSelf()) << "position 3 has not reached 4";
        gm().SetCurrentLevel(gm().currentStory, 4);
        h.LoadScene("OfferLevel");
        h.Step();
        h.Advance(2.9f);
        EXPECT_FALSE(h.Find("RewardedOffer")->activeSelf()) << "checked every 3 s";
        h.Advance(0.3f);
        EXPECT_TRUE(h.Find("RewardedOffer")->activeSelf());
        int next = PlayerPrefs::GetInt("next_rewarded_offer_level", 0);
        // The step is counted from 4, so the next threshold lies between 11 and 16, both included.
        EXPECT_GE(next, 4 + 7);
        EXPECT_LE(next, 4 + 12);
        steps.insert(next - 4);
    }
    EXPECT_EQ(steps.size(), 6u) << "every step from 7 to 12 comes up";
}

TEST_F(BonusTest, ThePositionInTheWholeListCountsTheStoriesBefore) {
    gm().currentStory = Story::Joe;
    gm().SetCurrentLevel(Story::Joe, 4);
    // The entries of the stories ahead of Joe are added up from the running order and not written
    // as a number, so a reordered list keeps the test valid. For the first story nothing is added
    // and level 2 is position 2.
    int before = 0;
    for (Story s : gm().storyOrder()) {
        if (s == Story::Joe) break;
        before += Entries(s);
    }
    EXPECT_EQ(game::OfferController::GetCurrentlevelInTotal(), before + 4);
    gm().currentStory = gm().storyOrder().front();
    gm().SetCurrentLevel(gm().currentStory, 2);
    EXPECT_EQ(game::OfferController::GetCurrentlevelInTotal(), 2);
}

}  // namespace
