// The levels from Level109 to Level113: the rabbit's snare, the crying baby, the river crossing
// and the apples on the plate.
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;

// The failure and the later win are both played in one opened scene, so this covers the put-back
// as well as the two endings.
TEST_F(PuzzleTest, Level109WithoutTheSnareTheRabbitGetsHomeAndAllStartsAgain) {
    OpenScene("Level109");
    // Both places are read before anything is tapped: snare proves that the late drag moved
    // nothing, home proves that the rabbit was put back.
    const engine::Vector3 home = h.Get("Rabbit").transform()->position();
    const engine::Vector3 snare = h.Get("Snare").transform()->position();
    Play("tap Hutch\n");
    EXPECT_FALSE(Shown("RabbitShadow"));
    Play("drag Snare 540,660\n");  // too late: the snare is stuck once the hutch is open
    EXPECT_EQ(h.Get("Snare").transform()->position(), snare);
    ASSERT_TRUE(EffectCame(3.0f));
    EXPECT_NEAR(h.Get("Rabbit").transform()->position().x, h.Get("Hutch").transform()->position().x, 0.5f);
    // The put-back is looked for after the effect has gone and one further step has run, not while
    // it is still showing.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
    h.Steps(1);
    EXPECT_EQ(h.Get("Rabbit").transform()->position(), home);
    EXPECT_TRUE(Shown("RabbitShadow"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // The scene is not opened again, so anything the failed try left behind, such as a stuck
    // snare, would spoil this one.
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Rabbit"); }, 3.0f));
    EXPECT_EQ(h.Get("Snare").GetComponent<engine::Image>()->sprite().name(), "SnareClosed");
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level109TheRabbitTakesThreeSecondsToGetHome) {
    OpenScene("Level109");
    Play("tap Hutch\n");
    // 2.7 s must pass with no effect and the next 0.5 s must bring it, which pins the run between
    // about 2.7 and 3.2 s.
    h.Advance(2.7f);
    EXPECT_EQ(Effect(), nullptr) << "still running";
    EXPECT_TRUE(EffectCame(0.5f));
}

TEST_F(PuzzleTest, Level110TheRubMustBeOneUnbrokenStroke) {
    OpenScene("Level110");
    // Three seconds of holding still is longer than the 2 s of rubbing asked for, so a pointer
    // that rests must not count.
    Play("hold Baby 3\n");
    // Each stroke lasts 1.5 s, under the 2 s needed, though together they make 3 s. The release
    // between them sets the timer back to 0.
    Play("drag Baby 540,100 1.5\ndrag Baby 540,100 1.5\n");
    EXPECT_TRUE(Shown("Tears")) << "two short strokes do not add up";
    EXPECT_TRUE(StillUndecided(0.5f));
    Solve();
    EXPECT_FALSE(Shown("Tears"));
    EXPECT_TRUE(Shown("Burp"));
    EXPECT_EQ(h.Get("Baby").GetComponent<engine::Image>()->sprite().name(), "BabySmile");
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level112AFirstPassengerThatLeavesAPairBehindFails) {
    struct Case {
        const char* first;
        const char* failAt;  // empty: no fail
    };
    // The wolf away leaves sheep and lettuce, so the cross lands on the lettuce; the lettuce away
    // leaves sheep and wolf, so it lands on the sheep. The sheep away leaves wolf and lettuce,
    // which is allowed.
    for (Case c : {Case{"WolfRight", "LettuceRight"}, Case{"LettuceRight", "SheepRight"}, Case{"SheepRight", ""}}) {
        SCOPED_TRACE(c.first);
        OpenScene("Level112");
        Play(std::string("tap ") + c.first + "\n");
        if (*c.failAt) {
            // No time is advanced before looking, because the level judges the banks within the
            // tap that takes a figure aboard.
            ASSERT_NE(Effect(), nullptr);
            EXPECT_NEAR(Effect()->transform()->position().x, h.Get(c.failAt).transform()->position().x, 0.5f);
            ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
            h.Steps(1);
            EXPECT_TRUE(Shown("SheepRight") && Shown("WolfRight") && Shown("LettuceRight")) << "all back on the bank";
        } else {
            EXPECT_TRUE(StillUndecided(1.0f));
        }
    }
}

TEST_F(PuzzleTest, Level112TheWolfLandedBesideTheSheepFailsWithTheBoatThere) {
    OpenScene("Level112");
    Play("tap SheepRight\ntap Boat\ntap SheepBoat\n");  // the boat is still crossing
    EXPECT_TRUE(Shown("SheepBoat"));
    Play("tap Boat\n");  // a tap while crossing does nothing
    h.Advance(1.2f);
    Play("tap WolfRight\n");  // out of reach from the left bank
    EXPECT_TRUE(Shown("WolfRight"));
    EXPECT_TRUE(Shown("SheepBoat"));
    Play("tap SheepBoat\ntap Boat\nwait 1.2\ntap WolfRight\ntap Boat\n");
    h.Advance(1.2f);  // a script's last wait does not hold it
    // Sheep ashore and wolf in the boat beside it is no failure: a figure aboard belongs to
    // neither bank.
    EXPECT_TRUE(StillUndecided(0.2f));
    Play("tap WolfBoat\n");
    ASSERT_NE(Effect(), nullptr);
    EXPECT_NEAR(Effect()->transform()->position().x, h.Get("SheepLeft").transform()->position().x, 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
    h.Steps(1);
    EXPECT_NEAR(h.Get("Boat").transform()->position().x, h.Get("BoatStopRight").transform()->position().x, 0.5f);
    Solve();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level113TheThirdTapLosesAndTheCountStartsAgain) {
    OpenScene("Level113");
    const engine::Vector3 apple1 = h.Get("Apple1").transform()->position();
    Play("tap Plate\ntap Plate\ntap Plate\n");
    EXPECT_FALSE(h.Get("Plate").GetComponent<game::DraggableItem>()->enabled());
    // The apple flies for 1 s and the cross waits 0.5 s more, so it is due at about 1.5 s: not by
    // 1.3, but by 1.8.
    h.Advance(1.3f);
    EXPECT_EQ(Effect(), nullptr) << "the cross waits half a second after the apple arrives";
    ASSERT_TRUE(EffectCame(0.5f));
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
    h.Steps(1);
    EXPECT_EQ(h.Get("Apple1").transform()->position(), apple1);
    Play("drag Plate Kid3Hands\n");  // not draggable before two taps
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// The carried plate touching the hands again (it is dropped there, lifted and brought back)
// must not give a second tick.
TEST_F(PuzzleTest, Level113TheCarriedPlateWinsOnce) {
    OpenScene("Level113");
    Play("tap Plate\ntap Plate\n");
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Plate").GetComponent<game::DraggableItem>()->enabled(); }, 1.0f));
    Play("drag Plate Kid3Hands\n");
    // The win has switched dragging off, so the plate is moved through its transform. The steps
    // after each move let the contact end and then begin again.
    h.Get("Plate").transform()->SetPosition(h.Get("Apple1").transform()->position());
    h.Steps(3);
    h.Get("Plate").transform()->SetPosition(h.Get("Kid3Hands").transform()->position());
    h.Steps(3);
    EXPECT_EQ(MostEffectsUntilPassed({}, 5.0f), 1);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
