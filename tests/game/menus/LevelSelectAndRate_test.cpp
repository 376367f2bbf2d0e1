// The level select's pages and buttons, and the rate-us screen's stars, review and way on.
#include <gtest/gtest.h>

#include "base/Format.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/menus/LevelPage.h"
#include "game/menus/LevelPanel_LevelButton.h"
#include "game/menus/LevelRate.h"
#include "game/menus/LevelsPanel.h"
#include "game/officers/RateUsOfficer.h"
#include "platform/Services.h"
#include "platform/standins/StandInDeviceServices.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::LevelsPanel;
using game::Story;

namespace {

TEST(LevelPagingTest, PagesOfFiveAndTheFirstPageShown) {
    const std::pair<int, int> pages[] = {{1, 1}, {4, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {19, 4},
                                         {20, 4}, {21, 5}, {22, 5}, {25, 5}, {26, 6}, {30, 6}, {0, 0}};
    for (auto [levels, count] : pages) EXPECT_EQ(LevelsPanel::PageCount(levels), count) << levels;
    // The highest unlocked level over five, not (level - 1) over five, kept within the pages.
    const std::tuple<int, int, int> first[] = {{1, 4, 0}, {4, 4, 0}, {5, 4, 1}, {9, 4, 1}, {10, 4, 2},
                                               {19, 4, 3}, {20, 4, 3}, {21, 4, 3}, {0, 4, 0}, {30, 6, 5}, {29, 6, 5}, {25, 6, 5}, {24, 6, 4}};
    for (auto [unlocked, count, page] : first) EXPECT_EQ(LevelsPanel::FirstPage(unlocked, count), page) << unlocked;
}

class LevelSelectTest : public menutest::MenuTest {
protected:
    void Open(Story story, int unlocked) {
        gm().currentStory = story;
        gm().SetCurrentLevel(story, std::max(1, unlocked - 1));
        gm().SetLastUnlockedLevel(story, unlocked);
        h.LoadScene("Levels");
        h.Step();
    }
    std::vector<game::LevelPage*> Pages() { return FindObjectsOfType<game::LevelPage>(true); }
    int ShownPage() {
        auto pages = Pages();
        int shown = -1;
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->gameObject()->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one page at a time";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    std::vector<int> LevelsOn(int page) {
        std::vector<int> out;
        for (const auto& b : Pages()[static_cast<size_t>(page)]->buttons)
            if (b->gameObject()->activeSelf()) out.push_back(b->level);
        return out;
    }
};

TEST_F(LevelSelectTest, EveryStoryGetsItsPagesAndTheLastOneItsRest) {
    struct Row {
        Story story;
        int levels;
        int pages;
        std::vector<int> lastPage;
    };
    const Row rows[] = {
        {Story::Agent, 19, 4, {16, 17, 18, 19}},
        {Story::Fitness, 20, 4, {16, 17, 18, 19, 20}},
        {Story::Joe, 21, 5, {21}},
        {Story::Tom, 26, 6, {26}},
        {Story::SmithJoeBigzorbel, 30, 6, {26, 27, 28, 29, 30}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(game::StoryName(row.story));
        ASSERT_EQ(Entries(row.story) - 2, row.levels);
        Open(row.story, 1);
        ASSERT_EQ(static_cast<int>(Pages().size()), row.pages);
        EXPECT_EQ(LevelsOn(0), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(LevelsOn(row.pages - 1), row.lastPage);
        if (row.pages > 2) {
            EXPECT_EQ(LevelsOn(1), (std::vector<int>{6, 7, 8, 9, 10}));
        }
        EXPECT_FALSE(Pages().front()->backButton->gameObject()->activeSelf());
        EXPECT_TRUE(Pages().front()->forwardButton->gameObject()->activeSelf());
        EXPECT_TRUE(Pages().back()->backButton->gameObject()->activeSelf());
        EXPECT_FALSE(Pages().back()->forwardButton->gameObject()->activeSelf());
    }
}

TEST_F(LevelSelectTest, TheScreenOpensOnThePageOfTheHighestUnlockedLevel) {
    const std::pair<int, int> rows[] = {{1, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {15, 3}, {20, 4}, {22, 4}};
    for (auto [unlocked, page] : rows) {
        Open(Story::Joe, unlocked);
        EXPECT_EQ(ShownPage(), page) << unlocked;
    }
}

TEST_F(LevelSelectTest, TheArrowsTurnThePages) {
    Open(Story::Joe, 1);
    ASSERT_TRUE(Tap("ForwardButton"));
    EXPECT_EQ(ShownPage(), 1);
    ASSERT_TRUE(Tap("ForwardButton"));
    EXPECT_EQ(ShownPage(), 2);
    ASSERT_TRUE(Tap("BackButton"));
    EXPECT_EQ(ShownPage(), 1);
}

TEST_F(LevelSelectTest, ButtonsShowOpenLockedAndSkippedLevelsAndOnlyOpenOnesOpen) {
    StubStory(Story::Joe);
    gm().currentStory = Story::Joe;
    gm().SetLevelSkipped(2);
    gm().SetLevelSkipped(4);
    Open(Story::Joe, 3);
    auto buttons = Pages()[0]->buttons;
    auto sprite = [&](int i) { return buttons[static_cast<size_t>(i)]->imageRenderer->sprite().name(); };
    EXPECT_EQ(sprite(0), "level_open");
    EXPECT_EQ(sprite(1), "level_skipped");
    EXPECT_TRUE(buttons[1]->skippedTextField->activeSelf());
    EXPECT_EQ(sprite(2), "level_open");
    EXPECT_EQ(sprite(3), "level_locked") << "a skipped level beyond the unlocked one is locked";
    EXPECT_FALSE(buttons[3]->skippedTextField->activeSelf());
    EXPECT_FALSE(buttons[0]->skippedTextField->activeSelf());
    EXPECT_EQ(sprite(4), "level_locked");
    EXPECT_TRUE(h.input().IsTextShown(base::Format(game::Strings::Get("level_title"), 4)));

    buttons[3]->button->onClick.Invoke();
    h.Advance(0.3f);
    EXPECT_EQ(h.ActiveSceneName(), "Levels") << "a locked level does nothing";
    buttons[2]->button->onClick.Invoke();
    EXPECT_TRUE(h.WaitForScene("Joe3", 1.0f));
    EXPECT_EQ(gm().lastCalledFrom, "LevelPanelLevelButton1");
}

TEST_F(LevelSelectTest, CloseGoesBackIntoTheOpenLevel) {
    StubStory(Story::Joe);
    Open(Story::Joe, 8);
    gm().SetCurrentLevel(Story::Joe, 6);
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_TRUE(h.WaitForScene("Joe6", 1.0f));
    EXPECT_EQ(gm().lastCalledFrom, "LevelsPanel");
}

class RateTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
        review = &platform::Services::Install<platform::StandInInAppReview>();
    }
    void Open(int level = 3, Story story = Story::Joe) {
        After(story, level, "LevelRate");
        h.Steps(3);
    }
    void Rate(int stars) {
        if (stars > 0) {
            ASSERT_TRUE(Tap("Star" + std::to_string(stars)));
        }
        ASSERT_TRUE(Tap("SubmitButton"));
    }
    int Launches() { return static_cast<int>(review->journal().CallsTo("LaunchReviewFlow").size()); }
    std::vector<std::string> Market() {
        std::vector<std::string> out;
        for (const auto& url : Application::openedUrls())
            if (url.rfind("market://", 0) == 0) out.push_back(url);
        return out;
    }
    platform::StandInInAppReview* review = nullptr;
};

TEST_F(RateTest, StarsFillUpToTheChosenOne) {
    Open();
    auto& rate = The<game::LevelRate>();
    ASSERT_TRUE(Tap("Star4"));
    EXPECT_EQ(rate.curStar, 4);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rate.stars[static_cast<size_t>(i)]->image()->sprite().name(), i < 4 ? "star_full" : "star_empty") << i;
    ASSERT_TRUE(Tap("Star2"));
    EXPECT_EQ(rate.curStar, 2);
    EXPECT_EQ(rate.stars[2]->image()->sprite().name(), "star_empty");
}

TEST_F(RateTest, TheRatingDecidesBetweenReviewStoreAndNothing) {
    struct Row {
        int stars;
        bool reviewReady;
        int launches;
        int storePages;
        bool rated;
    };
    const Row rows[] = {{0, true, 0, 0, false}, {1, true, 0, 0, false}, {3, true, 0, 0, false},
                        {4, true, 1, 0, true},  {5, true, 1, 0, true},  {4, false, 0, 1, true}, {5, false, 0, 1, true}};
    int launches = 0;
    size_t store = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stars);
        PlayerPrefs::DeleteKey("app_rated");
        review->requestScript().Always(row.reviewReady ? platform::ReviewErrorCode::NoError
                                                       : platform::ReviewErrorCode::ErrorRequestingFlow);
        game::AppOpenAdManager::ClearSafeExit();
        Open();
        Rate(row.stars);
        EXPECT_TRUE(game::AppOpenAdManager::IsSafeExit());
        EXPECT_EQ(PlayerPrefs::GetInt("UserGivenRate", -1), row.stars);
        EXPECT_EQ(gm().rateUsOfficer->UserGivenRate(), row.stars);
        EXPECT_EQ(PlayerPrefs::GetInt("app_rated", 0), row.rated ? 1 : 0);
        h.Advance(0.2f);
        launches += row.launches;
        store += static_cast<size_t>(row.storePages);
        EXPECT_EQ(Launches(), launches);
        EXPECT_EQ(Market().size(), store);
        EXPECT_TRUE(h.WaitForScene("Joe4", 4.0f)) << "the tick, then the next level";
        EXPECT_EQ(gm().lastCalledFrom, "LevelRate1");
    }
    EXPECT_EQ(Market().back(), "market://details?id=" + Application::identifier());
    EXPECT_TRUE(h.log().Contains("PrepareReviewObject has error ErrorRequestingFlow"));
    EXPECT_TRUE(h.log().Contains("finished"));
}

TEST_F(RateTest, AReviewLaunchErrorIsLoggedAndTheGameGoesOn) {
    review->launchScript().Always(platform::ReviewErrorCode::ErrorLaunchingFlow);
    Open();
    Rate(5);
    EXPECT_TRUE(h.WaitForScene("Joe4", 4.0f));
    EXPECT_TRUE(h.log().Contains("review launch error: ErrorLaunchingFlow"));
}

TEST_F(RateTest, TheSubmitButtonTakesOneTapAndEveryOpeningCountsAPrompt) {
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("rate_shown", 0), 1);
    Rate(2);
    EXPECT_FALSE(GameObject::Find("SubmitButton")->GetComponent<Button>()->interactable());
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("rate_shown", 0), 2);
    EXPECT_EQ(gm().rateUsOfficer->nextRateUsShownLevel, 35);
}

TEST_F(RateTest, AfterAStorysLastLevelTheRatingReturnsToTheStartScreen) {
    for (Story story : {Story::Joe, Story::SmithJoeBigzorbel}) {
        Open(Entries(story) - 2, story);
        Rate(3);
        EXPECT_TRUE(h.WaitForScene("StartScreen", 4.0f));
        EXPECT_EQ(gm().lastCalledFrom, "LevelRate1");
    }
}

TEST_F(RateTest, TheScheduleOffersTheScreenAtThreeCountsUntilAGoodRating) {
    auto& officer = *gm().rateUsOfficer;
    struct Row {
        int counter;
        int shown;
        int given;
        bool offered;
    };
    const Row rows[] = {{4, 0, 0, true},  {3, 0, 0, false}, {5, 0, 0, false}, {21, 1, 0, true}, {4, 1, 0, false},
                        {35, 2, 3, true}, {21, 2, 0, false}, {35, 3, 0, false}, {4, 0, 4, false}, {21, 1, 5, false}};
    for (const Row& row : rows) {
        PlayerPrefs::SetInt("totalLevelPlayedCounter", row.counter);
        PlayerPrefs::SetInt("rate_shown", row.shown);
        PlayerPrefs::SetInt("UserGivenRate", row.given);
        officer.rateUsShowLevels = {4, 21, 35};
        officer.nextRateUsShownLevel = row.shown < 3 ? officer.rateUsShowLevels[static_cast<size_t>(row.shown)] : 0;
        EXPECT_EQ(officer.ShouldShowRateUs(), row.offered) << row.counter << " after " << row.shown;
    }
}

}  // namespace
