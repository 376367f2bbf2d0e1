// The start screen's story list through its real scene: which cards, in which order, the focus and
// its scroll, taps against drags, the completed-story animation, the coming-soon banner, the card
// that must open a level its list holds, and a player's way from the list into the second level.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "content/Solutions.h"
#include "engine/core/Find.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/menus/ProgressDisplayer.h"
#include "game/menus/SlidingMenu.h"
#include "game/menus/StoryButton.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "testkit/core/ScriptRunner.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::SlidingMenu;
using game::Story;
using game::StoryButton;

namespace {

// Loads the start screen and reads the sliding menu it builds: the order of the cards, the scroll
// position, the card nearest the top and the level a tap leads to. Progress, the last played story
// and the completed-story marker are stored before the scene loads, because the placing of the
// cards reads them; later changes take effect through another placing, asked for directly or by
// the remote config's event. Menu and cards are looked up again after each load. The tests with
// shorter level lists run their own harness on an edited copy of the content.
std::vector<Story> CardOrder(const SlidingMenu& menu) {
    std::vector<Story> out;
    for (const auto& b : menu.buttons)
        if (b != menu.comingSoonButton) out.push_back(b->story);
    return out;
}

class StartScreenTest : public menutest::MenuTest {
protected:
    void Open() {
        h.LoadScene("StartScreen");
        h.Step();
    }
    SlidingMenu& menu() { return *SlidingMenu::instance(); }
    // The result of the search is dereferenced unchecked, so the story must have a card on the
    // loaded screen; a story without levels has none.
    StoryButton& CardOf(Story story) {
        return *GameObject::Find("StoryButton" + std::string(game::StoryName(story)))->GetComponent<StoryButton>();
    }
    // The card whose top is nearest the top of the list's viewport.
    Story TopCard() {
        // Compares the y of corner 1, the top edge, in world space, so cards and viewport can be
        // measured against each other although they have different parents. The strict comparison
        // keeps the earlier of two equally near cards, as the menu itself does. The coming-soon
        // card takes part too, and the list must not be empty.
        float top = menu().viewport->GetWorldCorners()[1].y;
        const StoryButton* best = nullptr;
        float bestD = 0;
        for (const auto& b : menu().buttons) {
            float d = std::fabs(b->rt->GetWorldCorners()[1].y - top);
            if (!best || d < bestD) {
                best = b.get();
                bestD = d;
            }
        }
        return best->story;
    }
    // 1 is the top of the list and 0 its end, so scrolling down lowers the value.
    float Scroll() { return menu().scrollRect->verticalNormalizedPosition(); }
    // Stores the last index of the story's list, which lies one past its last level. Joe has 21
    // levels and 23 entries, so 22 is stored, and the card shows one less than that as done:
    // 21/21.
    void Complete(Story story) { gm().SetLastUnlockedLevel(story, Entries(story) - 1); }
};

TEST_F(StartScreenTest, CardsComeInStoryOrderUnfinishedFirstAndComingSoonLast) {
    Complete(Story::Agent);
    Complete(Story::QuestForZorbelDragon);
    Open();
    std::vector<Story> expected;
    const auto& order = gm().storyOrder();
    // The expected order is built from the game's own story order, so this test checks the
    // grouping and not a fixed list of names.
    for (Story s : order)
        if (s != Story::Agent && s != Story::QuestForZorbelDragon) expected.push_back(s);
    // The completed ones after the others, each group in story order.
    expected.push_back(Story::QuestForZorbelDragon);
    expected.push_back(Story::Agent);
    EXPECT_EQ(CardOrder(menu()), expected);
    ASSERT_EQ(menu().buttons.back(), menu().comingSoonButton);
    // Display order is sibling order and runs down the list.
    float lastY = 1e9f;
    // Starting from a huge height lets the first card pass; after that each top must be strictly
    // lower, so two cards on the same spot would fail as well.
    for (size_t i = 0; i < menu().buttons.size(); ++i) {
        EXPECT_EQ(menu().buttons[i]->transform()->GetSiblingIndex(), static_cast<int>(i));
        float y = menu().buttons[i]->rt->GetWorldCorners()[1].y;
        EXPECT_LT(y, lastY) << i;
        lastY = y;
    }
}

TEST_F(StartScreenTest, TheRemoteOrderSortsTheCardsAgainAndFocusesAsOnAFreshScreen) {
    Open();
    EXPECT_EQ(CardOrder(menu()).front(), Story::QuestForZorbelDragon);
    // The remote order is a JSON array of story names stored as a string. Only Tom and Joe are
    // moved to the front and the rest keep the default order, so the story that led before must
    // now come third.
    std::vector<std::string> names{"Tom", "Joe"};
    for (Story s : game::kDefaultStoryOrder)
        if (s != Story::Tom && s != Story::Joe) names.emplace_back(game::StoryName(s));
    game::FirebaseRemoteConfigController::new_story_order = nlohmann::json(names).dump();
    // Changing the string alone does not sort anything here; the event tells the open screen that
    // remote values have arrived.
    game::FirebaseRemoteConfigController::OnInited.Invoke();
    h.Step();
    auto order = CardOrder(menu());
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], Story::Tom);
    EXPECT_EQ(order[1], Story::Joe);
    EXPECT_EQ(order[2], Story::QuestForZorbelDragon);
    // Placed afresh: no story played yet, so the second of the new order (Joe) is focused, and
    // the scroll aims at the first card.
    EXPECT_FLOAT_EQ(Scroll(), 1.0f);
    EXPECT_EQ(TopCard(), Story::Tom);
    EXPECT_EQ(menu().closestButton->story, Story::Joe);
    // Still 1 after the second placing: the remote order starts the count again. Otherwise this
    // would be a later placing, which focuses the current story instead of the last played one.
    EXPECT_EQ(menu().placeButtonCounter, 1);
}

TEST_F(StartScreenTest, StoriesMissingFromTheRemoteOrderComeAfterTheOrderedOnes) {
    Open();
    std::vector<Story> before = CardOrder(menu());
    ASSERT_GE(before.size(), 4u);
    // The remote order leaves out the stories of the first two cards.
    std::vector<std::string> names;
    // Naming the stories from index 2 on leaves out the two that led the list, so they have to
    // move the whole way down to show the rule.
    for (size_t i = 2; i < before.size(); ++i) names.emplace_back(game::StoryName(before[i]));
    game::FirebaseRemoteConfigController::new_story_order = nlohmann::json(names).dump();
    game::FirebaseRemoteConfigController::OnInited.Invoke();
    h.Step();
    std::vector<Story> expected(before.begin() + 2, before.end());
    // The two unnamed stories keep their earlier order between themselves and still stand above
    // the coming-soon card.
    expected.push_back(before[0]);
    expected.push_back(before[1]);
    EXPECT_EQ(CardOrder(menu()), expected);
    EXPECT_EQ(menu().buttons.back(), menu().comingSoonButton);
}

TEST_F(StartScreenTest, OfTwoCardsEquallyNearTheTopTheEarlierKeepsTheFocus) {
    Open();
    auto& m = menu();
    ASSERT_GE(m.buttons.size(), 6u);
    // Card 4 laid over card 3: both tops are as near the top of the viewport.
    m.buttons[4]->rt->SetAnchoredPosition(m.buttons[3]->rt->anchoredPosition());
    // Puts the top of card 3 at the top of the viewport. With card 4 at the same position both
    // distances are equal, and only the order in the list can decide.
    m.scrollRect->SetVerticalNormalizedPosition(m.NormalizedPosFor(m.buttons[3]->rt.get()));
    h.Step();
    EXPECT_EQ(m.closestButton, m.buttons[3]);
    EXPECT_EQ(gm().focusedMenuStory, m.buttons[3]->story);
}

TEST_F(StartScreenTest, TheFocusedStorySitsOneCardBelowTheTop) {
    struct Row {
        std::optional<Story> lastPlayed;
        Story top;           // the card at the top after the scroll
        bool atBottom;       // the list is scrolled to its end
    };
    // A focused card at index i scrolls the list to card i - 1, so the player sees that something
    // lies above. FitnessWithBubba, for instance, is the third card and leaves AlienInvasion at
    // the top. The rows depend on the default story order and change with it.
    const Row rows[] = {
        // First start: the second story of the order; the scroll aims at the first card.
        {std::nullopt, Story::QuestForZorbelDragon, false},
        // The first card is aimed at itself.
        {Story::QuestForZorbelDragon, Story::QuestForZorbelDragon, false},
        {Story::AlienInvasion, Story::QuestForZorbelDragon, false},
        {Story::FitnessWithBubba, Story::AlienInvasion, false},
        {Story::Joe, Story::Family, false},
        {Story::Emily, Story::Tom, false},
        // Far down the list the scroll stops at its end.
        {Story::SmithJoeBigzorbel, Story::Eddie, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lastPlayed ? game::StoryName(*row.lastPlayed) : "none");
        // The key outlives a scene load, so it is removed for each row; a row without a last
        // played story must not find one stored earlier.
        PlayerPrefs::DeleteKey("lastPlayedStory");
        if (row.lastPlayed) gm().SetLastPlayedStory(*row.lastPlayed);
        Open();
        if (row.atBottom) {
            EXPECT_FLOAT_EQ(Scroll(), 0.0f);
        } else {
            EXPECT_EQ(TopCard(), row.top);
            // Being above 0 shows that the card got to the top by its own aim and not because the
            // list ran out.
            EXPECT_GT(Scroll(), 0.0f);
        }
        // Focus tracking follows the list's moves; a list left at its top has not moved.
        if (Scroll() < 1.0f) {
            // The stored number and the field in the game manager must both name the card at the
            // top, which is the card above the story that was asked for.
            EXPECT_EQ(PlayerPrefs::GetInt("FocusedMenuStory", -1), static_cast<int>(TopCard()));
            EXPECT_EQ(gm().focusedMenuStory, TopCard());
        }
    }
}

TEST_F(StartScreenTest, ScrollPositionsFollowTheCardsDepth) {
    Open();
    auto& m = menu();
    float scrollable = m.content->rect().height - m.viewport->rect().height;
    // The expected positions divide by this height, and a list that fits its viewport would have
    // nothing to scroll.
    ASSERT_GT(scrollable, 0.01f);
    EXPECT_FLOAT_EQ(m.NormalizedPosFor(m.buttons[0]->rt.get()), 1.0f);
    for (size_t i : {3u, 6u, 9u}) {
        // World corners include the canvas scale while rect heights do not, so the depth is
        // divided by the content's scale before the two are compared. A card 500 deep in a list
        // that can scroll 2000 gives 1 - 0.25 = 0.75; one 2500 deep is held at 1 and gives 0.
        float depth = m.content->GetWorldCorners()[1].y - m.buttons[i]->rt->GetWorldCorners()[1].y;
        depth /= m.content->lossyScale().y;
        EXPECT_NEAR(m.NormalizedPosFor(m.buttons[i]->rt.get()), 1.0f - std::min(depth / scrollable, 1.0f), 1e-4f) << i;
    }
    EXPECT_FLOAT_EQ(m.NormalizedPosFor(m.buttons.back()->rt.get()), 0.0f);
    int n = static_cast<int>(m.buttons.size());
    // Each pair is a card and the card aimed at. The aim is the one before it, except that the
    // first has none before it and the last, the coming-soon card, is aimed at itself.
    const std::pair<int, int> centred[] = {{0, 0}, {1, 0}, {2, 1}, {7, 6}, {n - 2, n - 3}, {n - 1, n - 1}};
    for (auto [index, aim] : centred) EXPECT_EQ(m.CenteredScrollIndex(index), aim) << index;
    // Out of range: nothing moves, the completion still runs.
    float before = Scroll();
    bool done = false;
    // The callback has to run even for an index three past the end, and before the call returns,
    // or a caller waiting for the scroll to finish would never go on.
    m.GoToButton(n + 3, false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Scroll(), before);
}

TEST_F(StartScreenTest, ACardOpensOnATapAndOnlyScrollsOnADrag) {
    StubStory(Story::Joe);
    Open();
    float before = Scroll();
    // A drag that starts on the card body, and one that starts on the play button inside it.
    h.input().DragBy("StoryButtonJoe", {0, 500});
    h.Advance(0.5f);
    EXPECT_EQ(h.ActiveSceneName(), "StartScreen");
    // Pulling the content up by 500 moves the view down the list, which lowers the position.
    EXPECT_LT(Scroll(), before) << "the list moved";
    float moved = Scroll();
    // Starts on the button inside the card and goes 300 the other way. The button must hand the
    // drag on to the list: a press that turned into a click would open the level, and a swallowed
    // drag would leave the scroll as it was.
    h.input().Drag(h.input().ScreenPositionOf(*CardOf(Story::Joe).playButton->gameObject()), h.input().ScreenPositionOf(*CardOf(Story::Joe).playButton->gameObject()) + Vector2{0, -300});
    h.Advance(0.5f);
    EXPECT_EQ(h.ActiveSceneName(), "StartScreen");
    EXPECT_NE(Scroll(), moved);
    ASSERT_TRUE(Tap("StoryButtonJoe"));
    EXPECT_TRUE(h.WaitForScene("Joe1", 1.0f));
    EXPECT_EQ(gm().lastCalledFrom, "StoryButton");
    EXPECT_EQ(gm().currentStory, Story::Joe);
}

TEST_F(StartScreenTest, ThePlayAndResumeButtonsOpenWhereThePlayerLeft) {
    StubStory(Story::Joe);
    Open();
    StoryButton& joe = CardOf(Story::Joe);
    EXPECT_TRUE(joe.playButton->gameObject()->activeSelf());
    EXPECT_FALSE(joe.resumeButton->gameObject()->activeSelf());
    EXPECT_FALSE(joe.progressBar->activeSelf());
    joe.playButton->onClick.Invoke();
    EXPECT_TRUE(h.WaitForScene("Joe1", 1.0f));

    // The two values serve different ends: the card counts the last unlocked level less one as
    // done (6 gives 5/21), while the resume button opens the last played level, here Joe5.
    gm().SetLastUnlockedLevel(Story::Joe, 6);
    gm().SetLastPlayedLevel(Story::Joe, 5, "Test");
    Open();
    // Fetched anew because the screen was loaded again; the earlier reference belongs to the card
    // of the previous load.
    StoryButton& again = CardOf(Story::Joe);
    EXPECT_EQ(again.statusTextField->text(), "5/21");
    EXPECT_FALSE(again.playButton->gameObject()->activeSelf());
    EXPECT_TRUE(again.resumeButton->gameObject()->activeSelf());
    EXPECT_TRUE(again.progressBar->activeSelf());
    EXPECT_FLOAT_EQ(again.progressBarFillImage->fillAmount(), 5.0f / 21.0f);
    EXPECT_FALSE(again.completedIcon->activeSelf());
    again.resumeButton->onClick.Invoke();
    EXPECT_TRUE(h.WaitForScene("Joe5", 1.0f));
}

TEST_F(StartScreenTest, ACompletedStoryShowsItsMarkAndNoPlayButton) {
    // Only the last unlocked level is set, so the mark, the full bar and the missing buttons must
    // all follow from that value and not from the last played level.
    Complete(Story::Joe);
    Open();
    StoryButton& joe = CardOf(Story::Joe);
    EXPECT_EQ(joe.statusTextField->text(), "21/21");
    EXPECT_TRUE(joe.completedIcon->activeSelf());
    EXPECT_FALSE(joe.playButton->gameObject()->activeSelf());
    EXPECT_FALSE(joe.resumeButton->gameObject()->activeSelf());
    EXPECT_TRUE(joe.progressBar->activeSelf());
    EXPECT_FLOAT_EQ(joe.progressBarFillImage->fillAmount(), 1.0f);
}

TEST_F(StartScreenTest, TheCardOpensOnlyLevelsItsListHolds) {
    // Last played level -> level opened, for a list of 23 entries (21 levels).
    const std::pair<int, int> rows[] = {{1, 1}, {5, 5}, {21, 21}, {22, 1}, {23, 1}, {30, 1}, {0, 1}, {-3, 1}};
    // The second argument is the number of entries, two more than there are levels. Stored values
    // from 1 to entries - 2 open as they are and everything else falls back to 1: with 23 entries
    // 21 stays 21 and 22 becomes 1, with 12 entries 10 stays and 11 becomes 1.
    for (auto [stored, opened] : rows) EXPECT_EQ(StoryButton::LevelToOpen(stored, 23), opened) << stored;
    EXPECT_EQ(StoryButton::LevelToOpen(10, 12), 10);
    EXPECT_EQ(StoryButton::LevelToOpen(11, 12), 1);
    EXPECT_EQ(StoryButton::LevelToOpen(15, 12), 1);

    StubStory(Story::Joe);
    // Index 22 for Joe is the entry behind the last level, so it names no level that could be
    // opened.
    gm().SetLastPlayedLevel(Story::Joe, Entries(Story::Joe) - 1, "Test");
    Open();
    ASSERT_TRUE(Tap("StoryButtonJoe"));
    EXPECT_TRUE(h.WaitForScene("Joe1", 1.0f)) << "a story played to its end starts again";
}

TEST_F(StartScreenTest, ATapSwitchesTheInputOffUntilTheLevelReplacesTheScreen) {
    StubStory(Story::Joe);
    Open();
    // Taken before the click, so the checks below look at the very object that the click switches
    // off.
    Ref<EventSystem> es = EventSystem::current();
    ASSERT_TRUE(es && es->enabled());
    CardOf(Story::Joe).Click();
    EXPECT_FALSE(es->enabled());
    // The second tap falls between the click and the scene change. If it got through, the level
    // would be opened twice and the start event counted twice.
    h.input().Tap("StoryButtonJoe");
    EXPECT_TRUE(h.WaitForScene("Joe1", 1.0f));
    EXPECT_EQ(Count("c_level_start_Joe_001"), 1) << "one opening";
}

TEST_F(StartScreenTest, TheCompletedStoryAnimationRunsOnceAndMovesOnToTheNextStory) {
    // Completing the story also sends its card below the unfinished ones, which leaves
    // AlienInvasion as the first card.
    Complete(Story::QuestForZorbelDragon);
    gm().newCompletedStory = Story::QuestForZorbelDragon;
    gm().SetLastPlayedStory(Story::QuestForZorbelDragon);
    Open();
    EXPECT_FALSE(gm().newCompletedStory.has_value()) << "cleared when the animation starts";
    // Swiping is held back for as long as the animation runs, so this flag also tells the test
    // when it has ended.
    EXPECT_FALSE(menu().canSwipe);
    StoryButton& done = CardOf(Story::QuestForZorbelDragon);
    // The mark starts at scale 0 and has grown to 1 by the end; a card placed without the
    // animation would show it at once.
    EXPECT_FLOAT_EQ(done.completedIcon->transform()->localScale().x, 0.0f);
    // A tap on a card while it runs opens nothing.
    StubStory(Story::AlienInvasion);
    ASSERT_TRUE(Tap("StoryButtonFitness"));
    // A tenth of a second falls inside the animation, so the tap is judged while the list is still
    // locked; the 1.5 seconds after it carry the animation to its end.
    h.Advance(0.1f);
    EXPECT_EQ(h.ActiveSceneName(), "StartScreen");
    h.Advance(1.5f);
    EXPECT_TRUE(menu().canSwipe);
    EXPECT_FLOAT_EQ(done.completedIcon->transform()->localScale().x, 1.0f);
    // The next unfinished story becomes the one to play, and the list stands at it.
    EXPECT_EQ(gm().lastPlayedStory(), Story::AlienInvasion);
    // The finished card has gone down the list, so the next story to play stands at the front and
    // has no card above it to scroll to.
    EXPECT_EQ(menu().closestButton.get(), menu().buttons.front().get());
    // A second placing does not replay it.
    menu().PlaceButtons();
    // The marker was cleared when the animation began, so this placing finds nothing to play and
    // must not lock the list again.
    EXPECT_TRUE(menu().canSwipe);
}

TEST_F(StartScreenTest, WithEveryStoryCompletedTheAnimationKeepsTheFinishedStory) {
    for (int s = 0; s < game::kStoryCount; ++s) Complete(static_cast<Story>(s));
    // The test stores no last played story, so the Joe read at the end comes from this marker.
    // With no unfinished story to move on to, the finished one is kept.
    gm().newCompletedStory = Story::Joe;
    Open();
    EXPECT_FALSE(menu().canSwipe);
    h.Advance(1.0f);
    EXPECT_TRUE(menu().canSwipe);
    EXPECT_EQ(gm().lastPlayedStory(), Story::Joe);
}

TEST_F(StartScreenTest, ThePullPastTheTopShowsTheBannerOnceInItsCooldown) {
    Open();
    auto& m = menu();
    CanvasGroup* banner = m.topComingSoon.get();
    ASSERT_FALSE(banner->gameObject()->activeSelf());
    // Imitates an overscroll: sets the list to its top, shifts the content down by the given
    // amount, runs the check at once and puts the content back. No frame passes in between, so the
    // list's own spring cannot reduce the amount before it is compared.
    auto pull = [&](float by) {
        m.scrollRect->SetVerticalNormalizedPosition(1.0f);
        Vector2 p = m.content->anchoredPosition();
        m.content->SetAnchoredPosition({p.x, p.y - by});
        m.CheckTopComingSoonOverscroll();
        m.content->SetAnchoredPosition(p);
    };
    pull(50.0f);
    EXPECT_FALSE(m.topCsActive) << "below the threshold of 60";
    pull(60.0f);
    EXPECT_FALSE(m.topCsActive) << "the threshold itself is not past it";
    // It also runs while the game's time is stopped.
    Time::SetTimeScale(0.0f);
    pull(61.0f);
    EXPECT_TRUE(m.topCsActive);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    // Game time stands still here, so the fade can only advance on a clock that ignores the time
    // scale.
    h.Advance(0.2f);
    EXPECT_NEAR(banner->alpha(), 1.0f, 0.1f);
    // With the 0.2 before it this makes 1.15 seconds, by which time the banner has been shown and
    // has faded out again.
    h.Advance(0.6f + 0.35f);
    EXPECT_FALSE(m.topCsActive);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    // 200 is far past the threshold, so only the cooldown can refuse it. The same pull works after
    // another 1.5 seconds.
    pull(200.0f);
    EXPECT_FALSE(m.topCsActive) << "cooling down";
    h.Advance(1.5f);
    pull(200.0f);
    EXPECT_TRUE(m.topCsActive);
    // The time scale is global, so it is set back for whatever runs next.
    Time::SetTimeScale(1.0f);
}

// SmithJoe: the small story whose levels the core's tests link.
TEST_F(StartScreenTest, APlayerPicksAStoryPlaysItsFirstLevelAndGoesOnToTheNext) {
    // Level 0 is the start screen, as the script's first wait shows; going home below uses the
    // same call.
    gm().OpenLevel(0, "Test");
    const auto& ids = game::Strings::levels().at(Story::SmithJoe);
    // Entry 0 of a list is no level, so the first two levels are entries 1 and 2. Scene names take
    // the number stored in the entry, not its index.
    std::string first = "SmithJoe" + std::to_string(ids[1]);
    std::string second = "SmithJoe" + std::to_string(ids[2]);
    const std::string* solution = content::SolutionOf(first);
    ASSERT_NE(solution, nullptr);
    // Line breaks on both sides of the solution keep its first and last commands apart from the
    // ones around them. The solution must finish the first level, or the wait for NextLevel is
    // never met.
    std::string script = "waitscene StartScreen\ntap StoryButtonSmithJoe\nwaitscene " + first + "\n" + *solution +
                         "\nwaitscene NextLevel\nwait 1\ntap NextButton\nwaitscene " + second + "\n";
    std::string error;
    ASSERT_TRUE(testkit::PlayScript(h, script, 60.0f, &error)) << error << " in " << h.ActiveSceneName();
    EXPECT_EQ(h.ActiveSceneName(), second);
    EXPECT_EQ(gm().lastCalledFrom, "NextLevelPanel2");
    // Finishing level 1 unlocks level 2, and the card then counts one less than the unlocked
    // level: 1/20.
    EXPECT_EQ(gm().GetLastUnlockedLevel(Story::SmithJoe), 2);
    // Home again: the card shows the progress.
    gm().OpenLevel(0, "HomeButton");
    ASSERT_TRUE(h.WaitForScene("StartScreen"));
    h.Step();
    EXPECT_EQ(CardOf(Story::SmithJoe).statusTextField->text(), "1/20");
    // Joe is the card just above SmithJoe, and a focused story sits one below the top.
    EXPECT_EQ(TopCard(), Story::Joe) << "the story played is focused";
}

TEST_F(StartScreenTest, EachStoryPlaysItsOwnMusic) {
    const std::pair<Story, const char*> rows[] = {
        {Story::Fitness, "music_fitness"},
        {Story::FitnessWithBubba, "music_fitness"},
        {Story::Prison, "music_betty"},
        {Story::Betty, "music_betty"},
        {Story::Agent, "music_joe"},
        {Story::Joe, "music_joe"},
        {Story::SmithJoe, "music_joe"},
        {Story::SmithJoe2, "music_joe"},
        {Story::SmithJoeBigzorbel, "music_joe"},
        {Story::QuestForZorbelDragon, "music_quest_for_zorbel_dragon"},
        {Story::CaptainMary, "music_captain_mary"},
        {Story::HighSchool, "music_high_school"},
        {Story::PromDates, "music_high_school"},
        {Story::Eddie, "music_eddie"},
        {Story::BubbaNeedsFriends, "music_bubba_needs_friends"},
        {Story::SmithJoeVWho, "music_smith_and_joe"},
        // These keep the music that plays.
        {Story::Family, "music_party"},
        {Story::Tom, "music_party"},
        {Story::Emily, "music_party"},
        {Story::AlienInvasion, "music_party"},
        {Story::AgentBubba, "music_party"},
    };
    // Every story needs a scene to open, since the loop clicks through to a level for each row.
    for (int s = 0; s < game::kStoryCount; ++s) StubStory(static_cast<Story>(s));
    auto* am = game::AudioManager::instance();
    for (auto [story, clip] : rows) {
        SCOPED_TRACE(game::StoryName(story));
        Open();
        // Each row starts from the party music at volume 0.3. A story without music of its own
        // must leave the clip alone, and the volume must still be raised to 1, or to 0.8 for
        // SmithJoeVWho.
        am->PlayMusic(am->musicParty);
        am->MusicSoundLevel(0.3f);
        CardOf(story).Click();
        EXPECT_EQ(am->musicSource->clip.name(), clip);
        EXPECT_FLOAT_EQ(am->musicSource->volume(), story == Story::SmithJoeVWho ? 0.8f : 1.0f);
        EXPECT_EQ(gm().currentStory, story);
        // The number comes from the story's list, so a story whose first level has another number
        // is followed too. Waiting for the scene also ends this row's opening before the next row
        // loads the start screen.
        EXPECT_TRUE(h.WaitForScene(std::string(game::StoryName(story)) + std::to_string(game::Strings::levels().at(story)[1]), 1.0f));
    }
}

TEST_F(StartScreenTest, TheReadyPanelStartsTomWhereThePlayerHasGot) {
    StubStory(Story::Tom);
    gm().SetLastUnlockedLevel(Story::Tom, 4);
    // Another story is made current first, so that finding Tom afterwards shows that the button
    // set it.
    gm().currentStory = Story::Joe;
    Open();
    h.Find("StartPanel")->SetActive(true);
    h.Step();
    Ref<Button> ready = GameObject::Find("ReadyButton")->GetComponent<Button>();
    ready->onClick.Invoke();
    // Switched off by the first press, so a second one cannot start the level again while the
    // scene is changing.
    EXPECT_FALSE(ready->interactable());
    EXPECT_EQ(gm().currentStory, Story::Tom);
    // The panel goes by the last unlocked level, 4, whereas a story card opens the last played
    // one.
    EXPECT_TRUE(h.WaitForScene("Tom" + std::to_string(game::Strings::levels().at(Story::Tom)[4]), 1.0f));
    EXPECT_EQ(gm().lastCalledFrom, "StartPanel");
}

TEST_F(StartScreenTest, ALaterPlacingFocusesTheCurrentStory) {
    gm().SetLastPlayedStory(Story::Joe);
    Open();
    EXPECT_EQ(TopCard(), Story::Family);
    EXPECT_EQ(menu().placeButtonCounter, 1);
    // From the second placing on, the current story decides. Emily brings Tom, the card above it,
    // to the top; going by the last played Joe would have left Family there.
    gm().currentStory = Story::Emily;
    menu().PlaceButtons();
    EXPECT_EQ(TopCard(), Story::Tom) << "the current story, not the last played one";
    EXPECT_EQ(menu().placeButtonCounter, 2);
}

TEST_F(StartScreenTest, TheFeedbackPromptShowsOnlyToEnglishPlayersWhoAreWaitingForIt) {
    using L = game::Strings::Language;
    struct Row {
        L lang;
        int waiting;
        int provided;
        bool shown;
    };
    // After the row that shows the prompt, each row breaks a single condition: not waiting,
    // already answered, another language. The last shows that waiting must be exactly 1 and not
    // merely nonzero.
    const Row rows[] = {{L::EN, 1, 0, true}, {L::EN, 0, 0, false}, {L::EN, 1, 1, false}, {L::TR, 1, 0, false}, {L::EN, 2, 0, false}};
    for (const Row& row : rows) {
        game::Strings::SetCurLang(row.lang);
        PlayerPrefs::SetInt("feedback_waiting", row.waiting);
        PlayerPrefs::SetInt("feedback_provided", row.provided);
        Open();
        GameObject* prompt = h.Find("FeedbackCollector");
        // A hidden prompt is still in the scene but inactive, so a missing object is an error in
        // every row.
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->activeSelf(), row.shown) << game::Strings::Name(row.lang) << row.waiting << row.provided;
    }
    // The language is static state that outlives this test's loop, so English is put back.
    game::Strings::SetCurLang(L::EN);
}

// A language whose lists are shorter than the one the player played in, and which has no Tom.
class ShortListTest : public testing::Test {
protected:
    // Copies the whole content folder and edits only the Turkish lists in the copy, leaving the
    // source files untouched. It is static because it runs while the fixture's members are still
    // being built.
    static testkit::HarnessOptions WithShortTurkishLists(const std::filesystem::path& dir) {
        std::filesystem::copy(testkit::SourceContentPath(), dir, std::filesystem::copy_options::recursive);
        std::ifstream in(dir / "levels_tr.json");
        nlohmann::json lists = nlohmann::json::parse(in);
        // Twelve entries make ten levels: the 0 in front and the 22 at the end are not counted.
        // Joe's usual list has 23 entries and 21 levels.
        lists["Joe"] = nlohmann::json::array({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22});
        lists.erase("Tom");
        // The temporary stream closes at the end of this statement, so the file is completely
        // written before a harness opens it.
        std::ofstream(dir / "levels_tr.json") << lists.dump(2);
        testkit::HarnessOptions options;
        options.contentPath = dir;
        return options;
    }
    // Must stay declared before the harness: members are built in this order, and the harness
    // needs the path. They are destroyed in reverse, so the harness is gone before the directory
    // object.
    base::TemporaryDirectory content_;
    testkit::GameHarness h{WithShortTurkishLists(content_.Path() / "files")};
};

TEST_F(ShortListTest, AStoredLevelBeyondTheShorterListOpensItsFirstLevel) {
    h.Boot();
    for (int i = 1; i <= 22; ++i) gametest::RegisterStubLevel(h, "Joe" + std::to_string(i));
    // Level 15 exists in the longer list but not among the ten levels of the Turkish one, and 16
    // unlocked means 15 done, more than that list holds.
    h.game().SetLastPlayedLevel(Story::Joe, 15, "Test");
    h.game().SetLastUnlockedLevel(Story::Joe, 16);
    game::Strings::SetCurLang(game::Strings::Language::TR);
    h.LoadScene("StartScreen");
    h.Step();
    EXPECT_EQ(GameObject::Find("StoryButtonTom"), nullptr) << "a story without levels has no card";
    EXPECT_NE(GameObject::Find("StoryButtonJoe"), nullptr);
    // Its stored progress runs past the shorter list: the card counts as finished, below the
    // others; the player scrolls to it.
    SlidingMenu& menu = *SlidingMenu::instance();
    int joe = -1;
    for (size_t i = 0; i < menu.buttons.size(); ++i)
        if (menu.buttons[i]->story == Story::Joe) joe = static_cast<int>(i);
    // The last place belongs to the coming-soon card, so Joe must be directly in front of it. If
    // no card was found, the index is still -1 and fails here, before it is used to scroll.
    ASSERT_GE(joe, static_cast<int>(menu.buttons.size()) - 2);
    // The card lies far down the list, and a tap needs it inside the viewport.
    menu.ScrollToButton(joe, true);
    h.Step();
    h.input().Tap("StoryButtonJoe");
    ASSERT_TRUE(h.WaitForScene("Joe1", 1.0f)) << "stuck in " << h.ActiveSceneName();
    EXPECT_EQ(h.game().currentLevel(), 1);
}

TEST_F(ShortListTest, AStoryWithoutAListHasNoCardNoAnimationAndNoLevelsInTheTotal) {
    h.Boot();
    // Four unlocked means three levels done, stored while Tom still has a list in the starting
    // language.
    h.game().SetLastUnlockedLevel(Story::Tom, 4);
    game::Strings::SetCurLang(game::Strings::Language::TR);
    h.game().newCompletedStory = Story::Tom;
    h.LoadScene("StartScreen");
    h.Step();
    EXPECT_FALSE(h.game().newCompletedStory.has_value()) << "a marker without a card is cleared";
    EXPECT_TRUE(SlidingMenu::instance()->canSwipe) << "and nothing plays";
    int total = 0;
    // Two entries of each list are not levels, so they are taken off before adding up.
    for (const auto& [story, ids] : game::Strings::levels()) total += static_cast<int>(ids.size()) - 2;
    // Of the 437 levels in the full lists, 26 go with Tom and 11 with Joe, whose list shrinks from
    // 21 levels to 10. That leaves 400.
    EXPECT_EQ(total, 437 - 26 - 11);
    std::string line = engine::FindObjectOfType<game::ProgressDisplayer>()->progressText->text();
    // Only the part before the first space is compared, here "3/400", so the translated words
    // after it do not matter.
    EXPECT_EQ(line.substr(0, line.find(' ')), "3/" + std::to_string(total)) << "Tom's levels still count as done";
}

}  // namespace
