/*
 * Plays levels 6 and 7 with the same kind of tap and drag lines as a registered solution and steps
 * time until the expected pictures, sounds and tasks appear. Both levels have a check of their
 * actors' references and a run of their solution, followed by tests of single events. Durations
 * are measured from a moment the test has just waited for, with 0.05 s allowed either way. The
 * steps within a test build on each other, so their order matters.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_CageActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_KeyActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_LockActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_RopeActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_SwordActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_TimberActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_TimberDetectorOfficer.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_VikingActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_FireActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_FireDragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_ShieldActor.h"

namespace {

using QuestLevelTest = agentbubbatest::ActorLevelTest<game::Story::QuestForZorbelDragon>;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(QuestLevelTest, QuestForZorbelDragon6EveryActorHasItsReferences) {
    Open(6);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon6_SwordActor>());
    // The level has two ropes, and two guards further down, hence the count.
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon6_RopeActor>(2));
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon6_TimberActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon6_TimberDetectorOfficer>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon6_VikingActor>(2));
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon6_KeyActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon6_LockActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon6_CageActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon6_NedActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon6_AryaActor>());
    // Ned's release is the one task, and clearing it is what wins the level.
    EXPECT_THAT(TaskList(), ElementsAre("NedFree"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon6TheRegisteredSolutionWins) {
    Open(6);
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// The key on the guard's belt, the guards and the cage themselves answer nothing.
TEST_F(QuestLevelTest, QuestForZorbelDragon6TheKeyComesOnlyFromTheKnockedGuard) {
    Open(6);
    Play("drag Key LockOn\ntap Viking1\ntap Viking2\ntap Cage\ntap LockOn\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("LockOn"));
    EXPECT_TRUE(Shown("CageDoorClosed"));
    // Waiting costs nothing here: with the log still up, the level is neither won nor lost in
    // these 3 s.
    EXPECT_TRUE(StillUndecided(3.0f));
    Play("tap Sword\n");
    auto& detector = LevelOf<game::QuestForZorbelDragon6_TimberDetectorOfficer>();
    // The time limit makes a knock that never comes fail at this line.
    ASSERT_TRUE(h.RunUntil([&] { return detector.viking1Dead; }, 4.0f));
    // Longer than the key's fall of 0.2 s, so a key dropped by the first guard would already lie
    // at KeyFallRef when the distance is checked. The second guard must still be standing then, or
    // the check would prove nothing.
    h.Advance(0.3f);
    ASSERT_FALSE(detector.viking2Dead);
    EXPECT_GT(Apart("Key", "KeyFallRef"), 0.5f) << "the first guard carries no key";
    ASSERT_TRUE(h.RunUntil([&] { return detector.viking1Dead && detector.viking2Dead; }, 4.0f));
    EXPECT_TRUE(Shown("Rope1Cut"));
    EXPECT_TRUE(Shown("Rope2Cut"));
    EXPECT_TRUE(Shown("Viking1EyeBrow2"));
    // The key becomes interactable at the end of its fall, so from this moment it must lie at
    // KeyFallRef.
    ASSERT_TRUE(h.RunUntil([&] { return Object("Key").interactable; }, 0.5f));
    EXPECT_LT(Apart("Key", "KeyFallRef"), 0.5f);
    EXPECT_EQ(Played("quest6_viking_hit"), 1) << "only the first guard's knock sounds";
    EXPECT_TRUE(StillUndecided(2.0f)) << "the key on the ground opens nothing by itself";
    Play("drag Key LockOn\n");
    EXPECT_TRUE(Passed(10.0f));
}

// The key turns three times (0.9 s), the door opens, and Ned is out 0.4 s later.
TEST_F(QuestLevelTest, QuestForZorbelDragon6TheKeyOpensTheCageAndFreesNed) {
    Open(6);
    Play("tap Sword\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Key").interactable; }, 5.0f));
    Play("drag Key LockOn\n");
    ASSERT_TRUE(h.RunUntil([&] { return Playing("quest6_key_unlock"); }, 0.5f));
    // The sound starts with the first turn and serves as zero. One turn is 0.15 s there and 0.15 s
    // back, and three of them give the 0.9 s.
    const float turning = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("LockOff"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - turning, 0.9f, 0.05f);
    // Opening the lock, stopping the sound and hiding the key happen in one callback, so all three
    // can be checked without another step.
    EXPECT_FALSE(Playing("quest6_key_unlock"));
    // Only the key's Image is switched off while its object stays active, so the component is
    // asked.
    EXPECT_FALSE(h.Get("Key").GetComponent<engine::Image>()->enabled());
    // OpenTheDoor swaps the doors in callbacks of a new sequence, which needs a step to run.
    h.Step();
    EXPECT_TRUE(Shown("CageDoorOpened"));
    EXPECT_FALSE(Shown("CageDoorClosed"));
    // The open door alone does not complete the task; Ned's release follows after the cage's own
    // pause.
    EXPECT_THAT(TaskList(), ElementsAre("NedFree"));
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    // The 0.9 s of turning and the 0.4 s pause at the door add up to 1.3 s.
    EXPECT_NEAR(engine::Time::time() - turning, 1.3f, 0.05f);
    EXPECT_TRUE(Shown("NedFree"));
    EXPECT_FALSE(Shown("NedCaged"));
    EXPECT_TRUE(Shown("AryaHappy"));
    EXPECT_FALSE(Shown("Sword")) << "Arya put it away";
    EXPECT_EQ(Played("quest6_ned_happy"), 1);
    EXPECT_TRUE(Passed());
}

TEST_F(QuestLevelTest, QuestForZorbelDragon7EveryActorHasItsReferences) {
    Open(7);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon7_FireDragonActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon7_FireActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon7_ShieldActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon7_BrantActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon7_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon7_NedActor>());
    EXPECT_THAT(TaskList(), ElementsAre("burned"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon7TheRegisteredSolutionWins) {
    Open(7);
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

// Waiting to see what the dragon does costs the level; after the reload the shield still helps,
// and it may be placed while the dragon is still winding up.
TEST_F(QuestLevelTest, QuestForZorbelDragon7WithoutTheShieldTheFireballLoses) {
    Open(7);
    const float start = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("FireBall"); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - start, 2.2f, 0.05f);
    EXPECT_TRUE(Shown("AryaEyeBrow2"));
    EXPECT_TRUE(Shown("NedMouth2"));
    EXPECT_TRUE(Shown("BrantMouth3"));
    EXPECT_EQ(Played("quest7_fireball"), 1);
    // For 1.1 s after the fireball appears the level must still be open; only then is the loss
    // expected.
    EXPECT_FALSE(Lost(1.1f));
    EXPECT_TRUE(LostWithCrossAfter(0.2f, 0.2f));
    ASSERT_TRUE(Restarted());
    // Gives the reloaded level one step before the solution is played on it.
    h.Step();
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

// A shield brought after the fireball has arrived saves nothing.
TEST_F(QuestLevelTest, QuestForZorbelDragon7TheShieldTooLateSavesNothing) {
    Open(7);
    // The loss is awaited first, so the shield is certain to come too late. The 4 s cover the 2.2
    // s before the fireball and its flight.
    ASSERT_TRUE(Lost(4.0f));
    Play("drag Shield ShieldPlace\n");
    EXPECT_FALSE(Shown("BrantFlame"));
    EXPECT_TRUE(Restarted());
}

// The bounce takes 0.6 of the way out; Brant burns, runs, and "burned" comes 1.9 s after the hit.
TEST_F(QuestLevelTest, QuestForZorbelDragon7TheShieldSendsTheFireToBrant) {
    Open(7);
    Play("drag Shield ShieldPlace\n");
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("AryaRightShieldArm"));
    EXPECT_FALSE(Shown("AryaRightArm"));
    EXPECT_EQ(Played("quest7_shield_place"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Played("quest7_shield_reflect") == 1; }, 5.0f));
    const float bounced = engine::Time::time();
    // The shield arm is shown only until the bounce; afterwards the plain arm is back.
    EXPECT_TRUE(Shown("AryaRightArm"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BrantFlame"); }, 2.0f));
    const float hit = engine::Time::time();
    // The factor is applied to the actor's own flyDuration, so the test follows a change of that
    // value: a flight of 2 s would give 1.2 s back.
    EXPECT_NEAR(hit - bounced, 0.6f * LevelOf<game::QuestForZorbelDragon7_FireActor>().flyDuration, 0.05f);
    EXPECT_FALSE(h.Get("FireBallFlame").GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Shown("AryaMouth3"));
    EXPECT_TRUE(Shown("NedEyeBrow1"));
    // Brant's burnt look is checked one step after the flame appears, not in the same one.
    h.Step();
    EXPECT_TRUE(Shown("BrantArm1"));
    EXPECT_FALSE(Shown("BrantOldArm1"));
    EXPECT_TRUE(Shown("BrantMouth2"));
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - hit, 1.9f, 0.05f);
    EXPECT_LT(Apart("Brant", "BrantRunTargetPos"), 0.5f);
    EXPECT_EQ(Played("quest7_brant_burn"), 1);
    // With the task done, no late loss from the fireball may follow.
    EXPECT_FALSE(Lost(1.0f));
    EXPECT_TRUE(Passed());
}

}  // namespace
