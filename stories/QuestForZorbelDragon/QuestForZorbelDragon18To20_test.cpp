#include <gmock/gmock.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_FakeZorbelActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_FakeZorbelPartsActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_GemEyeActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_TorchActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_ZorbelActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_HoleActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_SwordActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_WormsActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_ZorbelDragonActor.h"

namespace {

using QuestLevelTest = agentbubbatest::ActorLevelTest<game::Story::QuestForZorbelDragon>;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST_F(QuestLevelTest, QuestForZorbelDragon18EveryActorHasItsReferences) {
    Open(18);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon18_AryaActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon18_BrantActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon18_FakeZorbelActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon18_FakeZorbelPartsActor>(3));
    EXPECT_THAT(TaskList(), ElementsAre("AryaGotTheZorbel"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon18TheRegisteredSolutionWins) {
    Open(18);
    Solve();
    EXPECT_TRUE(Passed());
}

// Left alone, Brant reaches the exit with the real zorbel (8 s): the cross half a second later,
// the reload, and the fake then still wins.
TEST_F(QuestLevelTest, QuestForZorbelDragon18BrantAtTheExitFirstLoses) {
    Open(18);
    EXPECT_FALSE(Lost(7.9f));
    EXPECT_TRUE(LostWithCrossAfter(0.5f, 0.2f));
    EXPECT_TRUE(LevelOf<game::QuestForZorbelDragon18_BrantActor>().holdingTheRealZorbel);
    EXPECT_TRUE(Shown("BrantHolding"));
    EXPECT_TRUE(Shown("AryaStanding"));
    EXPECT_EQ(h.Get("RealZorbel").transform()->parent(), h.Get("RealZorbelRef").transform()) << "in his hand";
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// The fake finished too late is refused: Brant keeps the real one and the level stays lost.
TEST_F(QuestLevelTest, QuestForZorbelDragon18AFakeAfterTheExitDoesNothing) {
    Open(18);
    Play("drag ZorbelPart1 ZorbelPart2\ndrag ZorbelPart3 ZorbelPart2\nwaitfor FakeZorbel\n");
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::QuestForZorbelDragon18_BrantActor>().holdingTheRealZorbel; }, 8.0f));
    EXPECT_FALSE(Object("FakeZorbel").interactable);
    Play("drag FakeZorbel Brant\n");
    EXPECT_FALSE(Shown("BrantExploded"));
    EXPECT_TRUE(Restarted());
}

// The part the first one is dropped on is the only place for the others; two parts make no
// fake, the third does, where that third part was dropped.
TEST_F(QuestLevelTest, QuestForZorbelDragon18TheFirstTargetPartGathersTheOthers) {
    Open(18);
    PlayMissing("drag FakeZorbel Brant\n", "FakeZorbel");
    Play("drag ZorbelPart2 ZorbelPart3\n");
    // Hidden until it is whole.
    auto& fake = *engine::FindObjectsOfType<game::QuestForZorbelDragon18_FakeZorbelActor>(true).at(0);
    EXPECT_EQ(fake.placedPartAmount, 2) << "the target part and the dropped one";
    EXPECT_FALSE(Shown("FakeZorbel"));
    EXPECT_FALSE(Object("ZorbelPart3").interactable);
    EXPECT_EQ(Object("ZorbelPart1").targetObject.get(), &h.Get("ZorbelPart3"));
    EXPECT_TRUE(Object("ZorbelPart1").multipleTargetObjects.empty());
    // Part 1 dropped anywhere else goes back uncounted.
    const engine::Vector2 home = At("ZorbelPart1");
    Play("drag ZorbelPart1 220,1100\n");
    h.Advance(0.3f);
    EXPECT_EQ(fake.placedPartAmount, 2);
    EXPECT_LT((At("ZorbelPart1") - home).magnitude(), 0.5f);
    // Dropped a little off the target part, it settles onto it.
    Play("drag ZorbelPart1 860,1300\n");
    EXPECT_EQ(fake.placedPartAmount, 3);
    h.Advance(0.25f);
    EXPECT_LT(Apart("ZorbelPart1", "ZorbelPart3"), 0.5f);
    ASSERT_TRUE(Shown("FakeZorbel"));
    EXPECT_EQ(Played("quest18_pop"), 3);
    EXPECT_EQ(Played("quest18_complete"), 1);
    for (const char* part : {"ZorbelPart1", "ZorbelPart2", "ZorbelPart3"}) EXPECT_FALSE(Shown(part)) << part;
    EXPECT_TRUE(Object("FakeZorbel").interactable);
    EXPECT_LT(Apart("FakeZorbel", "ZorbelPart3"), 200.0f);
    Play("drag FakeZorbel Brant\nwaitfor AryaHolding\n");
    EXPECT_TRUE(Passed());
}

// Handed the fake, Brant stops for good (his run ends, so he never reaches the exit); it blows
// up 2.3 s later and Arya takes the zorbel 0.8 s after that.
TEST_F(QuestLevelTest, QuestForZorbelDragon18TheFakeBlowsUpInBrantsHands) {
    Open(18);
    Play("drag ZorbelPart1 ZorbelPart2\ndrag ZorbelPart3 ZorbelPart2\nwaitfor FakeZorbel\n");
    const float handed = engine::Time::time();
    Play("drag FakeZorbel Brant\n");
    EXPECT_TRUE(Shown("BrantHolding"));
    EXPECT_TRUE(Shown("AryaStanding"));
    EXPECT_EQ(Played("quest18_brant_laugh"), 1);
    const engine::Vector2 stop = At("Brant"), aryaStop = At("Arya");
    const float held = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BrantExploded"); }, 4.0f));
    const float exploded = engine::Time::time();
    EXPECT_GT(exploded - held, 2.3f) << "0.2 s into his hand, 2 s of laughing, 0.3 s of blast";
    EXPECT_LT(exploded - held, 2.55f);
    EXPECT_LT((At("Brant") - stop).magnitude(), 0.5f);
    EXPECT_LT((At("Arya") - aryaStop).magnitude(), 0.5f) << "she stopped running too";
    EXPECT_EQ(Played("quest18_explosion"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - exploded, 0.8f, 0.05f) << "the flash shrinks, a pause, then Arya";
    EXPECT_TRUE(Shown("AryaHolding"));
    EXPECT_EQ(h.Get("RealZorbel").transform()->parent(), h.Get("AryaZorbelHoldRef").transform());
    EXPECT_GT(engine::Time::time() - handed, 3.0f);
    EXPECT_FALSE(Lost(8.0f)) << "the end of his run never comes";
}

// The lava drips ten rounds (7.5 s) and stops, whatever happens.
TEST_F(QuestLevelTest, QuestForZorbelDragon18TheDropsStopAfterTenRounds) {
    Open(18);
    auto& brant = LevelOf<game::QuestForZorbelDragon18_BrantActor>();
    // Each round drops all three, the third 0.5 s in; each falls 0.6 s to the floor and goes.
    const float start = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Drop3"); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - start, 0.5f, 0.05f);
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Drop3"); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - start, 1.1f, 0.05f);
    EXPECT_NEAR(h.Get("Drop3").transform()->position().y, h.Get("DropYRef").transform()->position().y, 0.5f);
    EXPECT_NEAR(h.Get("Drop3").transform()->position().x, h.Get("DropPos3").transform()->position().x, 0.5f);
    h.Advance(7.4f - (engine::Time::time() - start));
    EXPECT_TRUE(brant.dropSystemSequence.IsActive());
    h.Advance(0.2f);
    EXPECT_FALSE(brant.dropSystemSequence.IsActive());
}

TEST_F(QuestLevelTest, QuestForZorbelDragon19EveryActorHasItsReferences) {
    Open(19);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon19_DragonActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon19_ZorbelActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon19_GemEyeActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon19_TorchActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon19_AryaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("ZorbelDragonAlive"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon19TheRegisteredSolutionWins) {
    Open(19);
    Solve();
    EXPECT_TRUE(Passed());
}

// Any order of the three; only the third wakes the dragon, 0.5 s of rumble and 2 s of shaking
// after it.
TEST_F(QuestLevelTest, QuestForZorbelDragon19TheThirdPlacementWakesTheDragonInAnyOrder) {
    // Each placement with the time it takes (the torch's includes its second of burning).
    const std::string zorbel = "drag Zorbel ZorbelSpot\nwait 0.3\n", eye = "drag GemEye EyeSpot\nwait 0.3\n",
                      torch = "drag Torch MouthSpot\nwait 1.3\n";
    struct Case {
        std::string first, second, third;
    } cases[] = {{zorbel, eye, torch}, {eye, zorbel, torch}, {torch, eye, zorbel}, {eye, torch, zorbel}, {zorbel, torch, eye}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + c.second + c.third);
        Open(19);
        auto& dragon = LevelOf<game::QuestForZorbelDragon19_DragonActor>();
        // A script ends with its last command: the closing "wait 0" lets the wait before it run out.
        Play(c.first + c.second + "wait 0\n");
        EXPECT_EQ(dragon.taskCounter, 2);
        EXPECT_TRUE(StillUndecided(3.0f)) << "two are not enough";
        EXPECT_FALSE(Shown("DragonColored"));
        Play(c.third + "wait 0\n");
        ASSERT_EQ(dragon.taskCounter, 3);
        ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 4.0f));
        EXPECT_TRUE(Shown("DragonColored"));
        EXPECT_FALSE(Shown("DragonStone"));
        EXPECT_TRUE(Shown("Rubble1"));
        EXPECT_TRUE(Shown("DragonEye"));
        EXPECT_TRUE(Shown("DragonFire"));
        EXPECT_FALSE(Playing("quest19_fire_loop"));
        EXPECT_TRUE(Passed());
    }
}

TEST_F(QuestLevelTest, QuestForZorbelDragon19TheDragonWakesAfterRumbleAndShaking) {
    Open(19);
    Play("drag Zorbel ZorbelSpot\nwait 0.3\ndrag GemEye EyeSpot\nwait 0.3\ndrag Torch MouthSpot\n");
    auto& dragon = LevelOf<game::QuestForZorbelDragon19_DragonActor>();
    ASSERT_TRUE(h.RunUntil([&] { return dragon.taskCounter == 3; }, 2.0f));
    const float woken = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 4.0f));
    EXPECT_NEAR(engine::Time::time() - woken, 2.5f, 0.05f);
    EXPECT_EQ(Played("quest19_explosion"), 1);
    EXPECT_TRUE(Shown("AryaNormal")) << "Arya cheers a second later";
    h.Advance(1.05f);
    EXPECT_TRUE(Shown("AryaHappy"));
    EXPECT_EQ(Played("quest19_arya_happy"), 1);
}

// Awake, the dragon throws each stone to its own spot, falls quiet, flaps three times and nods
// twice while its eye and fire glow on; Arya jumps four times.
TEST_F(QuestLevelTest, QuestForZorbelDragon19TheWokenDragonCelebrates) {
    Open(19);
    Play("drag Zorbel ZorbelSpot\nwait 0.3\ndrag GemEye EyeSpot\nwait 0.3\ndrag Torch MouthSpot\n");
    auto& dragon = LevelOf<game::QuestForZorbelDragon19_DragonActor>();
    auto& arya = LevelOf<game::QuestForZorbelDragon19_AryaActor>();
    EXPECT_EQ(h.Get("Zorbel").transform()->parent(), h.Get("ZorbelSpot").transform());
    EXPECT_LT(Apart("Zorbel", "ZorbelSpot"), 0.5f);
    EXPECT_EQ(Played("quest19_zorbel_place"), 1);
    EXPECT_FALSE(Shown("GemEye")) << "the gem has become the dragon's eye";
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 6.0f));
    const float awake = engine::Time::time();
    EXPECT_FALSE(Playing("quest19_eye_glow"));
    EXPECT_FALSE(Playing("quest19_fire_loop"));
    h.Advance(0.35f);
    for (const char* n : {"1", "2", "3", "4"})
        EXPECT_LT(Apart((std::string("Stone") + n).c_str(), (std::string("StoneTarget") + n).c_str()), 0.5f) << n;
    auto at = [&](float t) { h.Advance(t - (engine::Time::time() - awake)); };
    at(1.7f);
    EXPECT_TRUE(dragon.coloredDragonWingSequence.IsActive());
    at(1.9f);
    EXPECT_FALSE(dragon.coloredDragonWingSequence.IsActive()) << "three flaps of 0.6 s";
    EXPECT_TRUE(dragon.coloredDragonHeadSequence.IsActive());
    at(2.1f);
    EXPECT_FALSE(dragon.coloredDragonHeadSequence.IsActive()) << "two nods of 1 s";
    at(2.5f);
    EXPECT_TRUE(arya.jumpSequence.IsActive());
    at(2.7f);
    EXPECT_FALSE(arya.jumpSequence.IsActive()) << "four jumps of 0.4 s, a second after the wake";
    EXPECT_LT(Apart("Arya", "AryaJumpRef1"), 0.5f);
    EXPECT_TRUE(dragon.eyeSequence.IsActive());
    EXPECT_TRUE(dragon.fireSequence.IsActive());
}

// A torch dropped off the dragon flies back and falls silent; its crackle starts again with the
// next pick.
TEST_F(QuestLevelTest, QuestForZorbelDragon19AMissedTorchGoesBackQuiet) {
    Open(19);
    Play("drag Torch 540,300\n");
    EXPECT_FALSE(Playing("quest19_torch_light"));
    EXPECT_EQ(Played("quest19_torch_light"), 1);
    EXPECT_FALSE(Object("Torch").pickAudioPlayed);
    h.Advance(0.2f);
    EXPECT_LT(Apart("Torch", "TorchHolder"), 0.5f);
    EXPECT_EQ(LevelOf<game::QuestForZorbelDragon19_DragonActor>().taskCounter, 0);
    Play("drag Torch MouthSpot\n");
    const float placed = engine::Time::time();
    EXPECT_EQ(Played("quest19_torch_light"), 2);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DragonFire"); }, 2.0f));
    EXPECT_GT(engine::Time::time() - placed, 1.0f) << "the torch burns the mouth for a second first";
    EXPECT_FALSE(Playing("quest19_torch_light"));
    h.Advance(0.6f);
    EXPECT_LT(Apart("Torch", "TorchHolder"), 0.5f) << "back in its holder after lighting the fire";
}

TEST_F(QuestLevelTest, QuestForZorbelDragon20EveryActorHasItsReferences) {
    Open(20);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon20_ZorbelDragonActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon20_HoleActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon20_NedActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon20_SwordActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon20_AryaActor>());
    EXPECT_THAT(TaskList(), UnorderedElementsAre("WormEaten", "BellyRub", "Debris"));
    h.Get("Worms").SetActive(true);
    h.Step();
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon20_WormsActor>());
}

TEST_F(QuestLevelTest, QuestForZorbelDragon20TheRegisteredSolutionWins) {
    Open(20);
    Solve();
    EXPECT_TRUE(Passed());
}

// Each job reports on its own clock: the belly rub 2 s after Ned starts, the meal 2 s after 3 s
// of chewing, the debris at the end of the 4.9 s sword work. Two of three jobs do not win.
TEST_F(QuestLevelTest, QuestForZorbelDragon20EachJobReportsOnItsOwnClock) {
    Open(20);
    float start = engine::Time::time();
    Play("tap Ned\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().size() == 2; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - start, 2.0f, 0.05f);
    EXPECT_TRUE(Shown("NedRubbing"));
    EXPECT_THAT(TaskList(), UnorderedElementsAre("WormEaten", "Debris"));
    Play("tap Hole\nwaitfor Worms\n");
    h.Advance(1.05f);
    EXPECT_LT(Apart("Worms", "WormsFinalPos"), 0.5f);
    const float jaw = h.Get("DragonMouthAnchor").transform()->localEulerAngles().z;
    Play("drag Worms DragonMouth\n");
    start = engine::Time::time();
    EXPECT_FALSE(Shown("Worms"));
    EXPECT_EQ(Played("quest20_worm_hole"), 1);
    EXPECT_EQ(Played("quest20_eat"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().size() == 1; }, 6.0f));
    EXPECT_NEAR(engine::Time::time() - start, 5.0f, 0.1f);
    EXPECT_NEAR(h.Get("DragonMouthAnchor").transform()->localEulerAngles().z, jaw, 0.5f) << "the jaw shuts after chewing";
    EXPECT_THAT(TaskList(), ElementsAre("Debris"));
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_FALSE(Shown("DragonHeadHappy"));
    start = engine::Time::time();
    Play("tap Sword\n");
    h.Advance(0.7f);
    EXPECT_FALSE(Shown("Debris1"));
    EXPECT_TRUE(Shown("Debris2"));
    h.Advance(1.2f);
    EXPECT_LT(Apart("Sword", "SwordRef3"), 0.5f) << "the second cut at the second place";
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 6.0f));
    EXPECT_NEAR(engine::Time::time() - start, 4.9f, 0.1f);
    EXPECT_FALSE(Shown("Debris2"));
    EXPECT_LT(Apart("Sword", "SwordStartRef"), 0.5f);
    EXPECT_TRUE(Passed());
}

// Ned rubs the belly for 4.5 s, the purr with him; the report the scene may bind waits its 2 s
// like the others.
TEST_F(QuestLevelTest, QuestForZorbelDragon20NedRubsForFourAndAHalfSeconds) {
    Open(20);
    Play("tap Ned\n");
    const float tapped = engine::Time::time();
    EXPECT_TRUE(Shown("NedRubbing"));
    EXPECT_FALSE(Shown("NedVisual"));
    EXPECT_TRUE(Playing("quest20_petting"));
    auto& dragon = LevelOf<game::QuestForZorbelDragon20_ZorbelDragonActor>();
    dragon.TaskInformer2("Debris");
    h.Advance(1.9f);
    EXPECT_THAT(TaskList(), UnorderedElementsAre("WormEaten", "BellyRub", "Debris"));
    h.Advance(0.2f);
    EXPECT_THAT(TaskList(), ElementsAre("WormEaten"));
    h.Advance(4.3f - (engine::Time::time() - tapped));
    EXPECT_TRUE(Playing("quest20_petting"));
    h.Advance(0.3f);
    EXPECT_FALSE(Playing("quest20_petting"));
}

// The frame the list empties the dragon and Ned turn happy, the idle loops stop, and Arya runs
// up smiling; the win comes 1.5 s later.
TEST_F(QuestLevelTest, QuestForZorbelDragon20TheHappyDragonCheersEveryoneUp) {
    Open(20);
    Play("tap Sword\ntap Ned\ntap Hole\nwaitfor Worms\nwait 1.1\ndrag Worms DragonMouth\n");
    auto& dragon = LevelOf<game::QuestForZorbelDragon20_ZorbelDragonActor>();
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 8.0f));
    h.Step();
    EXPECT_TRUE(dragon.Alldone);
    EXPECT_TRUE(Shown("DragonHeadHappy"));
    EXPECT_FALSE(Shown("DragonHeadAngry"));
    EXPECT_TRUE(Shown("NedHappy"));
    EXPECT_FALSE(Shown("NedRubbing"));
    EXPECT_FALSE(dragon.wingSequence.IsActive());
    EXPECT_FALSE(dragon.headSequence.IsActive());
    EXPECT_EQ(Played("quest20_dragon_happy"), 1);
    EXPECT_EQ(Played("quest20_arya_happy"), 1);
    h.Step();
    EXPECT_TRUE(Shown("AryaMouthSmile"));
    EXPECT_TRUE(Shown("AryaEyesHappy"));
    EXPECT_TRUE(Shown("AryaEyeBrowsNormal"));
    for (const char* gone : {"AryaMouthSad", "AryaEyesNormal", "AryaEyeBrowsSurprised"}) EXPECT_FALSE(Shown(gone)) << gone;
    EXPECT_EQ(Played("quest20_wuhu"), 1);
    EXPECT_FALSE(EffectCame(1.3f)) << "the tick 1.5 s after the list emptied";
    h.Advance(1.0f);
    EXPECT_LT(Apart("Arya", "AryaLastPos"), 0.5f);
    EXPECT_TRUE(Passed());
}

// Worms dropped off the dragon's mouth go back to where they landed.
TEST_F(QuestLevelTest, QuestForZorbelDragon20MissedWormsGoBackToTheFloor) {
    Open(20);
    Play("tap Hole\nwaitfor Worms\nwait 1.1\ndrag Worms 900,900\n");
    h.Advance(0.2f);
    EXPECT_LT(Apart("Worms", "WormsFinalPos"), 0.5f);
    EXPECT_THAT(TaskList(), UnorderedElementsAre("WormEaten", "BellyRub", "Debris"));
}

// The story's last level won: the story is complete and stored, the core's level events came, and
// the start screen then offers the partner game's end pop-up.
TEST_F(QuestLevelTest, QuestForZorbelDragon20EndsTheStoryWithThePartnersPopUp) {
    game::GameManager& gm = h.Boot();
    gm.SetLastUnlockedLevel(game::Story::QuestForZorbelDragon, 20);
    Open(20);
    Solve();
    ASSERT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
    EXPECT_TRUE(gm.IsStoryCompleted(game::Story::QuestForZorbelDragon));
    EXPECT_EQ(gm.newCompletedStory, std::optional<game::Story>(game::Story::QuestForZorbelDragon));
    EXPECT_EQ(gm.GetLastUnlockedLevel(game::Story::QuestForZorbelDragon), 21);
    const auto events = h.AnalyticsEvents();
    for (const char* event : {"c_level_start_QuestForZorbelDragon_020", "c_level_complete_QuestForZorbelDragon_020"})
        EXPECT_EQ(std::count(events.begin(), events.end(), event), 1) << event;
    Play("tap NextButton\nwaitscene StartScreen\n");
    h.Advance(1.0f);
    engine::GameObject* popUp = engine::GameObject::Find("ZovuzaRivozEnd");
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(popUp->transform()->GetChild(0)->localScale(), engine::Vector3::one());
}

}  // namespace
