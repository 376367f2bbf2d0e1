#include <gmock/gmock.h>

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/core/AutoDestroySelf.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_BucketActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_HammerActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_NailActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_CageActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_LeverActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_SwordActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_ArmyActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_BoatActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_CleatActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_WindDragon.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_BigRockActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_ButtonPlatformActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_MountainActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_BallActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_DoorActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_HandleActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_TorchActor.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace {

using QuestLevelTest = agentbubbatest::ActorLevelTest<game::Story::QuestForZorbelDragon>;
using testing::ElementsAre;
using testing::IsEmpty;

// A signed view of an angle, for turns read back from the scene.
float Signed(float angle) { return game::InteractableObjectsActorAbstract::NormalizeSignedAngle(angle); }

// ---- Level 8: the hammer, the nail, the buckets and the two fires.

TEST_F(QuestLevelTest, QuestForZorbelDragon8EveryActorHasItsReferences) {
    Open(8);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon8_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon8_DragonActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon8_HammerActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon8_NailActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon8_BucketActor>(3));
    EXPECT_THAT(TaskList(), ElementsAre("firesAreGone"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon8TheRegisteredSolutionWins) {
    Open(8);
    Solve();
    EXPECT_TRUE(Passed(10.0f));
}

// One blow only sinks the nail; a drag while the blow runs is no blow; the second blow opens the
// crack and frees the bucket, and the hammer takes no third.
TEST_F(QuestLevelTest, QuestForZorbelDragon8TwoBlowsOpenTheWaterCrack) {
    Open(8);
    auto& nail = LevelOf<game::QuestForZorbelDragon8_NailActor>();
    auto& hammer = LevelOf<game::QuestForZorbelDragon8_HammerActor>();
    Play("drag Bucket1 HeadFireTarget\n");
    Play("drag Hammer Nail\n");
    const float blow = engine::Time::time();
    EXPECT_TRUE(hammer.hitting);
    Play("drag Hammer Nail\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Hammer").interactable; }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - blow, 0.75f, 0.05f);
    EXPECT_EQ(nail.hitCount, 1) << "a drag during the blow is no blow";
    EXPECT_NEAR(h.Get("Nail").transform()->localPosition().y, nail.yLevels[0], 0.01f);
    EXPECT_FALSE(Shown("WaterCrack"));
    EXPECT_TRUE(Shown("RockCrack1"));
    EXPECT_FALSE(Object("Bucket1").interactable);
    EXPECT_EQ(Played("quest8_hammer_hit"), 1);
    EXPECT_LT(Apart("Hammer", "HammerHitRef1"), 1.0f) << "it waits raised";

    Play("drag Hammer Nail\n");
    ASSERT_TRUE(h.RunUntil([&] { return nail.hitCount == 2; }, 1.0f));
    EXPECT_NEAR(h.Get("Nail").transform()->localPosition().y, nail.yLevels[1], 0.01f);
    EXPECT_TRUE(Shown("WaterCrack"));
    EXPECT_FALSE(Shown("RockCrack1"));
    EXPECT_FALSE(h.Get("Nail").GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Object("Bucket1").interactable);
    EXPECT_EQ(Played("quest8_rock_break"), 1);
    EXPECT_FALSE(hammer.canHit);
    h.Advance(1.0f);
    EXPECT_LT(Apart("Hammer", "HammerStartRef"), 1.0f);
    EXPECT_FALSE(Object("Hammer").interactable);
    Play("drag Hammer Nail\n");
    h.Advance(1.0f);
    EXPECT_EQ(nail.hitCount, 2);
    EXPECT_EQ(Played("quest8_hammer_hit"), 2);
    EXPECT_TRUE(StillUndecided(2.0f));
}

// Water for one fire only: the empty bucket puts out nothing, a full one is poured once and must
// be filled again, and the level is won with the second fire.
TEST_F(QuestLevelTest, QuestForZorbelDragon8EveryFireTakesAFullBucket) {
    Open(8);
    Play("drag Hammer Nail\nwait 1.5\ndrag Hammer Nail\n");
    h.Advance(0.5f);
    ASSERT_TRUE(Shown("WaterCrack"));
    Play("drag Bucket1 TailFireTarget\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("TailFire"));
    EXPECT_LT(Apart("Bucket1", "BucketRestPos"), 1.0f) << "missed: back to its place";
    Play("drag Bucket1 WaterCrack\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Bucket2"); }, 1.0f));
    EXPECT_EQ(Played("quest8_bucket_fill"), 1);
    h.Advance(0.3f);
    EXPECT_FALSE(h.Find("Bucket1")) << "the filled bucket hands over";
    EXPECT_TRUE(Object("Bucket2").interactable);
    Play("drag Bucket2 TailFireTarget\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Bucket2Water"); }, 1.0f));
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("TailFire"); }, 2.0f));
    EXPECT_TRUE(Shown("TailSmoke"));
    EXPECT_TRUE(Shown("HeadFire"));
    EXPECT_FALSE(Shown("Bucket2Water"));
    EXPECT_TRUE(Shown("Bucket2Empty"));
    EXPECT_THAT(TaskList(), ElementsAre("firesAreGone"));
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bucket2").interactable; }, 1.0f));
    EXPECT_LT(Apart("Bucket2", "BucketRestPos"), 1.0f);
    Play("drag Bucket2 HeadFireTarget\n");
    h.Advance(2.0f);
    EXPECT_TRUE(Shown("HeadFire")) << "an empty bucket puts out nothing";
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Bucket2 WaterCrack\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Bucket3"); }, 1.0f));
    h.Advance(0.5f);
    Play("drag Bucket3 HeadFireTarget\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 3.0f));
    EXPECT_FALSE(Shown("HeadFire"));
    EXPECT_TRUE(Shown("HeadSmoke1"));
    EXPECT_TRUE(Shown("AryaArm1New"));
    EXPECT_FALSE(Shown("AryaArm1"));
    EXPECT_TRUE(Shown("AryaMouth2"));
    EXPECT_FALSE(Shown("DragonEyeBrow"));
    EXPECT_EQ(Played("quest8_dragon_happy"), 1);
    EXPECT_TRUE(Passed());
}

// The refilled bucket carries only the fires still burning: the one put out takes no second pour,
// so two pours on one fire never win. A pour puts its fire out 1.6 s after the drop.
TEST_F(QuestLevelTest, QuestForZorbelDragon8AFireOutTakesNoMoreWater) {
    Open(8);
    Play("drag Hammer Nail\nwait 1.5\ndrag Hammer Nail\nwaitfor WaterCrack\ndrag Bucket1 WaterCrack\nwaitfor Bucket2\nwait 0.2\n");
    Play("drag Bucket2 HeadFireTarget\n");
    const float poured = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Bucket2Water"); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - poured, 0.4f, 0.05f);
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("HeadFire"); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - poured, 1.6f, 0.05f);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bucket2").interactable; }, 1.0f));
    Play("drag Bucket2 WaterCrack\nwaitfor Bucket3\nwait 0.3\n");
    const auto& targets = Object("Bucket3").multipleTargetObjects;
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].get(), &h.Get("TailFireTarget"));
    Play("drag Bucket3 HeadFireTarget\n");
    h.Advance(2.5f);
    EXPECT_TRUE(Shown("Bucket3Full")) << "the head fire is out: no water for it";
    EXPECT_THAT(TaskList(), ElementsAre("firesAreGone"));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// A bucket whose last listed fire is out is done: it stays empty and takes no more input.
TEST_F(QuestLevelTest, QuestForZorbelDragon8ABucketWithNoFireLeftIsDone) {
    Open(8);
    Play("drag Hammer Nail\nwait 1.5\ndrag Hammer Nail\nwaitfor WaterCrack\ndrag Bucket1 WaterCrack\nwaitfor Bucket2\nwait 0.2\n");
    auto& bucket = *h.Get("Bucket2").GetComponent<game::QuestForZorbelDragon8_BucketActor>();
    for (auto* list : {&bucket.pourPoses, &bucket.pourEulers}) list->erase(list->begin());
    bucket.targetObjects.erase(bucket.targetObjects.begin());
    Play("drag Bucket2 TailFireTarget\n");
    ASSERT_TRUE(h.RunUntil([&] { return bucket.empty; }, 3.0f));
    EXPECT_TRUE(bucket.targetObjects.empty());
    EXPECT_FALSE(Shown("TailFire"));
    h.Advance(1.0f);
    EXPECT_FALSE(Object("Bucket2").interactable);
    EXPECT_LT(Apart("Bucket2", "BucketRestPos"), 1.0f);
}

// The dragon counts pours, not fires: the second pour wins whatever it names, a pour on nothing
// still counts, and no pour after the second reports again.
TEST_F(QuestLevelTest, QuestForZorbelDragon8TheSecondPourWins) {
    struct Case {
        std::vector<std::string> parts;
        bool headOut, tailOut;
    };
    const Case cases[] = {
        {{"head", "tail"}, true, true},
        {{"tail", "tail"}, false, true},
        {{"", "head"}, true, false},
        {{"neck", "nose"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts[0] + "," + c.parts[1]);
        Open(8);
        const int happy = Played("quest8_dragon_happy");
        auto& dragon = LevelOf<game::QuestForZorbelDragon8_DragonActor>();
        dragon.FireOffSmokesOn(c.parts[0]);
        EXPECT_THAT(TaskList(), ElementsAre("firesAreGone"));
        EXPECT_TRUE(Shown("DragonEyeBrow"));
        dragon.FireOffSmokesOn(c.parts[1]);
        EXPECT_THAT(TaskList(), IsEmpty());
        EXPECT_EQ(Shown("HeadFire"), !c.headOut);
        EXPECT_EQ(Shown("TailFire"), !c.tailOut);
        EXPECT_EQ(Shown("HeadSmoke1"), c.headOut);
        EXPECT_EQ(Shown("TailSmoke"), c.tailOut);
        EXPECT_EQ(Playing("quest8_fire_mouth"), !c.headOut);
        EXPECT_EQ(Playing("quest8_fire_tail"), !c.tailOut);
        EXPECT_FALSE(Shown("DragonEyeBrow"));
        // Put out, the head stops swinging and closes its jaw.
        h.Advance(0.25f);
        EXPECT_NEAR(Signed(Z("DragonChin")), c.headOut ? 0.0f : -20.0f, 1.0f);
        const engine::Vector3 head = h.Get("DragonHead").transform()->position();
        h.Advance(0.2f);
        EXPECT_EQ(engine::Vector3::Distance(h.Get("DragonHead").transform()->position(), head) < 0.01f, c.headOut);
        dragon.FireOffSmokesOn("head");
        EXPECT_EQ(Played("quest8_dragon_happy"), happy + 1);
        EXPECT_TRUE(Passed());
    }
}


// ---- Level 9: the cage, the broken lever and the sword.

TEST_F(QuestLevelTest, QuestForZorbelDragon9EveryActorHasItsReferences) {
    Open(9);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon9_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon9_NedActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon9_CageActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon9_BrantActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon9_LeverActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon9_SwordActor>());
    EXPECT_THAT(TaskList(), ElementsAre("SavedFromCage"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon9TheRegisteredSolutionWins) {
    Open(9);
    Solve();
    EXPECT_TRUE(Passed(10.0f));
}

// Nothing takes input until Brant has broken the handle: cage down after 1.6 s, the handle torn
// off 3 s in, the sword free half a second later, and then he walks off mirrored.
TEST_F(QuestLevelTest, QuestForZorbelDragon9BrantBreaksTheLeverFirst) {
    const float start = engine::Time::time();
    Open(9);
    Play("drag Sword LeverSeat\ntap Lever\n");
    EXPECT_FALSE(Object("Sword").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Cage", "CageBottomRef") < 1.0f; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - start, 1.6f, 0.08f);
    EXPECT_EQ(Played("quest9_cage_close"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BrantBrokenHandle"); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - start, 3.0f, 0.08f);
    EXPECT_FALSE(Shown("LeverHandle"));
    EXPECT_TRUE(Shown("LeverStump"));
    EXPECT_TRUE(Shown("BrantHead2"));
    EXPECT_EQ(Played("quest9_lever_break"), 1);
    EXPECT_EQ(Played("quest9_laugh"), 1);
    EXPECT_FALSE(Object("Sword").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Sword").interactable; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - start, 3.5f, 0.08f);
    EXPECT_FALSE(Object("Lever").interactable);
    Play("tap Lever\n");
    h.Advance(2.5f);
    EXPECT_LT(h.Get("Brant").transform()->localScale().x, 0.0f);
    EXPECT_LT(Apart("Brant", "BrantWalkTarget"), 1.0f);
    EXPECT_LT(Apart("Cage", "CageBottomRef"), 1.0f) << "the bare stump works nothing";
    EXPECT_TRUE(StillUndecided(2.0f));
}

// The sword seats in 0.4 s and makes the lever work; pulled, the cage is up 1.2 s later, and the
// lever works only once.
TEST_F(QuestLevelTest, QuestForZorbelDragon9TheSwordWorksTheLeverOnce) {
    Open(9);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Sword").interactable; }, 5.0f));
    Play("drag Sword Lever\n");
    h.Advance(0.5f);
    EXPECT_FALSE(Object("Lever").interactable) << "the sword belongs in the stump, not on the lever's foot";
    ASSERT_TRUE(h.RunUntil([&] { return Object("Sword").interactable; }, 1.0f));
    Play("drag Sword LeverSeat\n");
    const float dropped = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Object("Lever").interactable; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - dropped, 0.4f, 0.05f) << "the lever works once the sword sits";
    EXPECT_TRUE(Shown("LeverSwordHandle"));
    EXPECT_FALSE(Shown("LeverStumpBare"));
    EXPECT_FALSE(Shown("Sword"));
    EXPECT_EQ(Played("quest9_stick_sword"), 1);
    const float pulled = engine::Time::time();
    Play("tap Lever\ntap Lever\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - pulled, 1.2f, 0.08f);
    EXPECT_FALSE(Object("Lever").interactable) << "pulled, it takes no more taps";
    EXPECT_EQ(Played("quest9_cage_rise"), 1);
    EXPECT_LT(Apart("Cage", "CageTopRef"), 1.0f);
    EXPECT_NEAR(Signed(Z("LeverStump")), -45.0f, 1.0f) << "the stump with the sword in it is pulled";
    EXPECT_TRUE(Shown("AryaHappy"));
    EXPECT_TRUE(Shown("NedMouth2"));
    EXPECT_EQ(Played("quest9_woho"), 1);
    // Whatever calls it again, the lever has done its work.
    LevelOf<game::QuestForZorbelDragon9_LeverActor>().ObjectProcess(nullptr);
    h.Advance(1.5f);
    EXPECT_EQ(Played("quest9_cage_rise"), 1);
    EXPECT_TRUE(Passed());
}


// ---- Level 10: the army, the cleat, the boat and the wind dragon.

TEST_F(QuestLevelTest, QuestForZorbelDragon10EveryActorHasItsReferences) {
    Open(10);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon10_ArmyActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon10_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon10_NedActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon10_BoatActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon10_CleatActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon10_WindDragon>());
    EXPECT_THAT(TaskList(), ElementsAre("boatGone"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon10TheRegisteredSolutionWins) {
    Open(10);
    Solve();
    EXPECT_TRUE(Passed(10.0f));
}

// The cleat waits for the army: it can be cut once all four stand (0.5 s + 2.5 s), each on the
// ground under his own place by then.
TEST_F(QuestLevelTest, QuestForZorbelDragon10TheCleatWaitsForTheArmy) {
    const float start = engine::Time::time();
    Open(10);
    Play("tap Cleat\n");
    EXPECT_TRUE(Shown("CleatRope"));
    ASSERT_TRUE(h.RunUntil([&] { return Object("Cleat").interactable; }, 4.0f));
    EXPECT_NEAR(engine::Time::time() - start, 3.0f, 0.08f);
    EXPECT_EQ(Played("quest10_army"), 1);
    for (const char* marcher : {"Viking1", "Viking2", "Viking3", "Brant"}) {
        const std::string place = std::string(marcher) + "Ref";
        EXPECT_LT(Apart(marcher, place.c_str()), 1.0f) << marcher;
        EXPECT_EQ(h.Get(marcher).transform()->parent(), h.Get(place).transform()) << marcher;
    }
    EXPECT_GT(Apart("Boat", "BoatFrontLandRef"), 100.0f) << "still moored";
    Play("tap Cleat\n");
    EXPECT_TRUE(Shown("CleatRopeCut"));
    EXPECT_FALSE(Shown("CleatRope"));
    EXPECT_EQ(Played("quest10_cut"), 1);
    EXPECT_FALSE(Object("Cleat").interactable);
}

// Each marcher joins the ground under his place half a second plus his own delay into the level,
// each on his own clock.
TEST_F(QuestLevelTest, QuestForZorbelDragon10EachMarcherLandsOnHisOwnTime) {
    const float start = engine::Time::time();
    Open(10);
    const struct {
        const char* marcher;
        float at;
    } lands[] = {{"Viking1", 1.5f}, {"Viking2", 1.9f}, {"Viking3", 2.3f}, {"Brant", 2.7f}};
    for (const auto& land : lands) {
        SCOPED_TRACE(land.marcher);
        engine::Transform* place = h.Get(std::string(land.marcher) + "Ref").transform();
        ASSERT_TRUE(h.RunUntil([&] { return h.Get(land.marcher).transform()->parent() == place; }, 4.0f));
        EXPECT_NEAR(engine::Time::time() - start, land.at, 0.05f);
    }
}

// Arya in her seat makes the dragon a drag item, but wakes it no more than it was.
TEST_F(QuestLevelTest, QuestForZorbelDragon10DragModeLeavesTheDragonAsleep) {
    Open(10);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Cleat").interactable; }, 4.0f));
    Play("tap Cleat\n");
    Object("WindDragon").interactable = false;
    auto& dragon = LevelOf<game::QuestForZorbelDragon10_WindDragon>();
    ASSERT_TRUE(h.RunUntil([&] { return dragon.dragProcess; }, 3.0f));
    EXPECT_EQ(Object("WindDragon").selectedItemType, game::InteractibleObjectActor::ItemType::DragAndTouch);
    EXPECT_FALSE(Object("WindDragon").interactable);
}

// A wind before the dragon is in its place blows the whole wind and moves nothing, and the
// dragon takes input again 2.95 s after the tap.
TEST_F(QuestLevelTest, QuestForZorbelDragon10AWindFromTheCliffMovesNoBoat) {
    Open(10);
    const float tapped = engine::Time::time();
    Play("drag WindDragon WindDragonPlace\n");
    EXPECT_FALSE(Object("WindDragon").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("WindDragonMouth2"); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - tapped, 0.5f, 0.05f);
    EXPECT_EQ(Played("quest10_wind"), 1);
    EXPECT_FALSE(Shown("WindDragonMouth1"));
    h.Advance(0.15f);
    EXPECT_NE(h.Get("Wind").transform()->localScale().x, 1.0f) << "the wind pulses";
    ASSERT_TRUE(h.RunUntil([&] { return Object("WindDragon").interactable; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - tapped, 2.95f, 0.05f);
    EXPECT_TRUE(Shown("WindDragonMouth1"));
    const float pulse = h.Get("Wind").transform()->localScale().x;
    EXPECT_LT(pulse, 0.99f) << "the pulse stops where it is";
    h.Advance(0.2f);
    EXPECT_EQ(h.Get("Wind").transform()->localScale().x, pulse) << "and pulses no more";
    EXPECT_GT(Apart("WindDragon", "WindDragonPlace"), 300.0f) << "on the cliff, the dragon is not carried";
    EXPECT_GT(Apart("Boat", "BoatFrontLandRef"), 100.0f) << "still moored";
    EXPECT_THAT(TaskList(), ElementsAre("boatGone"));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// Cut loose, the boat comes in and takes Arya and Ned; the dragon can be carried only from the
// moment Arya sits; placed, its first wind sends the boat off, reported 0.5 s after the tap.
TEST_F(QuestLevelTest, QuestForZorbelDragon10ThePlacedDragonBlowsTheBoatAway) {
    Open(10);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Cleat").interactable; }, 4.0f));
    const float cut = engine::Time::time();
    Play("tap Cleat\n");
    auto& dragon = LevelOf<game::QuestForZorbelDragon10_WindDragon>();
    ASSERT_TRUE(h.RunUntil([&] { return dragon.dragProcess; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - cut, 1.5f, 0.08f) << "1 s to the shore, 0.5 s into the boat";
    EXPECT_EQ(Object("WindDragon").selectedItemType, game::InteractibleObjectActor::ItemType::DragAndTouch);
    EXPECT_LT(Apart("Arya", "AryaSeat"), 1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Arya").transform()->parent() == h.Get("AryaSeat").transform(); }, 1.0f));
    EXPECT_EQ(h.Get("Ned").transform()->parent(), h.Get("NedSeat").transform());
    h.Advance(1.5f);
    EXPECT_LT(Apart("Boat", "BoatMidRef"), 100.0f) << "out on the water";
    EXPECT_LT(Apart("Arya", "AryaSeat"), 1.0f) << "she goes with it";
    Play("drag WindDragon WindDragonPlace\n");
    ASSERT_TRUE(h.RunUntil([&] { return dragon.lastLeaveBoat; }, 0.3f));
    const float placed = engine::Time::time();
    EXPECT_LT(Apart("WindDragon", "WindDragonPlace"), 1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return Object("WindDragon").interactable; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - placed, 0.4f, 0.05f) << "it settles before it takes a tap";
    EXPECT_EQ(Object("WindDragon").selectedItemType, game::InteractibleObjectActor::ItemType::Touch);
    const float tapped = engine::Time::time();
    Play("tap WindDragon\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - tapped, 0.5f, 0.05f);
    h.Advance(3.0f);
    EXPECT_FALSE(Object("WindDragon").interactable) << "its work is done";
    EXPECT_LT(Apart("Boat", "BoatOutsideRef"), 1.0f) << "off the scene, drifting no more";
    EXPECT_LT(Apart("WindDragon", "WindDragonPlace"), 1.0f) << "placed for good: the tap sends it nowhere";
    EXPECT_TRUE(Passed());
}


// ---- Level 11: three movers on three buttons open the gate.

TEST_F(QuestLevelTest, QuestForZorbelDragon11EveryActorHasItsReferences) {
    Open(11);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon11_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon11_NedActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon11_BigRockActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon11_ButtonPlatformActor>(3));
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon11_MountainActor>());
    EXPECT_THAT(TaskList(), ElementsAre("GateOpen"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon11TheRegisteredSolutionWins) {
    Open(11);
    Solve();
    EXPECT_TRUE(Passed(10.0f));
}

// Any mover on any free button: each press counts, the gate waits for the third, and "GateOpen"
// comes when the walk in has ended, 0.4 s + 1.5 s after that press.
TEST_F(QuestLevelTest, QuestForZorbelDragon11AnyOrderOpensTheGateOnTheThirdPress) {
    struct Case {
        const char* movers[3];
        const char* buttons[3];
    };
    const Case cases[] = {
        {{"Arya", "Ned", "BigRock"}, {"1", "2", "3"}},
        {{"BigRock", "Arya", "Ned"}, {"2", "3", "1"}},
        {{"Ned", "BigRock", "Arya"}, {"3", "1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.movers[0]) + " on " + c.buttons[0]);
        Open(11);
        auto& mountain = LevelOf<game::QuestForZorbelDragon11_MountainActor>();
        for (int i = 0; i < 3; ++i) {
            const std::string spot = std::string("Platform") + c.buttons[i] + "Target";
            Play(std::string("drag ") + c.movers[i] + " " + spot + "\n");
            ASSERT_TRUE(h.RunUntil([&] { return mountain.buttonPressCount == i + 1; }, 1.0f)) << c.movers[i];
            EXPECT_LT(Apart(c.movers[i], spot.c_str()), 1.0f);
            EXPECT_TRUE(Shown(std::string("Platform") + c.buttons[i] + "Down"));
            EXPECT_EQ(Shown("GateOpen"), i == 2);
        }
        const float pressed = engine::Time::time();
        EXPECT_FALSE(Shown("GateClosed"));
        EXPECT_EQ(h.Get("BigRock").transform()->parent(), h.Get("RockPile").transform());
        ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 3.0f));
        EXPECT_NEAR(engine::Time::time() - pressed, 1.9f, 0.05f);
        EXPECT_LT(Apart("Arya", "AryaWalkTargetRef"), 1.0f);
        EXPECT_LT(Apart("Ned", "NedWalkTargetRef"), 1.0f);
        for (const char* walker : {"Arya", "Ned"}) {
            EXPECT_NEAR(h.Get(walker).GetComponent<engine::Image>()->color().a, 0.0f, 0.01f) << walker;
            EXPECT_NEAR(h.Get(walker).transform()->localScale().x, 0.4f, 0.01f) << walker;
        }
        EXPECT_TRUE(Passed());
    }
}

// The nearest-place search: the first of equally near places wins, a place beyond 5555 is out of
// reach, and missing places are passed over.
TEST_F(QuestLevelTest, QuestKitNearestPlaceSearch) {
    Open(11);
    engine::Transform* from = engine::GameObject::Create("From")->transform();
    from->SetPosition({100, 100, 0});
    auto at = [](engine::Vector3 p) {
        engine::Transform* t = engine::GameObject::Create("Place")->transform();
        t->SetPosition(p);
        return t;
    };
    engine::Transform* left = at({0, 100, 0});
    engine::Transform* right = at({200, 100, 0});
    engine::Transform* below = at({100, 0, 0});
    engine::Transform* near = at({100, 100, 50});
    engine::Transform* reach = at({100, 100 + 5554, 0});
    engine::Transform* far = at({100, 100 + 5556, 0});
    const struct {
        std::vector<const engine::Transform*> places;
        std::optional<size_t> nearest;
    } cases[] = {
        {{left, right, below}, 0},
        {{right, left}, 0},
        {{nullptr, below, left}, 1},
        {{left, near, right}, 1},
        {{reach}, 0},
        {{far, nullptr}, std::nullopt},
        {{far, reach}, 1},
        {{}, std::nullopt},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game::quest::NearestWithinReach(from, cases[i].places), cases[i].nearest);
    }
    EXPECT_EQ(game::quest::NearestWithinReach(nullptr, {left}), std::nullopt);
}

// A taken button is no one's target any more: a second mover dropped on it goes back, and a
// placed mover stays where it stands.
TEST_F(QuestLevelTest, QuestForZorbelDragon11ATakenButtonTakesNoOne) {
    Open(11);
    auto& mountain = LevelOf<game::QuestForZorbelDragon11_MountainActor>();
    Play("drag Ned Platform2Target\n");
    ASSERT_TRUE(h.RunUntil([&] { return mountain.buttonPressCount == 1; }, 1.0f));
    EXPECT_EQ(Object("Arya").multipleTargetObjects.size(), 2u);
    EXPECT_EQ(Object("BigRock").multipleTargetObjects.size(), 2u);
    EXPECT_EQ(Object("Arya").multipleTargetObjects, Object("BigRock").multipleTargetObjects);
    Play("drag Arya Platform2Target\nwait 0.3\ndrag BigRock GateClosed\nwait 0.3\ndrag Ned Platform1Target\n");
    h.Advance(0.5f);
    EXPECT_EQ(mountain.buttonPressCount, 1);
    EXPECT_GT(Apart("Arya", "Platform2Target"), 200.0f) << "sent back";
    EXPECT_GT(Apart("BigRock", "Platform2Target"), 200.0f);
    EXPECT_LT(Apart("Ned", "Platform2Target"), 1.0f) << "a placed mover never moves again";
    EXPECT_TRUE(Shown("Platform1Up"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag Arya Platform1Target\ndrag BigRock Platform3Target\n");
    EXPECT_TRUE(Passed(10.0f));
}


// ---- Level 12: the rolling ball, the torch, the handle and the door.

TEST_F(QuestLevelTest, QuestForZorbelDragon12EveryActorHasItsReferences) {
    Open(12);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon12_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon12_NedActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon12_BallActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon12_DoorActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon12_HandleActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon12_TorchActor>());
    EXPECT_THAT(TaskList(), ElementsAre("StopTheBall"));
}

// The shut door stops the ball at once: the roll sound ends, "StopTheBall" comes as the rebound
// begins, and the ball comes to rest at its last point.
TEST_F(QuestLevelTest, QuestForZorbelDragon12TheShutDoorStopsTheBall) {
    Open(12);
    EXPECT_TRUE(Playing("quest12_ball_roll"));
    h.Advance(0.5f);
    EXPECT_NEAR(Z("Ball"), 90.0f, 3.0f) << "a full turn every two seconds";
    Solve();
    h.Step();
    EXPECT_TRUE(Shown("HandlePulled"));
    EXPECT_FALSE(Shown("HandleLit"));
    EXPECT_EQ(Played("quest12_door_close"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 8.0f));
    EXPECT_FALSE(Playing("quest12_ball_roll"));
    EXPECT_GT(Apart("Ball", "BallReflectedPoint"), 1.0f) << "reported as the rebound begins";
    h.Advance(0.7f);
    EXPECT_LT(Apart("Ball", "BallLastPoint"), 1.0f);
    EXPECT_LT(Apart("Door", "DoorCloseRef"), 1.0f);
    const float z = Z("Ball");
    h.Advance(0.5f);
    EXPECT_EQ(Z("Ball"), z) << "it rolls no more";
    EXPECT_EQ(Played("quest12_hit_human"), 0);
    EXPECT_TRUE(Passed());
}

// In the dark the handle takes no tap; the torch's light leaves its place with the torch and comes
// back only with it; at the handle it lights it and the handle can be pulled.
TEST_F(QuestLevelTest, QuestForZorbelDragon12TheHandleWorksOnlyOnceLit) {
    Open(12);
    Play("tap Handle\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("HandleDark"));
    EXPECT_GT(Apart("Door", "DoorCloseRef"), 100.0f);
    // Its light goes out once the torch is more than 0.3 from its place.
    auto& torch = LevelOf<game::QuestForZorbelDragon12_TorchActor>();
    engine::Transform* t = h.Get("Torch").transform();
    EXPECT_LT(engine::Vector3::Distance(torch.startPoint, t->position()), 0.001f) << "measured from where the torch hangs";
    const struct {
        engine::Vector3 away;
        bool lit;
    } moves[] = {{{0.2f, 0, 0}, true}, {{0, 0.29f, 0}, true}, {{0.1f, 0.1f, 0.1f}, true},
                 {{0.25f, 0.25f, 0}, false}, {{0.4f, 0, 0}, false}};
    for (const auto& move : moves) {
        t->SetPosition(torch.startPoint + move.away);
        torch.MovingProcess();
        EXPECT_EQ(Shown("TorchLight"), move.lit) << move.away.x << "," << move.away.y << "," << move.away.z;
    }
    t->SetPosition(torch.startPoint);
    torch.MovingProcess();
    EXPECT_FALSE(Shown("TorchLight")) << "back by hand is not sent back";
    Play("drag Torch 540,1500\n");
    EXPECT_TRUE(Shown("TorchLight"));
    h.Advance(0.3f);
    EXPECT_LT(Apart("Torch", "TorchLight"), 30.0f);
    Play("drag Torch Handle\n");
    EXPECT_FALSE(Shown("TorchLight"));
    EXPECT_TRUE(Shown("HandleLit"));
    EXPECT_TRUE(Shown("HandleGlow"));
    EXPECT_FALSE(Shown("HandleDark"));
    EXPECT_EQ(h.Get("Handle").transform()->parent(), h.Get("LitLayer").transform());
    EXPECT_EQ(Played("quest12_light_up"), 1);
    EXPECT_TRUE(Object("Handle").interactable);
    h.Advance(0.3f);
    EXPECT_LT(Apart("Torch", "TorchHandleRef"), 1.0f);
    Play("tap Handle\n");
    h.Advance(0.35f);
    EXPECT_LT(Apart("Door", "DoorCloseRef"), 1.0f);
    EXPECT_FALSE(Object("Handle").interactable) << "pulled once for good";
    Play("tap Handle\n");
    EXPECT_EQ(Played("quest12_door_close"), 1);
    EXPECT_TRUE(Passed(12.0f));
}

// Waiting lets the ball throw Ned, then Arya, each once; the level is lost once, with one cross
// 0.2 s after the first hit, and after the reload it can still be won.
TEST_F(QuestLevelTest, QuestForZorbelDragon12TheBallThrowsThemAndLoses) {
    Open(12);
    auto& ball = LevelOf<game::QuestForZorbelDragon12_BallActor>();
    EXPECT_TRUE(LostWithCrossAfter(0.2f, 8.0f));
    EXPECT_FALSE(ball.hitableNed);
    EXPECT_TRUE(ball.hitableArya);
    ASSERT_TRUE(h.RunUntil([&] { return !ball.hitableArya; }, 3.0f));
    EXPECT_EQ(engine::FindObjectsOfType<game::AutoDestroySelf>().size(), 1u) << "one loss";
    EXPECT_EQ(Played("quest12_hit_human"), 2);
    h.Advance(0.5f);
    EXPECT_LT(Apart("Ned", "NedThrowRef"), 1.0f);
    EXPECT_LT(Apart("Arya", "AryaThrowRef"), 1.0f);
    EXPECT_NEAR(Signed(Z("Ned")), -60.0f, 1.0f) << "thrown head over heels";
    EXPECT_NEAR(Signed(Z("Arya")), 70.0f, 1.0f);
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

// The door shut behind the ball saves no one.
TEST_F(QuestLevelTest, QuestForZorbelDragon12TheDoorShutTooLateSavesNoOne) {
    Open(12);
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Ball").transform()->position().x < h.Get("Door").transform()->position().x - 120.0f; }, 8.0f));
    Solve();
    h.Advance(0.4f);
    EXPECT_LT(Apart("Door", "DoorCloseRef"), 1.0f);
    EXPECT_TRUE(Lost(3.0f));
    EXPECT_THAT(TaskList(), ElementsAre("StopTheBall"));
    EXPECT_TRUE(Restarted());
}

}  // namespace
