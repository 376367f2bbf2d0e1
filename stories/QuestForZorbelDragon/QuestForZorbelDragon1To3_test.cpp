/*
 * Plays the first three levels of the story through the test harness and checks what shows, sounds
 * and counts as a win at given moments. Each test opens its own level, feeds it scripted drags and
 * taps, and moves the clock by hand, so the expected times depend on the order of the Play,
 * Advance and RunUntil calls. For each level one test checks the actors' references and the task
 * list, one runs the registered solution, and the rest pin down wrong moves and timing.
 */
#include <gmock/gmock.h>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_HelmetActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_TeethActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_HairActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_SwordActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_HSignActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_PortalActor.h"

namespace {

using QuestLevelTest = agentbubbatest::ActorLevelTest<game::Story::QuestForZorbelDragon>;
using testing::ElementsAre;
using testing::IsEmpty;

// The named object has to exist and carry an Image, since both lookups are followed straight away.
float Alpha(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Image>()->color().a;
}

TEST_F(QuestLevelTest, QuestForZorbelDragon1EveryActorHasItsReferences) {
    Open(1);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon_HSignActor>(2));
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon_PortalActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon_AryaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("aryaArrived"));
    EXPECT_EQ(h.Get("QuestionText").GetComponent<engine::Text>()->text(),
              game::Strings::Get("question_QuestForZorbelDragon1"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon1TheRegisteredSolutionWins) {
    Open(1);
    Solve();
    EXPECT_TRUE(Passed());
}

// One sign only clicks into place; the portal waits for the second.
TEST_F(QuestLevelTest, QuestForZorbelDragon1OneSignLightsNothing) {
    Open(1);
    Play("drag HSign1 HPos1\n");
    h.Advance(0.3f);
    EXPECT_EQ(Played("quest1_hsign"), 1);
    EXPECT_EQ(Played("quest1_hsign_last"), 0);
    EXPECT_FALSE(Shown("Arya"));
    h.Advance(1.0f);
    // A further second on, both glows are still fully transparent, so the single sign hasn't
    // started the portal late either.
    EXPECT_FLOAT_EQ(Alpha("GlowH"), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("GlowPortal"), 0.0f);
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(Shown("AryaStand"));
}

// A sign dropped on the other's slot, or short of its own, goes back and is still to be placed.
TEST_F(QuestLevelTest, QuestForZorbelDragon1ASignFitsOnlyItsOwnSlot) {
    Open(1);
    const engine::Vector2 start = At("HSign1");
    // The first drag uses the other sign's slot and so does the second, with 0.3 s after each for
    // the way back.
    Play("drag HSign1 HPos2\nwait 0.3\ndrag HSign2 HPos1\nwait 0.3\n");
    EXPECT_EQ(At("HSign1"), start);
    EXPECT_EQ(Played("quest1_hsign"), 0);
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_TRUE(Object("HSign1").interactable);
    // Solving from here shows that the two misses left nothing behind that blocks the win.
    Solve();
    EXPECT_TRUE(Passed());
}

// Arya arrives after the portal's wait, its light and her 1.2 s flight; the win 1.5 s later.
TEST_F(QuestLevelTest, QuestForZorbelDragon1AryaArrivesOnTime) {
    Open(1);
    Play("drag HSign1 HPos1\ndrag HSign2 HPos2\n");
    EXPECT_EQ(Played("quest1_hsign_last"), 1);
    EXPECT_EQ(Played("quest1_hsign"), 1);
    auto& portal = LevelOf<game::QuestForZorbelDragon_PortalActor>();
    // Adds the delay, a 0.1 s step, the glow's duration, another 0.1 s and the 1.2 s flight;
    // reading the delay and the duration from the actor keeps the sum right if they are retuned.
    const float arrival = portal.glowPortalDelay + 0.1f + portal.glowPortalDuration + 0.1f + 1.2f;
    h.Advance(portal.glowPortalDelay + 0.15f);
    EXPECT_EQ(Played("quest1_portal_appear"), 1);
    EXPECT_NEAR(Alpha("GlowPortal"), 1.0f, 0.01f);
    // Brings the clock to 0.05 s before the arrival: delay + 0.15, then arrival - delay - 0.15 -
    // 0.05. The 0.1 s after it ends 0.05 s past the arrival, so the task list is seen on both
    // sides of the event.
    h.Advance(arrival - portal.glowPortalDelay - 0.15f - 0.05f);
    EXPECT_THAT(TaskList(), ElementsAre("aryaArrived"));
    EXPECT_TRUE(Shown("Arya"));
    h.Advance(0.1f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Shown("AryaStand"));
    EXPECT_FALSE(Shown("Arya"));
    // 0.05 s past the arrival plus 1.4 s makes 1.45 s, just short of the 1.5 s at which the win is
    // due.
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(Passed());
}

// Names the parent, which tells which slot holds a tooth; the object must have one.
std::string ParentOf(testkit::GameHarness& h, const char* name) { return h.Get(name).transform()->parent()->gameObject()->name(); }

TEST_F(QuestLevelTest, QuestForZorbelDragon2EveryActorHasItsReferences) {
    Open(2);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon2_TeethActor>(2));
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon2_HelmetActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon2_AryaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("HelmetIsReady"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon2TheRegisteredSolutionWins) {
    Open(2);
    Solve();
    EXPECT_TRUE(Passed());
}

// The teeth offered to Arya herself, or one tooth alone, make no helmet.
TEST_F(QuestLevelTest, QuestForZorbelDragon2TeethGoOnlyOnTheHelmetAndBothAreNeeded) {
    Open(2);
    const engine::Vector2 start = At("Tooth1");
    Play("drag Tooth1 Arya\n");
    h.Advance(0.3f);
    EXPECT_EQ(At("Tooth1"), start);
    Play("drag Tooth2 Helmet\n");
    h.Advance(0.3f);
    // Slots are filled in order of arrival, not by tooth number: Tooth2 comes first and gets
    // TeethPos1, leaving TeethPos2 for Tooth1.
    EXPECT_EQ(ParentOf(h, "Tooth2"), "TeethPos1");
    EXPECT_EQ(Played("quest2_teeth_place"), 1);
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(Shown("HelmetInside"));
    EXPECT_TRUE(Shown("AryaMouth1"));
    Play("drag Tooth1 Helmet\n");
    EXPECT_EQ(ParentOf(h, "Tooth1"), "TeethPos2");
    EXPECT_TRUE(Passed());
}

// Each tooth takes its slot as it starts moving in: two teeth dropped in quick succession sit in
// two slots, and the helmet is still made once.
TEST_F(QuestLevelTest, QuestForZorbelDragon2TwoQuickTeethNeverShareASlot) {
    Open(2);
    Play("drag Tooth1 Helmet 0.05\ndrag Tooth2 Helmet 0.05\n");
    // Read before the clock advances, because the slot has to be taken at the start of the move;
    // only the positions need the 0.3 s below.
    EXPECT_EQ(ParentOf(h, "Tooth1"), "TeethPos1");
    EXPECT_EQ(ParentOf(h, "Tooth2"), "TeethPos2");
    h.Advance(0.3f);
    EXPECT_LT(Apart("Tooth1", "TeethPos1"), 0.5f);
    EXPECT_LT(Apart("Tooth2", "TeethPos2"), 0.5f);
    EXPECT_EQ(Played("quest2_teeth_place"), 1);
    EXPECT_EQ(Played("quest2_teeth_place_last"), 1);
    EXPECT_TRUE(Passed());
}

// The task is reported as the helmet starts towards Arya; her pose changes when it gets there.
TEST_F(QuestLevelTest, QuestForZorbelDragon2AryaTakesTheHelmetAfterTheTaskIsReported) {
    Open(2);
    Play("drag Tooth1 Helmet\nwait 0.3\ndrag Tooth2 Helmet\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    EXPECT_TRUE(Shown("HelmetInside"));
    EXPECT_TRUE(Shown("AryaMouth1"));
    // Together with the next step this brackets the change of pose between 0.25 s and 0.35 s after
    // the report.
    h.Advance(0.25f);
    EXPECT_FALSE(Shown("AryaLeftArm2"));
    h.Advance(0.1f);
    for (const char* on : {"AryaMouth2", "AryaLeftArm2", "AryaRightArm2"}) EXPECT_TRUE(Shown(on)) << on;
    for (const char* off : {"AryaMouth1", "AryaLeftArm1", "AryaRightArm1"}) EXPECT_FALSE(Shown(off)) << off;
    EXPECT_LT(Apart("Helmet", "HelmetHoldRef"), 0.5f);
    EXPECT_TRUE(Passed());
}

TEST_F(QuestLevelTest, QuestForZorbelDragon3EveryActorHasItsReferences) {
    Open(3);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon3_SwordActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon3_HairActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon3_DragonActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon3_AryaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("searchingNed"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon3TheRegisteredSolutionWins) {
    Open(3);
    Solve();
    EXPECT_TRUE(Passed());
}

// The lock still on the bush, or still falling, cannot be brought to the dragon.
TEST_F(QuestLevelTest, QuestForZorbelDragon3TheHairCountsOnlyOnceCutAndLanded) {
    Open(3);
    // Tries the uncut lock and taps the dragon as well, none of which may start the sniffing.
    Play("drag Hair DragonHead\nwait 0.3\ntap Dragon\ntap DragonHead\n");
    EXPECT_EQ(Played("quest3_sniff"), 0);
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("tap Sword\n");
    h.Advance(1.45f);  // cut at 0.75 s, 0.8 s of fall
    EXPECT_FALSE(Object("Hair").interactable);
    // 1.45 s plus 0.15 s makes 1.6 s, just past the landing at 0.75 + 0.8 = 1.55 s; the check
    // before it stood 0.1 s short.
    h.Advance(0.15f);
    EXPECT_TRUE(Object("Hair").interactable);
    EXPECT_LT(Apart("Hair", "HairFallGroundRef"), 0.5f);
    EXPECT_TRUE(StillUndecided(2.0f)) << "the lock on the ground wins nothing by itself";
    Play("drag Hair DragonHead\n");
    EXPECT_TRUE(Passed(12.0f));
}

// Three sniffs (1.5 s), then the dragon sets off; the task a second later, while it walks.
TEST_F(QuestLevelTest, QuestForZorbelDragon3TheDragonSniffsThriceThenSearches) {
    Open(3);
    Play("tap Sword\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Hair").interactable; }, 2.0f));
    Play("drag Hair DragonHead\n");
    ASSERT_TRUE(h.RunUntil([&] { return Playing("quest3_sniff"); }, 0.5f));
    // Taken once the sound is heard, so the time spent on the drag doesn't count towards the 1.5
    // s.
    const float sniffing = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("AryaMouth2"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - sniffing, 1.5f, 0.05f);
    EXPECT_FALSE(Playing("quest3_sniff"));
    EXPECT_TRUE(Shown("AryaEyeBrow2"));
    EXPECT_EQ(Played("quest3_walk"), 1);
    const float setOff = engine::Time::time();
    // Kept to compare with the position a second later; a larger x means the dragon has moved
    // right.
    const float x = h.Get("Dragon").transform()->position().x;
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - setOff, 1.0f, 0.05f);
    EXPECT_GT(h.Get("Dragon").transform()->position().x, x) << "walking off";
    EXPECT_GT(Apart("Dragon", "WalkTargetPoint"), 1.0f) << "still on its way";
    EXPECT_TRUE(Passed());
}

}  // namespace
