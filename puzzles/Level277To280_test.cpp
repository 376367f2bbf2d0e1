// The levels from Level277 to Level280: the puppy that must stay with its friend, the jam that
// drives off sideways, the ninja's three moves and the ghost in the trap cellar.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level277.h"
#include "puzzles/Level278.h"
#include "puzzles/Level279.h"
#include "puzzles/Level280.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::Plays;
using puzzletest::SpriteOf;

// The first visit lasts 30 steps, about 0.6 seconds, and must leave nothing behind for the second.
TEST_F(PuzzleTest, Level277AnInterruptedVisitCountsNothingAndTheWinComesAfterSeventyFiveFrames) {
    OpenScene("Level277");
    auto& level = LevelOf<game::Level277>();
    const engine::Vector3 lawn = h.Get("Lawn").transform()->position();
    Play("drag Puppy Friend\n");
    EXPECT_TRUE(level.isTouching);
    EXPECT_EQ(h.Get("Lawn").transform()->position(), lawn) << "the lawn stays behind";
    h.Steps(30);
    Play("drag Puppy 200,400\n");
    EXPECT_FALSE(level.isTouching);
    EXPECT_EQ(level.timeCur, 0.0f);
    Play("drag Puppy Friend\n");
    // The drag itself may already have run some touching frames, so the rest is worked out from
    // the timer. With 0.1 counted, 1.4 / 0.02 gives 70; adding 0.5 rounds to the nearest whole
    // before the cast cuts off the fraction.
    const float counted = level.timeCur;
    const int frames = static_cast<int>((1.5f - counted) / 0.02f + 0.5f);
    h.Steps(frames - 1);
    EXPECT_FALSE(level.over) << counted;
    h.Steps(2);  // 0.02 added up in floats falls a hair short of 1.5 at the 75th step
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(level.di->enabled());
    ASSERT_TRUE(EffectCame(0.1f));
    // The effect belongs at the dog, not in the middle of the level.
    EXPECT_EQ(Effect()->transform()->position(), h.Get("Puppy").transform()->position());
    EXPECT_TRUE(PassedOnce());
}

// 1.5 s of fixed steps of 0.02 s: 75 frames (76 in float sums), at whatever frame rate.
TEST_F(PuzzleTest, Level277CountsFixedStepsNotFrameTime) {
    OpenScene("Level277");
    auto& level = LevelOf<game::Level277>();
    // Calling the listener directly skips the drag, so the timer starts from exactly zero.
    level.dog->OnTriggerEnter2d.Invoke(*h.Get("Friend").GetComponent<engine::Collider2D>());
    // These 74 frames last about 2.47 seconds of frame time but count as 1.48. A timer fed with
    // frame time would have won at about the 45th.
    h.Steps(74, 1.0f / 30.0f);
    EXPECT_FALSE(level.over);
    h.Steps(2, 1.0f / 30.0f);
    EXPECT_TRUE(level.over);
}

// LandscapeLeft is among the refused ones: lying on its side is not enough, the side matters.
TEST_F(PuzzleTest, Level278OnlyLandscapeRightDrivesTheCarsOnce) {
    OpenScene("Level278");
    auto& level = LevelOf<game::Level278>();
    for (const char* o : {"Portrait", "LandscapeLeft", "FaceUp", "FaceDown", "PortraitUpsideDown"}) {
        SCOPED_TRACE(o);
        Play(std::string("orientation ") + o + "\n");
        EXPECT_TRUE(StillUndecided(0.2f));
        EXPECT_FALSE(level.over);
    }
    // Start positions are kept because the cars are spread along the road; the checks below
    // compare distances driven.
    const float first = Rect("Car1").anchoredPosition().x, last = Rect("Car5").anchoredPosition().x;
    Play("orientation LandscapeRight\n");
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying()) << "the horns stop";
    // 0.39 seconds at 300 units a second is 117, inside the limits of 100 and 130 with room for a
    // frame or so.
    h.Advance(0.39f);
    EXPECT_GT(Rect("Car1").anchoredPosition().x, first + 100.0f) << "300 units a second";
    EXPECT_LT(Rect("Car1").anchoredPosition().x, first + 130.0f);
    // Car5 has index 4 and waits 4 * 0.1 = 0.4 seconds, so Car1 gains 120 units on it. The
    // tolerance of 6 is one step of 0.02 seconds at that speed.
    const float lead = (Rect("Car1").anchoredPosition().x - first) - (Rect("Car5").anchoredPosition().x - last);
    EXPECT_NEAR(lead, 300.0f * 0.4f, 6.0f) << "the last car starts four delays later";
    // The win effect is asked for with a delay of 3 seconds: 0.39 + 2.4 is still short of it, and
    // another 0.3 goes past it.
    EXPECT_TRUE(StillUndecided(2.4f));
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(Plays(h, "level278_drive"), 1);
    Play("orientation Portrait\n");
}

// A swipe counts when its step equals count and the finger has been up since the last accepted
// move.
TEST_F(PuzzleTest, Level279ThreeMovesInOrderOnePerPress) {
    OpenScene("Level279");
    auto& level = LevelOf<game::Level279>();
    // Up is step 1 and down is step 2, so both are refused while count is 0.
    Play("swipe Ninja up\n");
    EXPECT_EQ(level.count, 0);
    Play("swipe Ninja down\n");  // not the first move
    EXPECT_EQ(level.count, 0);
    EXPECT_EQ(Plays(h, "level279_swish"), 0);
    // Right, then up without lifting: the first move, and the second waits for a fresh press.
    const engine::Vector2 at = h.input().ScreenPositionOf("Ninja");
    // The finger is driven by hand here because it must stay down between the two strokes.
    const int finger = h.input().Press(at);
    h.input().MoveTo(finger, at + engine::Vector2{400, 0}, 0.2f);  // two options of the first move
    // Both options stand for step 0; the first raises count to 1, so the second no longer matches.
    EXPECT_EQ(level.count, 1);
    EXPECT_EQ(Plays(h, "level279_swish"), 1);
    EXPECT_EQ(SpriteOf("Ninja"), "NinjaKick");
    // The upward stroke would match count 1, so what holds it back is isFresh alone.
    h.input().MoveTo(finger, at + engine::Vector2{400, 600}, 0.2f);
    h.Steps(2);
    EXPECT_EQ(level.count, 1);
    h.input().Release(finger);
    // Update needs a frame to see the release and set isFresh.
    h.Steps(1);
    EXPECT_TRUE(level.isFresh);
    Play("swipe Ninja up\n");
    EXPECT_EQ(SpriteOf("Ninja"), "NinjaLeap");
    Play("swipe Ninja down\n");
    EXPECT_EQ(level.count, 3);
    // No option stands for step 3, so swipes after the win change neither count nor the number of
    // sounds.
    Play("swipe Ninja right\nswipe Ninja down\n");
    EXPECT_EQ(level.count, 3);
    EXPECT_EQ(Plays(h, "level279_swish"), 3);
    EXPECT_TRUE(PassedOnce());
}

// The ghost starts at column 0, row 5. Rows count upwards, so the way out at row 0 lies at the
// bottom.
TEST_F(PuzzleTest, Level280TheWayOutAndWhatTheGridRefuses) {
    OpenScene("Level280");
    auto& level = LevelOf<game::Level280>();
    const engine::Vector2 start = Rect("Ghost").anchoredPosition();
    Play("tap ArrowUp\n");  // off the grid: hidden, not moved
    EXPECT_FALSE(level.ghostImage->enabled());
    EXPECT_EQ(Rect("Ghost").anchoredPosition(), start);
    EXPECT_TRUE(level.ghostPos == (game::Level280::Cell{0, 5}));
    Play("tap ArrowDown\n");
    EXPECT_EQ(Rect("Ghost").anchoredPosition(), start + engine::Vector2(0, -135));
    // From a free cell of the last column, any row but the bottom one: no way out.
    level.ghostPos = {4, 4};
    // Setting ghostPos does not move the picture, which still stands one cell below the start. The
    // check is therefore that it stays put, not that it matches (4, 4).
    const engine::Vector2 here = Rect("Ghost").anchoredPosition();
    Play("tap ArrowRight\n");
    EXPECT_TRUE(level.ghostPos == (game::Level280::Cell{4, 4}));
    EXPECT_EQ(Rect("Ghost").anchoredPosition(), here);
    EXPECT_EQ(Effect(), nullptr);
    // A fresh scene, since the cell was overwritten above and the solution starts from the first
    // one.
    OpenScene("Level280");
    Solve();
    auto& won = LevelOf<game::Level280>();
    // Column 5 is one past the last grid column, 4: the ghost has left through the bottom row.
    EXPECT_TRUE(won.ghostPos == (game::Level280::Cell{5, 0}));
    EXPECT_TRUE(won.ghostImage->enabled());
    EXPECT_FALSE(won.buttons[3]->interactable());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level280ATrapShowsTheGhostAndSendsItBackToTheStart) {
    OpenScene("Level280");
    auto& level = LevelOf<game::Level280>();
    const engine::Vector2 start = Rect("Ghost").anchoredPosition();
    // From (0, 5) the first tap reaches (1, 5), which is free, and the second the trap.
    Play("tap ArrowRight\ntap ArrowRight\n");  // (2, 5) is a trapdoor
    EXPECT_TRUE(level.ghostImage->enabled());
    // The arrows stay locked while the wrong mark is shown, so no move can slip in before the
    // return.
    for (const auto& b : level.buttons) EXPECT_FALSE(b->interactable());
    ASSERT_TRUE(EffectCame(0.2f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_EQ(Effect()->transform()->position(), h.Get("Ghost").transform()->position());
    // The return to the start is looked for after the mark has gone, with one more step for it to
    // take effect.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(Rect("Ghost").anchoredPosition(), start);
    EXPECT_TRUE(level.ghostPos == (game::Level280::Cell{0, 5}));
    EXPECT_TRUE(level.ghostImage->enabled()) << "seen at the start until the next move";
    for (const auto& b : level.buttons) EXPECT_TRUE(b->interactable());
}

// Reads the trap table directly instead of walking the ghost. All 30 cells are compared, so a trap
// too many fails as surely as one of the 11 missing.
TEST_F(PuzzleTest, Level280EveryTrapCellCatches) {
    const std::vector<game::Level280::Cell> traps = {{0, 0}, {0, 2}, {0, 3}, {1, 3}, {2, 1}, {2, 3},
                                                     {2, 5}, {3, 1}, {4, 1}, {4, 2}, {4, 3}};
    OpenScene("Level280");
    auto& level = LevelOf<game::Level280>();
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 6; ++y) {
            const bool trap = std::find(traps.begin(), traps.end(), game::Level280::Cell{x, y}) != traps.end();
            EXPECT_EQ(level.traps[x][y], trap) << x << "," << y;
        }
}

}  // namespace
