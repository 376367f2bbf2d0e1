// The levels from Level137 to Level144: the cars not to tap, the painting slid off the wall,
// the wig, the snowballs, the sideways phone, the whistles and the aliens.
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level137.h"
#include "puzzles/Level144.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;

// Car taps cost nothing but a cross each: three taps give three crosses, and the level remains
// open until the small button is pressed.
TEST_F(PuzzleTest, Level137TappedCarsOnlyWearACross) {
    OpenScene("Level137");
    const float x0 = At("Car1").x;
    Play("tap Car1\ntap Car2\ntap Car1\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 3);
    engine::GameObject& cross = *engine::FindObjectOfType<game::AutoDestroySelf>()->gameObject();
    EXPECT_TRUE(cross.transform()->parent()->gameObject()->name().rfind("Car", 0) == 0) << "the cross rides along";
    EXPECT_NE(At("Car1").x, x0) << "the cars keep driving";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // Three seconds are one full lap of Car1, so it must have started over at least once by now.
    h.Advance(3.0f);
    EXPECT_LT(At("Car1").x, 1080.0f) << "round and round";
    Solve();
    EXPECT_FALSE(h.Get("SmallButton").GetComponent<game::ButtonExtended>()->enabled());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level137EachCarKeepsItsOwnPace) {
    struct Case {
        const char* car;
        float start, seconds;
    };
    OpenScene("Level137");
    const float width = LevelOf<game::Level137>().canvas->rect().width;
    std::vector<float> before;
    const Case cars[] = {{"Car1", 0, 3.0f}, {"Car2", 300, 4.0f}, {"Car3", 100, 3.5f}};
    for (const Case& c : cars) before.push_back(At(c.car).x);
    // One second is well short of the quickest lap, so no car jumps back to its start between the
    // two readings.
    h.Advance(1.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(At(cars[i].car).x - before[i], (width - cars[i].start) / cars[i].seconds, 8.0f) << cars[i].car;
}

TEST_F(PuzzleTest, Level138_76ThePushDecidesTheWayInItsOrder) {
    struct Case {
        engine::Vector2 to;  // anchored
        engine::Vector2 way;
    };
    // Into the top right corner it goes right: the side edges are tested first.
    for (Case c : {Case{{370, 0}, {1, 0}}, Case{{-370, 0}, {-1, 0}}, Case{{0, 925}, {0, 1}}, Case{{0, -925}, {0, -1}},
                   Case{{400, 940}, {1, 0}}}) {
        SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        // Opened afresh for each case, because the level reacts to just one push and then ignores
        // the position.
        OpenScene("Level138_76");
        Rect("Painting").SetAnchoredPosition(c.to);
        h.Advance(1.0f);
        // Measured from the place it was put, so this holds just the slide: about 150 after one
        // second.
        const engine::Vector2 moved = At("Painting") - c.to;
        EXPECT_GT(moved.x * c.way.x + moved.y * c.way.y, 100.0f) << "on its way off";
        EXPECT_LT(moved.x * c.way.x + moved.y * c.way.y, 300.0f) << "500 at 150 a second: far from done";
        // The cross product of movement and direction is zero when there is no sideways drift.
        EXPECT_NEAR(moved.x * c.way.y - moved.y * c.way.x, 0.0f, 0.01f) << "straight";
        EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    }
    OpenScene("Level138_76");
    // With thresholds of 170 and 35, x gives 369 + 170 = 539 against 540, and y gives 924 + 35 =
    // 959 against 960.
    Rect("Painting").SetAnchoredPosition({369, 924});
    EXPECT_TRUE(StillUndecided(1.0f)) << "just short of both edges";
    Solve();
    EXPECT_FALSE(h.Get("Painting").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(PassedOnce());
}

// Height alone decides, and the limit itself doesn't count.
TEST_F(PuzzleTest, Level139TheWigMustGoAbove350) {
    OpenScene("Level139");
    // Screen height 1160 is where the wig starts (960 + 200), so this drag leaves its height
    // unchanged.
    Play("drag Hair 1000,1160\n");  // sideways
    Rect("Hair").SetAnchoredPosition({0, 350});
    EXPECT_TRUE(StillUndecided(1.5f)) << "exactly 350 is not above it";
    Rect("Hair").SetAnchoredPosition({0, 350.5f});
    // One step is enough, since the level looks at the height on every update.
    h.Steps(1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(PassedOnce());
}

// Follows the shadows through lifting and dropping, then the big ball's growth in equal shares per
// snowball, up to the win with the fourth.
TEST_F(PuzzleTest, Level140TheBigSnowballGrowsToItsFullSizeWithTheLast) {
    OpenScene("Level140");
    const int finger = h.input().Press("Snowball2");
    h.input().MoveTo(finger, {300, 1700}, 0.2f);
    EXPECT_FALSE(Shown("Snowball2Shadow")) << "lifted while dragged";
    h.input().Release(finger);
    h.Steps(1);
    EXPECT_TRUE(Shown("Snowball2Shadow"));
    Play("drag Snowball1 540,1700\n");
    EXPECT_TRUE(Shown("Snowball1")) << "dropped outside, it stays";
    EXPECT_TRUE(Shown("Snowball1Shadow")) << "its shadow is back after the drag";
    Play("drag Snowball1 BigSnowball\ndrag Snowball2 BigSnowball\n");
    // Outlasts the half-second growth, so the scale has settled before it is read.
    h.Advance(0.6f);
    // Two of four balls give a ratio of 0.5, hence 1 + (4 - 1) * 0.5 = 2.5.
    EXPECT_NEAR(Rect("BigSnowball").localScale().x, 2.5f, 0.01f) << "half of the way from 1 to 4";
    Play("drag Snowball3 BigSnowball\n");
    // Three of four must not win yet.
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("drag Snowball4 BigSnowball\n");
    h.Advance(0.6f);
    EXPECT_FLOAT_EQ(Rect("BigSnowball").localScale().x, 4.0f);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level141OnlyLandscapeLeft) {
    OpenScene("Level141");
    for (const char* o : {"Portrait", "LandscapeRight", "FaceUp", "FaceDown", "PortraitUpsideDown"}) {
        Play(std::string("orientation ") + o + "\n");
        EXPECT_EQ(AttemptOutcome(), Outcome::Open) << o;
    }
    // The first reading of LandscapeLeft settles the level, so turning back doesn't cancel the win
    // that is on its way.
    Play("orientation LandscapeLeft\norientation Portrait\n");  // turned back at once
    h.Advance(0.3f);
    EXPECT_EQ(Effect(), nullptr) << "half a second first";
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(PassedOnce());
}

// The outer whistles can be pressed again and again, each press leaving a cross at the whistle;
// the middle one wins and is then switched off.
TEST_F(PuzzleTest, Level142OnlyTheMiddleWhistle) {
    OpenScene("Level142");
    Play("drag Hand Box1\nwaitfor Whistle1\ntap Whistle1\ntap Whistle1\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2);
    EXPECT_EQ(h.Get("Wrong(Clone)").transform()->position(), h.Get("Whistle1").transform()->position());
    Play("drag Hand Box3\nwaitfor Whistle3\ntap Whistle3\n");
    EXPECT_TRUE(Shown("Whistle1")) << "an opened whistle stays open";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_FALSE(h.Get("Whistle2").GetComponent<game::ButtonExtended>()->enabled());
    EXPECT_TRUE(PassedOnce());
}

// Covers the reset after a cat, the win after three aliens in a row, and the cats' silence after
// that win.
TEST_F(PuzzleTest, Level144ACatHitBringsEveryAlienBack) {
    OpenScene("Level144");
    auto& level = LevelOf<game::Level144>();
    const char* items[] = {"Alien1", "Alien2", "Alien3", "Cat1", "Cat2", "Cat3"};
    std::vector<engine::Vector2> starts;
    for (const char* item : items) starts.push_back(At(item));
    auto hit = [&](const char* name) {
        // Waits for the item to be well out of its hole before tapping. A whole pop takes at most
        // 2.5 + 0.25 + 1 + 0.25 = 4 seconds, so six leave room for the next rise.
        h.RunUntil([&] { return At(name).y > At((std::string(name) + "Mound").c_str()).y + 150.0f; }, 6.0f);
        Play(std::string("tap ") + name + "\n");
    };
    hit("Alien1");
    EXPECT_FALSE(Shown("Alien1"));
    EXPECT_EQ(level.counter, 1);
    hit("Cat2");
    EXPECT_TRUE(Shown("Alien1")) << "back after the cat";
    // The reset puts all six items back, even those that were halfway up when the cat was hit.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(items[i]), starts[i]) << items[i] << " back in its hole";
    EXPECT_EQ(level.counter, 0);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
    // The hammer moves to the cat's column too, not just to an alien's.
    EXPECT_NEAR(h.Get("Hammer").transform()->position().x, h.Get("Cat2").transform()->position().x, 0.5f);
    hit("Alien1");
    hit("Alien2");
    hit("Alien3");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    // After the last alien a cat changes nothing: no new cross (the earlier one may have gone
    // meanwhile, depending on how long the cat takes to pop up).
    int crosses = EffectCount("Wrong(Clone)");
    hit("Cat1");
    EXPECT_LE(EffectCount("Wrong(Clone)"), crosses);
    // Had the cat still reset the level, this alien would be showing again.
    EXPECT_FALSE(Shown("Alien1"));
    // Alien1 was hit once before the reset and all three aliens after it, making four; cat hits
    // don't play this sound.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level144_bonk"), 4);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
