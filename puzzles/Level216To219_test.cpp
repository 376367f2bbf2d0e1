// The levels from Level216 to Level219: the nine bulbs, the cat and the mouse, the metal
// detector and the runaway car.
#include <string>

#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level216.h"
#include "puzzles/Level217.h"
#include "puzzles/Level218.h"
#include "puzzles/Level219.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;

TEST_F(PuzzleTest, Level216TheMiddleBulbStartsLitAndOnlyThePatternWins) {
    OpenScene("Level216");
    auto& level = LevelOf<game::Level216>();
    EXPECT_EQ(SpriteOf("Bulb4"), "BulbOn");
    EXPECT_TRUE(level.states[4]);
    Play("tap Bulb4\n");
    EXPECT_EQ(SpriteOf("Bulb4"), "BulbOff") << "the lit one turns off";
    // With Bulb4 now off, these four taps leave 3, 6, 7 and 8 lit, one bulb short of the pattern.
    Play("tap Bulb3\ntap Bulb6\ntap Bulb7\ntap Bulb8\n");
    EXPECT_TRUE(StillUndecided(1.3f)) << "the middle one is part of the pattern";
    Play("tap Bulb0\ntap Bulb0\n");  // twice restores it
    EXPECT_EQ(SpriteOf("Bulb0"), "BulbOff");
    EXPECT_TRUE(StillUndecided(0.5f));
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // Bulbs 3, 6, 7, 8 and 0 have each played this clip by now, so the next tap is measured as a
    // difference and not as a total.
    const int ons = audio.PlayCount("level216_on");
    Play("tap Bulb4\n");
    EXPECT_EQ(audio.PlayCount("level216_on"), ons + 1);
    for (const auto& b : level.btns) EXPECT_FALSE(b->interactable);
    // The win effect is asked for with a delay of 1.0 second, so after 0.8 the level must still be
    // open.
    EXPECT_TRUE(StillUndecided(0.8f)) << "the tick a second after the match";
    Play("tap Bulb0\n");
    EXPECT_EQ(SpriteOf("Bulb0"), "BulbOff") << "locked";
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
}

TEST_F(PuzzleTest, Level217TheMouseComesOnlyWhileTheCatIsHidden) {
    OpenScene("Level217");
    auto& level = LevelOf<game::Level217>();
    Play("drag Cheese 700,500\n");  // low, but the cat is in sight
    // isBoxOnCat is still false, so Update returns before it compares the cheese with the floor
    // line.
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("Mouse"));
    Play("drag Box Cat\n");
    EXPECT_TRUE(level.isBoxOnCat);
    h.Steps(2);
    ASSERT_TRUE(Shown("Mouse"));
    const engine::Vector3 cheese = h.Get("Cheese").transform()->position();
    // The mouse walks for one second, waits for two and walks home for one. The checks fall at
    // about 1.0, 2.5, 3.1 and 4.1 seconds, so each lands inside or just after one of those stages.
    h.Advance(1.0f);
    EXPECT_EQ(h.Get("Mouse").transform()->position(), cheese);
    h.Advance(1.5f);
    EXPECT_EQ(h.Get("Mouse").transform()->position(), cheese) << "two seconds at the cheese";
    h.Advance(0.6f);
    EXPECT_EQ(h.Get("Cheese").transform()->position(), level.cheeseStartPos) << "taken home and back on the shelf";
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("Mouse"));
    // Hidden again: lifting the box only clears the flag.
    Play("drag Box 800,1500\n");
    EXPECT_FALSE(level.isBoxOnCat);
    // The mouse is inactive again, so the exit listener does not call Catch and no win may follow.
    EXPECT_TRUE(StillUndecided(1.5f));
    Solve();
    Play("drag Box Cat\ndrag Box 800,1500\n");  // the box no longer counts
    // Catch removed both box listeners, so this second cover and uncover must not add another
    // leap.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level217_leap"), 1);
    // The cat's slide takes one second. The mouse's own sequence was killed at the catch, so the
    // mouse is still at the point the cat was sent to.
    h.Advance(1.0f);
    EXPECT_EQ(h.Get("Cat").transform()->position(), h.Get("Mouse").transform()->position());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level217OnlyTheCatLeavingTheBoxCounts) {
    OpenScene("Level217");
    auto& level = LevelOf<game::Level217>();
    Play("drag Box Cat\n");
    ASSERT_TRUE(level.isBoxOnCat);
    // Something untagged passes through the box.
    engine::Transform* box = h.Get("Box").transform();
    // The crumb has a collider but no Player tag. Its exit must not clear the flag, as the cat is
    // still under the box.
    engine::GameObject* crumb = content::scene::Hitbox(content::scene::Picture(box->parent(), "Crumb", {0, 0}, {60, 60}));
    crumb->transform()->SetPosition(box->position());
    h.Steps(2);
    crumb->transform()->SetPosition(box->position() + engine::Vector3(600, 600, 0));
    h.Steps(2);
    EXPECT_TRUE(level.isBoxOnCat);
}

TEST_F(PuzzleTest, Level217TheMouseWaitsUntilTheCheeseIsLetGo) {
    OpenScene("Level217");
    Play("drag Box Cat\n");
    auto& in = h.input();
    const int finger = in.Press("Cheese");
    in.MoveTo(finger, {700, 500}, 0.3f);
    // Cheese that is being dragged makes Update return early, so a full second below the line
    // brings nothing out. The release alone clears the way.
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("Mouse")) << "held low, still in the hand";
    in.Release(finger);
    h.Steps(2);
    EXPECT_TRUE(Shown("Mouse"));
}

TEST_F(PuzzleTest, Level218DiggingCountsOnlyWithTheRockAwayAndOnce) {
    OpenScene("Level218");
    // The rock starts on the spot and isRockMoved starts false, so the shovel's entry is ignored.
    Play("drag Shovel DigSpot\n");
    EXPECT_FALSE(Shown("Hole")) << "the rock is in the way";
    EXPECT_TRUE(StillUndecided(1.5f));
    // The detector beeps only while held, wherever it is.
    int beeps = 0;
    // The condition returns false each time, so the run lasts the full three seconds while it
    // counts the checks at which the sign is seen.
    h.RunUntil([&] {
        beeps += Shown("Beep");
        return false;
    }, 3.0f);
    EXPECT_EQ(beeps, 0);
    auto& in = h.input();
    int finger = in.Press("Detector");
    in.MoveTo(finger, {100, 1700}, 0.2f);
    // FalseSignal waits between 0.5 and 2.5 seconds before each look at the detector, so a
    // detector held for three seconds is sure to be noticed. The sign then stays for 0.5 seconds,
    // which the 0.6 below allows for.
    EXPECT_TRUE(h.RunUntil([] { return Shown("Beep"); }, 3.0f));
    EXPECT_TRUE(h.RunUntil([] { return !Shown("Beep"); }, 0.6f)) << "a short beep";
    in.Release(finger);
    // The shovel leaves first because digging is decided at the moment of entry: a shovel left on
    // the spot would not dig when the rock goes.
    Play("drag Shovel 900,300\ndrag Rock 850,1500\n");
    EXPECT_TRUE(LevelOf<game::Level218>().isRockMoved);
    // The rock put back: in the way again.
    Play("drag Rock DigSpot\n");
    EXPECT_FALSE(LevelOf<game::Level218>().isRockMoved);
    Play("drag Shovel DigSpot\n");
    EXPECT_FALSE(Shown("Hole"));
    // Takes the shovel off the spot, so that the drag further down makes a new entry with the rock
    // already gone.
    h.Get("Shovel").transform()->SetPosition(h.Get("Detector").transform()->position() + engine::Vector3(0, -500, 0));
    h.Steps(2);
    Play("drag Rock 850,1500\n");
    ASSERT_TRUE(LevelOf<game::Level218>().isRockMoved);
    // The detector now raises the enter event as well, but it carries no Player tag, so the
    // listener must turn it away.
    content::scene::Hitbox(&h.Get("Detector"));  // something untagged that can touch the spot
    Play("drag Detector DigSpot\n");
    EXPECT_FALSE(Shown("Hole")) << "only the shovel digs";
    h.Get("Detector").transform()->SetPosition(h.Get("Shovel").transform()->position() + engine::Vector3(0, 400, 0));
    h.Steps(2);
    Play("drag Shovel DigSpot\n");
    EXPECT_TRUE(Shown("Hole"));
    // In and out again before the tick: one dig, one win.
    Play("drag Shovel 900,300\ndrag Shovel DigSpot\n");
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level218_dig"), 1);
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
}

TEST_F(PuzzleTest, Level219TheCarCrashesUntilTheConeStopsIt) {
    OpenScene("Level219");
    const engine::Vector3 start = h.Get("Car").transform()->position();
    // A drive waits 1.5 seconds and moves for 1.0, so at 2.6 the car has arrived and the crash at
    // 2.5 has happened.
    h.Advance(2.6f);
    EXPECT_EQ(h.Get("Car").transform()->position(), h.Get("CarTarget").transform()->position());
    // The turn to -40 degrees reads back as 360 - 40 = 320.
    EXPECT_NEAR(h.Get("Car").transform()->localEulerAngles().z, 320.0f, 0.5f) << "swerved clockwise";
    // The failure is called one second after the crash, at about 3.5 seconds, inside this window
    // that starts at 2.6.
    ASSERT_TRUE(EffectCame(1.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level219_crash"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(h.Get("Car").transform()->position(), start) << "a new drive from the start";
    EXPECT_EQ(h.Get("Car").transform()->rotation(), LevelOf<game::Level219>().carStartRot) << "facing ahead again";
    // The cone during the wait: the car stops on it, and a second touch starts no second win.
    Solve();
    // Two seconds outlast the rest of the wait and the whole move, so a car that nothing stopped
    // would be at CarTarget by now.
    h.Advance(2.0f);
    EXPECT_TRUE(LevelOf<game::Level219>().isCarSaved);
    EXPECT_NE(h.Get("Car").transform()->position(), h.Get("CarTarget").transform()->position());
    Play("drag Cone 900,300\ndrag Cone Car\n");
    EXPECT_EQ(MostEffectsUntilPassed(), 1);
    // The only crash is still the one from the first drive: once isCarSaved is set, the crash
    // timer returns before the sound.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level219_crash"), 1);
}

}  // namespace
