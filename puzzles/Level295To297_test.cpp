// The levels from Level295 to Level297: the vault's nine switches, the troll on the bridge and
// the driver asleep in the traffic jam.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level295.h"
#include "puzzles/Level296.h"
#include "puzzles/Level297.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;

// Builds one tap line per switch, in the given order: {8, 5} becomes "tap Switch8" and then "tap
// Switch5". The numbers count from 1, like the object names.
std::string Taps(const std::vector<int>& switches) {
    std::string script;
    for (int i : switches) script += "tap Switch" + std::to_string(i) + "\n";
    return script;
}

// The vault opens on the press that completes the T, whatever came before.
TEST_F(PuzzleTest, Level295TheVaultOpensOnThePressThatCompletesTheT) {
    struct Case {
        std::vector<int> before;  // ends one press short of the T
        int last;
    };
    // The first case presses the T out of order. In the other two a switch outside the T is on
    // while all five of the T are lit, so the vault stays shut until that switch is pressed again.
    for (const Case& c : std::vector<Case>{{{8, 5, 3, 2}, 1},
                                           {{4, 1, 2, 3, 5, 8}, 4},  // a wrong switch turned back
                                           {{9, 1, 2, 3, 5, 8}, 9}}) {
        SCOPED_TRACE(c.last);
        OpenScene("Level295");
        auto& level = LevelOf<game::Level295>();
        Play(Taps(c.before));
        EXPECT_TRUE(Shown("VaultClosed"));
        EXPECT_TRUE(StillUndecided(1.0f));
        Play(Taps({c.last}));
        EXPECT_TRUE(Shown("VaultOpen"));
        // Level295 hands WinByEffect a delay of 1 s, so 0.8 s after the press is still too early.
        EXPECT_TRUE(StillUndecided(0.8f)) << "the tick comes a second after the vault opens";
        for (const auto& b : level.btns) EXPECT_FALSE(b->interactable);
        EXPECT_TRUE(PassedOnce());
    }
}

TEST_F(PuzzleTest, Level295ASwitchShowsAndSoundsItsState) {
    OpenScene("Level295");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Play(Taps({4}));
    EXPECT_EQ(SpriteOf("Switch4"), "SwitchOn");
    EXPECT_EQ(audio.PlayCount("level295_on"), 1);
    Play(Taps({4}));
    EXPECT_EQ(SpriteOf("Switch4"), "SwitchOff");
    EXPECT_EQ(audio.PlayCount("level295_off"), 1);
    // Two presses of one switch cancel out and leave the state as it was at the start.
    EXPECT_EQ(LevelOf<game::Level295>().selecteds, std::vector<bool>(9, false));
}

// Each entry into the troll's reach starts a warning; paired with kOut, it makes the club miss.
constexpr const char* kIn = "drag Hero TrollReach\n";
constexpr const char* kOut = "drag Hero 120,300\n";

// Caught once after a miss: the attempt starts over and again needs two misses.
TEST_F(PuzzleTest, Level296AHitAfterAMissStartsTheCountAgain) {
    OpenScene("Level296");
    auto& level = LevelOf<game::Level296>();
    const engine::Vector2 start = Rect("Hero").anchoredPosition();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // The finger is driven by hand here, so that the clock can be read while it still holds the
    // hero.
    const int in = h.input().Press(h.input().ScreenPositionOf("Hero"));
    h.input().MoveTo(in, h.input().ScreenPositionOf("TrollReach"), 0.2f);
    EXPECT_EQ(SpriteOf("Troll"), "TrollClubRaised");
    // Read at the end of the 0.2 s drag. The club went up at some moment during it, so between 1.8
    // and 2.0 s of the warning remain, which the 1.9 with its tolerance of 0.11 covers.
    const float inReach = engine::Time::time();
    h.input().Release(in);
    Play(kOut);
    ASSERT_TRUE(h.RunUntil([&] { return SpriteOf("Troll") == "TrollStriking"; }, 3.0f));
    // Raised on the 0.2 s way in, the club comes down 2 s later.
    EXPECT_NEAR(engine::Time::time() - inReach, 1.9f, 0.11f);
    // The crack is the sign of the first miss, so the count and the waiting troll are checked once
    // it shows.
    Play("waitfor Crack\n");
    EXPECT_EQ(level.count, 1);
    EXPECT_EQ(SpriteOf("Troll"), "TrollWaiting");
    Play(kIn);
    Play(kOut);
    // Back in during the warning, and held there: no second strike; caught, the drag ends.
    const int finger = h.input().Press(h.input().ScreenPositionOf("Hero"));
    h.input().MoveTo(finger, h.input().ScreenPositionOf("TrollReach"), 0.2f);
    ASSERT_TRUE(EffectCame(3.0f));
    EXPECT_FALSE(level.hero->GetComponent<game::DraggableItem>()->dragging);
    // The drag was already over by the check above, before the finger is lifted here; the release
    // just tidies up the input.
    h.input().Release(finger);
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    // The hero went in twice during this warning, yet he is hit once.
    EXPECT_EQ(audio.PlayCount("level296_hit"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    // The miss from before the hit is forgotten, and the crack it left is hidden again.
    EXPECT_EQ(level.count, 0);
    EXPECT_FALSE(Shown("Crack"));
    EXPECT_EQ(Rect("Hero").anchoredPosition(), start);
    EXPECT_TRUE(level.hero->GetComponent<game::DraggableItem>()->enabled());
    // With the crack hidden by the reset, waiting for it here means waiting for a new miss.
    Play(std::string(kIn) + kOut + "waitfor Crack\n");
    EXPECT_TRUE(StillUndecided(1.0f)) << "one miss of the new attempt";
    Play(std::string(kIn) + kOut);
    // The second miss in a row brings the troll down. Had the old miss still counted, the single
    // one before would have done so.
    ASSERT_TRUE(h.RunUntil([] { return Shown("TrollFalling"); }, 3.0f));
    EXPECT_FALSE(Shown("Bridge"));
    EXPECT_FALSE(level.crack->activeSelf()) << "the bridge breaks along it";
    EXPECT_FALSE(level.hero->GetComponent<game::DraggableItem>()->enabled()) << "the hero stays put";
    EXPECT_EQ(audio.PlayCount("level296_break"), 1);
    EXPECT_TRUE(StillUndecided(2.3f));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level297TheHornSoundsUntilTheDriverWakes) {
    OpenScene("Level297");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level297_horn"), 1);
    h.Advance(10.1f);
    EXPECT_EQ(audio.PlayCount("level297_horn"), 2);
    // Kept from before the driver wakes, so that the red car's drive can be measured as a distance
    // from its own starting place.
    const engine::Vector2 red = Rect("CarRed").anchoredPosition();
    Play("tap SleepingDriver\ntap SleepingDriver\n");
    EXPECT_EQ(audio.PlayCount("level297_wake"), 1) << "the second press does nothing";
    EXPECT_FALSE(Shown("Zzz"));
    EXPECT_EQ(SpriteOf("CarYellow"), "CarYellowAwake");
    EXPECT_FALSE(LevelOf<game::Level297>().sceneDrag->enabled());
    // The checks follow the jam as it clears: at 1.1 s the yellow car is already on its way, and
    // 0.8 s later the red one must have covered more than 200. The win is still to come 0.6 s
    // after that.
    h.Advance(1.1f);
    EXPECT_TRUE(LevelOf<game::Level297>().GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(SpriteOf("CarRed"), "CarRedDriving");
    EXPECT_GT(Rect("CarYellow").anchoredPosition().x, 250.0f);
    h.Advance(0.8f);
    EXPECT_GT(Rect("CarRed").anchoredPosition().x, red.x + 200.0f) << "the red car drives off too";
    EXPECT_TRUE(StillUndecided(0.6f)) << "the tick comes two seconds after the start";
    EXPECT_TRUE(PassedOnce(15.0f));
    // Still the two from before the tap: the horn has not sounded again since the driver woke.
    EXPECT_EQ(audio.PlayCount("level297_horn"), 2);
}

}  // namespace
