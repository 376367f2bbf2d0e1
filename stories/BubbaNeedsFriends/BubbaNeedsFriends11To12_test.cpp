#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "stories/BubbaNeedsFriends/NF11BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF12BubbaActor.h"
#include "stories/BubbaNeedsFriends/NFLaterLevelTest.h"

namespace {

using nftest::NFLaterLevelTest;
using testing::ElementsAre;

class BubbaNeedsFriends11Test : public NFLaterLevelTest {
protected:
    game::NF11BubbaActor& Bubba() { return LevelOf<game::NF11BubbaActor>(); }
    void Lay(const std::vector<int>& stars) {
        for (int star : stars) {
            const std::string n = std::to_string(star);
            Play("drag StarFish" + n + " StarSpot" + n + "\n");
        }
        h.Advance(0.4f);
    }
    float WaterAlpha(int spot) {
        return h.Get("StarSpotWater" + std::to_string(spot)).GetComponent<engine::Image>()->color().a;
    }
};

TEST_F(BubbaNeedsFriends11Test, TheRegisteredSolutionWins) {
    Open(11);
    EXPECT_THAT(TaskList(), ElementsAre("BubbaCrossed"));
    Solve();
    EXPECT_TRUE(Passed());
}

// A starfish dropped on its spot settles there, turned as the spot is, with a small bounce (up by
// 15 % and back).
TEST_F(BubbaNeedsFriends11Test, AStarfishSettlesOnItsSpot) {
    Open(11);
    const float size = Scale("StarFish3").x;
    Play("drag StarFish3 StarSpot3\n");
    float biggest = size;
    h.RunUntil([&] {
        biggest = std::max(biggest, Scale("StarFish3").x);
        return false;
    }, 0.6f);
    EXPECT_NEAR(biggest, size * 1.15f, 0.02f);
    EXPECT_NEAR(Scale("StarFish3").x, size, 0.01f);
    EXPECT_LT(Apart("StarFish3", "StarSpot3"), 1.0f);
    EXPECT_NEAR(std::fmod(Z("StarFish3") - Z("StarSpot3") + 720.0f, 360.0f), 0.0f, 0.5f);
}

// Bubba gets as far as the first spot without its starfish; the order of laying does not matter
// and a starfish beyond a missing one does not help.
TEST_F(BubbaNeedsFriends11Test, TheJumpsEndAtTheFirstMissingStarfish) {
    struct Case {
        std::vector<int> laid;
        int jumps;
    };
    const Case cases[] = {{{}, 1}, {{1, 3}, 2}, {{2, 3}, 1}, {{2, 1}, 3}, {{3, 1, 2}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.laid));
        Open(11);
        Lay(c.laid);
        EXPECT_EQ(Bubba().FindHowFurtherCanBubbaGo(), c.jumps);
    }
}

// With starfish 2 missing Bubba lands on the first, then drops at the second spot, sinks under
// the closing water, and the cross comes 1 s after he is gone.
TEST_F(BubbaNeedsFriends11Test, BubbaSinksAtTheFirstEmptySpot) {
    Open(11);
    Lay({1, 3});
    Play("tap Bubba\n");
    EXPECT_TRUE(Shown("BubbaHeadStressed"));
    EXPECT_FALSE(Shown("BubbaHeadSad"));
    ASSERT_TRUE(LostWithCrossAfter(1.0f, 4.0f));
    EXPECT_EQ(Parent("Bubba"), h.Get("StarSpotDrop2").transform());
    EXPECT_NEAR(Position("Bubba").y, Position("StarSpotSink2").y, 1.0f);
    EXPECT_NEAR(WaterAlpha(2), 1.0f, 0.01f);
    EXPECT_NEAR(WaterAlpha(1), 0.0f, 0.01f);
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// The sinking's pace: each jump he lands is 0.5 + 0.25 s and a 0.2 s pause; the last one is the
// 0.5 s take-off, the 0.3 s drop and the 1 s sinking, and the level is lost at its end.
TEST_F(BubbaNeedsFriends11Test, TheSinkingTakesItsTime) {
    struct Case {
        std::vector<int> laid;
        int spot;
        float lostAfter;
    };
    const Case cases[] = {{{}, 1, 1.8f}, {{1, 3}, 2, 0.95f + 1.8f}, {{2, 1}, 3, 2 * 0.95f + 1.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.laid));
        Open(11);
        Lay(c.laid);
        Play("tap Bubba\n");
        const float tapped = engine::Time::time();
        ASSERT_TRUE(Lost(5.0f));
        EXPECT_NEAR(engine::Time::time() - tapped, c.lostAfter, 0.1f);
        const std::string n = std::to_string(c.spot);
        EXPECT_EQ(Parent("Bubba"), h.Get("StarSpotDrop" + n).transform());
        EXPECT_NEAR(Position("Bubba").y, Position(("StarSpotSink" + n).c_str()).y, 1.0f);
    }
}

// All three laid: four jumps, the happy head on the far shore, the pass 1.5 s after the landing.
TEST_F(BubbaNeedsFriends11Test, AllThreeStarfishCarryHimAcross) {
    Open(11);
    Lay({2, 3, 1});
    Play("tap Bubba\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 5.0f));
    EXPECT_TRUE(Shown("BubbaHeadHappy"));
    EXPECT_FALSE(Shown("BubbaHeadStressed"));
    EXPECT_NEAR(Position("Bubba").x, Position("FarShoreLanding").x, 1.0f);
    EXPECT_NEAR(Position("Bubba").y, Position("FarShoreLanding").y, 1.0f);
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(Passed());
}

// In the air he hangs from the last apex (drawn over the water) in the jump pose; every landing
// brings his arms and legs back to how they started, so he stands on the far shore as on the near.
TEST_F(BubbaNeedsFriends11Test, HeJumpsInTheJumpPoseAndLandsStanding) {
    Open(11);
    const char* limbs[] = {"BubbaArmFront", "BubbaArmBack", "BubbaFrontLeg", "BubbaBackLeg"};
    const char* poses[] = {"BubbaArmFrontRef", "BubbaArmBackRef", "BubbaFrontLegRef", "BubbaBackLegRef"};
    float startZ[4];
    engine::Vector3 startAt[4];
    for (int i = 0; i < 4; ++i) {
        startZ[i] = Z(limbs[i]);
        startAt[i] = h.Get(limbs[i]).transform()->localPosition();
    }
    Lay({1, 2, 3});
    Play("tap Bubba\n");
    EXPECT_EQ(Parent("Bubba"), h.Get("JumpApex4").transform());
    // Up in the first jump, past the 0.15 s of the pose and the 0.25 s rise to the apex.
    h.Advance(0.3f);
    EXPECT_NEAR(Position("Bubba").y, Position("JumpApex1").y, 1.0f);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(limbs[i]);
        EXPECT_NEAR(Z(limbs[i]), Z(poses[i]), 0.5f);
        if (i < 2) continue;
        EXPECT_LT(engine::Vector3::Distance(h.Get(limbs[i]).transform()->localPosition(),
                                            h.Get(poses[i]).transform()->localPosition()),
                  0.5f);
    }
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 5.0f));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(limbs[i]);
        EXPECT_NEAR(Z(limbs[i]), startZ[i], 0.5f);
        EXPECT_LT(engine::Vector3::Distance(h.Get(limbs[i]).transform()->localPosition(), startAt[i]), 0.5f);
    }
    EXPECT_TRUE(Passed());
}

// A tap while he travels is not a second travel: he never turns back towards the near shore,
// lands when the first travel ends (4 jumps of 0.5 + 0.25 + 0.2 s) and stays there.
TEST_F(BubbaNeedsFriends11Test, ATapWhileTravellingIsIgnored) {
    Open(11);
    Lay({1, 2, 3});
    Play("tap Bubba\n");
    const float started = engine::Time::time();
    // On his way to the second starfish.
    h.Advance(1.2f);
    Play("tap Bubba\n");
    float lastX = Position("Bubba").x, backwards = 0.0f;
    ASSERT_TRUE(h.RunUntil([&] {
        const float x = Position("Bubba").x;
        backwards = std::max(backwards, lastX - x);
        lastX = x;
        return TaskList().empty();
    }, 6.0f));
    EXPECT_LT(backwards, 0.5f);
    EXPECT_NEAR(engine::Time::time() - started, 4 * 0.75f + 3 * 0.2f, 0.1f);
    // And then he stays on the far shore.
    EXPECT_FALSE(h.RunUntil([&] { return Apart("Bubba", "FarShoreLanding") > 1.0f; }, 1.0f));
}

// A starfish laid while Bubba is on his way does not change the travel built when he set off.
TEST_F(BubbaNeedsFriends11Test, AStarfishLaidOnTheWayComesTooLate) {
    Open(11);
    Play("tap Bubba\ndrag StarFish1 StarSpot1\n");
    ASSERT_TRUE(Lost(3.0f));
    EXPECT_EQ(Parent("Bubba"), h.Get("StarSpotDrop1").transform());
}

class BubbaNeedsFriends12Test : public NFLaterLevelTest {
protected:
    game::NF12BubbaActor& Bubba() { return LevelOf<game::NF12BubbaActor>(); }
};

TEST_F(BubbaNeedsFriends12Test, TheRegisteredSolutionWins) {
    Open(12);
    EXPECT_THAT(TaskList(), ElementsAre("BubbaInside"));
    ASSERT_TRUE(SolvedToTheEnd());
    EXPECT_EQ(Parent("Bubba"), h.Get("WindowMask").transform());
    EXPECT_TRUE(Passed());
}

// The glue: two marks, each after its blinks; the ladder holds from the second mark on
// (0.2 + 0.15 + 0.45 s for the first mark, 0.15 + 0.2 + 0.15 + 0.45 s more for the second).
TEST_F(BubbaNeedsFriends12Test, TheLadderHoldsOnceBothMarksAreOn) {
    Open(12);
    Play("drag GlueTube Ladder\n");
    const float glued = engine::Time::time();
    EXPECT_FALSE(Object("GlueTube").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("LadderGlueMark1"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - glued, 0.8f, 0.07f);
    EXPECT_FALSE(Bubba().isLadderGlued);
    ASSERT_TRUE(h.RunUntil([&] { return Bubba().isLadderGlued; }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - glued, 1.75f, 0.07f);
    EXPECT_TRUE(Shown("LadderGlueMark2"));
    h.Advance(0.6f);
    EXPECT_LT(Apart("GlueTube", "GlueRestRef"), 1.0f);
}

// Dragged to the ladder before the glue has set, Bubba climbs two steps and falls with it; the
// cross comes 1 s after the fall. The glue's sequence under way is not enough.
TEST_F(BubbaNeedsFriends12Test, AnUngluedLadderTopples) {
    for (bool glueFirst : {false, true}) {
        SCOPED_TRACE(glueFirst);
        Open(12);
        if (glueFirst) Play("drag GlueTube Ladder\n");
        Play("drag Bubba Ladder\n");
        ASSERT_TRUE(LostWithCrossAfter(1.0f, 3.0f));
        EXPECT_EQ(Parent("Ladder"), h.Get("LadderFallRef").transform());
        EXPECT_NEAR(Z("Ladder"), 82.0f, 0.5f);
        EXPECT_EQ(Parent("BubbaFrontLeg"), h.Get("BubbaFallFrontLegRef").transform());
        EXPECT_LT(Apart("Bubba", "BubbaFallRef"), 1.0f);
    }
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// The fall leaves Bubba in his fallen pose, once the ladder is down: lying at the fall point, arms flung out (turned
// towards their references, then carried on by his own turn), each leg laid on its reference.
TEST_F(BubbaNeedsFriends12Test, HeLandsInTheFallenPose) {
    Open(12);
    auto angle = [&](const char* name) { return std::fmod(Z(name) + 720.0f, 360.0f); };
    // An arm's turn against Bubba's body, in (-180, 180].
    auto onBody = [&](const char* arm) {
        const float d = std::fmod(Z(arm) - Z("Bubba") + 720.0f, 360.0f);
        return d > 180.0f ? d - 360.0f : d;
    };
    const float front = onBody("BubbaFrontArm"), back = onBody("BubbaBackArm");
    Play("drag Bubba Ladder\n");
    const float dropped = engine::Time::time();
    ASSERT_TRUE(Lost(3.0f));
    // Two climbing steps of 0.4 s, then the ladder's 0.8 s topple, the longest of the fall.
    EXPECT_NEAR(engine::Time::time() - dropped, 0.4f + 0.4f + 0.8f, 0.07f);
    EXPECT_NEAR(angle("Bubba"), 90.0f, 0.5f);
    EXPECT_GT(std::fabs(onBody("BubbaFrontArm") - front), 20.0f);
    EXPECT_GT(std::fabs(onBody("BubbaBackArm") - back), 20.0f);
    const char* legs[][2] = {{"BubbaFrontLeg", "BubbaFallFrontLegRef"}, {"BubbaBackLeg", "BubbaFallBackLegRef"}};
    for (const auto& leg : legs) {
        SCOPED_TRACE(leg[0]);
        EXPECT_EQ(Parent(leg[0]), h.Get(leg[1]).transform());
        EXPECT_LT(Apart(leg[0], leg[1]), 1.0f);
        EXPECT_NEAR(angle(leg[0]), angle(leg[1]), 0.5f);
    }
}

// The agents turn Bubba away and he walks back, turned round, to where he started; he can be
// dragged again and still win.
TEST_F(BubbaNeedsFriends12Test, TheDoorTurnsHimAway) {
    Open(12);
    const engine::Vector3 home = Position("Bubba");
    Play("drag Bubba BuildingDoor\n");
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("AgentsTurningAway"));
    EXPECT_FALSE(Shown("AgentsAtRest"));
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 3.0f));
    EXPECT_LT(engine::Vector3::Distance(Position("Bubba"), home), 1.0f);
    EXPECT_FLOAT_EQ(h.Get("Bubba").transform()->localScale().x, -0.6f);
    EXPECT_TRUE(Shown("AgentsAtRest"));
    EXPECT_TRUE(StillUndecided(0.5f));
    Solve();
    EXPECT_TRUE(Passed());
}

// The door scene's pace: 0.2 s to the door, the agents' refusal held 0.5 s, then the 1.5 s walk
// home; only then can he be dragged again.
TEST_F(BubbaNeedsFriends12Test, TheAgentsRefusalTakesItsTime) {
    Open(12);
    Play("drag Bubba BuildingDoor\n");
    const float dropped = engine::Time::time();
    auto scaleX = [&] { return h.Get("Bubba").transform()->localScale().x; };
    ASSERT_TRUE(h.RunUntil([&] { return scaleX() > 0.0f; }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - dropped, 0.7f, 0.07f);
    EXPECT_LT(Apart("Bubba", "BuildingDoor"), 1.0f);
    EXPECT_TRUE(Shown("AgentsTurningAway"));
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - dropped, 2.2f, 0.07f);
}

// He goes in behind the window frame halfway up: under the mask from the third point of the climb.
TEST_F(BubbaNeedsFriends12Test, HeGoesBehindTheWindowHalfwayUp) {
    Open(12);
    Play("drag GlueTube Ladder\nwaitfor LadderGlueMark2\nwait 0.1\ndrag Bubba Ladder\n");
    ASSERT_TRUE(h.RunUntil([&] { return Parent("Bubba") == h.Get("WindowMask").transform(); }, 3.0f));
    EXPECT_LT(Apart("Bubba", "BubbaClimbRef3"), 1.0f);
    EXPECT_FALSE(TaskList().empty());
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
    EXPECT_LT(Apart("Bubba", "BubbaClimbRef5"), 1.0f);
    EXPECT_TRUE(Passed());
}

// The agents' "zzz" drifts from its first point to its second in 3 s at an even pace, over and
// over.
TEST_F(BubbaNeedsFriends12Test, TheZzzDriftsInALoop) {
    Open(12);
    const engine::Vector3 from = Position("ZzzRef1"), to = Position("ZzzRef2");
    h.Advance(1.5f);
    EXPECT_LT(engine::Vector3::Distance(Position("AgentsZzz"), (from + to) * 0.5f), 5.0f);
    ASSERT_TRUE(h.RunUntil([&] { return engine::Vector3::Distance(Position("AgentsZzz"), from) < 10.0f; }, 2.0f));
    h.Advance(1.5f);
    EXPECT_LT(engine::Vector3::Distance(Position("AgentsZzz"), (from + to) * 0.5f), 10.0f);
}

// The target is the nearest of the list by straight-line distance; of two equally near the first
// listed (the door) wins.
TEST_F(BubbaNeedsFriends12Test, TheNearestTargetDecides) {
    Open(12);
    const engine::Vector3 door = Position("BuildingDoor"), ladder = Position("Ladder");
    struct Case {
        engine::Vector3 at;
        const char* target;
    };
    const Case cases[] = {{door, "BuildingDoor"}, {ladder, "Ladder"}, {(door + ladder) * 0.5f, "BuildingDoor"},
                          {door + (ladder - door) * 0.51f, "Ladder"}};
    for (const Case& c : cases) {
        h.Get("Bubba").transform()->SetPosition(c.at);
        ASSERT_NE(Bubba().FindTheTargetPoint(), nullptr);
        EXPECT_EQ(Bubba().FindTheTargetPoint()->name(), c.target);
    }
}

}  // namespace
