#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_DoorActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_GemActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_GemManagerActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_AxeActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_StalagmiteActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_VikingActor.h"

namespace {

using QuestLevelTest = agentbubbatest::ActorLevelTest<game::Story::QuestForZorbelDragon>;
using testing::ElementsAre;
using testing::IsEmpty;

// The moves that put four gems into sockets 1 to 4, in that order.
std::string Fill(const char* g1, const char* g2, const char* g3, const char* g4) {
    return std::string("drag ") + g1 + " Socket1\ndrag " + g2 + " Socket2\ndrag " + g3 + " Socket3\ndrag " + g4 +
           " Socket4\n";
}

TEST_F(QuestLevelTest, QuestForZorbelDragon13EveryActorHasItsReferences) {
    Open(13);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon13_GemManagerActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon13_GemActor>(5));
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon13_DoorActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon13_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon13_NedActor>());
    EXPECT_THAT(TaskList(), ElementsAre("CorrectColorOrder"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon13TheRegisteredSolutionWins) {
    Open(13);
    Solve();
    EXPECT_TRUE(Passed());
}

// Only blue, blue, yellow, green from socket 1 to 4 opens the door; every other full row sends
// the gems back and the level goes on.
TEST_F(QuestLevelTest, QuestForZorbelDragon13OnlyTheOneColourOrderOpensTheDoor) {
    struct Case {
        const char* gems[4];
        bool opens;
    } cases[] = {{{"GemBlue1", "GemBlue2", "GemYellow", "GemGreen"}, true},
                 {{"GemBlue2", "GemBlue1", "GemYellow", "GemGreen"}, true},
                 {{"GemBlue1", "GemYellow", "GemBlue2", "GemGreen"}, false},
                 {{"GemYellow", "GemBlue1", "GemBlue2", "GemGreen"}, false},
                 {{"GemBlue1", "GemBlue2", "GemGreen", "GemYellow"}, false},
                 {{"GemBlue1", "GemBlue2", "GemYellow", "GemRed"}, false},
                 {{"GemGreen", "GemYellow", "GemBlue2", "GemBlue1"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gems[0]) + " " + c.gems[1] + " " + c.gems[2] + " " + c.gems[3]);
        Open(13);
        Play(Fill(c.gems[0], c.gems[1], c.gems[2], c.gems[3]));
        h.Advance(0.95f);
        EXPECT_FALSE(Shown("DoorOpen")) << "the test takes a second";
        h.Advance(0.1f);
        EXPECT_EQ(Shown("DoorOpen"), c.opens);
        EXPECT_EQ(TaskList().empty(), c.opens);
        EXPECT_EQ(Shown("AryaMouth2"), c.opens);
        EXPECT_EQ(Shown("NedMouth2"), c.opens);
        if (c.opens) {
            for (const char* gem : {"GemBlue1", "GemRed"}) EXPECT_FALSE(Object(gem).interactable) << gem << " stays put";
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(2.0f));
        }
    }
}

// The careless row: the gems are locked while it is tested, fly home, take input again as
// their 0.3 s return ends (all of them 1.4 s after the fourth one), and the right row then wins.
TEST_F(QuestLevelTest, QuestForZorbelDragon13AWrongRowSendsTheGemsHomeForANewAttempt) {
    Open(13);
    const engine::Vector2 home = At("GemBlue1");
    Play(Fill("GemBlue1", "GemYellow", "GemBlue2", "GemGreen"));
    const float fourth = engine::Time::time();
    h.Advance(0.3f);
    EXPECT_LT(Apart("GemGreen", "Socket4"), 0.5f);
    for (const char* gem : {"GemBlue1", "GemYellow", "GemBlue2", "GemGreen", "GemRed"})
        EXPECT_FALSE(Object(gem).interactable) << gem << " locked during the test";
    EXPECT_EQ(Played("quest13_gem_slot"), 4);
    ASSERT_TRUE(h.RunUntil([&] { return Object("GemBlue1").interactable; }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - fourth, 1.3f, 0.05f);
    EXPECT_LT((At("GemBlue1") - home).magnitude(), 0.5f);
    EXPECT_NEAR(h.Get("GemBlue1").transform()->localScale().x, 1.0f, 0.001f) << "its own size again";
    EXPECT_FALSE(Object("GemRed").interactable) << "the gem left out waits for the others";
    ASSERT_TRUE(h.RunUntil([&] { return Object("GemRed").interactable; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - fourth, 1.4f, 0.05f);
    EXPECT_TRUE(Object("GemBlue1").multipleTargetObjects.size() == 4) << "every socket free again";
    Solve();
    EXPECT_TRUE(Passed());
}

// The colour counts by the socket it sits in, not by the turn it came: filled from the right, the
// right row still opens the door, each gem in the socket it was dropped on.
TEST_F(QuestLevelTest, QuestForZorbelDragon13TheRowIsReadBySocketNotByTurn) {
    Open(13);
    Play("drag GemGreen Socket4\ndrag GemYellow Socket3\n");
    h.Advance(0.3f);
    EXPECT_LT(Apart("GemGreen", "Socket4"), 0.5f);
    EXPECT_LT(Apart("GemYellow", "Socket3"), 0.5f);
    // Set upright and to the socket's size (the yellow gem lies tilted at home).
    EXPECT_NEAR(std::fmod(Z("GemYellow") + 360.0f, 360.0f), Z("Socket3"), 0.5f);
    EXPECT_NEAR(h.Get("GemYellow").transform()->localScale().x, h.Get("Socket3").transform()->localScale().x, 0.001f);
    Play("drag GemBlue2 Socket2\ndrag GemBlue1 Socket1\n");
    EXPECT_TRUE(Passed());
}

// A second wrong row sends home only its own gems: the one left out of it waits with the rest
// until 1.4 s after the fourth gem.
TEST_F(QuestLevelTest, QuestForZorbelDragon13EachAttemptSendsBackOnlyItsGems) {
    Open(13);
    Play(Fill("GemBlue1", "GemYellow", "GemBlue2", "GemGreen"));
    ASSERT_TRUE(h.RunUntil([&] { return Object("GemRed").interactable; }, 2.0f));
    Play(Fill("GemBlue1", "GemBlue2", "GemYellow", "GemRed"));
    const float fourth = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Object("GemGreen").interactable; }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - fourth, 1.4f, 0.05f);
    Solve();
    EXPECT_TRUE(Passed());
}

// Three gems set test nothing; a set gem stays in its socket, and a socket takes one gem.
TEST_F(QuestLevelTest, QuestForZorbelDragon13ASetGemStaysAndItsSocketIsTaken) {
    Open(13);
    Play("drag GemBlue1 Socket1\ndrag GemBlue2 Socket2\ndrag GemYellow Socket3\n");
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag GemBlue1 Socket4\ndrag GemGreen Socket1\n");
    h.Advance(0.5f);
    EXPECT_LT(Apart("GemBlue1", "Socket1"), 0.5f) << "a set gem is not taken out";
    EXPECT_GT(Apart("GemGreen", "Socket1"), 50.0f) << "a taken socket takes no second gem";
    Play("drag GemGreen Socket4\n");
    EXPECT_TRUE(Passed());
}

TEST_F(QuestLevelTest, QuestForZorbelDragon14EveryActorHasItsReferences) {
    Open(14);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon14_StalagmiteActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon14_AxeActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon14_VikingActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon14_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon14_NedActor>());
    EXPECT_THAT(TaskList(), ElementsAre("VikingDead"));
    EXPECT_FALSE(Object("Axe").interactable);
}

TEST_F(QuestLevelTest, QuestForZorbelDragon14TheRegisteredSolutionWins) {
    Open(14);
    Solve();
    EXPECT_TRUE(Passed());
}

// The axe first, or the stalagmite only part of the way: the axe stays where it lies.
TEST_F(QuestLevelTest, QuestForZorbelDragon14TheAxeWaitsForTheStalagmite) {
    Open(14);
    const engine::Vector2 axe = At("Axe");
    Play("tap Axe\ndrag Stalagmite 640,1580\ntap Axe\n");
    h.Advance(0.5f);
    EXPECT_LT((At("Axe") - axe).magnitude(), 0.5f);
    EXPECT_FALSE(LevelOf<game::QuestForZorbelDragon14_StalagmiteActor>().reachedTarget);
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// The slide keeps between where the stalagmite hangs and its right limit, and once over the
// Viking it moves no more.
TEST_F(QuestLevelTest, QuestForZorbelDragon14TheSlideKeepsToTheCeiling) {
    Open(14);
    const float startX = At("Stalagmite").x;
    const float y = At("Stalagmite").y;
    Play("drag Stalagmite 100,1580\n");
    h.Step();
    EXPECT_FLOAT_EQ(At("Stalagmite").x, startX) << "not left of where it hangs";
    EXPECT_FLOAT_EQ(At("Stalagmite").y, y);
    EXPECT_FALSE(Playing("quest14_stone_move")) << "the sound stops with the finger";
    EXPECT_EQ(Played("quest14_stone_move"), 1);
    Play("drag Stalagmite StalagmiteTargetRef\n");
    EXPECT_TRUE(LevelOf<game::QuestForZorbelDragon14_StalagmiteActor>().reachedTarget);
    EXPECT_TRUE(Object("Axe").interactable);
    const float over = At("Stalagmite").x;
    Play("drag Stalagmite 1000,1580\n");
    EXPECT_FLOAT_EQ(At("Stalagmite").x, over) << "fixed once over the Viking";
    EXPECT_EQ(Played("quest14_stone_move"), 2);
}

// The scrape keeps on while the finger is still on the glass and stops the moment the spot is
// reached, with the finger still down.
TEST_F(QuestLevelTest, QuestForZorbelDragon14TheScrapeFollowsTheFingerAndTheSpot) {
    Open(14);
    auto& in = engine::InputSystem::Current();
    // Screen pixels of a point of the level's 1080 x 1920 root.
    auto screen = [&](const char* name) { return At(name) + engine::Vector2(540, 960); };
    auto slideTo = [&](float x) {
        engine::Vector2 p = screen("Stalagmite");
        in.PressTouch(0, p);
        h.Step();
        const float step = (x - p.x) / 20.0f;
        for (int i = 0; i < 20; ++i) {
            p.x += step;
            in.MoveTouch(0, p);
            h.Step();
        }
    };
    slideTo(screen("Stalagmite").x + 200.0f);
    EXPECT_TRUE(Playing("quest14_stone_move")) << "the finger is still down";
    in.ReleaseTouch(0);
    h.Advance(0.1f);
    EXPECT_FALSE(Playing("quest14_stone_move"));
    slideTo(screen("StalagmiteTargetRef").x);
    ASSERT_TRUE(LevelOf<game::QuestForZorbelDragon14_StalagmiteActor>().reachedTarget);
    EXPECT_FALSE(Playing("quest14_stone_move")) << "silent over the Viking";
    in.ReleaseTouch(0);
    h.Step();
}

// The Viking keeps drawing his bow, round after round, until the stalagmite comes down.
TEST_F(QuestLevelTest, QuestForZorbelDragon14TheVikingAimsWithoutEnd) {
    Open(14);
    auto& viking = LevelOf<game::QuestForZorbelDragon14_VikingActor>();
    h.Advance(5.0f);
    EXPECT_TRUE(viking.aimSequence.IsActive());
    Solve();
    EXPECT_TRUE(viking.aimSequence.IsActive()) << "never stopped, only hidden";
    EXPECT_TRUE(Passed());
}

// A flick far to the right stops at the limit past the Viking, where the axe stays locked;
// brought back over him, it unlocks the axe.
TEST_F(QuestLevelTest, QuestForZorbelDragon14TheLimitIsNotTheSpot) {
    Open(14);
    Play("drag Stalagmite 1050,1580 0.01\n");
    auto& stalagmite = LevelOf<game::QuestForZorbelDragon14_StalagmiteActor>();
    EXPECT_LT(Apart("Stalagmite", "StalagmiteRightLimit"), 0.5f);
    EXPECT_FALSE(stalagmite.reachedTarget);
    EXPECT_FALSE(Object("Axe").interactable);
    Play("drag Stalagmite StalagmiteTargetRef\n");
    EXPECT_TRUE(stalagmite.reachedTarget);
    Play("tap Axe\n");
    EXPECT_TRUE(Passed());
}

// "VikingDead" 1.1 s after the swing; the Viking is crushed, Arya and Ned glad and walking off.
TEST_F(QuestLevelTest, QuestForZorbelDragon14TheSwingDropsTheStalagmiteOnTheViking) {
    Open(14);
    Play("drag Stalagmite StalagmiteTargetRef\n");
    const float swung = engine::Time::time();
    Play("tap Axe\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - swung, 1.1f, 0.05f);
    EXPECT_TRUE(Shown("VikingDead"));
    EXPECT_FALSE(Shown("VikingAlive"));
    EXPECT_TRUE(Shown("NedMouth2"));
    EXPECT_TRUE(Shown("NedEyeBrow2"));
    EXPECT_TRUE(Shown("AryaMouth2"));
    EXPECT_EQ(Played("quest14_viking_shout"), 2) << "once as it strikes, again as it settles";
    EXPECT_EQ(Played("quest14_stone_fall"), 1);
    h.Advance(0.15f);
    EXPECT_EQ(Played("quest14_footsteps"), 0) << "the steps 0.2 s after they turn glad";
    h.Advance(0.1f);
    EXPECT_EQ(Played("quest14_footsteps"), 1);
    h.Advance(1.2f);
    EXPECT_LT(Apart("AxeHead", "AxeEndRef"), 0.5f) << "the axe laid down after the blow";
    EXPECT_LT(Apart("Ned", "NedEndRef"), 0.5f);
    EXPECT_LT(Apart("Arya", "AryaEndRef"), 0.5f);
    EXPECT_LT(Apart("Stalagmite", "StalagmiteLayRef"), 0.5f);
    EXPECT_TRUE(Passed());
}

}  // namespace
