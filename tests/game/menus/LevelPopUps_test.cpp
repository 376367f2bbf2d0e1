// The level bar and its pop-ups through a level scene built as every level's: hint prices and
// purchases, skipping, watching an ad for coins, and what the back key does meanwhile.
#include <gtest/gtest.h>

#include "base/Format.h"
#include "content/LevelSceneKit.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerPrefsExtended.h"
#include "game/core/PopUpState.h"
#include "game/menus/ShowHint2Panel.h"
#include "game/menus/ShowHintPanel.h"
#include "game/menus/SkipLevelPanel.h"
#include "game/menus/WatchAdPanel.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::Story;

namespace {

class LevelPopUpsTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
        // Joe's levels as stub levels on the real level screen (bar and pop-ups included).
        const auto& ids = game::Strings::levels().at(Story::Joe);
        for (size_t i = 1; i + 1 < ids.size(); ++i)
            h.scenes().Register("Joe" + std::to_string(ids[i]), [] {
                content::scene::BeginLevel("bg").level->AddComponent<gametest::StubLevel>();
            });
        game::ShowHintPanel::OnNewHintPurchased().AddListener([this] { ++purchased1; });
        game::ShowHint2Panel::OnNewHintPurchased().AddListener([this] { ++purchased2; });
        game::ShowHintPanel::OnHintUsed().AddListener([this](int level) { usedLevels.push_back(level); });
    }
    void Open(int level) {
        ASSERT_TRUE(h.OpenLevel(Story::Joe, level));
        h.Step();
        game::ShowHintPanel::HintOpened().AddListener([this] { ++opened; });
        game::ShowHintPanel::HintClosed().AddListener([this] { ++closed; });
    }
    void SetCoins(int n) { gm().coinOfficer->CoinAdditionAndSubstraction(n - Coins()); }
    std::string TextOf(const std::string& name) { return h.Find(name)->GetComponent<Text>()->text(); }
    bool Usable(const std::string& name) { return h.Find(name)->GetComponent<Button>()->interactable(); }
    std::string Scene() { return "Joe" + std::to_string(game::Strings::levels().at(Story::Joe)[7]); }
    static void Sale(const char* key, bool on) {
        if (on) game::PlayerPrefsExtended::SetDateTime(key, base::DateTime::Now().AddHours(1));
        else PlayerPrefs::DeleteKey(key);
    }

    int purchased1 = 0, purchased2 = 0, opened = 0, closed = 0;
    std::vector<int> usedLevels;
};

// What a story level says in the player's language: its question across the top and its own two
// tips in the hint pop-ups, upper-cased as the language writes them (Turkish i is İ, ı is I),
// all of it written again when the player's language changes.
TEST_F(LevelPopUpsTest, TheLevelAsksItsQuestionAndItsHintsGiveItsOwnTips) {
    using Lang = game::Strings::Language;
    using game::Strings;
    SetCoins(100);
    Open(7);
    const std::string level = Scene();
    EXPECT_EQ(TextOf("QuestionText"), Strings::Get("question_" + level));
    EXPECT_EQ(TextOf("HintText"), "THE SEWER IS CLOSED.");
    EXPECT_EQ(TextOf("Hint2Text"), "MOVE THE SEWER LID AWAY AND LEAD THE ZOMBIES INTO THE HOLE.");
    EXPECT_EQ(Strings::Get("tip1_" + level), "The sewer is closed.") << "the texts above are this level's";

    Strings::SetCurLang(Lang::DE);
    EXPECT_EQ(TextOf("QuestionText"), "Fang die Zombies");
    EXPECT_EQ(TextOf("HintText"), "DER GULLY IST ZU.");
    EXPECT_EQ(TextOf("HintTitle"), base::Format(Strings::Get("hint_number"), "1"));

    Strings::SetCurLang(Lang::TR);
    Open(5);
    EXPECT_EQ(TextOf("QuestionText"), "Vampiri d\u0131\u015far\u0131 \u00e7\u0131kar");
    EXPECT_EQ(TextOf("HintText"), "FI\u00c7ILAR PATLAYAB\u0130L\u0130R.");
    EXPECT_EQ(TextOf("Hint2Text"), "FI\u00c7IYI OKUN YOLUNA KOY, SONRA JOE'YA DOKUN.");
}

// A level screen that is no story's level (the puzzle library's) asks nothing and has no tips to
// give: the text table holds none for it.
TEST_F(LevelPopUpsTest, ALevelOutsideTheStoriesAsksNoQuestion) {
    h.scenes().Register("Level5", [] { content::scene::BeginLevel("bg"); });
    h.LoadScene("Level5");
    h.Step();
    EXPECT_EQ(h.Find("QuestionText"), nullptr);
    EXPECT_EQ(h.Find("HintText"), nullptr);
    EXPECT_NE(h.Find("BottomHintButton"), nullptr) << "the level bar is every level's";
}

TEST_F(LevelPopUpsTest, HintPricesFollowTheFirstRunningSale) {
    struct Case {
        bool s50, s20, s10;
        int hint1, hint2;
    };
    const Case cases[] = {
        {false, false, false, 20, 30}, {true, false, false, 10, 15}, {false, true, false, 16, 24},
        {false, false, true, 18, 27},  {true, true, true, 10, 15},   {false, true, true, 16, 24},
        {true, false, true, 10, 15},   {true, true, false, 10, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s50) + std::to_string(c.s20) + std::to_string(c.s10));
        Sale("hint_sale50_until", c.s50);
        Sale("hint_sale20_until", c.s20);
        Sale("hint_sale10_until", c.s10);
        EXPECT_EQ(game::ShowHintPanel::cost(), c.hint1);
        EXPECT_EQ(game::ShowHint2Panel::cost(), c.hint2);
        Open(7);
        EXPECT_EQ(TextOf("Hint1Cost"), std::to_string(c.hint1));
        EXPECT_EQ(TextOf("Hint2Cost"), std::to_string(c.hint2));
        EXPECT_EQ(TextOf("SkipCostField"), "40");
        EXPECT_EQ(TextOf("RewardedCost"), "20");
        EXPECT_EQ(TextOf("SkipCost"), "X40");
    }
    // An expired sale is no sale.
    game::PlayerPrefsExtended::SetDateTime("hint_sale50_until", base::DateTime::Now().AddHours(-1));
    PlayerPrefs::DeleteKey("hint_sale20_until");
    PlayerPrefs::DeleteKey("hint_sale10_until");
    EXPECT_EQ(game::ShowHintPanel::cost(), 20);
}

TEST_F(LevelPopUpsTest, AHintShortOfCoinsGoesToTheShopAndChargesNothing) {
    Open(7);
    SetCoins(19);
    h.input().Tap("BottomHintButton");
    EXPECT_FALSE(game::ShowHintPanel::isOpened());
    EXPECT_EQ(SceneAfter(1.0f), "Shop");
    EXPECT_EQ(Coins(), 19);
    EXPECT_FALSE(PlayerPrefs::HasKey(Scene() + "hint1"));
    EXPECT_EQ(opened + purchased1, 0);
    EXPECT_EQ(Count("Hint1_Joe_007"), 0);
}

TEST_F(LevelPopUpsTest, AHintIsBoughtOnceAndReopensFree) {
    Open(7);
    SetCoins(20);
    EXPECT_FALSE(Usable("BottomHint2Button")) << "the second hint waits for the first";
    h.input().Tap("BottomHintButton");
    EXPECT_TRUE(game::ShowHintPanel::isOpened());
    EXPECT_TRUE(game::GameManager::hintOrAdPanelOn());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Scene() + "hint1", 0), 1);
    EXPECT_EQ(purchased1, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(usedLevels, std::vector<int>{7});
    EXPECT_EQ(Count("Hint1_Joe_007"), 1);
    EXPECT_FALSE(h.Find("Hint1Price")->activeSelf());
    EXPECT_TRUE(Usable("BottomHint2Button"));
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(h.Find("HintPopUpPanel")->rectTransform()->anchoredPosition().x, 0.0f);

    h.input().PressBack();
    h.Step();
    EXPECT_FALSE(game::ShowHintPanel::isOpened());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(h.ActiveSceneName(), Scene()) << "the back key closed the pop-up only";

    h.input().Tap("BottomHintButton");
    EXPECT_TRUE(game::ShowHintPanel::isOpened()) << "0 coins and a bought hint: it opens";
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(purchased1, 1);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Count("Hint1_Joe_007"), 2);
}

// The opened and closed notices belong to the level's pop-up: when it goes with its level, their
// listeners go too; the used and purchased notices keep theirs.
TEST_F(LevelPopUpsTest, ALevelsGoneHintPopUpTakesItsOpenedAndClosedListenersAlong) {
    Open(7);
    ASSERT_TRUE(h.OpenLevel(Story::Joe, 8));
    h.Step();
    SetCoins(20);
    h.input().Tap("BottomHintButton");
    ASSERT_TRUE(game::ShowHintPanel::isOpened());
    h.input().PressBack();
    h.Step();
    ASSERT_FALSE(game::ShowHintPanel::isOpened());
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(usedLevels, std::vector<int>{8});
    EXPECT_EQ(purchased1, 1);
}

// The skip button swells every 120 s of the level (for a second: two swells), not before.
TEST_F(LevelPopUpsTest, TheSkipButtonBouncesEveryTwoMinutes) {
    Open(7);
    Transform* skip = h.Find("BottomSkipButton")->transform();
    const float rest = skip->localScale().x;
    const std::pair<float, bool> rows[] = {{60.2f, false},  {119.8f, false}, {120.2f, true}, {120.7f, true},
                                           {121.2f, false}, {239.8f, false}, {240.2f, true}, {241.2f, false}};
    float now = 0.0f;
    for (auto [at, swollen] : rows) {
        SCOPED_TRACE(at);
        h.Advance(at - now);
        now = at;
        EXPECT_EQ(skip->localScale().x > rest + 0.01f, swollen);
    }
}

// The hint buttons swell every 15 s: the first while its hint is not bought, the second once the
// first is bought and while its own is not.
TEST_F(LevelPopUpsTest, TheHintButtonsBounceEveryFifteenSecondsWhileTheirHintWaits) {
    struct Row {
        bool firstBought, secondBought;
        bool firstSwells, secondSwells;
    };
    const Row rows[] = {{false, false, true, false}, {true, false, false, true}, {true, true, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.firstBought) + std::to_string(row.secondBought));
        PlayerPrefs::DeleteKey(Scene() + "hint1");
        PlayerPrefs::DeleteKey(Scene() + "hint2");
        if (row.firstBought) PlayerPrefs::SetInt(Scene() + "hint1", 1);
        if (row.secondBought) PlayerPrefs::SetInt(Scene() + "hint2", 1);
        h.LoadScene("Settings");  // a fresh level, with fresh clocks
        Open(7);
        Transform* first = h.Find("BottomHintButton")->transform();
        Transform* second = h.Find("BottomHint2Button")->transform();
        const float rest = first->localScale().x, rest2 = second->localScale().x;
        h.Advance(7.8f);
        EXPECT_FLOAT_EQ(first->localScale().x, rest) << "not halfway";
        h.Advance(6.9f);
        EXPECT_FLOAT_EQ(first->localScale().x, rest) << "not before 15 s";
        EXPECT_FLOAT_EQ(second->localScale().x, rest2);
        h.Advance(0.5f);
        EXPECT_EQ(first->localScale().x > rest + 0.01f, row.firstSwells);
        EXPECT_EQ(second->localScale().x > rest2 + 0.01f, row.secondSwells);
        h.Advance(15.0f);
        EXPECT_EQ(first->localScale().x > rest + 0.01f, row.firstSwells) << "and again 15 s later";
        EXPECT_EQ(second->localScale().x > rest2 + 0.01f, row.secondSwells);
    }
}

// An open hint's dimmed background lies over the level bar: the bar's buttons are neither seen
// nor reached until the hint closes.
TEST_F(LevelPopUpsTest, AnOpenHintCoversTheLevelBar) {
    Open(7);
    SetCoins(100);
    auto shown = [&](const std::string& name) {
        for (const auto& b : h.input().VisibleButtons())
            if (b.object == name) return true;
        return false;
    };
    ASSERT_TRUE(shown("BottomSkipButton"));
    h.input().Tap("BottomHintButton");
    h.Advance(0.5f);
    ASSERT_TRUE(game::ShowHintPanel::isOpened());
    EXPECT_FALSE(shown("BottomSkipButton"));
    EXPECT_FALSE(shown("BottomHint2Button"));
    EXPECT_TRUE(shown("HintCloseButton"));
    h.input().Tap("BottomSkipButton");
    h.Advance(0.5f);
    EXPECT_FALSE(game::SkipLevelPanel::isOpened());
    EXPECT_TRUE(game::ShowHintPanel::isOpened());
    h.input().Tap("HintCloseButton");
    h.Advance(0.5f);
    EXPECT_FALSE(game::ShowHintPanel::isOpened());
    EXPECT_TRUE(shown("BottomSkipButton"));
}

TEST_F(LevelPopUpsTest, TheSecondHintHasItsOwnPriceAndBothStayBoughtPerLevel) {
    Open(7);
    SetCoins(50);
    h.input().Tap("BottomHintButton");
    h.input().PressBack();
    h.Step();
    h.input().Tap("BottomHint2Button");
    EXPECT_TRUE(game::ShowHint2Panel::isOpened());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(purchased2, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Scene() + "hint2", 0), 1);
    EXPECT_EQ(Count("Hint2_Joe_007"), 1);
    EXPECT_FALSE(h.Find("Hint2Price")->activeSelf());

    Open(7);
    EXPECT_FALSE(h.Find("Hint1Price")->activeSelf()) << "a reload keeps what was bought";
    EXPECT_FALSE(h.Find("Hint2Price")->activeSelf());
    EXPECT_TRUE(Usable("BottomHint2Button"));
    SetCoins(0);
    h.input().Tap("BottomHint2Button");
    EXPECT_TRUE(game::ShowHint2Panel::isOpened()) << "a bought second hint reopens free";
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(purchased2, 1);
    Open(8);
    EXPECT_TRUE(h.Find("Hint1Price")->activeSelf()) << "another level has its own hints";
    EXPECT_FALSE(Usable("BottomHint2Button"));
}

TEST_F(LevelPopUpsTest, HintAndSkipEventsAreSentInEnglishOnly) {
    game::Strings::SetCurLang(game::Strings::Language::DE);
    Open(7);
    SetCoins(100);
    h.input().Tap("BottomHintButton");
    EXPECT_TRUE(game::ShowHintPanel::isOpened());
    h.input().PressBack();
    h.Step();
    h.input().Tap("BottomSkipButton");
    EXPECT_TRUE(game::SkipLevelPanel::isOpened());
    for (const std::string& e : h.AnalyticsEvents()) {
        EXPECT_NE(e.rfind("Hint1_", 0), 0u) << e;
        EXPECT_NE(e.rfind("Skip_", 0), 0u) << e;
    }
}

TEST_F(LevelPopUpsTest, SkippingShortOfCoinsGoesToTheShop) {
    Open(7);
    SetCoins(39);
    h.input().Tap("BottomSkipButton");
    EXPECT_FALSE(game::SkipLevelPanel::isOpened());
    EXPECT_EQ(SceneAfter(1.0f), "Shop");
    EXPECT_EQ(Coins(), 39);
    EXPECT_EQ(Count("Skip_Joe_007"), 0);
}

TEST_F(LevelPopUpsTest, APaidSkipPassesTheLevelAsSkipped) {
    Open(7);
    SetCoins(40);
    h.input().Tap("BottomSkipButton");
    EXPECT_TRUE(game::SkipLevelPanel::isOpened());
    EXPECT_TRUE(game::GameManager::hintOrAdPanelOn());
    EXPECT_EQ(Count("Skip_Joe_007"), 1);
    h.Advance(0.5f);
    h.input().Tap("SkipConfirmButton");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(game::SkipLevelPanel::isSkipped());
    EXPECT_FALSE(game::SkipLevelPanel::isOpened());
    EXPECT_TRUE(gm().IsLevelSkipped(7));
    EXPECT_EQ(SceneAfter(3.0f), "NextLevel");
}

TEST_F(LevelPopUpsTest, APaidSkipKeepsAFailingLevelFromReloading) {
    Open(7);
    SetCoins(40);
    gametest::StubLevel::Find()->FailNow(0.0f);
    h.input().Tap("BottomSkipButton");
    h.Advance(0.4f);
    h.input().Tap("SkipConfirmButton");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(gm().IsLevelSkipped(7));
    EXPECT_EQ(SceneAfter(4.0f), "NextLevel");
}

TEST_F(LevelPopUpsTest, SkippingWhileTheWinsTickShowsChargesNothingAndPassesOnce) {
    int completed = 0;
    game::GameManager::OnLevelCompleted().AddListener([&](int) { ++completed; });
    Open(7);
    SetCoins(40);
    gametest::StubLevel::Find()->WinNow(0.0f);
    h.Step();
    h.input().Tap("BottomSkipButton");
    h.Advance(0.4f);
    ASSERT_TRUE(game::SkipLevelPanel::isOpened());
    h.input().Tap("SkipConfirmButton");
    EXPECT_EQ(Coins(), 40) << "the won level was not skipped";
    EXPECT_FALSE(game::SkipLevelPanel::isSkipped());
    EXPECT_FALSE(gm().IsLevelSkipped(7));
    EXPECT_EQ(SceneAfter(4.0f), "NextLevel");
    EXPECT_EQ(completed, 1);
}

TEST_F(LevelPopUpsTest, AWatchedAdPaysTwentyAndNamesItsSource) {
    using S = game::WatchAdPanel::Source;
    struct Case {
        S source;
        std::vector<std::string> events;
        const char* placement;
    };
    const Case cases[] = {
        {S::c_rewarded_shop_close, {"c_rewarded_shop_close"}, "c_Rewarded_ShopClose"},
        {S::c_rewarded_play_screen, {"c_RewardedLIn_Joe_012", "c_rewarded_levelin"}, "c_Rewarded_Gameplay"},
        {S::c_rewarded_end_screen, {"c_RewardedLEnd_Joe_012", "c_rewarded_levelend"}, "c_Rewarded_LevelEnd"},
    };
    std::vector<std::string> placements;
    game::AdFacade::OnRewardedWatched().AddListener([&](const std::string& p) { placements.push_back(p); });
    Open(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        for (menutest::Result r : menutest::NonPaying()) {
            ads.result = r;
            int before = Coins();
            size_t sent = h.AnalyticsEvents().size();
            game::WatchAdPanel::ShowRewarded(c.source);
            EXPECT_EQ(Coins(), before) << menutest::NameOf(r);
            EXPECT_EQ(h.AnalyticsEvents().size(), sent);
        }
        EXPECT_TRUE(placements.empty());
        ads.result = menutest::Result::Rewarded;
        int before = Coins();
        size_t sent = h.AnalyticsEvents().size();
        game::WatchAdPanel::ShowRewarded(c.source);
        EXPECT_EQ(Coins(), before + 20);
        auto all = h.AnalyticsEvents();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(sent), all.end()), c.events);
        ASSERT_EQ(placements.size(), 1u);
        EXPECT_EQ(placements.back(), c.placement);
        placements.clear();
    }
    // The bar's ad button pays through the level-play source.
    int before = Coins();
    h.input().Tap("BottomAdButton");
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_EQ(Count("c_RewardedLIn_Joe_012"), 2);
}

TEST_F(LevelPopUpsTest, BackFromTheShopOffersTheWatchAdPopUpOnce) {
    Open(7);
    gm().OpenShopPanel();
    ASSERT_TRUE(h.WaitForScene("Shop"));
    h.Step();
    h.input().Tap("CloseButton");
    ASSERT_TRUE(h.WaitForScene(Scene()));
    h.Step();
    ASSERT_TRUE(game::WatchAdPanel::isOpened());
    EXPECT_EQ(game::WatchAdPanel::instance()->source, game::WatchAdPanel::Source::c_rewarded_shop_close);
    h.input().PressBack();
    h.Step();
    EXPECT_FALSE(game::WatchAdPanel::isOpened());
    EXPECT_EQ(h.ActiveSceneName(), Scene()) << "the back key closed the pop-up only";

    game::WatchAdPanel::instance()->Open(game::WatchAdPanel::Source::c_rewarded_shop_close);
    h.Advance(0.4f);
    int before = Coins();
    h.input().Tap("WatchAdConfirmButton");
    EXPECT_FALSE(game::WatchAdPanel::isOpened());
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_EQ(Count("c_rewarded_shop_close"), 1);

    Open(8);
    EXPECT_FALSE(game::WatchAdPanel::isOpened()) << "once per visit of the shop";
}

TEST_F(LevelPopUpsTest, TheBackKeyWaitsWhileAnyLevelPopUpIsOpen) {
    Open(7);
    SetCoins(200);
    h.input().Tap("BottomSkipButton");
    h.input().PressBack();
    h.Step();
    EXPECT_FALSE(game::SkipLevelPanel::isOpened());
    EXPECT_EQ(h.ActiveSceneName(), Scene());
    h.input().PressBack();
    EXPECT_EQ(SceneAfter(1.0f), "StartScreen") << "no pop-up open: back to the start screen";
    EXPECT_EQ(gm().lastCalledFrom, "GameManager2");
}

TEST_F(LevelPopUpsTest, TheBackKeyClosesAnOpenHintAndStaysInTheLevel) {
    struct Case {
        const char* button;
        bool& opened;
    };
    const Case cases[] = {
        {"BottomHintButton", game::ShowHintPanel::isOpened()},
        {"BottomHint2Button", game::ShowHint2Panel::isOpened()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PlayerPrefs::SetInt(Scene() + "hint1", 1);  // the second hint waits for the first
        SetCoins(100);
        Open(7);
        h.input().Tap(c.button);
        ASSERT_TRUE(c.opened);
        h.Advance(0.5f);
        h.input().PressBack();
        h.Step();
        EXPECT_FALSE(c.opened);
        EXPECT_EQ(SceneAfter(1.0f), Scene()) << "the back key closed the pop-up only";
    }
}

}  // namespace
