#include <gmock/gmock.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion16_LaserActor.h"
#include "stories/AlienInvasion/AlienInvasion16_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasion17_HelicopterActor.h"
#include "stories/AlienInvasion/AlienInvasion17_LaserActor.h"
#include "stories/AlienInvasion/AlienInvasion17_SmithsUfoActor.h"
#include "stories/AlienInvasion/AlienInvasion17_SpaceShipActor.h"
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"

namespace {

using AlienLevelTest = alientest::AlienInvasionLevelTest;
using stories::agentbubba::ScreenPoint;
using testing::ElementsAre;

class AlienInvasion16Test : public AlienLevelTest {
protected:
    game::AlienInvasion16_LaserActor& Beam() { return LevelOf<game::AlienInvasion16_LaserActor>(); }
    std::vector<int> SoundCounts() {
        std::vector<int> counts;
        for (int i = 0; i < 4; ++i) counts.push_back(Played(("alien16_laser" + std::to_string(i)).c_str()));
        return counts;
    }
};

TEST_F(AlienInvasion16Test, TheRegisteredSolutionWins) {
    Open(16);
    EXPECT_THAT(TaskList(), ElementsAre("UfosDestroyed"));
    Solve();
    EXPECT_TRUE(Passed());
}

// From the left spot the beam goes round all three: each hit plays the sound of the new count,
// and the refiring from that UFO plays it again; the third hit downs them all.
TEST_F(AlienInvasion16Test, TheBeamChainsThroughAllThree) {
    Open(16);
    Play("drag SmithsUfo AimSpotLeft\n");
    ASSERT_TRUE(h.RunUntil([&] { return Beam().hitCounter == 3; }, 5.0f));
    EXPECT_TRUE(TaskList().empty());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Shown("EnemyUfo" + std::to_string(i) + "Smoke")) << i;
    h.Advance(2.0f);
    EXPECT_THAT(SoundCounts(), ElementsAre(1, 2, 2, 2));
    EXPECT_FALSE(Shown("LaserBeam")) << "the last beam's travel ended";
    EXPECT_LT(Apart("EnemyUfo2", "EnemyUfo2FallRef"), 1.0f);
    EXPECT_TRUE(Passed());
}

// From the right spot the beam meets the second and third UFOs only: its travel from the third
// ends with nothing new, and the level is lost 0.1 s later. Dropped elsewhere, the UFO goes back.
TEST_F(AlienInvasion16Test, AWrongAimLosesAfterTwoHits) {
    Open(16);
    const engine::Vector2 home = At("SmithsUfo");
    Play("drag SmithsUfo " + ScreenPoint({-20, 200}) + "\n");
    h.Advance(0.3f);
    EXPECT_LT((At("SmithsUfo") - home).magnitude(), 0.5f);
    EXPECT_FALSE(Beam().laserActive);
    EXPECT_TRUE(Object("SmithsUfo").interactable);
    Play("drag SmithsUfo AimSpotRight\n");
    EXPECT_TRUE(Beam().laserActive);
    ASSERT_TRUE(LostWithCrossAfter(0.1f, 5.0f));
    EXPECT_EQ(Beam().hitCounter, 2);
    EXPECT_FALSE(Shown("EnemyUfo1Smoke"));
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// Each firing grows the beam from nothing; the refiring comes 0.2 s after a hit and starts from
// where the beam's tip stopped.
TEST_F(AlienInvasion16Test, TheBeamFiresOnFromWhereItHit) {
    Open(16);
    Play("drag SmithsUfo AimSpotLeft\n");
    EXPECT_LT(Scale("Laser").x, 0.3f);
    ASSERT_TRUE(h.RunUntil([&] { return Beam().hitCounter == 1; }, 3.0f));
    const engine::Vector3 tip = h.Get("LaserBeam").transform()->localPosition();
    h.Advance(0.1f);
    EXPECT_EQ(Played("alien16_laser1"), 1) << "not fired on yet";
    h.Advance(0.15f);
    EXPECT_EQ(Played("alien16_laser1"), 2);
    EXPECT_LT(Scale("Laser").x, 0.9f) << "grown again from nothing";
    EXPECT_LT((h.Get("LaserBeam").transform()->localPosition() - tip).magnitude(), 0.5f);
}

// A hit ends its shot: only the travel of the last firing, 0.2 s after the second hit plus the
// growth and the travel, loses the level.
TEST_F(AlienInvasion16Test, OnlyTheLastTravelLoses) {
    Open(16);
    Play("drag SmithsUfo AimSpotRight\n");
    ASSERT_TRUE(h.RunUntil([&] { return Beam().hitCounter == 2; }, 5.0f));
    EXPECT_FALSE(Lost(0.2f + 0.2f + 1.2f - 0.1f));
    EXPECT_TRUE(Lost(0.3f));
}

// In a frame where the beam covers a UFO it already hit, earlier in the list, and a new one, the
// first overlap counts and nothing is hit; clear of the old one, it hits the new one.
TEST_F(AlienInvasion16Test, AnAlreadyHitUfoEarlierInTheListMasksANewOne) {
    Open(16);
    Beam().visitedUfos.push_back(h.Get("EnemyUfo1").GetComponent<game::AlienInvasion16_UfoActor>());
    Beam().laserActive = true;
    h.Get("Laser").transform()->SetLocalScale({1, 1, 1});
    const engine::Vector3 first = Position("EnemyUfo1");
    h.Get("LaserBeam").transform()->SetPosition(first);
    h.Get("EnemyUfo2").transform()->SetPosition({first.x + 60, first.y, first.z});
    h.Step();
    EXPECT_EQ(Beam().hitCounter, 0);
    h.Get("EnemyUfo1").transform()->SetPosition({first.x, first.y + 800, first.z});
    h.Step();
    EXPECT_EQ(Beam().hitCounter, 1);
}

class AlienInvasion17Test : public AlienLevelTest {
protected:
    game::AlienInvasion17_SmithsUfoActor& Ufo() { return LevelOf<game::AlienInvasion17_SmithsUfoActor>(); }
};

TEST_F(AlienInvasion17Test, TheRegisteredSolutionWins) {
    Open(17);
    EXPECT_THAT(TaskList(), ElementsAre("infiltrated"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Brought to the ship whole, the UFO is turned away and can be moved again; grazed first, the
// ship calls it in behind its two UFOs, the third without the queue sound.
TEST_F(AlienInvasion17Test, OnlyAGrazedUfoIsCalledIn) {
    Open(17);
    // Up the left side while the laser is still charging, clear of the bursts.
    Play("drag SmithsUfo " + ScreenPoint({-350, 300}) + "\ndrag SmithsUfo ShipDock\n");
    EXPECT_FALSE(Ufo().halfDamaged);
    EXPECT_TRUE(Object("SmithsUfo").interactable);
    EXPECT_TRUE(StillUndecided(1.0f));
    Open(17);
    const int damaged = Played("alien17_ufo_damage"), queued = Played("alien17_queue");
    Play("drag SmithsUfo GrazeSpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Ufo().halfDamaged; }, 0.6f));
    EXPECT_TRUE(Shown("SmithsUfoDamage"));
    EXPECT_EQ(Played("alien17_ufo_damage") - damaged, 1);
    EXPECT_TRUE(LevelOf<game::AlienInvasion17_HelicopterActor>().damageDone);
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("HelicopterBurst")) << "it fires no more";
    Play("drag SmithsUfo ShipDock\n");
    EXPECT_FALSE(Object("SmithsUfo").interactable);
    const float called = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 3.5f));
    EXPECT_NEAR(engine::Time::time() - called, 3.0f, 0.1f);
    EXPECT_EQ(Played("alien17_queue") - queued, 2);
    EXPECT_EQ(h.Get("SmithsUfo").transform()->parent(), h.Get("ShipEntrance").transform());
    EXPECT_TRUE(Passed());
}

// The queue moves up a place with each entry: the second UFO to the first place and the third to
// the second, then the third to the first.
TEST_F(AlienInvasion17Test, TheQueueMovesUpAPlaceAtATime) {
    Open(17);
    auto& ship = LevelOf<game::AlienInvasion17_SpaceShipActor>();
    const engine::Vector3 place1 = Position("QueuedUfo1"), place2 = Position("QueuedUfo2");
    ship.CallTheUfosToRepair();
    h.Advance(1.0f);
    EXPECT_LT(engine::Vector3::Distance(Position("QueuedUfo2"), place1), 0.5f);
    EXPECT_LT(engine::Vector3::Distance(Position("SmithsUfo"), place2), 0.5f);
    h.Advance(1.0f);
    EXPECT_LT(engine::Vector3::Distance(Position("SmithsUfo"), place1), 0.5f);
}

// The UFO in the laser while it is live is shot down; the cross 0.3 s later.
TEST_F(AlienInvasion17Test, TheLiveLaserShootsTheUfoDown) {
    Open(17);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("LaserBeam"); }, 3.0f));
    EXPECT_NEAR(engine::Time::time(), 2.5f, 0.1f) << "a wait and the charge";
    h.Get("SmithsUfo").transform()->SetPosition(h.Get("LaserBeam").transform()->position());
    EXPECT_TRUE(LostWithCrossAfter(0.3f, 0.1f));
    EXPECT_TRUE(LevelOf<game::AlienInvasion17_LaserActor>().damageDone);
    EXPECT_FALSE(Object("SmithsUfo").interactable);
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// The beam is live for a second; each round then waits and charges again before the next.
TEST_F(AlienInvasion17Test, TheBeamIsLiveASecondInEachRound) {
    Open(17);
    auto& laser = LevelOf<game::AlienInvasion17_LaserActor>();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("LaserBeam"); }, 3.0f));
    EXPECT_TRUE(laser.laserON);
    const float on = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("LaserBeam"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - on, 1.0f, 0.05f);
    EXPECT_FALSE(laser.laserON);
    const float off = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("LaserBeam"); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - off, 1.0f + 1.5f, 0.05f);
}

// The burst is live 0.3 s of every 0.5 s and grazes only then.
TEST_F(AlienInvasion17Test, TheBurstGrazesOnlyWhileLive) {
    Open(17);
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("HelicopterBurst"); }, 0.5f));
    EXPECT_NEAR(engine::Time::time(), 0.3f, 0.05f);
    // Put it into the burst's path while the burst is off: nothing until the next burst.
    h.Get("SmithsUfo").transform()->SetPosition(h.Get("HelicopterBurst").transform()->position());
    h.Step();
    EXPECT_FALSE(Ufo().halfDamaged);
    ASSERT_TRUE(h.RunUntil([&] { return Ufo().halfDamaged; }, 0.3f));
    EXPECT_NEAR(engine::Time::time(), 0.5f, 0.07f);
}

}  // namespace
