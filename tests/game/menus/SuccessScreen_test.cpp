// The success screen's next button: the decision by bonus counter, rate-us schedule, ad readiness,
// language and the story's end; the share bonus on return.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/menus/NextLevelPanel.h"
#include "game/menus/SettingsPanel.h"
#include "game/officers/RateUsOfficer.h"
#include "platform/Services.h"
#include "platform/standins/StandInDeviceServices.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::Story;
using L = game::Strings::Language;

namespace {

// Every test here opens a success screen for one of these two stories. SmithJoeBigzorbel is needed
// beside Joe because it is the last story of the order and so ends on a different scene. Each test
// sets its own counter, ad state or saved values before it opens the screen and taps, since the
// decision is taken at the tap from that shared state.
class SuccessScreenTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
        StubStory(Story::SmithJoeBigzorbel);
    }
};

// One tap on the next button: the state before it and what must follow. The rows are independent,
// because the test sets all of this state again for each.
struct DecisionRow {
    // The value before the tap. The decision uses the value after the step, so 2 here stands for a
    // decision on 3.
    int counterBefore;
    bool adReady;
    L language;
    Story story;
    bool storyEnd;     // the level just passed is the story's last
    // When empty, the test builds the name itself from the story and the entry after the passed
    // level.
    const char* scene;  // what comes next ("" : the next level)
    // An empty tag means that the caller is not checked for that row.
    const char* tag;    // the caller tag of that opening, or "" for a scene opened directly
};

// With n as the counter after the step, a turn comes when n is zero or a positive multiple of 3
// and an ad is ready. Even multiples give the wheel and odd ones the bonus screen: 5 becomes 6 and
// opens WheelScreen, 8 becomes 9 and opens BonusScreen. In HI, CNT, HU and RO a wheel turn falls
// to the bonus screen. Without an ad the turn is lost and the flow goes on as if there were none.
const DecisionRow kDecisions[] = {
    // The counter starts at -2 after start-up: the first screen sees -1, the second 0.
    {-2, true, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    {-1, true, L::EN, Story::Joe, false, "WheelScreen", ""},
    {-1, false, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    {-1, true, L::TR, Story::Joe, false, "WheelScreen", ""},
    {-1, true, L::CZ, Story::Joe, false, "WheelScreen", ""},
    {-1, true, L::HI, Story::Joe, false, "BonusScreen", ""},
    {-1, true, L::CNT, Story::Joe, false, "BonusScreen", ""},
    {-1, true, L::HU, Story::Joe, false, "BonusScreen", ""},
    {-1, true, L::RO, Story::Joe, false, "BonusScreen", ""},
    {0, true, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    {1, true, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    {2, true, L::EN, Story::Joe, false, "BonusScreen", ""},
    {2, false, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    {2, true, L::HI, Story::Joe, false, "BonusScreen", ""},
    {3, true, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    {4, true, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    {5, true, L::EN, Story::Joe, false, "WheelScreen", ""},
    {8, true, L::EN, Story::Joe, false, "BonusScreen", ""},
    {11, true, L::EN, Story::Joe, false, "WheelScreen", ""},
    {14, true, L::EN, Story::Joe, false, "BonusScreen", ""},
    {16, true, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    // Negative steps never count as turns, whatever their remainder.
    {-4, true, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    {-7, true, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    {-10, true, L::EN, Story::Joe, false, "", "NextLevelPanel2"},
    // The story's end: start screen, or coming soon after the last story of the order.
    {-2, true, L::EN, Story::Joe, true, "StartScreen", "StoryCompletedNextLevelPanel"},
    {0, false, L::EN, Story::Joe, true, "StartScreen", "StoryCompletedNextLevelPanel"},
    {-2, true, L::EN, Story::SmithJoeBigzorbel, true, "ComingSoonLevel", ""},
    {2, false, L::EN, Story::SmithJoeBigzorbel, true, "ComingSoonLevel", ""},
    {-2, true, L::EN, Story::SmithJoeBigzorbel, false, "", "NextLevelPanel2"},
    // A turn comes before the story's end.
    {-1, true, L::EN, Story::Joe, true, "WheelScreen", ""},
    {2, true, L::EN, Story::SmithJoeBigzorbel, true, "BonusScreen", ""},
};

// Runs all rows in one fixture, so state left by one row would reach the next unless it is set
// again at the top of the loop.
TEST_F(SuccessScreenTest, TheNextButtonFollowsTheDecisionTable) {
    for (const DecisionRow& row : kDecisions) {
        // A failure inside the loop prints this text, which is the only way to tell which row it
        // came from.
        SCOPED_TRACE(testing::Message() << "counter " << row.counterBefore << " ad " << row.adReady << " lang "
                                        << game::Strings::Name(row.language) << " story " << game::StoryName(row.story)
                                        << " end " << row.storyEnd);
        game::Strings::SetCurLang(row.language);
        ads.rewardedReady = row.adReady;
        gm().bonusCounter = row.counterBefore;
        // Cleared so that a tag left by the row before cannot satisfy this row's check.
        gm().lastCalledFrom = "";
        // Entries minus 2 is the story's last level. Level 3 stands for any level in the middle.
        int level = row.storyEnd ? Entries(row.story) - 2 : 3;
        After(row.story, level, "NextLevel");
        ASSERT_TRUE(Tap("NextButton"));
        // A first character of zero means an empty scene. For Joe after level 3 the name is "Joe"
        // plus entry 4 of his level list. The rows at a story's end all name their scene, so the
        // entry after a last level is not read here.
        std::string expected = *row.scene ? row.scene : std::string(game::StoryName(row.story)) + std::to_string(game::Strings::levels().at(row.story)[static_cast<size_t>(level + 1)]);
        EXPECT_TRUE(h.WaitForScene(expected, 2.0f)) << "got " << h.ActiveSceneName();
        // The counter moves by exactly one in each row, also when the turn is lost for want of an
        // ad or the story ends.
        EXPECT_EQ(gm().bonusCounter, row.counterBefore + 1);
        if (*row.tag) {
            EXPECT_EQ(gm().lastCalledFrom, row.tag);
        }
        game::Strings::SetCurLang(L::EN);
    }
}

// FinalLevel is a different scene from NextLevel with the same button. The counter goes from -2 to
// -1, which is no turn, so the story's end decides and the start screen follows.
TEST_F(SuccessScreenTest, TheFinalScreenTakesTheSameDecision) {
    gm().bonusCounter = -2;
    After(Story::Joe, Entries(Story::Joe) - 2, "FinalLevel");
    ASSERT_TRUE(Tap("NextButton"));
    EXPECT_TRUE(h.WaitForScene("StartScreen", 2.0f));
    EXPECT_EQ(gm().lastCalledFrom, "StoryCompletedNextLevelPanel");
}

TEST_F(SuccessScreenTest, TheRateUsScheduleComesFirstAndTakesTheCounterStep) {
    // Prompts at 4, 21 and 35 levels in all, each once, none after a good rating.
    PlayerPrefs::SetInt("totalLevelPlayedCounter", 4);
    // One step from here gives 0, a wheel turn in the table above, so the prompt has something to
    // take precedence over.
    gm().bonusCounter = -1;
    After(Story::Joe, 3, "NextLevel");
    ASSERT_TRUE(Tap("NextButton"));
    ASSERT_TRUE(h.WaitForScene("LevelRate", 2.0f));
    EXPECT_EQ(gm().bonusCounter, 0) << "the step that would have been the wheel's is used up";
    EXPECT_EQ(PlayerPrefs::GetInt("rate_shown", 0), 1);
    // The schedule has moved on from 4 to the next prompt, which is what keeps the same count from
    // prompting twice.
    EXPECT_EQ(gm().rateUsOfficer->nextRateUsShownLevel, 21);

    // The same count again: the prompt came already.
    After(Story::Joe, 3, "NextLevel");
    // The counter goes from 0 to 1, so there is no turn either and the plain next level comes.
    ASSERT_TRUE(Tap("NextButton"));
    EXPECT_TRUE(h.WaitForScene("Joe4", 2.0f));
}

TEST_F(SuccessScreenTest, NextTapsOnceUntilAPauseGivesTheButtonBack) {
    ads.rewardedReady = false;
    // 10 becomes 11, which is no turn, so the tap only starts the way to the next level.
    gm().bonusCounter = 10;
    After(Story::Joe, 3, "NextLevel");
    Ref<Button> next = GameObject::Find("NextButton")->GetComponent<Button>();
    // Invoked directly, with no time advanced, so the button can be examined while the old screen
    // is still there.
    next->onClick.Invoke();
    EXPECT_EQ(gm().bonusCounter, 11);
    EXPECT_FALSE(next->interactable());
    // Before the next scene has come.
    h.engine().SetPaused(true);
    EXPECT_TRUE(next->interactable()) << "an ad or the share sheet pauses the app";
    // Disabled again by hand, so that the check after the resume shows the resume's own effect and
    // not what the pause left behind.
    next->SetInteractable(false);
    h.engine().SetPaused(false);
    EXPECT_TRUE(next->interactable());
}

TEST_F(SuccessScreenTest, TheCrossPromotionShowsFromTheFourthLevelEveryOtherLevel) {
    // After level 4, then every second level (remote built-ins 4 and 2).
    const std::pair<int, bool> rows[] = {{1, false}, {3, false}, {4, true}, {5, false}, {6, true}, {7, false}, {10, true}};
    for (auto [level, shown] : rows) {
        After(Story::Joe, level, "NextLevel");
        // The object must be found even while hidden, since the rows with false still expect it to
        // exist and only to be inactive.
        GameObject* promo = h.Find("CrossPromo");
        ASSERT_NE(promo, nullptr);
        EXPECT_EQ(promo->activeSelf(), shown) << level;
    }
}

TEST_F(SuccessScreenTest, TheScreenSaysItOpenedAndItsButtonsPopAfterTheClapping) {
    int opened = 0;
    // Added before the screen opens, because the event fires during the opening and a later
    // listener would miss it.
    game::NextLevelPanel::OnSuccessScreenOpened().AddListener([&] { ++opened; });
    After(Story::Joe, 3, "NextLevel");
    EXPECT_EQ(opened, 1);
    Transform* container = GameObject::Find("ClapDelayContainer")->transform();
    // Read from the panel, so the times below follow the scene's setting and not a copied number.
    float delay = The<game::NextLevelPanel>().clappingDelayDuration;
    h.Advance(delay + 0.15f);
    EXPECT_GT(container->localScale().x, 1.04f) << "the pop swells";
    // This is 0.45 s after the delay, when the pop is over and the scale must be back at exactly
    // 1.
    h.Advance(0.3f);
    EXPECT_FLOAT_EQ(container->localScale().x, 1.0f);
}

TEST_F(SuccessScreenTest, TheShareBonusIsPaidOnTheFirstReturnOnly) {
    After(Story::Joe, 3, "NextLevel");
    GameObject* icon = GameObject::Find("ShareBonusIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(h.input().IsTextShown("+25"));
    EXPECT_TRUE(h.input().IsTextShown("+20")) << "the watched-ad coins";
    // Read once the screen is open, so that only the share can change the difference.
    int before = Coins();
    ASSERT_TRUE(Tap("ShareButton"));
    // Long enough for the share sheet to pause the app and give it back, because the bonus is paid
    // on the return.
    h.Advance(2.0f);
    EXPECT_EQ(Coins(), before + 25);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(game::SettingsPanel::IsShareRewardClaimed());
    EXPECT_EQ(Count("c_share_end_level"), 1);

    // A new screen after the claim. The second share must leave the balance at the first 25, not
    // at 50.
    After(Story::Joe, 4, "NextLevel");
    EXPECT_EQ(GameObject::Find("ShareBonusIcon"), nullptr) << "a claimed bonus shows no marker";
    ASSERT_TRUE(Tap("ShareButton"));
    h.Advance(2.0f);
    EXPECT_EQ(Coins(), before + 25);
}

TEST_F(SuccessScreenTest, TheShareBonusWaitsForTheReturnNotTheLeaving) {
    // This share sheet does not pause the app by itself, so the test drives the pause and the
    // resume and can look at the balance between them.
    platform::Services::Install<platform::StandInShareSheet>().SetPausesApp(false);
    After(Story::Joe, 3, "NextLevel");
    GameObject* icon = GameObject::Find("ShareBonusIcon");
    ASSERT_NE(icon, nullptr);
    int before = Coins();
    ASSERT_TRUE(Tap("ShareButton"));
    h.engine().SetPaused(true);
    EXPECT_EQ(Coins(), before) << "still in the share sheet";
    EXPECT_TRUE(icon->activeSelf());
    // The resume is the return that pays, and the marker goes with the payment.
    h.engine().SetPaused(false);
    EXPECT_EQ(Coins(), before + 25);
    EXPECT_FALSE(icon->activeSelf());
}

}  // namespace
