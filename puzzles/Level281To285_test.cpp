// The levels from Level281 to Level285: the farm chain, the mended car, the meteors and the
// mountains, and the flying turtle.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level281.h"
#include "puzzles/Level282_fix.h"
#include "puzzles/Level284.h"
#include "puzzles/Level285.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::Plays;
using puzzletest::SpriteOf;

// Water then dung, and dung then water: both bloom; an empty bucket waters nothing.
TEST_F(PuzzleTest, Level281TheFlowerNeedsBothGiftsInEitherOrder) {
    for (bool waterFirst : {true, false}) {
        SCOPED_TRACE(waterFirst);
        OpenScene("Level281");
        auto& level = LevelOf<game::Level281>();
        // The bucket has not been to the lake yet, so BucketTouched must return before it sets the
        // flag or switches the emitter off.
        Play("drag Bucket flower\n");
        EXPECT_FALSE(level.flowerWatered) << "empty";
        EXPECT_TRUE(level.bucket->enabled());
        Play("drag Bucket 800,500\ndrag Hay cow\n");
        EXPECT_FALSE(Shown("cow"));
        EXPECT_TRUE(Shown("CowEating"));
        EXPECT_FALSE(level.hay->enabled());
        EXPECT_FALSE(Shown("Poop"));
        // The dung is due one second after the cow is touched, which is why it is still hidden
        // just above and must show within this limit.
        ASSERT_TRUE(h.RunUntil([] { return Shown("Poop"); }, 1.0f));
        // Long enough for both half-second scale tweens: the dung reaches full size before it is
        // dragged, and the hay's callback has deactivated it.
        h.Advance(0.6f);
        EXPECT_FALSE(Shown("Hay")) << "eaten";
        if (waterFirst) {
            Play("drag Bucket lake\ndrag Bucket flower\n");
            EXPECT_TRUE(level.flowerWatered);
            EXPECT_TRUE(StillUndecided(1.0f)) << "the dung is still missing";
            Play("drag Poop flower\n");
        } else {
            Play("drag Poop flower\n");
            EXPECT_TRUE(level.flowerFertilized);
            EXPECT_TRUE(StillUndecided(1.0f)) << "the water is still missing";
            Play("drag Bucket lake\ndrag Bucket flower\n");
        }
        EXPECT_TRUE(Shown("FlowerHappy"));
        EXPECT_TRUE(Shown("WomanHappy"));
        EXPECT_FALSE(Shown("lake")) << "used once";
        EXPECT_EQ(level.bucketI->sprite().name(), "Bucket");
        // Plays keeps counting over both rounds of the loop, so the second round, with dung first,
        // expects 2.
        EXPECT_EQ(Plays(h, "level281_win"), waterFirst ? 1 : 2);
        // FlowerCheck passes 1.0 to WinByEffect, so the effect is given a little more than a
        // second to come.
        EXPECT_TRUE(PuzzleTest::EffectCame(1.2f));
        EXPECT_TRUE(PassedOnce());
    }
}

TEST_F(PuzzleTest, Level281TheLakeFillsTheBucketOnceAndItPulses) {
    OpenScene("Level281");
    auto& level = LevelOf<game::Level281>();
    Play("drag Bucket lake\n");
    EXPECT_EQ(level.bucketI->sprite().name(), "BucketFull");
    EXPECT_FALSE(Shown("lake"));
    EXPECT_EQ(Plays(h, "level281_fill"), 1);
    // The pulse is two loops of 0.25 s, 0.5 s in all, so by now the scale must be back at 1.
    h.Advance(0.6f);
    EXPECT_EQ(h.Get("Bucket").transform()->localScale(), engine::Vector3(1, 1, 1)) << "up and back down";
}

// HayTouched returns on any name but "cow" before it plays the moo or disables the hay, so wrong
// drops leave everything as it was.
TEST_F(PuzzleTest, Level281OnlyTheCowEatsTheHay) {
    OpenScene("Level281");
    auto& level = LevelOf<game::Level281>();
    for (const char* other : {"flower", "lake"}) {
        SCOPED_TRACE(other);
        Play(std::string("drag Hay ") + other + "\n");
        EXPECT_TRUE(level.hay->enabled());
        EXPECT_TRUE(Shown(other));
    }
    EXPECT_FALSE(Shown("CowEating"));
    EXPECT_EQ(Plays(h, "level281_moo"), 0);
}

TEST_F(PuzzleTest, Level282ASecondTouchDoesNothing) {
    OpenScene("Level282_fix");
    auto& level = LevelOf<game::Level282_fix>();
    EXPECT_TRUE(level.GetComponent<engine::AudioSource>()->isPlaying());
    Solve();
    EXPECT_FALSE(level.car->enabled());
    EXPECT_FALSE(Shown("Smoke"));
    EXPECT_TRUE(Shown("CarHappy"));
    EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_FALSE(level.GetComponent<engine::Text>()->enabled());
    // Stays under the 1.0 passed to WinByEffect, so the second touch below happens while the win
    // is still pending.
    EXPECT_TRUE(StillUndecided(0.8f));
    // The spanner is first pulled away so that it enters the bonnet anew. With the emitter
    // disabled by the first touch, this must not add a second win effect.
    Play("drag Spanner 300,300\ndrag Spanner Bonnet\n");
    EXPECT_EQ(MostEffectsUntilPassed(), 1);
}

int Explosions() { return static_cast<int>(engine::FindObjectsOfType<game::ExplosionFX>().size()); }

TEST_F(PuzzleTest, Level284AVillageHitStopsTheAttemptAndTheNextStartsAfresh) {
    OpenScene("Level284");
    auto& level = LevelOf<game::Level284>();
    // With the mountains low nothing stops the meteors. The nearest starts about 1200 units from
    // the village centre and flies at 250 a second, so it arrives in under 4.8 s.
    ASSERT_TRUE(h.RunUntil([&] { return Explosions() > 0; }, 6.0f));
    EXPECT_FALSE(engine::Tweens::IsTweening("meteor")) << "all meteors stop";
    EXPECT_EQ(Plays(h, "level284_boom"), 1);
    EXPECT_EQ(Effect(), nullptr) << "the cross waits for the explosion";
    ASSERT_TRUE(EffectCame(0.7f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_EQ(Explosions(), 0);
    // The effect has to be gone before the reset is checked, since Res runs as the callback given
    // to FailByEffect.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    for (std::size_t i = 0; i < level.meteors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(level.meteors[i]->gameObject()->activeSelf());
        // The new flight has already begun, so the poses match only roughly: 10 units are 0.04 s
        // of flight at 250 a second.
        EXPECT_NEAR((level.meteors[i]->gameObject()->rectTransform()->anchoredPosition() - level.meteorPoses[i]).magnitude(),
                    0.0f, 10.0f);
    }
    EXPECT_TRUE(engine::Tweens::IsTweening("meteor"));
    EXPECT_TRUE(Shown("MountainsLow"));
    EXPECT_FALSE(Shown("MountainsHigh"));
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// Two meteors stopped, then the mountains down again: the village hit fails, and the next
// attempt needs all four again.
TEST_F(PuzzleTest, Level284StoppedMeteorsCountNothingAfterAFailure) {
    OpenScene("Level284");
    auto& level = LevelOf<game::Level284>();
    Solve();
    EXPECT_TRUE(Shown("MountainsHigh"));
    EXPECT_FALSE(Shown("MountainsLow"));
    ASSERT_TRUE(h.RunUntil([&] { return level.count == 2; }, 6.0f));
    // Lowers the mountains by hand instead of through Res, so count stays at 2 while the remaining
    // meteors fly on to the village.
    level.mountainsHigh->SetActive(false);
    level.mountainsLow->gameObject()->SetActive(true);
    ASSERT_TRUE(EffectCame(6.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(level.count, 0);
    EXPECT_FALSE(level.mountainsLow->isEventSent) << "armed again";
    // A second swipe works only because Res has cleared isEventSent.
    Solve();
    // The last meteor starts 1200 + 3 * 150 = 1650 units out, which is 6.6 s to the village centre
    // and less to the mountains, so 8 s is enough for all four.
    ASSERT_TRUE(h.RunUntil([&] { return level.count == 4; }, 8.0f));
    EXPECT_TRUE(StillUndecided(0.9f));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level285TheHeadFirstThenTheFlightAndTheSnakeFallsSilent) {
    OpenScene("Level285");
    auto& level = LevelOf<game::Level285>();
    EXPECT_EQ(Plays(h, "level285_hiss"), 0);
    h.Advance(4.9f);
    EXPECT_EQ(Plays(h, "level285_hiss"), 0) << "not before five seconds";
    // Together with the 4.9 s above this makes 5.1 s, just past the first wait in PlaySsh.
    h.Advance(0.2f);
    EXPECT_EQ(Plays(h, "level285_hiss"), 1) << "every five seconds, the first after five";
    EXPECT_TRUE(engine::Tweens::IsTweening("baby"));
    // The awake turtle replaces the head only when the head is pressed, so before that there is
    // nothing to swipe.
    PlayMissing("swipe TurtleAwake up 300\n", "TurtleAwake");
    Play("tap TurtleHead\n");
    EXPECT_FALSE(Shown("TurtleHead"));
    EXPECT_TRUE(Shown("TurtleAwake"));
    EXPECT_EQ(Plays(h, "level285_yawn"), 1);
    Play("swipe TurtleAwake up 300\n");
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(level.turtleBigSwipeable->enabled());
    EXPECT_FALSE(engine::Tweens::IsTweening("baby"));
    EXPECT_TRUE(level.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("anim"));
    EXPECT_TRUE(StillUndecided(1.5f)) << "the pass waits for the scene's call at the end of the flight";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level285TheBabiesWobbleByTheirWidth) {
    OpenScene("Level285");
    const float x = -80.0f;  // where the scene puts it
    // The tween is relative and yoyos between the resting place and shakeStr to its right, so x
    // runs from -80 to -75 and never goes further left.
    const auto [low, high] = puzzletest::RangeOver(h, 90, [&] { return Rect("Baby2").anchoredPosition().x; });
    EXPECT_NEAR(low, x, 0.01f);
    EXPECT_NEAR(high, x + 5.0f, 0.1f);
    OpenScene("Level285");
    Solve();
    // Passes the five-second mark, where PlaySsh wakes, finds over set and ends without a sound.
    h.Advance(6.0f);
    EXPECT_EQ(Plays(h, "level285_hiss"), 0) << "no hiss once the turtle has flown";
}

}  // namespace
