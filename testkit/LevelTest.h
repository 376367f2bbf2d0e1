#pragma once
// A level test of any story: opens its levels through the game's own level opening, plays moves
// and the registered solutions, and reads the outcome the way a player sees it.
//
//   using JoeLevelTest = testkit::LevelTestOf<game::Story::Joe>;
//   TEST_F(JoeLevelTest, Joe2) { Open(2); Solve(); EXPECT_TRUE(Passed()); }
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Find.h"
#include "engine/math/Vector2.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/GameManager.h"
#include "game/Story.h"
#include "testkit/GameHarness.h"

namespace engine {
class RectTransform;
}

namespace testkit {

// The open level's script object; throws when that level is not open.
template <class T>
T& LevelOf() {
    T* level = engine::FindObjectOfType<T>();
    if (!level) throw std::logic_error("the level is not open");
    return *level;
}

// A row of a story's loss table: the moves lose the level, and its cross comes `cross` seconds
// after the loss.
struct CrossRow {
    int level;
    const char* what;
    const char* moves;
    float cross;
};

// A row of a story's outcome table: the level, its moves (empty: the registered solution) and
// the seconds its tick or cross takes.
struct DelayRow {
    int level;
    const char* moves;
    float seconds;
};

class LevelTest : public testing::Test {
protected:
    using Outcome = game::GameManager::AttemptOutcome;

    // Levels are played without ads: an interstitial between a level and the next screen would
    // shift every later frame (and with it the physics steps) by the length of the ad.
    explicit LevelTest(game::Story story) : story_(story) { h.RunWithoutAds(); }
    // The same on a harness of its own options (another folder of packaged files, say).
    LevelTest(game::Story story, HarnessOptions options) : story_(story), h(std::move(options)) { h.RunWithoutAds(); }

    // Opens level `index` of the story (its scene is the story's name + index).
    // Virtual: a story fixture that opens its levels its own way (by number, with a first frame)
    // serves the shared tables too.
    virtual void Open(int index);
    // Plays a script in the open level.
    void Play(const std::string& script, float limit = 20.0f);
    // Plays a script that must stop at a move aimed at `name`, which is not on screen.
    void PlayMissing(const std::string& script, const std::string& name);
    // Plays the open level's registered solution.
    void Solve();

    // The level was passed and the success screen (or the final one) came.
    testing::AssertionResult Passed(float limit = 10.0f);
    // The cross came, then the level's scene loaded again.
    testing::AssertionResult Restarted(float limit = 6.0f);
    // The attempt's outcome so far.
    Outcome AttemptOutcome();
    // The level was lost (the attempt failed) within the time.
    bool Lost(float limit);
    // The cross (or the tick) on screen, or null; EffectCame: it came within the time.
    game::AutoDestroySelf* Effect();
    bool EffectCame(float limit);
    // Nothing decided for a while: no effect, no other screen.
    bool StillUndecided(float seconds);
    // How long after the attempt was decided (won or lost) its tick or cross came, on the
    // harness's clock: plays the moves (the registered solution when empty), then waits for the
    // effect. Negative when the attempt was not decided, or no effect came, within `limit` (which
    // also bounds the moves).
    float EffectDelay(const std::string& moves = {}, float limit = 12.0f);
    // How long after the moves ended (after this call when there are none) the tick or cross came,
    // on the harness's clock; for a level whose own wait or flight runs before its outcome is
    // decided. Negative when no effect came within `limit` (which also bounds the moves).
    float EffectAfterMoves(const std::string& moves, float limit = 12.0f);
    // A story's win table: level i + 1, played by its registered solution, shows its tick
    // waits[i] seconds after the win.
    void ExpectTicksOnTime(std::span<const float> waits, float limit = 60.0f);
    // Rows of a story's loss table (see CrossRow).
    using CrossRow = testkit::CrossRow;
    void ExpectCrossesOnTime(std::span<const CrossRow> rows, float limit = 15.0f);
    // Rows of a story's outcome table (see DelayRow).
    using DelayRow = testkit::DelayRow;
    // Each row's effect comes `seconds` after its attempt is decided.
    void ExpectEffectDelays(std::span<const DelayRow> rows, float limit = 60.0f);
    // Each row's effect comes `seconds` after its moves end; for levels that show the cross the
    // moment they decide, after a wait of their own.
    void ExpectEffectsAfterMoves(std::span<const DelayRow> rows, float limit = 10.0f);
    // The analytics event was sent at least once.
    bool Sent(std::string_view event);

    // Shown: an active object of that name in the open scenes.
    static bool Shown(std::string_view name);
    engine::RectTransform& Rect(const char* name);
    engine::Vector2 At(const char* name);
    // The open level's script object.
    template <class T>
    static T& LevelOf();

    game::Story story_;
    std::string scene_;
    GameHarness h;
};

template <class T>
T& LevelTest::LevelOf() {
    return testkit::LevelOf<T>();
}

template <game::Story S>
class LevelTestOf : public LevelTest {
protected:
    LevelTestOf() : LevelTest(S) {}
    explicit LevelTestOf(HarnessOptions options) : LevelTest(S, std::move(options)) {}
};

}  // namespace testkit
