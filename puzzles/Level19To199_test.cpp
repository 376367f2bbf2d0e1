// The levels from Level19 to Level199: the crying baby, the counter that skips six, the cat and
// the dog, the gear lever, the walnut, the snowman, the sliding tiles, the daisy, the wet dog,
// the siren and the ghosts.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level195.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;

std::string SpriteOf(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Image>()->sprite().name();
}

std::string TileIn(const game::Level195& level, int cell) {
    return level.items[cell] ? level.items[cell]->gameObject()->name() : std::string("-");
}

TEST_F(PuzzleTest, Level195ATileSwapsWithItsNeighbourCellWithinTheBoard) {
    OpenScene("Level195");
    auto& level = LevelOf<game::Level195>();
    struct Case {
        int cell;
        int option;  // the swipe option that fires
        int to;      // -1: refused
    };
    // Options: 0 up, 1 right, 2 and 3 down, 4 left.
    const Case cases[] = {{0, 0, -1}, {1, 0, -1}, {2, 1, -1}, {5, 1, -1}, {6, 2, -1}, {7, 3, -1},
                          {3, 4, -1}, {6, 4, -1}, {1, 2, 4},  {4, 0, 1},  {3, 1, 4},  {4, 4, 3},
                          {5, 4, 4},  {4, 1, 5},  {7, 0, 4},  {4, 3, 7},  {0, 1, 1},  {1, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " option " << c.option);
        const std::string moved = TileIn(level, c.cell);
        const std::string there = c.to >= 0 ? TileIn(level, c.to) : std::string();
        ASSERT_NE(moved, "-");
        const engine::Vector2 before = Rect(moved.c_str()).anchoredPosition();
        level.items[c.cell]->swipeOptions[c.option].onSwiped.Invoke();
        h.Advance(0.3f);
        if (c.to < 0) {
            EXPECT_EQ(TileIn(level, c.cell), moved);
            EXPECT_EQ(Rect(moved.c_str()).anchoredPosition(), before);
            continue;
        }
        EXPECT_EQ(TileIn(level, c.to), moved);
        EXPECT_EQ(TileIn(level, c.cell), there);
        const engine::Vector2 step = Rect(moved.c_str()).anchoredPosition() - before;
        EXPECT_NEAR(step.magnitude(), 165.0f, 0.01f);
        if (there != "-") {
            EXPECT_NEAR((Rect(there.c_str()).anchoredPosition() - before).magnitude(), 0.0f, 0.01f);
        }
    }
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level195_slide"), 10);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the board decides nothing";
}

TEST_F(PuzzleTest, Level195AFingerSwipeMovesATileAndARunningMoveEndsFirst) {
    OpenScene("Level195");
    auto& level = LevelOf<game::Level195>();
    const engine::Vector2 start = Rect("Tile1").anchoredPosition();
    Play("swipe Tile1 down 150\n");
    h.Advance(0.3f);
    EXPECT_EQ(TileIn(level, 4), "Tile1");
    EXPECT_EQ(Rect("Tile1").anchoredPosition(), start + engine::Vector2(0, -165));
    // Two moves in one frame: the first jumps to its end before the second starts.
    level.Move(level.items[4].get(), game::Level195::Dir::Right);
    level.Move(level.items[5].get(), game::Level195::Dir::Up);
    h.Advance(0.3f);
    EXPECT_EQ(TileIn(level, 2), "Tile1");
    EXPECT_EQ(Rect("Tile1").anchoredPosition(), start + engine::Vector2(165, 0));
}

TEST_F(PuzzleTest, Level195TheLionsFirstContactAloneDecides) {
    OpenScene("Level195");
    Solve();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level195_snap"), 1);
    EXPECT_FALSE(h.Get("Lion").GetComponent<game::DraggableItem>()->enabled());
    const engine::Vector3 landed = h.Get("Lion").transform()->position();
    EXPECT_EQ(landed, h.Get("Meat").transform()->position());
    // The lion pushed off the meat and back while the tick comes: its contact is heard again.
    h.Get("Lion").transform()->SetPosition(h.Get("Board").transform()->position() + engine::Vector3(900, 0, 0));
    h.Steps(2);
    h.Get("Lion").transform()->SetPosition(landed);
    h.Steps(2);
    EXPECT_EQ(audio.PlayCount("level195_snap"), 1);
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    h.Advance(3.5f);
    EXPECT_EQ(Passes(), 1);
}

TEST_F(PuzzleTest, Level198TheSirenClearsTheRoadAndASecondLandingChangesNothing) {
    OpenScene("Level198");
    const float carY = Rect("Car").anchoredPosition().y;
    Play("drag Siren CarAhead\n");  // not on the roof
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_EQ(SpriteOf("Siren"), "SirenLit");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    h.Advance(1.1f);
    EXPECT_NEAR(Rect("Car").anchoredPosition().y, carY - 250.0f, 0.01f);
    EXPECT_TRUE(audio.IsClipPlaying("level198_siren"));
    // The lit siren leaves the roof and comes back.
    const engine::Vector3 on = h.Get("Siren").transform()->position();
    h.Get("Siren").transform()->SetPosition(on + engine::Vector3(2000, 0, 0));
    h.Steps(2);
    h.Get("Siren").transform()->SetPosition(h.Get("Roof").transform()->position());
    h.Steps(2);
    h.Advance(1.2f);
    EXPECT_NEAR(Rect("Car").anchoredPosition().y, carY - 250.0f, 0.01f) << "pulled over once";
    EXPECT_LT(Rect("CarAhead").anchoredPosition().x, -300.0f) << "the car ahead makes way";
    EXPECT_EQ(audio.PlayCount("level198_snap"), 1);
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    h.Advance(3.5f);
    EXPECT_EQ(Passes(), 1);
}

TEST_F(PuzzleTest, Level198TheTickComesThreeSecondsAfterTheLanding) {
    OpenScene("Level198");
    h.Get("Siren").transform()->SetPosition(h.Get("Roof").transform()->position());
    ASSERT_TRUE(h.RunUntil([] { return SpriteOf("Siren") == "SirenLit"; }, 0.2f));
    h.Advance(2.9f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_GT(Rect("CarAhead").anchoredPosition().x, -5000.0f) << "the car ahead is still on its way";
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
