#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/TomLevelTest.h"

namespace {

using engine::Vector2;
using tomtest::SpriteOf;
using tomtest::Played;
using tomtest::TomLevelTest;



// A press and release of the bird that moves it by `pixels` on the way.
void TapBird(testkit::GameHarness& h, float pixels) {
    Vector2 at = h.input().ScreenPositionOf("bird");
    int finger = h.input().Press(at);
    h.input().MoveTo(finger, at + Vector2(pixels, 0), 0.1f);
    h.input().Release(finger);
    h.Advance(0.5f);
}

// Only presses that move the bird by less than 20 count as taps; the third tap drops the rock.
TEST_F(TomLevelTest, Tom21OnlyTapsDropTheRock) {
    struct Case {
        float move;
        bool drops;
    };
    for (Case c : {Case{0.0f, true}, Case{19.0f, true}, Case{20.0f, false}, Case{60.0f, false}}) {
        SCOPED_TRACE(c.move);
        Open(21);
        const int falls = Played(h, "tom21_stone_fall");
        Play("drag bird 340,1100\n");
        const float hanging = At("Rock").y;
        for (int i = 0; i < 3; ++i) TapBird(h, i % 2 ? -c.move : c.move);
        h.Advance(1.0f);
        EXPECT_EQ(At("Rock").y < hanging - 100.0f, c.drops);
        EXPECT_EQ(!Shown("FilSleepFX"), c.drops);
        EXPECT_EQ(Played(h, "tom21_stone_fall") - falls, c.drops ? 1 : 0);
    }
}

// A rock dropped away from the head lands, can be hung on the bird again, and needs three new taps.
TEST_F(TomLevelTest, Tom21ARockThatMissesHangsOnTheBirdAgain) {
    Open(21);
    const Vector2 mouse = At("Mouse");
    Play("drag Mouse fil\n");  // the elephant sleeps: the mouse stays
    EXPECT_EQ(At("Mouse"), mouse);
    Play("tap bird\ntap bird\ntap bird\n");  // over the path, not the head
    h.Advance(1.2f);
    EXPECT_TRUE(Shown("FilSleepFX"));
    EXPECT_TRUE(h.Get("Rock").GetComponent<game::DraggableItem>()->enabled());
    Play("tap bird\n");  // no rock: no count
    Play("drag Rock bird\n");
    EXPECT_FALSE(h.Get("Rock").GetComponent<game::DraggableItem>()->enabled());
    Play("drag bird 340,1100\ntap bird\ntap bird\n");
    h.Advance(1.2f);
    EXPECT_TRUE(Shown("FilSleepFX")) << "two taps since it hung again";
    Play("tap bird\n");
    h.Advance(1.2f);
    EXPECT_FALSE(Shown("FilSleepFX"));
    EXPECT_EQ(SpriteOf(h, "fil"), "tom21_elephant_awake");
    Play("drag Mouse fil\n");
    EXPECT_EQ(SpriteOf(h, "fil"), "tom21_elephant_running");
    EXPECT_TRUE(h.RunUntil([&] { return SpriteOf(h, "TomFace") == "tom21_tom_happy"; }, 2.5f));
    EXPECT_TRUE(Passed());
}

// The pieces of the bridge as they lie.
bool BridgeWhole(testkit::GameHarness& h) {
    return h.Get("Bridge2").rectTransform()->anchoredPosition().y == 40.0f;
}

TEST_F(TomLevelTest, Tom22AWrongShakeOrNoShakeStartsTheRunAgain) {
    Open(22);
    const Vector2 tom = At("Tom");
    Play("wait 0.5\nshake\n");  // nobody on the bridge yet
    EXPECT_FALSE(BridgeWhole(h));
    EXPECT_FALSE(Effect());
    ASSERT_TRUE(EffectCame(2.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    h.Step();
    EXPECT_TRUE(BridgeWhole(h));
    EXPECT_NEAR(At("Tom").x, tom.x, 15.0f);
    // Both on it: they fall together, and that is no win either.
    h.Advance(1.4f);
    EXPECT_FALSE(Shown("BridgeCreaks"));
    Play("shake\n");
    h.Advance(0.5f);
    EXPECT_LT(At("Tom").y, 0.0f);
    EXPECT_LT(At("Lion").y, 0.0f);
    ASSERT_TRUE(EffectCame(2.5f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    // No shake at all: the lion gets across, the cross, and again.
    ASSERT_TRUE(EffectCame(3.5f));
    EXPECT_TRUE(BridgeWhole(h));
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    h.Steps(3);
    Solve();
    EXPECT_TRUE(Passed());
}

// Shaken before either reaches the bridge, both stop where they are; the cross follows.
TEST_F(TomLevelTest, Tom22RunnersShortOfTheMiddleStopAtAShake) {
    Open(22);
    Play("shake\n");
    const Vector2 tom = At("Tom"), lion = At("Lion");
    h.Advance(0.5f);
    EXPECT_EQ(At("Tom"), tom);
    EXPECT_EQ(At("Lion"), lion);
    EXPECT_TRUE(EffectCame(2.0f));
}

// A shake after the lion's run has ended is too late: no broken bridge, no second answer, one
// restart.
TEST_F(TomLevelTest, Tom22AShakeAfterTheRunEndedChangesNothing) {
    Open(22);
    ASSERT_TRUE(EffectCame(3.5f));
    ASSERT_TRUE(Shown("BridgeCreaks")) << "the lion is alone on the bridge as the run ends";
    Play("shake\n");
    h.Advance(0.2f);
    EXPECT_TRUE(BridgeWhole(h));
    EXPECT_EQ(Played(h, "tom22_bridge_break"), 0);
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    // The new run goes on undisturbed: no cross from the late shake 2 s after it.
    const float x = At("Lion").x;
    EXPECT_FALSE(EffectCame(2.2f));
    EXPECT_LT(At("Lion").x, x - 300.0f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("waitfor BridgeCreaks\nshake\n");
    EXPECT_TRUE(Passed());
}

// The bison wakes only when the donkey screams within 275 of it.
TEST_F(TomLevelTest, Tom23TheDonkeyMustScreamNearTheBison) {
    struct Case {
        float distance;
        bool wakes;
    };
    for (Case c : {Case{274.0f, true}, Case{276.0f, false}, Case{700.0f, false}}) {
        SCOPED_TRACE(c.distance);
        Open(23);
        const Vector2 bison = At("Bison");
        Rect("donkey").SetAnchoredPosition(bison + Vector2(0, -c.distance));
        h.Steps(2);
        Play("drag Crab donkey\n");
        EXPECT_EQ(SpriteOf(h, "donkey"), "tom23_donkey_scream");
        EXPECT_EQ(Shown("BisonAwake"), c.wakes);
        EXPECT_EQ(Shown("Bison"), !c.wakes);
        h.Advance(1.1f);
        EXPECT_EQ(SpriteOf(h, "donkey"), "tom23_donkey");
        if (!c.wakes) {
            // Under the sleeping bison the bananas cannot be taken.
            const Vector2 banana = At("Banana");
            Play("drag Banana gorilla\n");
            EXPECT_EQ(At("Banana"), banana);
            EXPECT_TRUE(StillUndecided(1.0f));
            continue;
        }
        Play("drag Banana gorilla\n");
        EXPECT_TRUE(h.RunUntil([&] { return SpriteOf(h, "gorilla") == "tom23_gorilla_happy"; }, 1.0f));
        EXPECT_TRUE(Passed());
    }
}

// A crab held on the donkey bites once, and again a second later.
TEST_F(TomLevelTest, Tom23ACrabKeptOnTheDonkeyBitesEverySecond) {
    Open(23);
    Vector2 donkey = h.input().ScreenPositionOf("donkey");
    int finger = h.input().Press("Crab");
    h.input().MoveTo(finger, donkey, 0.3f);
    // Hold it there for 1.5 s, against the glide home.
    for (int i = 0; i < 90; ++i) h.input().MoveTo(finger, donkey, 0.0f);
    h.input().Release(finger);
    EXPECT_EQ(Played(h, "tom23_crab_bite"), 2);
}

TEST_F(TomLevelTest, Tom24TheSnakeHissesUntilTheLeavesBurn) {
    Open(24);
    h.Steps(2);
    EXPECT_EQ(Played(h, "tom24_snake_hiss"), 1);
    h.Advance(10.1f);
    EXPECT_EQ(Played(h, "tom24_snake_hiss"), 2);
    Play("drag WetLeaves 1000,180\ndrag WetLeaves lion\n");  // round the pit: only the fire makes smoke
    EXPECT_TRUE(Shown("WetLeaves"));
    EXPECT_FALSE(Shown("Smoke"));
    Play("drag WetLeaves firePit\n");
    EXPECT_FALSE(Shown("WetLeaves"));
    ASSERT_TRUE(Shown("Smoke"));
    auto* smoke = h.Get("Smoke").GetComponent<game::DraggableItem>();
    EXPECT_FALSE(smoke->enabled());
    // Until the smoke has risen it cannot be taken.
    const Vector2 rising = At("Smoke");
    Play("drag Smoke lion\n");
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("SmokeOnLion"));
    EXPECT_NE(At("Smoke"), rising);
    EXPECT_TRUE(smoke->enabled());
    h.Advance(10.0f);
    EXPECT_EQ(Played(h, "tom24_snake_hiss"), 2) << "no hiss once the leaves are in the fire";
    // Put straight onto the lion: the tick comes with the end of the lion's 2 s clip, without a
    // further wait.
    Rect("Smoke").SetAnchoredPosition(At("lion"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SmokeOnLion"); }, 0.2f));
    EXPECT_EQ(SpriteOf(h, "TomFace"), "tom24_tom_happy");
    int frames = 0;
    while (!Effect() && frames < 200) {
        h.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 120, 3);
    EXPECT_TRUE(Passed());
}

}  // namespace
