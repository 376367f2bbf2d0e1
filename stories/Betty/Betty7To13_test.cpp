#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty11.h"
#include "stories/Betty/Betty12.h"
#include "stories/Betty/BettyLevelTest.h"

namespace {

using bettytest::BettyLevelTest;
using bettytest::Played;
using bettytest::Playing;
using bettytest::SpriteOf;

TEST_F(BettyLevelTest, Betty7TheHiveOnTheBearsHeadChasesItOff) {
    Open(7);
    Solve();
    EXPECT_TRUE(Shown("BeeHiveFloor"));
    EXPECT_FALSE(Shown("BeeHive"));
    EXPECT_FALSE(Shown("Bear"));
    const float x = At("BearFleeing").x;
    h.Advance(0.5f);
    EXPECT_GT(At("BearFleeing").x, x + 100.0f);
    EXPECT_TRUE(Passed());
}

// The hive dropped anywhere but on the head (the bush, the bear's legs) does nothing.
TEST_F(BettyLevelTest, Betty7TheHiveMissingTheHeadDoesNothing) {
    Open(7);
    Play("drag BeeHive 900,400\ndrag BeeHive 540,360\ndrag BeeHive Bush\n");  // the bear's legs from the side, the bush
    EXPECT_TRUE(Shown("BeeHive"));
    EXPECT_TRUE(StillUndecided(3.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// The bees buzz once and the tick waits for the bear to run.
TEST_F(BettyLevelTest, Betty7TheBeesBuzzAndTheTickWaitsForTheBearToRun) {
    Open(7);
    Solve();
    EXPECT_EQ(Played(h, "betty7_bees"), 1);
    EXPECT_TRUE(StillUndecided(2.2f));
    EXPECT_TRUE(EffectCame(0.6f));
    EXPECT_TRUE(Passed());
}

constexpr const char* kBetty8Break = "tap Branch\ntap Branch\ntap Branch\nwaitfor Sign\n";

TEST_F(BettyLevelTest, Betty8DroppingsFromThePerchAboveHerWakeHer) {
    Open(8);
    h.Steps(2);
    EXPECT_EQ(Played(h, "betty8_song"), 1);
    EXPECT_EQ(Played(h, "betty8_wings"), 0);
    h.Advance(10.0f);
    EXPECT_EQ(Played(h, "betty8_song"), 2) << "the bird sings every ten seconds";
    Solve();
    EXPECT_EQ(Played(h, "betty8_branch_creaks"), 2);
    EXPECT_EQ(Played(h, "betty8_branch_breaks"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("PooOnFace"); }, 3.0f));
    EXPECT_FALSE(Shown("EyesClosed"));
    EXPECT_TRUE(Shown("EyeOpenLeft"));
    EXPECT_TRUE(Passed());
}

// Fed on the branch, the bird drops every third fruit beside her: the first droppings vanish, the
// second ones (the sixth fruit) fail; the level comes again and can be won.
TEST_F(BettyLevelTest, Betty8SixFruitsOnTheBranchFail) {
    Open(8);
    Play("drag fruit1 Bird\ndrag fruit2 Bird\ndrag fruit3 Bird\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Poo"); }, 1.0f));
    EXPECT_TRUE(h.RunUntil([&] { return !Shown("Poo"); }, 1.5f));
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_FALSE(Shown("PooOnFace"));
    Play("drag fruit4 Bird\ndrag fruit5 Bird\ndrag fruit6 Bird\n");
    EXPECT_TRUE(Lost(2.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The count runs over the whole level: two fruits on the branch and one on the lamp bring the
// winning droppings; after those have started the bird eats no more.
TEST_F(BettyLevelTest, Betty8TheThirdFruitCountsAcrossTheFlight) {
    Open(8);
    Play(std::string("drag fruit1 Bird\ndrag fruit2 Bird\n") + kBetty8Break + "drag fruit3 Bird\n");
    const int eaten = Played(h, "betty8_eat");
    EXPECT_EQ(eaten, 3);
    Play("drag fruit4 Bird\n");
    EXPECT_EQ(Played(h, "betty8_eat"), eaten);
    EXPECT_NEAR(Rect("fruit4").localScale().x, 1.0f, 0.001f);
    EXPECT_TRUE(Passed());
}

// The bird in flight eats nothing, and the broken branch takes no fourth press.
TEST_F(BettyLevelTest, Betty8TheFlyingBirdEatsNothing) {
    Open(8);
    Play("tap Branch\ntap Branch\ntap Branch\ndrag fruit1 Bird 0.2\n");
    EXPECT_EQ(SpriteOf(h, "Bird"), "BirdFlying");
    EXPECT_FALSE(Shown("Sign"));
    EXPECT_TRUE(Playing(h, "betty8_wings"));
    EXPECT_EQ(Played(h, "betty8_eat"), 0);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Sign"); }, 1.5f));
    EXPECT_EQ(SpriteOf(h, "Bird"), "Bird");
    EXPECT_EQ(Rect("Bird").localScale().x, -1.0f);
    EXPECT_FALSE(Playing(h, "betty8_wings"));
    EXPECT_EQ(Played(h, "betty8_eat"), 0);
    Play("tap Branch\n");
    EXPECT_EQ(Played(h, "betty8_branch_creaks"), 2);
    EXPECT_EQ(Played(h, "betty8_branch_breaks"), 1);
    Play("drag fruit2 Bird\ndrag fruit3 Bird\ndrag fruit4 Bird\n");
    EXPECT_TRUE(Passed());
}

// Only the branch's sixth fruit fails: five fruits on the branch and the sixth on the lamp wake her.
// The tick comes 1.5 s after the droppings land, while her eyes open.
TEST_F(BettyLevelTest, Betty8TheSixthFruitFailsOnlyFromTheBranch) {
    Open(8);
    Play("drag fruit1 Bird\ndrag fruit2 Bird\ndrag fruit3 Bird\nwaitfor Poo\n");
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Poo"); }, 1.5f));
    Play(std::string("drag fruit4 Bird\ndrag fruit5 Bird\n") + kBetty8Break + "drag fruit6 Bird\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("PooOnFace"); }, 2.0f));
    EXPECT_FALSE(Lost(0.0f));
    EXPECT_FALSE(EffectCame(1.4f)) << "the tick waits 1.5 s";
    EXPECT_NEAR(Rect("EyeOpenLeft").localScale().x, 1.0f, 0.001f) << "her eyes open wide";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_FALSE(Lost(0.0f));
    EXPECT_TRUE(Passed());
}

// The fruit shrinks into the beak; only then do the droppings come from under the bird, falling
// straight down to her face's height.
TEST_F(BettyLevelTest, Betty8TheDroppingsComeOnceTheFruitIsSwallowed) {
    Open(8);
    Play("drag fruit1 Bird\ndrag fruit2 Bird\ndrag fruit3 Bird 0.2\n");
    EXPECT_FALSE(Shown("Poo")) << "the fruit is still on its way to the beak";
    EXPECT_FALSE(h.Get("fruit3").GetComponent<engine::Collider2D>()->enabled());
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Poo"); }, 0.5f));
    const engine::Vector3 beak = h.Get("BirdMouth").transform()->position();
    const engine::Vector3 fruit = h.Get("fruit3").transform()->position();
    EXPECT_NEAR(fruit.x, beak.x, 0.5f);
    EXPECT_NEAR(fruit.y, beak.y, 0.5f);
    EXPECT_NEAR(Rect("fruit3").localScale().x, 0.0f, 0.001f);
    const engine::Vector3 from = h.Get("BirdAss").transform()->position();
    engine::Vector3 poo = h.Get("Poo").transform()->position();
    EXPECT_NEAR(poo.x, from.x, 0.5f);
    EXPECT_NEAR(poo.y, from.y, 40.0f);
    h.Advance(0.5f);
    poo = h.Get("Poo").transform()->position();
    EXPECT_NEAR(poo.x, from.x, 0.5f) << "it falls straight down";
    EXPECT_LT(poo.y, from.y - 20.0f);
    EXPECT_GT(poo.y, h.Get("PooTarget").transform()->position().y + 20.0f);
}

// The first two presses bend the branch and it springs back, even when pressed again while bent; the bird flies with its wings open
// while the broken branch falls upside down to the ground.
TEST_F(BettyLevelTest, Betty8TheBranchBendsAndTheBirdSpreadsItsWings) {
    Open(8);
    Play("tap Branch\n");
    h.Advance(0.1f);
    EXPECT_GT(Rect("Branch").localScale().x, 1.02f);
    Play("tap Branch\n");  // while it is still bent
    h.Advance(0.6f);
    EXPECT_NEAR(Rect("Branch").localScale().x, 1.0f, 0.001f) << "each press bends it afresh";
    Play("tap Branch\n");
    EXPECT_NEAR(Rect("Bird").sizeDelta().x, 180.0f, 0.01f) << "the flying picture at its own size";
    EXPECT_NEAR(Rect("Bird").sizeDelta().y, 110.0f, 0.01f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Sign"); }, 1.5f));
    EXPECT_NEAR(Rect("Bird").sizeDelta().x, 140.0f, 0.01f);
    EXPECT_NEAR(Rect("Bird").sizeDelta().y, 120.0f, 0.01f);
    h.Steps(2);
    EXPECT_EQ(At("Branch"), At("BranchDown")) << "the broken branch lies on the ground";
    EXPECT_NEAR(Rect("Branch").localEulerAngles().z, 180.0f, 0.5f);
}

// The song belongs to the level: once she is awake and the level is passed, the bird is silent.
TEST_F(BettyLevelTest, Betty8TheSongEndsWithTheLevel) {
    Open(8);
    Solve();
    ASSERT_TRUE(Passed());
    const int songs = Played(h, "betty8_song");
    h.Advance(25.0f);
    EXPECT_EQ(Played(h, "betty8_song"), songs);
}

TEST_F(BettyLevelTest, Betty9WashedAndDriedWithTheLeaf) {
    Open(9);
    Solve();
    EXPECT_EQ(SpriteOf(h, "Face"), "BettyFaceDried");
    EXPECT_FALSE(Shown("WaterRun1"));
    EXPECT_FALSE(Shown("HandsWashing"));
    EXPECT_TRUE(Passed());
}

// The leaf lies still until her face is wet, and one hand alone washes nothing.
TEST_F(BettyLevelTest, Betty9NoDryingBeforeTheWash) {
    Open(9);
    const engine::Vector2 leaf = At("Leaf");
    Play("drag Leaf faceTrig\n");
    EXPECT_EQ(At("Leaf"), leaf);
    Play("drag HandLeft 430,1340\ndrag HandRight 650,1340\n");  // both on her face, apart
    EXPECT_FALSE(Shown("HandsTogether"));
    EXPECT_EQ(SpriteOf(h, "Face"), "BettyFace");
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// The hands join only while both are over the basin at once.
TEST_F(BettyLevelTest, Betty9TheHandsJoinOnlyWhenBothAreOverTheBasin) {
    Open(9);
    Play("drag HandLeft centerTrig\ndrag HandLeft 180,700\ndrag HandRight centerTrig\n");
    h.Steps(2);
    EXPECT_FALSE(Shown("HandsTogether"));
    Play("drag HandLeft centerTrig\n");
    h.Steps(2);
    EXPECT_TRUE(Shown("HandsTogether"));
    EXPECT_FALSE(Shown("HandLeft"));
    EXPECT_FALSE(Shown("HandRight"));
}

// The washing takes a second; the wet face drips every two to three seconds until it is dried.
TEST_F(BettyLevelTest, Betty9TheWetFaceDripsUntilDried) {
    Open(9);
    Play("drag HandLeft centerTrig\ndrag HandRight centerTrig\nwaitfor HandsTogether\ndrag HandsTogether faceTrig\n");
    EXPECT_TRUE(Shown("HandsWashing"));
    EXPECT_EQ(SpriteOf(h, "Face"), "BettyFace");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("WaterRun1"); }, 1.2f));
    EXPECT_EQ(SpriteOf(h, "Face"), "BettyFaceWet");
    EXPECT_FALSE(Shown("HandsWashing"));
    h.Steps(2);
    EXPECT_EQ(Played(h, "betty9_drop"), 1);
    h.Advance(6.1f);
    EXPECT_GE(Played(h, "betty9_drop"), 3);
    EXPECT_LE(Played(h, "betty9_drop"), 4);
    Play("drag Leaf faceTrig\n");
    const int drops = Played(h, "betty9_drop");
    h.Advance(3.1f);
    EXPECT_EQ(Played(h, "betty9_drop"), drops);
    EXPECT_TRUE(Passed());
}

// The hands join with a snap; joined, they wash only at her face, and the leaf stays put during
// the second of washing.
TEST_F(BettyLevelTest, Betty9TheJoinedHandsWashOnlyAtHerFace) {
    Open(9);
    Play("drag HandLeft centerTrig\ndrag HandRight centerTrig\nwaitfor HandsTogether\n");
    EXPECT_EQ(Played(h, "snap"), 1);
    Play("drag HandsTogether 880,330\n");  // over the leaf
    EXPECT_FALSE(Shown("HandsWashing"));
    EXPECT_EQ(Played(h, "betty9_splash"), 0);
    const engine::Vector2 leaf = At("Leaf");
    Play("drag HandsTogether faceTrig\n");
    ASSERT_TRUE(Shown("HandsWashing"));
    EXPECT_EQ(Played(h, "betty9_splash"), 1);
    Play("drag Leaf faceTrig 0.3\n");  // still washing
    EXPECT_EQ(At("Leaf"), leaf);
    EXPECT_NE(SpriteOf(h, "Face"), "BettyFaceDried");
}

// The leaf dries her once: the cheer comes half a second later, the tick 1.5 s after the drying,
// and the leaf brought to her face again does nothing more.
TEST_F(BettyLevelTest, Betty9TheLeafDriesHerOnce) {
    Open(9);
    Play("drag HandLeft centerTrig\ndrag HandRight centerTrig\nwaitfor HandsTogether\n"
         "drag HandsTogether faceTrig\nwaitfor WaterRun1\ndrag Leaf faceTrig 0.2\n");
    ASSERT_EQ(SpriteOf(h, "Face"), "BettyFaceDried");
    EXPECT_EQ(Played(h, "betty9_yay"), 0);
    h.Advance(0.6f);
    EXPECT_EQ(Played(h, "betty9_yay"), 1);
    Play("drag Leaf 880,220 0.2\ndrag Leaf faceTrig 0.2\n");
    EXPECT_FALSE(Effect()) << "the tick waits 1.5 s";
    EXPECT_EQ(Played(h, "betty9_dry"), 1);
    EXPECT_TRUE(EffectCame(0.5f));
    h.Advance(0.5f);
    EXPECT_EQ(Played(h, "betty9_yay"), 1);
    EXPECT_TRUE(Passed());
}

// Each run of water starts opaque at its place, runs 120 down while it fades, rests a third of a
// run and starts again, for as long as the face is wet.
TEST_F(BettyLevelTest, Betty9TheWaterRunsDownHerFaceAgainAndAgain) {
    Open(9);
    const float top = At("WaterRun1").y;
    Play("drag HandLeft centerTrig\ndrag HandRight centerTrig\nwaitfor HandsTogether\n"
         "drag HandsTogether faceTrig\nwaitfor WaterRun1\n");
    auto& line = *h.Get("WaterRun1").GetComponent<engine::Image>();
    float low = top, high = -1e9f;
    int rests = 0, starts = 0;
    bool faded = false;
    for (int frame = 0; frame < 300; ++frame) {
        h.Steps(1);
        const float y = At("WaterRun1").y;
        low = std::min(low, y);
        high = std::max(high, y);
        if (line.color().a < 0.001f) ++rests;
        if (faded && line.color().a > 0.9f) ++starts;
        faded = line.color().a < 0.001f;
    }
    EXPECT_NEAR(low, top - 120.0f, 1.0f);
    EXPECT_NEAR(high, top, 1.0f);
    EXPECT_GE(starts, 2) << "it runs again and again";
    EXPECT_GE(rests, 30) << "it rests between runs";
}

TEST_F(BettyLevelTest, Betty10TheFruitInHerMouthStillsHerHunger) {
    Open(10);
    h.Steps(2);
    const float turn = Rect("Betty").localEulerAngles().z;
    h.Advance(0.5f);
    EXPECT_NE(Rect("Betty").localEulerAngles().z, turn) << "she sways";
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("FaceHappy"); }, 1.0f));
    EXPECT_FALSE(Shown("FaceHungry"));
    EXPECT_FALSE(Shown("Bubble"));
    const float still = Rect("Betty").localEulerAngles().z;
    h.Advance(0.5f);
    EXPECT_EQ(Rect("Betty").localEulerAngles().z, still) << "no more swaying";
    EXPECT_TRUE(Passed());
}

// The fruit held to her rumbling stomach or to the dishes she dreams of does nothing.
TEST_F(BettyLevelTest, Betty10TheFruitAnywhereButHerMouthDoesNothing) {
    Open(10);
    Play("drag Fruit BettyTummy\ndrag Fruit 100,1000\ndrag Fruit ThoughtBurger\n");  // round her head
    EXPECT_TRUE(Shown("FaceHungry"));
    EXPECT_NEAR(Rect("Fruit").localScale().x, 1.0f, 0.001f);
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// The stomach rumbles every ten seconds until she has eaten; the dishes light up one by one.
TEST_F(BettyLevelTest, Betty10TheRumblingStopsOnceSheHasEaten) {
    Open(10);
    h.Steps(2);
    const float start = engine::Time::time();
    EXPECT_EQ(Played(h, "betty10_rumble"), 1);
    auto& cake = *h.Get("ThoughtCake").GetComponent<engine::Image>();
    const float dim = cake.color().r;
    h.Advance(0.5f);
    EXPECT_EQ(cake.color().r, dim) << "the burger lights up first";
    h.Advance(1.0f);
    EXPECT_GT(cake.color().r, dim + 0.3f);
    h.Advance(8.6f);
    EXPECT_EQ(Played(h, "betty10_rumble"), 2);
    // Fed six seconds after that rumble: the next one would come before the level is passed.
    h.Advance(5.5f);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return h.ActiveSceneName() != "Betty10"; }, 10.0f));
    EXPECT_GT(engine::Time::time() - start, 20.2f);
    EXPECT_EQ(Played(h, "betty10_rumble"), 2);
}

// The fruit she takes is hers: it shrinks into her mouth and can be pulled away no more; she smiles
// once, while the dishes keep lighting up in turn.
TEST_F(BettyLevelTest, Betty10TheEatenFruitCannotBeTakenBack) {
    Open(10);
    h.Steps(2);
    auto& cake = *h.Get("ThoughtCake").GetComponent<engine::Image>();
    const float dim = cake.color().r;
    Play("drag Fruit bettyTrig 0.2\ndrag Fruit 200,300 0.2\ndrag Fruit bettyTrig 0.2\n");
    EXPECT_EQ(Played(h, "betty10_eat"), 1);
    EXPECT_FALSE(h.Get("Fruit").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(h.Get("Fruit").GetComponent<game::TriggerEmitter>()->enabled());
    ASSERT_TRUE(h.RunUntil([&] { return Shown("FaceHappy"); }, 1.0f));
    const engine::Vector3 mouth = h.Get("Mouth").transform()->position();
    const engine::Vector3 fruit = h.Get("Fruit").transform()->position();
    EXPECT_LT((fruit - mouth).magnitude(), 45.0f) << "in her mouth, which sways on";
    EXPECT_NEAR(Rect("Fruit").localScale().x, 0.0f, 0.001f);
    EXPECT_EQ(Played(h, "betty10_smile"), 1);
    // The flashes repeat every four seconds.
    const float period = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return cake.color().r > dim + 0.3f; }, 4.0f));
    ASSERT_TRUE(h.RunUntil([&] { return cake.color().r < dim + 0.01f; }, 1.0f));
    ASSERT_TRUE(h.RunUntil([&] { return cake.color().r > dim + 0.3f; }, 4.0f));
    EXPECT_NEAR(engine::Time::time() - period, 4.0f, 4.0f);
}

// The bird sings and her stomach rumbles every ten seconds, not sooner.
TEST_F(BettyLevelTest, Betty8And10TheSoundsComeEveryTenSeconds) {
    struct Case {
        int level;
        const char* clip;
    };
    const Case cases[] = {{8, "betty8_song"}, {10, "betty10_rumble"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Open(c.level);
        h.Steps(2);
        EXPECT_EQ(Played(h, c.clip), 1);
        h.Advance(9.8f);
        EXPECT_EQ(Played(h, c.clip), 1);
        h.Advance(0.3f);
        EXPECT_EQ(Played(h, c.clip), 2);
        h.Advance(9.8f);
        EXPECT_EQ(Played(h, c.clip), 2);
        h.Advance(0.3f);
        EXPECT_EQ(Played(h, c.clip), 3);
    }
}

TEST_F(BettyLevelTest, Betty11TheBeeStingsTheRaisedFingerAndACarComes) {
    Open(11);
    const float carX = At("Car").x;
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("FingerSwollen"); }, 12.0f));
    EXPECT_FALSE(Shown("finger"));
    ASSERT_TRUE(h.RunUntil([&] { return At("Car") == At("CarTarget"); }, 3.0f));
    EXPECT_LT(At("Car").x, carX);
    EXPECT_NEAR(Rect("Car").localScale().x, 1.0f, 0.001f);
    EXPECT_TRUE(Passed());
}

// The bee stays in its hive while the honey is near, then comes out and follows it.
TEST_F(BettyLevelTest, Betty11TheBeeComesOutOnlyWhenTheHoneyIsTakenAway) {
    Open(11);
    Play("drag Honey 870,1470\n");  // 40 px aside
    h.Steps(5);
    EXPECT_FALSE(Shown("Bee"));
    Play("drag Honey 870,1270\n");
    h.Steps(2);
    ASSERT_TRUE(Shown("Bee"));
    EXPECT_EQ(Played(h, "betty11_buzz"), 1);
    h.Advance(3.0f);
    const engine::Vector2 hover = At("Bee");
    EXPECT_LE((At("Honey") - hover).magnitude(), 60.0f);
    EXPECT_GT((At("Honey") - hover).magnitude(), 40.0f) << "it slows down before the honey";
    h.Advance(1.0f);
    EXPECT_LT((At("Bee") - hover).magnitude(), 1.0f) << "hovering by the honey";
    Play("drag Honey 400,1270\n");
    h.Advance(0.5f);
    EXPECT_GT(Rect("Bee").localScale().x, 0.0f) << "faces left, its way";
    EXPECT_LT(At("Bee").x, hover.x - 20.0f);
    Play("drag Honey 1000,1270\n");
    h.Advance(0.5f);
    EXPECT_LT(Rect("Bee").localScale().x, 0.0f) << "turned to the right";
}

// The sting needs the arm raised: its angle, read from -180 to 180, must be -10 degrees or more.
TEST_F(BettyLevelTest, Betty11OnlyARaisedArmIsStung) {
    struct Case {
        float rotation;  // the arm's turn, degrees
        bool stung;
    };
    const Case cases[] = {{-60.0f, false}, {-45.0f, false}, {-10.5f, false}, {-10.0f, true}, {350.0f, true}, {20.0f, true}, {90.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        Open(11);
        h.Steps(2);
        Rect("Arm").SetLocalEulerAngles({0.0f, 0.0f, c.rotation});
        LevelOf<game::Betty11>().arm->Init();
        Play("drag Honey finger\n");
        EXPECT_EQ(h.RunUntil([&] { return Shown("FingerSwollen"); }, 12.0f), c.stung);
    }
}

// The bee led to the hanging arm does nothing; the arm raised afterwards and the bee led again wins.
TEST_F(BettyLevelTest, Betty11TheHangingArmIsNotStung) {
    Open(11);
    Play("drag Honey finger\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Bee") && (At("Bee") - At("Honey")).magnitude() <= 60.0f; }, 12.0f));
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("finger"));
    EXPECT_EQ(Played(h, "betty11_sting"), 0);
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Honey 700,700\ndrag ArmHand ArmUp\ndrag Honey finger\n");  // the jar off her hand first
    EXPECT_TRUE(Passed(20.0f));
}

// Stung, the finger swells from half its size; the car comes, she bobs up and down by 30 in it,
// and the tick comes 1.5 s after the car has stopped.
TEST_F(BettyLevelTest, Betty11SheBobsInTheCarBeforeTheTick) {
    Open(11);
    const float seat = At("Betty").y;
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("FingerSwollen"); }, 12.0f));
    EXPECT_LT(Rect("FingerSwollen").localScale().x, 0.8f) << "it swells from half its size";
    ASSERT_TRUE(h.RunUntil([&] { return At("Car") == At("CarTarget"); }, 3.0f));
    EXPECT_FALSE(Effect());
    EXPECT_EQ(At("Betty").y, seat);
    h.Advance(0.5f);
    EXPECT_NEAR(At("Betty").y, seat + 30.0f, 1.0f);
    h.Advance(0.5f);
    EXPECT_NEAR(At("Betty").y, seat, 1.0f);
    EXPECT_FALSE(Effect());
    EXPECT_TRUE(EffectCame(0.6f));
}

// The bee comes out only once the honey is more than 60 away, and faces right when it flies
// straight up.
TEST_F(BettyLevelTest, Betty11TheBeeComesOutPastSixty) {
    struct Case {
        engine::Vector2 offset;  // the honey from the bee
        bool out;
    };
    const Case cases[] = {{{60.0f, 0.0f}, false}, {{0.0f, 60.0f}, false}, {{60.5f, 0.0f}, true}, {{0.0f, 200.0f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        Open(11);
        h.Steps(2);
        const engine::Vector2 bee = At("Bee");
        Rect("Honey").SetAnchoredPosition(bee + c.offset);
        h.Steps(10);
        EXPECT_EQ(Shown("Bee"), c.out);
        if (c.out && c.offset.x == 0.0f) {
            EXPECT_EQ(At("Bee").x, bee.x);
            EXPECT_GT(At("Bee").y, bee.y);
            EXPECT_EQ(Rect("Bee").localScale().x, -1.0f);
        }
    }
}

// The share of the speed gap that the bee closes each frame is kept within 0 to 1: at 2 it flies
// at full speed at once, below 0 it never sets off.
TEST_F(BettyLevelTest, Betty11TheBeesPickUpIsKeptWithinBounds) {
    struct Case {
        float acc;
        float step;  // per frame, at 150 per second
    };
    const Case cases[] = {{2.0f, 2.5f}, {1.0f, 2.5f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acc);
        Open(11);
        h.Steps(2);
        LevelOf<game::Betty11>().acc = c.acc;
        Rect("Honey").SetAnchoredPosition(At("Bee") + engine::Vector2{0.0f, 600.0f});
        ASSERT_TRUE(h.RunUntil([&] { return Shown("Bee"); }, 0.1f));
        for (int frame = 0; frame < 6; ++frame) {
            const float y = At("Bee").y;
            h.Steps(1);
            EXPECT_NEAR(At("Bee").y - y, c.step * engine::Time::deltaTime() * 60.0f, 0.01f) << frame;
        }
    }
}

TEST_F(BettyLevelTest, Betty12TheBeltHoldsHerWhenTheOthersFlyOut) {
    Open(12);
    Solve();
    EXPECT_TRUE(Shown("HandbrakePulled"));
    EXPECT_FALSE(Shown("BeltEnd"));
    const engine::Vector2 betty = h.Get("Betty").transform()->position();
    const float guy = h.Get("Guy1").transform()->position().x;
    h.Advance(1.5f);
    EXPECT_LT(h.Get("Guy1").transform()->position().x, guy - 200.0f);
    EXPECT_LT((h.Get("Betty").transform()->position() - betty).magnitude(), 30.0f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BettyRelieved"); }, 1.0f));
    EXPECT_EQ(Played(h, "betty12_fail"), 0);
    EXPECT_TRUE(Passed());
}

// The handbrake pulled with the belt open throws her out with the others and fails two seconds
// later; the belt fastened afterwards changes nothing. The level comes again and can be won.
TEST_F(BettyLevelTest, Betty12TheHandbrakeWithTheBeltOpenThrowsHerOut) {
    Open(12);
    Play("drag BeltEnd 540,900\n");  // on her lap, off the buckle
    EXPECT_TRUE(Shown("BeltEnd"));
    Play("tap Handbrake\n");
    EXPECT_EQ(Played(h, "betty12_fail"), 1);
    const float betty = h.Get("Betty").transform()->position().x;
    h.Advance(0.5f);
    EXPECT_LT(h.Get("Betty").transform()->position().x, betty - 50.0f);
    Play("drag BeltEnd beltTrig\n");
    EXPECT_FALSE(Shown("BettyRelieved"));
    EXPECT_TRUE(Lost(2.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The loose end makes contacts only while it is held: let go, its collider is off.
TEST_F(BettyLevelTest, Betty12TheBeltEndMeetsTheBuckleOnlyWhileHeld) {
    Open(12);
    auto* end = h.Get("BeltEnd").GetComponent<engine::Collider2D>();
    EXPECT_FALSE(end->enabled());
    Play("drag BeltEnd 200,1300\n");  // up and away from the buckle
    EXPECT_FALSE(end->enabled());
    EXPECT_TRUE(Shown("BeltEnd"));
    Play("drag BeltEnd beltTrig\n");
    EXPECT_TRUE(Shown("Belt"));
    EXPECT_EQ(Played(h, "betty12_belt_click"), 1);
}

// A turn about the screen axis read from -180 to 180.
float Turn(engine::RectTransform& rt) {
    const float z = rt.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// At the handbrake the car stops shaking and lurches 5 degrees and back; the passengers are let go
// into the level and spin away. She is relieved two seconds later, and the tick 1.5 s after that.
TEST_F(BettyLevelTest, Betty12TheCarLurchesAndThePassengersSpinAway) {
    Open(12);
    Play("drag BeltEnd beltTrig\nwaitfor Belt\ntap Handbrake\n");
    const float pulled = engine::Time::time();
    EXPECT_EQ(Played(h, "betty12_handbrake"), 1);
    const float y = At("Car").y;
    h.Advance(0.08f);
    EXPECT_EQ(At("Car").y, y) << "no more shaking";
    h.Advance(0.22f);
    EXPECT_GT(Turn(Rect("Car")), 3.0f);
    EXPECT_EQ(h.Get("Guy1").transform()->parent(), LevelOf<game::Betty12>().transform());
    const float spin = Turn(Rect("Guy1"));
    h.Advance(0.1f);
    EXPECT_GT(std::abs(Turn(Rect("Guy1")) - spin), 30.0f) << "spinning";
    h.Advance(0.7f);
    EXPECT_NEAR(Turn(Rect("Car")), 0.0f, 0.1f) << "and back";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BettyRelieved"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - pulled, 2.0f, 0.1f);
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(EffectCame(0.2f));
}

// With the belt open the cross comes two seconds after the handbrake, while everybody flies out.
TEST_F(BettyLevelTest, Betty12TheOpenBeltFailsTwoSecondsLater) {
    Open(12);
    const float guy = h.Get("Guy1").transform()->position().x;
    Play("tap Handbrake\n");
    EXPECT_FALSE(Lost(1.8f));
    EXPECT_LT(h.Get("Guy1").transform()->position().x, guy - 200.0f);
    EXPECT_EQ(h.Get("Betty").transform()->parent(), LevelOf<game::Betty12>().transform());
    EXPECT_TRUE(Lost(0.3f));
}

TEST_F(BettyLevelTest, Betty13AJumpInTimeLetsTheBoulderPassUnderHer) {
    Open(13);
    h.Steps(2);
    EXPECT_FALSE(Playing(h, "betty13_rolling"));
    Solve();
    EXPECT_TRUE(Playing(h, "betty13_rolling"));
    EXPECT_EQ(Played(h, "betty13_hit"), 2);
    EXPECT_FALSE(h.Get("guy1").GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(h.Get("guy2").GetComponent<engine::Collider2D>()->enabled());
    // The win comes as the roll ends, with no delay.
    ASSERT_TRUE(h.RunUntil([&] { return At("Rock") == At("RockTarget"); }, 5.0f));
    EXPECT_TRUE(EffectCame(0.05f));
    EXPECT_NEAR(Rect("guy1").localEulerAngles().z, 90.0f, 0.5f) << "knocked over";
    EXPECT_NEAR(At("guy1").y, 0.0f, 0.5f);
    EXPECT_TRUE(Passed());
}

// Only a jump in time clears the boulder: too early she is down again when it comes, a little
// late she is still on the way up, and one landing on it fails too.
TEST_F(BettyLevelTest, Betty13TheJumpMustClearTheBoulder) {
    struct Case {
        const char* name;
        const char* moves;
        bool wins;
    };
    const Case cases[] = {
        {"no jump", "drag dal Rock 0.5\n", false},
        {"at once", "drag dal Rock 0.5\nwait 0.5\ntap Betty\n", false},
        {"lands on it", "drag dal Rock 0.5\nwait 1.6\ntap Betty\n", false},
        {"in time", "drag dal Rock 0.5\nwait 2.1\ntap Betty\n", true},
        {"too late", "drag dal Rock 0.5\nwait 2.4\ntap Betty\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(13);
        Play(c.moves);
        if (c.wins)
            EXPECT_TRUE(Passed());
        else
            EXPECT_TRUE(Lost(4.0f));
    }
}

// The boulder that hits her stops where it is; the level comes again and can be won. A tap
// during a jump does nothing.
TEST_F(BettyLevelTest, Betty13TheBoulderThatHitsHerStops) {
    Open(13);
    Play("drag dal Rock 0.5\n");
    ASSERT_TRUE(Lost(4.0f));
    EXPECT_FALSE(Playing(h, "betty13_rolling"));
    const engine::Vector2 rock = At("Rock");
    h.Advance(0.5f);
    EXPECT_EQ(At("Rock"), rock);
    EXPECT_TRUE(Restarted());
    Play("tap Betty\nwait 0.1\ntap Betty\n");
    EXPECT_EQ(Played(h, "betty13_jump"), 1);
    EXPECT_GT(At("Betty").y, 100.0f);
    ASSERT_TRUE(h.RunUntil([&] { return At("Betty").y == 0.0f; }, 1.5f));
    h.Steps(2);
    Play("tap Betty\n");
    EXPECT_EQ(Played(h, "betty13_jump"), 2) << "she can jump again once down";
    h.Advance(1.5f);
    Solve();
    EXPECT_TRUE(Passed());
}

// Set off by the branch, the boulder draws in front of the road and the branch is spent; it keeps
// spinning where its roll ends. Her landing snaps.
TEST_F(BettyLevelTest, Betty13TheBoulderRollsInFrontAndSpinsOn) {
    Open(13);
    Play("drag dal Rock 0.5\n");
    engine::Transform& rock = *h.Get("Rock").transform();
    EXPECT_EQ(rock.GetSiblingIndex(), rock.parent()->childCount() - 1);
    EXPECT_FALSE(h.Get("dal").GetComponent<engine::Collider2D>()->enabled());
    Play("wait 2.1\ntap Betty\n");
    EXPECT_EQ(Played(h, "snap"), 0);
    ASSERT_TRUE(h.RunUntil([&] { return Played(h, "snap") == 1; }, 1.1f)) << "as she lands";
    ASSERT_TRUE(h.RunUntil([&] { return At("Rock") == At("RockTarget"); }, 5.0f));
    const float turn = rock.localEulerAngles().z;
    h.Advance(0.1f);
    EXPECT_GT(std::abs(rock.localEulerAngles().z - turn), 10.0f);
    EXPECT_TRUE(Passed());
}

// A tap as she comes down does not start another jump.
TEST_F(BettyLevelTest, Betty13NoJumpOnTheWayDown) {
    Open(13);
    Play("tap Betty\nwait 0.7\ntap Betty\n");
    EXPECT_EQ(Played(h, "betty13_jump"), 1);
    EXPECT_GT(At("Betty").y, 0.0f);
}

// Hit on her way down, she stops in the air with the boulder.
TEST_F(BettyLevelTest, Betty13HitOnTheWayDownSheStopsInTheAir) {
    Open(13);
    Play("drag dal Rock 0.5\nwait 1.6\ntap Betty\n");
    ASSERT_TRUE(Lost(2.0f));
    const float y = At("Betty").y;
    EXPECT_GT(y, 1.0f);
    h.Advance(0.3f);
    EXPECT_EQ(At("Betty").y, y);
}

}  // namespace
