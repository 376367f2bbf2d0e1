#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/Tom/Tom15.h"
#include "stories/Tom/TomLevelTest.h"

namespace {

using engine::Vector2;
using tomtest::SpriteOf;
using tomtest::TomLevelTest;


// Without the cat the frog eats the bug and jumps back; then the cat boards and the bug called
// again wins.
TEST_F(TomLevelTest, Tom15WithoutTheCatTheFrogComesBack) {
    Open(15);
    Play("drag Leaf1 Spot1\ndrag Leaf2 Spot2\n");
    EXPECT_EQ(LevelOf<game::Tom15>().leafCount, 2);
    EXPECT_FALSE(Shown("Spot1"));
    EXPECT_TRUE(StillUndecided(1.0f)) << "no bug, no jump";
    Play("tap Flower\n");
    EXPECT_TRUE(Shown("Bug"));
    Play("tap Flower\n");  // locked while the frog is away
    h.Advance(2.1f);
    EXPECT_FALSE(Shown("Bug"));
    Play("drag Cat frog\n");  // the frog is across the water and its collider is off
    EXPECT_TRUE(Shown("Cat"));
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Flower").GetComponent<game::ButtonExtended>()->interactable; }, 2.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag Cat frog\n");
    EXPECT_FALSE(Shown("Cat"));
    EXPECT_EQ(SpriteOf(h, "frog"), "tom15_frog_with_cat");
    Play("tap Flower\n");
    EXPECT_TRUE(Passed());
}

// The bug called before the second leaf lies: the second leaf starts the jump.
TEST_F(TomLevelTest, Tom15TheSecondLeafStartsAWaitingJump) {
    Open(15);
    Play("drag Cat frog\ntap Flower\ndrag Leaf1 Spot1\n");
    EXPECT_TRUE(StillUndecided(1.5f));
    Play("drag Leaf2 Spot2\n");
    EXPECT_TRUE(Passed());
}

// Tom touching the monkey pushes it on one place per half second.
TEST_F(TomLevelTest, Tom16TheCoconutHitsOnlyAtTheSecondPlaceWithTomOnTheStone) {
    Open(16);
    Play("tap Coconut\n");  // the monkey at its first place: a miss
    h.Advance(0.7f);
    EXPECT_TRUE(Shown("Monkey"));
    EXPECT_EQ(At("Coconut"), Vector2(250, 760));
    Play("drag TomSide 240,1160\n");
    h.Advance(0.7f);
    EXPECT_NEAR((At("Monkey") - Vector2(250, 350)).magnitude(), 0.0f, 1.5f);
    // At the second place without Tom on the stone the throw pushes the monkey on and misses.
    Play("tap Coconut\n");
    h.Advance(0.7f);
    EXPECT_NEAR((At("Monkey") - Vector2(300, -300)).magnitude(), 0.0f, 1.5f);
    EXPECT_TRUE(StillUndecided(0.5f));
    // Around again: Tom chases it to its fourth, first and second places.
    for (const char* place : {"540,660", "640,610", "240,1160"}) {
        Play(std::string("drag TomSide ") + place + "\n");
        h.Advance(0.7f);
    }
    EXPECT_NEAR((At("Monkey") - Vector2(250, 350)).magnitude(), 0.0f, 1.5f);
    Play("drag TomSide specialPos\ntap Coconut\n");
    EXPECT_TRUE(h.RunUntil([&] { return Shown("MonkeyDizzy"); }, 1.0f));
    EXPECT_FALSE(Shown("Monkey"));
    EXPECT_TRUE(Passed());
}

// A press while the monkey is on its way to its next place does nothing.
TEST_F(TomLevelTest, Tom16NoThrowWhileTheMonkeyMoves) {
    Open(16);
    Play("drag TomSide 240,1160\ntap Coconut\n");
    h.Advance(0.7f);
    EXPECT_EQ(tomtest::Played(h, "tom16_coconut_drop"), 0);
    EXPECT_EQ(At("Coconut"), Vector2(250, 760));
    Play("drag TomSide specialPos\ntap Coconut\n");
    EXPECT_TRUE(Passed());
}

TEST_F(TomLevelTest, Tom17TheFeatherMustBurnToLightThePit) {
    Open(17);
    EXPECT_LT(h.Get("Feather").GetComponent<engine::Image>()->color().r, 1.0f);
    Play("drag Feather fireTrig\n");  // not burning yet
    h.Advance(1.2f);
    EXPECT_TRUE(h.Get("Feather").GetComponent<engine::Image>()->color() == engine::Color(1, 1, 1, 1));
    EXPECT_FALSE(Shown("PitFire"));
    EXPECT_FALSE(Shown("Smoke"));
    Play("drag Feather sunTrigSmall\n");  // the small sun is too weak
    EXPECT_FALSE(Shown("FeatherFire"));
    Play("drag Feather sunTrigBig\n");
    EXPECT_TRUE(Shown("FeatherFire"));
    Play("drag Feather fireTrig\n");
    EXPECT_TRUE(Shown("PitFire"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Smoke"); }, 1.2f));
    // Rising it cannot be taken.
    auto* smoke = h.Get("Smoke").GetComponent<game::DraggableItem>();
    EXPECT_FALSE(smoke->enabled());
    const Vector2 rising = At("Smoke");
    Play("drag Smoke sunTrigSmall\n");
    h.Advance(1.0f);
    EXPECT_EQ(At("Smoke"), Vector2(150, 0));
    EXPECT_NE(rising, At("Smoke"));
    EXPECT_TRUE(smoke->enabled());
    EXPECT_TRUE(StillUndecided(0.5f));
    // The pit lights once: the burning feather brought back sends up no second smoke.
    Play("drag Feather 300,1500\ndrag Feather fireTrig\n");
    h.Advance(1.2f);
    EXPECT_EQ(At("Smoke"), Vector2(150, 0));
    EXPECT_EQ(tomtest::Played(h, "tom17_smoke"), 1);
    Play("drag Smoke sunTrigSmall\n");
    EXPECT_TRUE(Passed());
}

// A stone cannot plug the hole whose mole is out, but can right after that mole went down.
TEST_F(TomLevelTest, Tom18TheMolesHoleTakesAStoneOnlyOnceTheMoleIsDown) {
    Open(18);
    const Vector2 stone = At("Stone1");
    Play("drag Stone1 Hole1\n");
    EXPECT_NE(At("Stone1"), stone) << "dropped by the hole";
    Play("drag Stone1 Hole1\n");
    EXPECT_TRUE(h.Get("Stone1").GetComponent<game::DraggableItem>()->enabled()) << "not in the hole";
    Play("drag Stone1 500,600\ntap Mole1\ndrag Stone1 Hole1\n");
    EXPECT_FALSE(h.Get("Stone1").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(h.Get("Stone1").transform()->position(), h.Get("Hole1").transform()->position());
    // The meat stays under the lion for now.
    const Vector2 meat = At("Meat");
    Play("drag Meat TomSide\n");
    EXPECT_EQ(At("Meat"), meat);
    EXPECT_TRUE(StillUndecided(1.0f));
}

// Until fewer than two holes are open, each mole that goes down brings up another, never at the
// hole the last one used; then the last one scares the lion off and frees the meat.
TEST_F(TomLevelTest, Tom18TheLastOpenHoleScaresTheLion) {
    Open(18);
    auto out = [&] {
        std::string mole;
        for (const char* name : {"Mole1", "Mole2", "Mole3", "Mole4"})
            if (Rect(name).sizeDelta().y > 40.0f) mole = name;
        return mole;
    };
    EXPECT_EQ(out(), "Mole1");
    // Plug two holes the mole is not at, then send moles down until a new one shows.
    Play("drag Stone1 Hole2\ndrag Stone2 Hole3\n");
    std::string last = "Mole1";
    for (int round = 0; round < 4; ++round) {
        Play("tap " + last + "\n");
        h.Advance(2.6f);
        std::string now = out();
        ASSERT_FALSE(now.empty());
        EXPECT_NE(now, last);
        EXPECT_TRUE(now == "Mole1" || now == "Mole4") << now << " came out of a plugged hole";
        last = now;
    }
    EXPECT_FALSE(Shown("Lion3"));
    // The third stone into the hole that is free of its mole.
    Play("tap " + last + "\ndrag Stone3 " + (last == "Mole1" ? "Hole4" : "Hole1") + "\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Lion3"); }, 3.5f));
    EXPECT_FALSE(Shown("Lion"));
    const float x = At("Lion3").x;
    h.Advance(0.5f);
    // 5000 at 200 a second takes 25 s; easing out, the first half second covers 198.
    EXPECT_NEAR(At("Lion3").x - x, 198.0f, 5.0f);
    Play("drag Meat TomSide\n");
    EXPECT_FALSE(Shown("Meat"));
    EXPECT_EQ(SpriteOf(h, "TomFace"), "tom18_tom_happy");
    EXPECT_TRUE(Passed());
}

// The lions look from 2 s to 4 s, 6 s to 8 s ...; whoever is out of the grass then is seen.
TEST_F(TomLevelTest, Tom19OutOfTheGrassWhenTheLionsLookFails) {
    Open(19);
    const Vector2 tom = At("Tom");
    Play("drag Tom 540,1300\n");  // out in the open while they look away
    EXPECT_FALSE(Effect());
    ASSERT_TRUE(EffectCame(2.5f));
    EXPECT_TRUE(Shown("LionsWatching"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    h.Step();
    EXPECT_EQ(At("Tom"), tom);
    EXPECT_TRUE(Shown("LionsAway"));
    // Leaving the grass while they look fails at once.
    Play("waitfor LionsWatching\ndrag Mick 540,1300\n");
    EXPECT_TRUE(EffectCame(0.2f));
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// Tom hidden in the bush stays there when Mick is seen: the cross sends only Mick back, and Mick
// alone in the bush then wins.
TEST_F(TomLevelTest, Tom19AHiddenCharacterStaysInTheBushThroughAFailure) {
    Open(19);
    const Vector2 mick = At("Mick");
    Play("shake\nwaitfor LionsWatching\nwaitfor LionsAway\ndrag Tom leaves\n");
    h.Advance(1.0f);
    const Vector2 hidden = At("Tom");
    EXPECT_TRUE(StillUndecided(0.2f));
    Play("drag Mick 200,1500\n");
    ASSERT_TRUE(EffectCame(3.0f));
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    h.Step();
    EXPECT_EQ(At("Mick"), mick);
    EXPECT_EQ(At("Tom"), hidden) << "Tom stays in the bush";
    EXPECT_FALSE(h.Get("Tom").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(h.Get("Mick").GetComponent<game::DraggableItem>()->enabled());
    Play("waitfor LionsWatching\nwaitfor LionsAway\ndrag Mick leaves\n");
    EXPECT_TRUE(Passed());
}

// Whichever of the two hides last wins.
TEST_F(TomLevelTest, Tom19MickFirstThenTomWinsToo) {
    Open(19);
    Play("shake\nwaitfor LionsWatching\nwaitfor LionsAway\ndrag Mick leaves\ndrag Tom leaves\n");
    EXPECT_TRUE(Passed());
}

// The lions look away for 2 s and at the player for 2 s in turn, and keep that beat after a
// cross; the bush is of use once it has come into reach, and whoever hides in it is safe.
TEST_F(TomLevelTest, Tom19TheLionsKeepTheirBeat) {
    Open(19);
    auto secondsUntil = [&](const char* cue) {
        int frames = 0;
        while (!Shown(cue) && frames < 600) {
            h.Step();
            ++frames;
        }
        return static_cast<float>(frames) * testkit::kFrame;
    };
    Play("shake\n");
    h.Advance(0.5f);
    auto* bush = h.Get("leaves").GetComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(bush->enabled()) << "on its way";
    h.Advance(0.6f);
    EXPECT_TRUE(bush->enabled());
    secondsUntil("LionsWatching");
    EXPECT_NEAR(secondsUntil("LionsAway"), 2.0f, 0.1f);
    Play("drag Tom leaves\nwaitfor LionsWatching\n");
    EXPECT_FALSE(EffectCame(1.5f)) << "Tom in the bush and Mick in the grass are safe";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("waitfor LionsAway\nwaitfor LionsWatching\ndrag Mick 200,1500\n");
    ASSERT_TRUE(Effect());
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    // A fresh beat from the restart: 2 s away, 2 s looking, 2 s away.
    EXPECT_TRUE(Shown("LionsAway"));
    EXPECT_NEAR(secondsUntil("LionsWatching"), 2.0f, 0.1f);
    EXPECT_NEAR(secondsUntil("LionsAway"), 2.0f, 0.1f);
    EXPECT_NEAR(secondsUntil("LionsWatching"), 2.0f, 0.1f);
}

// Released at -39 degrees the tree can be turned further; at -40 or beyond it locks and the clip
// plays. Turned the other way past 180 degrees it counts from -180 up.
TEST_F(TomLevelTest, Tom20TheTreeBendsFromMinus40Degrees) {
    struct Case {
        float angle;
        bool locks;
    };
    for (Case c : {Case{-39.0f, false}, Case{-40.0f, true}, Case{-90.0f, true}, Case{200.0f, true}, Case{150.0f, false}}) {
        SCOPED_TRACE(c.angle);
        Open(20);
        Play("drag Hippo tree\nwaitfor TreeWithHippo\n");
        EXPECT_FALSE(Shown("tree"));
        h.Step();
        auto& tree = *h.Get("TreeWithHippo").GetComponent<game::RotateableItem>();
        // Held with no turn, the angle set as the finger lifts.
        int finger = h.input().Press("TreeWithHippo");
        h.Step();
        tree.SetAngle(c.angle);
        h.Get("TreeWithHippo").GetComponent<game::ButtonExtended>()->onRelease.Invoke();
        h.input().Release(finger);
        EXPECT_EQ(!tree.enabled(), c.locks);
        if (c.locks) {
            EXPECT_TRUE(Passed());
            continue;
        }
        EXPECT_TRUE(StillUndecided(3.0f));
        Play("drag 390,960 390,760 0.5\n");
        EXPECT_TRUE(Passed());
    }
}

}  // namespace
