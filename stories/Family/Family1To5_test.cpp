#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "stories/Family/Family1.h"
#include "stories/Family/FamilyLevelTest.h"

namespace {

using familytest::FamilyLevelTest;

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// ---- Family1: the photo strips

TEST_F(FamilyLevelTest, Family1TheStripsInOrderWin) {
    Open(1);
    EXPECT_TRUE(StillUndecided(1.0f)) << "the shuffled start is no win";
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Shown("Tick" + std::to_string(k))) << k;
    EXPECT_EQ(Played("family1_correct"), 5) << "one chime a slot that came right";
    for (const char* strip : {"Strip1", "Strip2", "Strip3", "Strip4", "Strip5"})
        EXPECT_FALSE(h.Get(strip).GetComponent<game::DraggableItem>()->enabled()) << strip;
    EXPECT_TRUE(Passed());
}

// The start event goes out every time the level opens, replays too.
TEST_F(FamilyLevelTest, Family1SendsTheStoryStartAtEveryOpening) {
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_family"), 1);
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_family"), 2);
}

// A tick comes with its chime at the check that first finds its slot right; a swap that spoils the
// slot takes the tick away without a sound. A let-go strip glides to the slot it now holds.
TEST_F(FamilyLevelTest, Family1TicksFollowTheSlots) {
    Open(1);
    Play("drag Strip5 940,1060\nwaitfor Tick5\nwait 0.6\n");
    EXPECT_EQ(Played("family1_correct"), 1);
    EXPECT_EQ(Played("family1_slide"), 4) << "it passed four strips";
    EXPECT_EQ(At("Strip5"), (engine::Vector2{400.0f, 100.0f}));
    EXPECT_EQ(At("Strip3"), (engine::Vector2{-400.0f, 100.0f})) << "the strips between stepped left";
    // Strip 5 one place back: slot 5 is spoiled.
    Play("drag Strip5 740,1060\nwait 1\n");
    EXPECT_FALSE(Shown("Tick5"));
    EXPECT_EQ(Played("family1_correct"), 1);
    EXPECT_EQ(At("Strip5"), (engine::Vector2{200.0f, 100.0f}));
    EXPECT_EQ(At("Strip2"), (engine::Vector2{400.0f, 100.0f}));
    EXPECT_TRUE(StillUndecided(0.5f));
}

// A strip that moves into another without being held swaps nothing.
TEST_F(FamilyLevelTest, Family1OnlyTheHeldStripSwaps) {
    Open(1);
    Rect("Strip3").SetAnchoredPosition(At("Strip5"));
    h.Steps(3);
    Rect("Strip3").SetAnchoredPosition({-200.0f, 100.0f});
    h.Advance(1.0f);
    EXPECT_EQ(Played("family1_slide"), 0);
    EXPECT_EQ(At("Strip5"), (engine::Vector2{-400.0f, 100.0f}));
    EXPECT_TRUE(StillUndecided(0.5f));
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace
