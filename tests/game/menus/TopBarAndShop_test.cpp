// The top bar, the counters and the shop.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/core/PopUpState.h"
#include "game/menus/CoinsPanel.h"
#include "game/menus/ProgressDisplayer.h"
#include "game/menus/ShopPanel.h"
#include "game/menus/TitleAutoRename.h"
#include "game/menus/TopPanel.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::Story;

namespace {

// Stubs only Joe, whose levels are the ones opened here. The tests compare what the bars and
// counters show with the balance and progress kept by the game manager.
class TopBarTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
    }
    // The text on the screen, as opposed to Coins(), which is the balance itself. The panel is
    // looked up at each call, so this stays right after a scene change.
    std::string CoinsText() { return The<game::CoinsPanel>().coinsTextField->text(); }
};

TEST_F(TopBarTest, TheCounterFollowsTheBalanceAndNothingElse) {
    After(Story::Joe, 3, "Shop");
    EXPECT_EQ(CoinsText(), std::to_string(Coins()));
    // The player starts with 50 coins: 50 - 30 is 20, and 20 + 125 is 145. The text is checked
    // with no frame between, so it must change within the call.
    gm().coinOfficer->CoinAdditionAndSubstraction(-30);
    EXPECT_EQ(CoinsText(), "20");
    gm().coinOfficer->CoinAdditionAndSubstraction(125);
    EXPECT_EQ(CoinsText(), "145");
    // A text the counter would never write. If it survives an event, the counter did not redraw.
    The<game::CoinsPanel>().coinsTextField->SetText("mark");
    gm().DataChangedEvent.Invoke("lang");
    EXPECT_EQ(CoinsText(), "mark") << "another data name leaves the counter alone";
    gm().DataChangedEvent.Invoke("coins");
    EXPECT_EQ(CoinsText(), "145");
}

// The denominator runs over every story, also those not stubbed, while the numerator comes only
// from the two unlocked below.
TEST_F(TopBarTest, TheProgressLineCountsEveryStory) {
    int total = 0;
    // Each story's list holds two entries more than it has levels to count.
    for (int s = 0; s < game::kStoryCount; ++s) total += Entries(static_cast<Story>(s)) - 2;
    // The last unlocked level is not yet passed, so 6 counts as 5 done and 3 as 2, and the line
    // begins with 7.
    gm().SetLastUnlockedLevel(Story::Joe, 6);
    gm().SetLastUnlockedLevel(Story::Tom, 3);
    h.LoadScene("StartScreen");
    h.Step();
    std::string expected = std::to_string(5 + 2) + "/" + std::to_string(total) + " " + game::Strings::Get("level_completed");
    EXPECT_EQ(The<game::ProgressDisplayer>().progressText->text(), expected);
}

TEST_F(TopBarTest, TheLevelTitleNamesTheCurrentLevel) {
    After(Story::Joe, 7, "NextLevel");
    // The text component is added first, because the renaming component works on the text of its
    // own object. The step after it lets the new component run.
    auto* title = engine::GameObject::CreateUI("Title")->AddComponent<Text>();
    title->gameObject()->AddComponent<game::TitleAutoRename>();
    h.Step();
    EXPECT_EQ(title->text(), "LEVEL 7");
    // The success screen names the level as the player's language does.
    game::Strings::SetCurLang(game::Strings::Language::RU);
    // No reload or frame comes between the change of language and this check, so the screen's
    // title has to follow the change at once.
    EXPECT_TRUE(h.input().IsTextShown(base::Format(game::Strings::Get("level_title"), 7)));
}

// Each result that does not pay gets a freshly opened shop. The rewarded case then uses the shop
// left open by the last of them, which also shows that a failed ad does not block the next.
TEST_F(TopBarTest, TheShopPaysAdCoinsOnlyWhenRewarded) {
    for (menutest::Result r : menutest::NonPaying()) {
        ads.result = r;
        After(Story::Joe, 3, "Shop");
        int before = Coins();
        ASSERT_TRUE(Tap("WatchAdButton"));
        EXPECT_EQ(Coins(), before) << menutest::NameOf(r);
    }
    ads.result = menutest::Result::Rewarded;
    // Read again, since the variable in the loop is out of scope and this is the base for the 20
    // coins.
    int before = Coins();
    ASSERT_TRUE(Tap("WatchAdButton"));
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_EQ(CoinsText(), std::to_string(before + 20));
}

TEST_F(TopBarTest, TheShopSetsTheCoresFlagAndClosesBackIntoTheLevel) {
    // Starts as false, so that true below can only come from the shop's opening.
    game::PopUpState::shopOpenedShowAd = false;
    int offered = 0;
    // The registration is tied to the game manager's life token. The callback counts how often the
    // ad offer is made on the way back.
    game::PopUpState::watchAdAfterShop.Register(gm().lifeToken(), [&] { ++offered; });
    After(Story::Joe, 5, "Shop");
    EXPECT_TRUE(game::PopUpState::shopOpenedShowAd);
    EXPECT_TRUE(game::ShopPanel::shopOpenedShowAd()) << "one flag, read through the shop too";
    // Compares addresses and not values: two separate flags could agree here and drift apart
    // later.
    EXPECT_EQ(&game::ShopPanel::shopOpenedShowAd(), &game::PopUpState::shopOpenedShowAd);
    EXPECT_EQ(Count("c_shop_open"), 1);
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_TRUE(h.WaitForScene("Joe5", 1.0f)) << "the level that was open, not the start screen";
    EXPECT_EQ(gm().lastCalledFrom, "ShopPanel");
    // The offer comes once on the return to the level, and the flag that asked for it is cleared
    // with it.
    EXPECT_EQ(offered, 1);
    EXPECT_FALSE(game::PopUpState::shopOpenedShowAd);
}

// The same close button as in the level case, but with no level open before the shop, so it must
// lead back to the start screen.
TEST_F(TopBarTest, TheStartScreensBarOpensTheShopAndTheSettings) {
    h.LoadScene("StartScreen");
    h.Step();
    ASSERT_TRUE(Tap("ShopButton"));
    EXPECT_TRUE(h.WaitForScene("Shop", 1.0f));
    EXPECT_EQ(Count("c_click_shop_main_screen"), 1);
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_TRUE(h.WaitForScene("StartScreen", 1.0f)) << "from the start screen the shop closes to it";
    ASSERT_TRUE(Tap("SettingsButton"));
    EXPECT_TRUE(h.WaitForScene("Settings", 1.0f));
}

TEST_F(TopBarTest, EachTopBarButtonOpensItsOwnScreen) {
    struct Row {
        const char* button;
        const char* scene;
    };
    const Row rows[] = {
        {"BarSettings", "Settings"}, {"BarLevels", "Levels"}, {"BarShop", "Shop"}, {"BarHome", "StartScreen"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        gm().currentStory = Story::Joe;
        // Starts from a scene that is not the target, or the wait below would succeed without any
        // click. Levels is the start for all rows but its own, which starts from Settings.
        h.LoadScene(std::string(row.scene) == "Levels" ? "Settings" : "Levels");
        h.Step();
        // A bar with all four buttons, as a level's header carries it.
        GameObject* bar = GameObject::CreateUI("TestTopBar");
        auto* panel = bar->AddComponent<game::TopPanel>();
        // Creates a button under the test bar. Its name is what the lookup by row uses further
        // down.
        auto button = [bar](const char* name) {
            return Ref<Button>(GameObject::CreateUI(name, bar->transform())->AddComponent<Button>());
        };
        panel->settingsButton = button("BarSettings");
        panel->levelsButton = button("BarLevels");
        panel->watchAdButton = button("BarShop");
        panel->homeButton = button("BarHome");
        // The frame runs only after all four fields are set, so the panel has its buttons when it
        // first updates.
        h.Step();
        GameObject::Find(row.button)->GetComponent<Button>()->onClick.Invoke();
        EXPECT_TRUE(h.WaitForScene(row.scene, 1.0f));
    }
    // The last row is the home button, so its tag is the one that remains.
    EXPECT_EQ(gm().lastCalledFrom, "HomeButton");
}

TEST_F(TopBarTest, TheLevelSelectsHomeButtonGoesToTheStartScreen) {
    gm().currentStory = Story::Joe;
    h.LoadScene("Levels");
    h.Step();
    ASSERT_TRUE(Tap("HomeButton"));
    EXPECT_TRUE(h.WaitForScene("StartScreen", 1.0f));
    EXPECT_EQ(gm().lastCalledFrom, "HomeButton");
}

TEST_F(TopBarTest, TheOfferwallButtonLogsAndBounces) {
    h.LoadScene("StartScreen");
    h.Step();
    GameObject* button = GameObject::Find("OfferwallButton");
    ASSERT_NE(button, nullptr);
    // The resting height. A bounce counts as up when it is more than 10 above this.
    float y = button->transform()->position().y;
    ASSERT_TRUE(Tap("OfferwallButton"));
    EXPECT_EQ(Count("c_click_offerwall_main_screen"), 1);
    // The bounce is sampled at 2.8 s, 3.3 s and 3.7 s: still at rest, up, and back down.
    h.Advance(2.8f);
    EXPECT_FLOAT_EQ(button->transform()->position().y, y);
    h.Advance(0.5f);
    EXPECT_GT(button->transform()->position().y, y + 10.0f);
    h.Advance(0.4f);
    EXPECT_NEAR(button->transform()->position().y, y, 0.01f);
    // Then every 10 s: up 13 s and 23 s after the screen opened, at rest just before each.
    const std::pair<float, bool> rows[] = {{8.3f, false},  {12.8f, false}, {13.3f, true},
                                           {13.9f, false}, {22.8f, false}, {23.3f, true}};
    // The sum of the three advances above. The rows hold times since the opening, so each step is
    // the difference: the first is 8.3 - 3.7 = 4.6 s.
    float now = 3.7f;
    for (auto [at, up] : rows) {
        SCOPED_TRACE(at);
        h.Advance(at - now);
        now = at;
        EXPECT_EQ(button->transform()->position().y > y + 10.0f, up);
    }
}

}  // namespace
