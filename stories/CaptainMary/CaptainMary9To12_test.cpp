#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "stories/CaptainMary/CaptainMary9.h"
#include "stories/CaptainMary/CaptainMary10.h"
#include "stories/CaptainMary/CaptainMary11.h"
#include "stories/CaptainMary/CaptainMary12.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"

namespace {

using marytest::CaptainMaryLevelTest;

// ---- CaptainMary9: the monkey and the coconut

TEST_F(CaptainMaryLevelTest, Mary9FivePullsAtThePalmBringTheCoconutDown) {
    Open(9);
    auto* tail = h.Get("Tail").GetComponent<game::ButtonExtended>();
    Play("tap Tail\n");
    EXPECT_EQ(Played("mary9_tail"), 0) << "not before the monkey is at the palm";
    Play("drag Banana monkeyTrig\nwait 1.1\n");
    EXPECT_TRUE(tail->interactable);
    EXPECT_FALSE(h.Get("Banana").GetComponent<game::DraggableItem>()->enabled()) << "the banana is locked";
    const float heights[] = {23.8f, 47.6f, 71.4f, 95.2f};
    for (float height : heights) {
        Play("tap Tail\n");
        EXPECT_TRUE(Shown("MonkeyFacePulled"));
        Play("tap Tail\n");  // while the tweens run: not a pull
        ASSERT_TRUE(h.RunUntil([&] { return tail->interactable; }, 1.2f));
        EXPECT_NEAR(Rect("Neck").sizeDelta().y, height, 0.01f);
        EXPECT_TRUE(Shown("MonkeyFace"));
    }
    EXPECT_EQ(Played("mary9_tail"), 4);
    Play("tap Tail\n");
    EXPECT_FALSE(tail->interactable);
    // The coconut 0.5 s after the fifth pull, the tick 2 s after that.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("MonkeyFaceHappy"); }, 0.6f));
    EXPECT_EQ(Played("mary9_coconut"), 1);
    EXPECT_TRUE(h.Get("Coconut").GetComponent<engine::Animator>()->enabled());
    h.Advance(1.9f);
    EXPECT_FALSE(tail->interactable) << "no pull after the fifth";
    EXPECT_FALSE(Shown("MonkeyFace"));
    EXPECT_TRUE(Shown("MonkeyFaceHappy"));
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_NEAR(Rect("Neck").sizeDelta().y, 119.0f, 0.01f);
    // The coconut's animation ends with the crack.
    h.Get("Coconut").GetComponent<game::AnimationEventEmitter>()->_AnimationEnded();
    EXPECT_EQ(Played("mary9_break"), 1);
    EXPECT_TRUE(Passed());
}

// Wherever the banana falls, the monkey goes to the nearest point of his beach.
TEST_F(CaptainMaryLevelTest, Mary9TheMonkeyStaysOnHisBeach) {
    struct Case {
        const char* drop;
        engine::Vector2 to;
    };
    // Screen pixels; the canvas's centre is at 540,960.
    const Case cases[] = {{"40,1460", {0.0f, 41.0f}},       {"1040,160", {449.0f, -160.0f}},
                          {"740,960", {200.0f, 0.0f}},      {"540,700", {0.0f, -160.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        Open(9);
        Play(std::string("drag Banana ") + c.drop + "\nwait 1.1\n");
        EXPECT_NEAR(At("Monkey").x, c.to.x, 0.01f);
        EXPECT_NEAR(At("Monkey").y, c.to.y, 0.01f);
        EXPECT_FALSE(h.Get("Tail").GetComponent<game::ButtonExtended>()->interactable);
        EXPECT_TRUE(h.Get("Monkey").GetComponent<engine::Collider2D>()->enabled());
    }
}

// ---- CaptainMary10: the dig

TEST_F(CaptainMaryLevelTest, Mary10DiggingOnTheCrossFindsTheChest) {
    Open(10);
    Play("drag Digger 250,360 0.1\n");
    EXPECT_TRUE(h.Get("Digger").GetComponent<game::DraggableItem>()->enabled()) << "a nudge is not a dig";
    Solve();
    EXPECT_FALSE(h.Get("Digger").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(Playing("mary10_dig"));
    EXPECT_EQ(SpriteOf("Hole(Clone)"), "HoleChest");
    EXPECT_EQ(h.Get("Hole(Clone)").transform()->GetSiblingIndex() + 1, h.Get("Digger").transform()->GetSiblingIndex());
    h.Advance(3.9f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    h.Advance(0.2f);
    EXPECT_FALSE(Playing("mary10_dig"));
    EXPECT_TRUE(EffectAfter(1.4f));
    EXPECT_TRUE(Passed());
}

// Off the cross, or over it and on past it: he falls into his hole; the level reloads and can be won.
TEST_F(CaptainMaryLevelTest, Mary10DiggingOffTheCrossFails) {
    const char* drops[] = {"drag Digger 540,960\n", "drag Digger 1000,1396\n"};
    for (const char* drop : drops) {
        SCOPED_TRACE(drop);
        Open(10);
        Play(drop);
        EXPECT_EQ(SpriteOf("Hole(Clone)"), "HoleEmpty");
        // The hole fades in over the 4 s of digging.
        h.Advance(2.0f);
        EXPECT_LT(h.Get("Hole(Clone)").GetComponent<engine::Image>()->color().a, 0.9f);
        h.Advance(2.1f);
        EXPECT_FLOAT_EQ(h.Get("Hole(Clone)").GetComponent<engine::Image>()->color().a, 1.0f);
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
        h.Advance(1.0f);
        EXPECT_NEAR(Rect("Digger").localScale().x, 0.0f, 1e-3f);
        EXPECT_TRUE(EffectAfter(0.4f)) << "the cross 1.5 s after he falls in";
    }
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(10.0f));
}

// A move counts from 20 units on.
TEST_F(CaptainMaryLevelTest, Mary10ADragOfTwentyUnitsDigs) {
    struct Case {
        float length;
        bool digs;
    };
    const Case cases[] = {{19.9f, false}, {20.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Open(10);
        auto& l = LevelOf<game::CaptainMary10>();
        l.startPos = Rect("Digger").anchoredPosition();
        Rect("Digger").SetAnchoredPosition(l.startPos + engine::Vector2{c.length, 0.0f});
        l.guy->DragEndedEvent.Invoke();
        EXPECT_EQ(l.guy->enabled(), !c.digs);
        EXPECT_EQ(Shown("Hole(Clone)"), c.digs);
    }
}

// ---- CaptainMary11: the bats

TEST_F(CaptainMaryLevelTest, Mary11TheBatsMeetEachOther) {
    Open(11);
    h.Advance(1.9f);
    EXPECT_FALSE(Shown("Warning1"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Warning1"); }, 0.2f));
    EXPECT_NEAR(Rect("Warning1").position().y, Rect("maryguy").position().y, 0.01f);
    EXPECT_NEAR(Rect("Warning2").position().y, Rect("guy1").position().y, 0.01f);
    Open(11);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BatCrash"); }, 6.0f));
    EXPECT_TRUE(EffectAfter(1.5f));
    EXPECT_FALSE(Shown("bat1"));
    EXPECT_EQ(Played("mary11_crash"), 1);
    EXPECT_FALSE(h.Get("guy2").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(Passed());
}

// The careless player leaves everyone where they stand, or moves them only after the bats have
// started (they fly at the heights of the warnings): a bat meets a person.
TEST_F(CaptainMaryLevelTest, Mary11ABatMeetingAPersonFails) {
    const char* plays[] = {"", "drag guy1 790,1310\nwaitfor Warning1\nwait 2.2\ndrag maryguy 290,1660\n"};
    for (const char* moves : plays) {
        SCOPED_TRACE(moves);
        Open(11);
        Play(moves);
        EXPECT_TRUE(Lost(8.0f));
        EXPECT_TRUE(EffectAfter(0.0f)) << "the cross at once";
        const engine::Vector3 stopped = Rect("bat1").position();
        h.Advance(0.2f);
        EXPECT_NEAR((Rect("bat1").position() - stopped).magnitude(), 0.0f, 1e-3f) << "the bats stop";
        EXPECT_FALSE(h.Get("maryguy").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_FALSE(Shown("BatCrash"));
    }
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(10.0f));
}

// Nobody in the way and the heights apart: the bats pass each other, fly on and come again.
TEST_F(CaptainMaryLevelTest, Mary11TheCycleRepeats) {
    Open(11);
    auto& l = LevelOf<game::CaptainMary11>();
    Play("waitfor Warning1\ndrag maryguy 290,1810\ndrag guy1 790,160\n");
    EXPECT_TRUE(h.RunUntil([&] { return !Shown("Warning1"); }, 2.0f));
    EXPECT_FALSE(l.waiting);
    EXPECT_TRUE(h.RunUntil([&] { return l.waiting; }, 4.1f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_FALSE(h.RunUntil([&] { return Shown("Warning1"); }, 1.9f)) << "a whole pause first";
    EXPECT_TRUE(h.RunUntil([&] { return Shown("Warning1"); }, 0.2f)) << "again after the pause";
}

// ---- CaptainMary12: the beams

TEST_F(CaptainMaryLevelTest, Mary12ThreeBeamsLightTheGlass) {
    Open(12);
    EXPECT_NEAR(Rect("Beam1").sizeDelta().x, 1500.0f, 0.01f);
    // A sailor in the beam with his hat on does not shine it on.
    Play("drag Man1 540,1610\n");
    EXPECT_FALSE(Shown("Beam2"));
    Play("swipe Hat1 up\n");
    EXPECT_EQ(Played("mary12_hat"), 1);
    EXPECT_FALSE(h.Get("Hat1").GetComponent<game::SwipeableItem>()->enabled());
    // The hat falls off the sailor: off him for good, and its brim no longer takes a touch.
    EXPECT_EQ(h.Get("Hat1").transform()->parent(), LevelOf<game::CaptainMary12>().transform());
    EXPECT_FALSE(h.Get("HatBrim1").GetComponent<engine::Image>()->raycastTarget);
    h.Step();
    EXPECT_TRUE(Shown("Beam2"));
    EXPECT_EQ(Played("mary12_light"), 1);
    EXPECT_NEAR(Rect("Beam1").sizeDelta().x, 440.0f, 0.5f) << "to the sailor's middle";
    EXPECT_NEAR(Rect("Beam2").sizeDelta().x, 1500.0f, 0.01f) << "nothing below him yet";
    // A beam that runs out takes the first beam's thickness.
    Rect("Beam1").SetSizeDelta({Rect("Beam1").sizeDelta().x, 30.0f});
    h.Step();
    EXPECT_NEAR(Rect("Beam2").sizeDelta().y, 30.0f, 0.01f);
    EXPECT_FALSE(Shown("Beam3"));
    Play("swipe Hat2 up\ndrag Man2 540,460\n");
    EXPECT_TRUE(Shown("Beam3"));
    EXPECT_TRUE(Shown("GlassLit"));
    // Each beam runs to the middle of what it reached; the second sailor was let go as the glass lit.
    EXPECT_NEAR(Rect("Beam2").sizeDelta().x, (At("Man2") - At("Beam2")).magnitude(), 0.5f);
    EXPECT_NEAR(Rect("Beam3").sizeDelta().x, (At("glass1") - At("Beam3")).magnitude(), 0.5f);
    EXPECT_NEAR(At("Beam2").y, At("Man1").y + 60.0f, 0.5f) << "from the first sailor's head";
    EXPECT_NEAR(At("Beam3").y, At("Man2").y + 60.0f, 0.5f);
    EXPECT_FALSE(h.Get("Man1").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(h.Get("Man2").GetComponent<game::DraggableItem>()->enabled());
    h.Advance(1.0f);
    EXPECT_EQ(Played("mary12_light"), 3) << "the win's light once, though the beams are traced on";
    EXPECT_TRUE(EffectAfter(0.5f));
    EXPECT_TRUE(Passed());
}

// A third beam that misses the glass ends at 1500; one that runs into the first sailor is not lit.
TEST_F(CaptainMaryLevelTest, Mary12AMissedGlassIsNoWin) {
    Open(12);
    Play("swipe Hat1 up\nswipe Hat2 up\ndrag Man1 540,1610\ndrag Man2 540,760\n");
    EXPECT_TRUE(Shown("Beam3"));
    EXPECT_NEAR(Rect("Beam3").sizeDelta().x, 1500.0f, 0.01f);
    EXPECT_FALSE(Shown("GlassLit"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag Man2 540,460\n");
    EXPECT_TRUE(Passed());
}

}  // namespace
