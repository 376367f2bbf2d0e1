// The reward wheel: the weighted choice at its edges, every segment's grant, spins only on a
// rewarded ad, spinning again, and where it leaves to.
#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerPrefsExtended.h"
#include "game/menus/WheelPanel.h"
#include "tests/game/menus/MenuFixture.h"

using namespace engine;
using game::Story;
using game::WheelPanel;

namespace {

// The weights add up to 4.6, with running sums 1, 1.1, 2.1, 2.3, 3.3, 3.4, 4.4 and 4.6. The even
// segments are the coin prizes.
const std::vector<float> kDefault{1.0f, 0.1f, 1.0f, 0.2f, 1.0f, 0.1f, 1.0f, 0.2f};

// The choice is the first segment whose running sum is at least r, the bound included. For r =
// 2.25 the sum after segment 2 is 2.1, too small, and after segment 3 it is 2.3, so segment 3
// wins. At r = 1.0 segment 0 still wins.
TEST(WheelChoiceTest, TheRunningSumPicksTheSegment) {
    struct Row {
        std::vector<float> weights;
        float r;
        int segment;
    };
    const Row rows[] = {
        {kDefault, 0.0f, 0}, {kDefault, 1.0f, 0}, {kDefault, 1.05f, 1}, {kDefault, 1.1f, 1},
        {kDefault, 1.11f, 2}, {kDefault, 2.1f, 2}, {kDefault, 2.2f, 3}, {kDefault, 2.25f, 3}, {kDefault, 2.31f, 4},
        {kDefault, 3.3f, 4}, {kDefault, 3.35f, 5}, {kDefault, 3.45f, 6}, {kDefault, 4.39f, 6},
        {kDefault, 4.45f, 7}, {kDefault, 4.59f, 7},
        // r = 0 picks segment 0 whatever its weight; r = total the first segment that reaches it.
        {{0.0f, 1.0f, 1.0f}, 0.0f, 0}, {{1.0f, 1.0f, 0.0f, 0.0f}, 2.0f, 1},
        // Nothing reaches r (all weights 0, or none at all): segment 0.
        {{0.0f, 0.0f, 0.0f}, 0.5f, 0}, {{}, 0.0f, 0}, {{1.0f, 1.0f}, 5.0f, 0},
    };
    for (const Row& row : rows) EXPECT_EQ(WheelPanel::PickSegment(row.weights, row.r), row.segment) << "r " << row.r;
}

TEST(WheelChoiceTest, DrawsFollowTheWeights) {
    testkit::EngineHarness h;
    std::array<int, 8> hits{};
    // Chosen as 10000 times the total weight of 4.6, so each segment's expected hits are its
    // weight times 10000.
    const int n = 46000;
    for (int i = 0; i < n; ++i) ++hits[static_cast<size_t>(WheelPanel::GetRandom(kDefault))];
    // Each coin segment 1/4.6 of the draws, the small sales 0.2/4.6, no prize and the big sale 0.1/4.6.
    const float expected[] = {10000, 1000, 10000, 2000, 10000, 1000, 10000, 2000};
    // The margin is a tenth of the expected count, so it is narrowest in relation to chance for
    // the rare segments: 1000 hits may be off by 100, about three standard deviations for
    // independent draws.
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(hits[i], expected[i], expected[i] * 0.1f) << "segment " << i;
    // With no weights, or only zero ones, the draw must still give a valid index, and that is 0.
    EXPECT_EQ(WheelPanel::GetRandom({}), 0);
    EXPECT_EQ(WheelPanel::GetRandom({0, 0, 0}), 0);
}

// The four languages left out are the ones for which the success screen opens the bonus screen on
// a wheel turn, so the two must be changed together.
TEST(WheelChoiceTest, TheLanguagesOfTheWheel) {
    using L = game::Strings::Language;
    const auto& langs = WheelPanel::supportedLanguages();
    EXPECT_EQ(langs.size(), 18u);
    for (L out : {L::CNT, L::HI, L::HU, L::RO}) EXPECT_EQ(std::count(langs.begin(), langs.end(), out), 0);
    // Goes through the whole enumeration, so a language added later fails here until it is put on
    // the wheel's list or among the exclusions.
    for (int i = 0; i < game::Strings::LanguageCount; ++i) {
        L l = static_cast<L>(i);
        bool excluded = l == L::CNT || l == L::HI || l == L::HU || l == L::RO;
        EXPECT_EQ(std::count(langs.begin(), langs.end(), l), excluded ? 0 : 1) << game::Strings::Name(l);
    }
}

// Each test starts on a freshly opened wheel after Joe's level 3, so leaving it in the normal way
// leads to Joe4.
class WheelTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StubStory(Story::Joe);
        After(Story::Joe, 3, "WheelScreen");
    }
    // Looked up at each call, because opening the scene again replaces the panel.
    WheelPanel& wheel() { return The<WheelPanel>(); }
    // Spins to a segment and waits for the prize to be granted (spin 3 s, card 1 s).
    void SpinTo(int segment) {
        // Names the segment directly, without the ad or the random draw, so each prize can be
        // tested for certain. The time after it is the 4 s of spin and card plus a margin of 0.2
        // s.
        wheel().Spin(segment);
        h.Advance(4.2f);
    }
};

// Other tests here rely on these values: their waits assume a spin of 3 s.
TEST_F(WheelTest, TheScenesWheelSpinsWithTheDefaultWeightsAndTurns) {
    EXPECT_EQ(wheel().weights, kDefault);
    EXPECT_EQ(wheel().turns, 5);
    EXPECT_FLOAT_EQ(wheel().dur, 3.0f);
}

TEST_F(WheelTest, EverySegmentGrantsItsPrize) {
    // A null sale key, event or text means that the segment has none. Segment 1, the empty prize,
    // has none of them and pays 0 coins.
    struct Row {
        int segment;
        int coins;
        const char* saleKey;
        const char* event;
        const char* text;
    };
    const Row rows[] = {
        {0, 20, nullptr, "c_spinwheel_x20", "+20"}, {1, 0, nullptr, nullptr, nullptr},
        {2, 30, nullptr, "c_spinwheel_x30", "+30"}, {3, 0, "hint_sale10_until", "c_spinwheel_sale10", nullptr},
        {4, 40, nullptr, "c_spinwheel_x40", "+40"}, {5, 0, "hint_sale50_until", "c_spinwheel_sale50", nullptr},
        {6, 50, nullptr, "c_spinwheel_x50", "+50"}, {7, 0, "hint_sale20_until", "c_spinwheel_sale20", nullptr},
    };
    ads.rewardedReady = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.segment);
        After(Story::Joe, 3, "WheelScreen");
        int before = Coins();
        // Marks where this row's events begin, since the list keeps growing over all the rows.
        auto eventsBefore = h.AnalyticsEvents().size();
        // Taken before the spin, so the sale's end lies an hour plus the spinning time after it.
        base::DateTime start = base::DateTime::Now();
        SpinTo(row.segment);
        EXPECT_EQ(Coins(), before + row.coins);
        auto events = h.AnalyticsEvents();
        std::vector<std::string> spinEvents;
        // Keeps only names that begin with the prefix, so c_rewarded_spinwheel, which has it in
        // the middle, is not counted as a prize event.
        for (size_t i = eventsBefore; i < events.size(); ++i)
            if (events[i].rfind("c_spinwheel", 0) == 0) spinEvents.push_back(events[i]);
        if (row.event) {
            EXPECT_EQ(spinEvents, std::vector<std::string>{row.event});
        } else {
            EXPECT_TRUE(spinEvents.empty());
        }
        for (const char* key : {"hint_sale10_until", "hint_sale20_until", "hint_sale50_until"}) {
            base::DateTime until = game::PlayerPrefsExtended::GetDateTime(key, base::DateTime::MinValue());
            if (row.saleKey && std::string(key) == row.saleKey) {
                double minutes = (until - start).TotalMinutes();
                // The 0.2 minutes are 12 s, enough to take in the roughly 4 s of spin and card
                // before the sale is granted.
                EXPECT_NEAR(minutes, 60.0, 0.2) << key;
            }
        }
        if (row.text) {
            EXPECT_TRUE(h.input().IsTextShown(row.text));
        }
        float z = wheel().wheel->localEulerAngles().z;
        // A segment is 45 degrees wide and the wheel turns backwards to it: segment 3 stops at 360
        // - 135 = 225. The remainder turns the 360 of segment 0 into 0.
        float expected = std::fmod(360.0f - static_cast<float>(row.segment) * 45.0f, 360.0f);
        // Adding 360 before the remainder brings a slightly negative angle into the same range.
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), expected, 0.5f) << "segment under the pointer";
    }
}

TEST_F(WheelTest, ASaleOverwritesOnlyItsOwnEndDate) {
    SpinTo(3);
    base::DateTime ten = game::PlayerPrefsExtended::GetDateTime("hint_sale10_until", base::DateTime::MinValue());
    EXPECT_TRUE(game::GameManager::IsTemp10Sale());
    EXPECT_FALSE(game::GameManager::IsTemp20Sale());
    After(Story::Joe, 3, "WheelScreen");
    SpinTo(7);
    // Must be equal to the moment, so the second sale neither extends nor clears the first. Both
    // then run side by side.
    EXPECT_EQ(game::PlayerPrefsExtended::GetDateTime("hint_sale10_until", base::DateTime::MinValue()), ten);
    EXPECT_TRUE(game::GameManager::IsTemp10Sale());
    EXPECT_TRUE(game::GameManager::IsTemp20Sale());
    EXPECT_FALSE(game::GameManager::IsTemp50Sale());
}

TEST_F(WheelTest, TheSaleTimerCountsFourSecondsAndStops) {
    SpinTo(5);
    // Moves the samples to 4.3, 5.3 and 6.3 s after the spin began. The text must fall by one
    // second between each.
    h.Advance(0.1f);
    auto timer = [&] { return wheel().timerField->text(); };
    EXPECT_EQ(timer(), "59:59");
    h.Advance(1.0f);
    EXPECT_EQ(timer(), "59:58");
    h.Advance(1.0f);
    EXPECT_EQ(timer(), "59:57");
}

TEST_F(WheelTest, OnlyARewardedAdSpins) {
    for (menutest::Result r : menutest::NonPaying()) {
        SCOPED_TRACE(menutest::NameOf(r));
        After(Story::Joe, 3, "WheelScreen");
        // The result is set before the tap, since the tap is what asks for the ad.
        ads.result = r;
        int before = Coins();
        ASSERT_TRUE(Tap("SpinButton"));
        // Longer than a whole spin with its card, so a spin started by mistake would have paid by
        // now.
        h.Advance(5.0f);
        EXPECT_EQ(Coins(), before);
        EXPECT_TRUE(GameObject::Find("SpinButton")) << "the spin button stays";
        EXPECT_EQ(h.ActiveSceneName(), "WheelScreen");
    }
    // The event is logged for each of the five taps, although none of their ads paid.
    EXPECT_EQ(Count("c_rewarded_spinwheel"), 5);
    ads.result = menutest::Result::Rewarded;
    After(Story::Joe, 3, "WheelScreen");
    int before = Coins();
    ASSERT_TRUE(Tap("SpinButton"));
    EXPECT_EQ(GameObject::Find("SpinButton"), nullptr) << "spinning hides the buttons";
    h.Advance(4.5f);
    // The segment is drawn at random here, and a sale or the empty prize adds no coins, so the
    // balance can only be required not to fall.
    EXPECT_GE(Coins(), before) << "a paid spin grants its prize";
}

TEST_F(WheelTest, WithAnotherAdThePlayerSpinsAgainElseTheWheelLeaves) {
    ads.rewardedReady = true;
    SpinTo(0);
    // 7.8 s after the spin began, the panel has set itself up for another round instead of
    // leaving.
    h.Advance(3.6f);
    ASSERT_NE(GameObject::Find("SpinButton"), nullptr) << "ready again";
    EXPECT_EQ(wheel().spinButtonTextField->text(), game::Strings::Get("reward_wheel_spin_again"));
    EXPECT_FALSE(wheel().skipButtom->interactable()) << "the skip button waits its 2 s again";
    EXPECT_FLOAT_EQ(wheel().skipButtonTextField->color().a, 0.0f);
    EXPECT_EQ(h.ActiveSceneName(), "WheelScreen");
    // Changed between two spins of the same wheel, so what follows the second prize depends on the
    // ad state at that time.
    ads.rewardedReady = false;
    SpinTo(2);
    EXPECT_EQ(h.ActiveSceneName(), "WheelScreen");
    // The wheel stays for a while after the prize is granted and then leaves by itself, with no
    // tap.
    EXPECT_TRUE(h.WaitForScene("Joe4", 3.5f));
    EXPECT_EQ(gm().lastCalledFrom, "WheelPanel2");
}

TEST_F(WheelTest, SkipWorksFromTwoSecondsOnAndLeavesByTheStoryEnd) {
    auto* skip = GameObject::Find("SkipButton")->GetComponent<Button>();
    EXPECT_FALSE(skip->interactable());
    h.Advance(1.9f);
    EXPECT_FALSE(skip->interactable());
    // The tap finds the button, so it reports success, but at 1.9 s the button is not yet active
    // and the scene must stay.
    ASSERT_TRUE(Tap("SkipButton"));
    EXPECT_EQ(h.ActiveSceneName(), "WheelScreen");
    // Brings the time to 2.1 s, just past the wait.
    h.Advance(0.2f);
    EXPECT_TRUE(skip->interactable());
    ASSERT_TRUE(Tap("SkipButton"));
    EXPECT_TRUE(h.WaitForScene("Joe4", 1.0f));
    EXPECT_EQ(gm().lastCalledFrom, "WheelPanel2");

    // After SmithJoeBigzorbel's last level the success screen opens ComingSoonLevel, but the wheel
    // sends both stories to the start screen, under a tag of its own.
    for (Story story : {Story::Joe, Story::SmithJoeBigzorbel}) {
        After(story, Entries(story) - 2, "WheelScreen");
        h.Advance(2.1f);
        ASSERT_TRUE(Tap("SkipButton"));
        EXPECT_TRUE(h.WaitForScene("StartScreen", 1.0f)) << "no coming-soon screen from the wheel";
        EXPECT_EQ(gm().lastCalledFrom, "StoryCompletedWheel");
    }
}

}  // namespace
