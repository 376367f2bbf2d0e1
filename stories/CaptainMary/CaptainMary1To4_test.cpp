#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/kit/DraggableItem.h"
#include "stories/CaptainMary/CaptainMary1.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"

namespace {

using marytest::CaptainMaryLevelTest;

// ---- CaptainMary1: the map, then the candle

TEST_F(CaptainMaryLevelTest, Mary1TheMapFreesTheCandleWhichLightsTheCabin) {
    Open(1);
    EXPECT_EQ(SentCount("c_start_story_mary"), 1);
    EXPECT_FALSE(h.Get("candle").GetComponent<game::DraggableItem>()->enabled()) << "the candle waits for the map";
    Play("drag Map trig1\n");
    EXPECT_FALSE(Shown("Map"));
    EXPECT_TRUE(Shown("Stage2"));
    EXPECT_FALSE(Shown("Stage1"));
    EXPECT_EQ(Played("mary1_hmm"), 1);
    EXPECT_TRUE(h.Get("candle").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(Drawn("CandleHolder"));
    Play("drag candle CandleHolder\n");
    EXPECT_FALSE(Shown("candle"));
    EXPECT_TRUE(Drawn("CandleHolder"));
    EXPECT_TRUE(Shown("Stage3"));
    EXPECT_EQ(Played("mary1_candle"), 1);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    EXPECT_TRUE(EffectCame(1.6f));
    EXPECT_TRUE(Passed());
}

// The candle is the first thing a player grabs: it does not move before the map is placed, and
// the map dropped anywhere but on its place, or onto the holder, changes nothing.
TEST_F(CaptainMaryLevelTest, Mary1OnlyTheMapOnItsPlaceCounts) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"the candle first", "drag candle CandleHolder\n"},
        {"the map on the holder", "drag Map CandleHolder\n"},
        {"the map beside its place", "drag Map 540,400\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        Play(c.moves);
        EXPECT_TRUE(Shown("Stage1"));
        EXPECT_TRUE(Shown("candle"));
        EXPECT_FALSE(Drawn("CandleHolder"));
        EXPECT_TRUE(StillUndecided(3.0f));
    }
}

// Every start of the level tells analytics; the attribution service hears of it once per install.
TEST_F(CaptainMaryLevelTest, Mary1AttributionOncePerInstall) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("start_mary_adjust"));
    Open(1);
    EXPECT_EQ(AttributionTokens(), std::vector<std::string>{"sifa08"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("start_mary_adjust"), 1);
    Open(1);
    EXPECT_EQ(SentCount("c_start_story_mary"), 2);
    EXPECT_EQ(AttributionTokens(), std::vector<std::string>{"sifa08"});
}

}  // namespace
