/*
 * Plays the first two levels through the real scenes, with scripted taps and drags and a clock the
 * tests advance themselves, and checks what is shown, touchable, heard and still to do. Many
 * checks come in pairs just before and just after a moment, which pins down the timing. Tests of
 * level 2 also turn its puzzle directly through PointHandle, where a drag would be too coarse.
 * Open has to come first in a test, apart from switching the sound off.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "content/Solutions.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "stories/AgentBubba/AgentBubba1_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba1_ChickenActor.h"
#include "stories/AgentBubba/AgentBubba1_ChickenBucketActor.h"
#include "stories/AgentBubba/AgentBubba1_DoorActor.h"
#include "stories/AgentBubba/AgentBubba1_JoeActor.h"
#include "stories/AgentBubba/AgentBubba1_SmithActor.h"
#include "stories/AgentBubba/AgentBubba2_KeyActor.h"
#include "stories/AgentBubba/AgentBubba2_PackageActor.h"
#include "stories/AgentBubba/AgentBubba2_PuzzleSolveActor.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace {

using agentbubbatest::AgentBubbaLevelTest;
using engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;

// Each level asks its own question.
TEST_F(AgentBubbaLevelTest, AgentBubbaEveryLevelAsksItsOwnQuestion) {
    // Levels 1 to 10 are opened in turn within one test; the trace names the level that failed.
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        const std::string& question = game::Strings::Get("question_AgentBubba" + std::to_string(level));
        // Without this, a missing text and an empty label would count as a match.
        EXPECT_FALSE(question.empty());
        EXPECT_EQ(h.Get("QuestionText").GetComponent<engine::Text>()->text(), question);
    }
}

// Catches a reference the scene left unset. The actors skip much of their work when a pointer is
// null, so such a gap could otherwise show up as nothing happening.
TEST_F(AgentBubbaLevelTest, AgentBubba1EveryActorHasItsReferences) {
    Open(1);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba1_BubbaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba1_ChickenBucketActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba1_ChickenActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba1_JoeActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba1_SmithActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba1_DoorActor>());
    EXPECT_THAT(TaskList(), ElementsAre("packageDelivered"));
}

TEST_F(AgentBubbaLevelTest, AgentBubba1TheChickenWakesBubbaWhoTakesThePackage) {
    Open(1);
    // Both sounds belong to the opening and must have started before any tap.
    EXPECT_EQ(Played("agentbubba1_snore"), 1);
    EXPECT_EQ(Played("agentbubba1_door_knock"), 1);
    // The knock marks blink while nobody answers.
    EXPECT_TRUE(h.RunUntil([&] { return Shown("DoorKnockMarks"); }, 1.0f));
    // The 0.3 s lets the bucket finish its slide; a tap on the chicken before that is lost.
    Play("tap ChickenBucket\nwait 0.3\ntap Chicken\n");
    // An assertion, because the checks below describe the finished scene and would mislead if the
    // task were still open.
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 10.0f));
    EXPECT_TRUE(Shown("BubbaAwake"));
    EXPECT_FALSE(Shown("BubbaSleeping"));
    EXPECT_TRUE(Shown("DoorOpen"));
    EXPECT_FALSE(Shown("DoorClosed"));
    EXPECT_FALSE(Shown("Package"));
    EXPECT_TRUE(Shown("BubbaPackage"));
    EXPECT_FALSE(Shown("BubbaHandChicken")) << "eaten";
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("DoorKnockMarks")) << "the knocking stopped with the door";
    EXPECT_EQ(Played("agentbubba1_get_package"), 1);
    EXPECT_EQ(Played("agentbubba1_door_open"), 1);
    EXPECT_TRUE(Passed());
}

// Guards the registered script itself, so a change in the scene's names or timing that breaks it
// is noticed.
TEST_F(AgentBubbaLevelTest, AgentBubba1TheRegisteredSolutionWins) {
    Open(1);
    Solve();
    EXPECT_TRUE(Passed());
}

// A player wakes Bubba by tapping everybody in sight; only the chicken does it.
TEST_F(AgentBubbaLevelTest, AgentBubba1TappingBubbaJoeSmithOrTheDoorWakesNobody) {
    Open(1);
    // The waits outlast the waves, 1.1 s for Joe and 1.45 s for Smith, so the later taps find
    // nobody still waving and Joe's second tap counts.
    Play("tap BubbaSleeping\ntap DoorClosed\ntap Joe\nwait 1.2\ntap Smith\nwait 1.5\ntap Joe\n");
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_TRUE(Shown("BubbaSleeping"));
    EXPECT_THAT(TaskList(), ElementsAre("packageDelivered"));
}

TEST_F(AgentBubbaLevelTest, AgentBubba1TheChickenAnswersOnlyOnceTheBucketHasSlidOff) {
    Open(1);
    EXPECT_FALSE(Object("Chicken").interactable);
    // The chicken tapped at once: the bucket still covers it, and the tap goes nowhere.
    Play("tap ChickenBucket\ntap Chicken\n");
    // No time has passed for the slide yet, so the bucket is locked by the tap itself and not by
    // the end of its movement.
    EXPECT_FALSE(Object("ChickenBucket").interactable) << "the bucket is used once";
    h.Advance(0.3f);
    EXPECT_TRUE(Object("Chicken").interactable) << "touchable once the bucket's slide is over";
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_TRUE(Shown("BubbaSleeping")) << "the chicken did not wake him while it was covered";
    // Taken after the slide, so the comparison below shows whether a second tap starts another
    // one.
    Vector2 bucketAt = At("ChickenBucket");
    Play("tap ChickenBucket\n");
    h.Advance(0.3f);
    EXPECT_EQ(At("ChickenBucket"), bucketAt) << "a second tap moves nothing";
    // The level can still be won from here: the wasted taps have locked nothing for good.
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubbaLevelTest, AgentBubba1ThePackageIsTakenAtTheEndOfTheSurpriseOnce) {
    Open(1);
    Play("tap ChickenBucket\nwait 0.25\ntap Chicken\n");  // while Bubba's arm still waves
    // The chicken is used up by the first tap, even though Bubba is still busy with his reaction
    // to the bucket.
    EXPECT_FALSE(Object("Chicken").interactable);
    Play("wait 0.3\n");
    // Without a visible chicken the second tap would prove nothing.
    ASSERT_TRUE(Shown("Chicken"));
    Play("tap Chicken\n");  // a second tap: nothing more
    // Counts the completions, since a repeated ending would look the same on screen.
    int completed = 0;
    game::GameManager::OnLevelCompleted().AddListener([&](int) { ++completed; });
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DoorOpen"); }, 10.0f));
    EXPECT_THAT(TaskList(), ElementsAre("packageDelivered"));
    // The door's wait (0.3 s) and the surprise (1.3 s) come first.
    h.Advance(1.5f);
    // The package is due 0.3 + 1.3 = 1.6 s after the door opens; at 1.5 s it must still be there.
    EXPECT_THAT(TaskList(), ElementsAre("packageDelivered"));
    EXPECT_TRUE(Shown("Package"));
    // Now 1.7 s, just past the moment of taking.
    h.Advance(0.2f);
    EXPECT_THAT(TaskList(), IsEmpty());
    // One play of these sounds shows that the second tap did not start the sequence again.
    EXPECT_EQ(Played("agentbubba1_wake_up"), 1);
    EXPECT_EQ(Played("agentbubba1_eat_chicken"), 1);
    EXPECT_EQ(Played("agentbubba1_sniff"), 1);
    EXPECT_TRUE(Passed());
    EXPECT_EQ(completed, 1);
}

// The bucket's rattle makes Bubba snore again; the knocking, its sound and its marks, ends with
// the door.
TEST_F(AgentBubbaLevelTest, AgentBubba1TheBucketStirsTheSnoreAndTheOpenDoorEndsTheKnocking) {
    Open(1);
    EXPECT_TRUE(Playing("agentbubba1_door_knock"));
    Play("tap ChickenBucket\n");
    // One snore came with the opening, the second with the bucket.
    EXPECT_EQ(Played("agentbubba1_snore"), 2);
    Play("wait 0.3\ntap Chicken\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DoorOpen"); }, 10.0f));
    // Playing asks whether the sound is still running, where Played counts how often it was
    // started.
    EXPECT_FALSE(Playing("agentbubba1_door_knock"));
    // The search is meant to run out of time. One second is longer than a 0.61 s round, so
    // continued knocking would be seen.
    EXPECT_FALSE(h.RunUntil([&] { return Shown("DoorKnockMarks"); }, 1.0f)) << "nobody knocks at an open door";
}

// Somebody knocks three times a round (0.06 s on, 0.06 s off), rests 0.25 s, and knocks again.
TEST_F(AgentBubbaLevelTest, AgentBubba1TheDoorIsKnockedThreeTimesARound) {
    Open(1);
    // Starts with the marks hidden, so that no knock is counted from its middle.
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("DoorKnockMarks"); }, 1.0f));
    int knocks = 0;
    float shown = 0.0f;
    bool was = false;
    const float start = engine::Time::time();
    // A round is 3 * 0.12 + 0.25 = 0.61 s, so the window holds two rounds.
    while (engine::Time::time() - start < 1.2f) {  // two rounds of 0.61 s, less the first frame
        h.Step();
        const bool now = Shown("DoorKnockMarks");
        if (now) shown += engine::Time::deltaTime();
        // Adds one just on the frame where the marks appear; a knock lasting several frames still
        // counts once.
        knocks += now && !was;
        was = now;
    }
    EXPECT_EQ(knocks, 6);
    // Six knocks of 0.06 s make 0.36 s; the margin allows for whole frames.
    EXPECT_NEAR(shown, 0.36f, 0.03f);
}

// Smith's sleep letters float up to their end point in 2 s and back, over and over.
TEST_F(AgentBubbaLevelTest, AgentBubba1SmithsLettersFloatToAndFro) {
    Open(1);
    const Vector2 start = At("ZzzStartRef");
    const Vector2 end = At("ZzzEndRef");
    // If both points coincided, letters that never moved would pass.
    ASSERT_NE(start, end);
    // The second round shows that the movement repeats and does not stop after one return.
    for (int round = 0; round < 2; ++round) {
        h.Advance(2.0f);
        EXPECT_NEAR((At("Zzz") - end).magnitude(), 0.0f, 2.0f) << round;
        h.Advance(2.0f);
        EXPECT_NEAR((At("Zzz") - start).magnitude(), 0.0f, 2.0f) << round;
    }
}

TEST_F(AgentBubbaLevelTest, AgentBubba1JoeAndSmithWaveAndCanBeTappedAgainAfterwards) {
    struct Case {
        const char* name;
        float wave;  // seconds of the wave
    };
    // The level is opened afresh for each person, so one wave cannot affect the other's timing.
    for (Case c : {Case{"Joe", 1.1f}, Case{"Smith", 1.45f}}) {
        SCOPED_TRACE(c.name);
        Open(1);
        Play(std::string("tap ") + c.name + "\n");
        EXPECT_FALSE(Object(c.name).interactable);
        // Looks 0.15 s before the end of the wave and then 0.05 s after it: for Joe at 0.95 s and
        // 1.15 s, for Smith at 1.3 s and 1.5 s.
        h.Advance(c.wave - 0.15f);
        EXPECT_FALSE(Object(c.name).interactable) << "untouchable while waving";
        h.Advance(0.2f);
        EXPECT_TRUE(Object(c.name).interactable);
        // Tapping again shows that the release is real and the wave can be repeated.
        Play(std::string("tap ") + c.name + "\n");
        EXPECT_FALSE(Object(c.name).interactable) << "waves again";
        EXPECT_THAT(TaskList(), ElementsAre("packageDelivered"));
    }
}

TEST_F(AgentBubbaLevelTest, AgentBubba1WithSoundOffPlaysSilentlyOnTheSameTime) {
    // Has to come before Open, because the snore and the knocking start with the level.
    SoundOff();
    Open(1);
    Play("tap ChickenBucket\nwait 0.3\ntap Chicken\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DoorOpen"); }, 10.0f));
    // The same 1.5 s and 0.2 s steps as with sound on: the story must not wait for a clip to
    // finish.
    h.Advance(1.5f);
    EXPECT_THAT(TaskList(), ElementsAre("packageDelivered"));
    h.Advance(0.2f);
    EXPECT_THAT(TaskList(), IsEmpty());
    for (const char* clip : {"agentbubba1_snore", "agentbubba1_door_knock", "agentbubba1_sniff", "agentbubba1_wake_up",
                             "agentbubba1_eat_chicken", "agentbubba1_get_package", "agentbubba1_door_open"})
        EXPECT_EQ(Played(clip), 0) << clip;
    EXPECT_TRUE(Passed());
}

}  // namespace

namespace {

using game::AgentBubba2_PackageActor;
using game::AgentBubba2_PuzzleSolveActor;

// Points the handle at `degrees` around the current part, as a drag there would.
void PointHandle(AgentBubba2_PuzzleSolveActor& solver, engine::Transform& part, float degrees) {
    // Puts the handle on a circle of radius 200 about the part's centre and runs the update
    // directly, without touch input. At 90 degrees it stands 200 straight above the centre.
    float rad = degrees * 3.14159265f / 180.0f;
    engine::Vector3 c = part.position();
    solver.transform()->SetPosition({c.x + 200.0f * std::cos(rad), c.y + 200.0f * std::sin(rad), c.z});
    solver.UpdatePuzzlePart();
}

TEST_F(AgentBubbaLevelTest, AgentBubba2EveryActorHasItsReferences) {
    Open(2);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba2_KeyActor>());
    EXPECT_TRUE(ReferencesSet<AgentBubba2_PackageActor>());
    EXPECT_TRUE(ReferencesSet<AgentBubba2_PuzzleSolveActor>());
    EXPECT_THAT(TaskList(), ElementsAre("openThePackage"));
}

TEST_F(AgentBubbaLevelTest, AgentBubba2TheKeyCutsThePackageAndThePartsTurnIntoPlace) {
    Open(2);
    EXPECT_EQ(Played("agentbubba2_bubba_surprised"), 1);
    // The handle is locked until the package has been opened and the map is out.
    EXPECT_FALSE(Object("PuzzleHandle").interactable);
    EXPECT_FALSE(Shown("Map"));
    // The script is dereferenced at once, so a registered solution is a precondition of this test.
    const std::string& solution = *content::SolutionOf("AgentBubba2");
    Play(solution);
    EXPECT_FALSE(Shown("Package"));
    EXPECT_FALSE(Shown("TapeCut"));
    EXPECT_FALSE(Shown("KeyShine"));
    // One green sound for each of parts 1 to 3.
    EXPECT_EQ(Played("agentbubba2_green"), 3);
    EXPECT_FALSE(Object("PuzzleHandle").interactable);
    // The margin of 0.01 degrees shows that the parts were snapped to their targets, not just left
    // near them.
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(h.Get(("PuzzlePart" + std::to_string(i)).c_str()).transform()->eulerAngles().z,
                    h.Get(("PuzzlePartRef" + std::to_string(i)).c_str()).transform()->eulerAngles().z, 0.01f);
    EXPECT_THAT(TaskList(), ElementsAre("openThePackage")) << "the bag opens 0.3 s after the last part";
    // Past the 0.3 s delay, with a little to spare.
    h.Advance(0.35f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Shown("BagOpen"));
    EXPECT_FALSE(Shown("BagClosed"));
    EXPECT_TRUE(Passed());
}

// The opening reddens every part still to solve; each new part takes the handle to its centre.
TEST_F(AgentBubbaLevelTest, AgentBubba2TheOpenedMapReddensThePartsAndHandsTheHandleOn) {
    Open(2);
    Play("tap Key\nwaitfor Map\n");
    h.Advance(0.3f);
    auto& pack = LevelOf<AgentBubba2_PackageActor>();
    // Starts at 2 because part 1 is already the current one when the map opens.
    for (int i = 2; i < 4; ++i)
        EXPECT_EQ(pack.puzzlePartImageBGs[static_cast<size_t>(i)]->color(), pack.red) << "part " << i;
    auto& solver = LevelOf<AgentBubba2_PuzzleSolveActor>();
    // Pointing exactly along the reference angle solves part 1.
    PointHandle(solver, *pack.puzzleParts[1], pack.puzzlePartRefs[1]->eulerAngles().z);
    // Lets the change to the next part take effect before its state is read.
    h.Steps(2);
    ASSERT_EQ(pack.currentPuzzlePart, 2);
    engine::Vector3 handle = solver.transform()->position();
    engine::Vector3 part = pack.puzzleParts[2]->position();
    // The handle was left 200 away from part 1, so standing at the centre of part 2 means it was
    // moved there.
    EXPECT_NEAR(handle.x, part.x, 0.01f);
    EXPECT_NEAR(handle.y, part.y, 0.01f);
}

// The first thing a player tries: spin the handle round and let go. Close is not enough.
TEST_F(AgentBubbaLevelTest, AgentBubba2AHandleLeftOffTheAngleSolvesNothing) {
    Open(2);
    Play("tap Key\nwaitfor Map\n");
    Play("tap Key\n");  // once only
    // Part 1 points right; the handle is let go 20 degrees above that.
    Play("drag PuzzleHandle " + std::to_string(540 - 110 + 188) + "," + std::to_string(960 + 330 + 68 - 96) + "\n");
    h.Advance(0.3f);
    // The drag ends 188 to the right of the part's centre and 68 above it, an angle of about 19.9
    // degrees. That is outside the 10 degree snap range, so the part must keep it.
    float z = h.Get("PuzzlePart1").transform()->eulerAngles().z;
    EXPECT_NEAR(z, 20.0f, 1.5f) << "the part stays where it was left";
    EXPECT_TRUE(Object("PuzzleHandle").interactable);
    EXPECT_NEAR(h.Get("PuzzleHandle").transform()->position().x, h.Get("PuzzlePart1").transform()->position().x, 0.5f)
        << "the handle goes back to the part's centre";
    EXPECT_EQ(LevelOf<AgentBubba2_PackageActor>().currentPuzzlePart, 1);
    EXPECT_TRUE(StillUndecided(2.0f));
}

TEST_F(AgentBubbaLevelTest, AgentBubba2APartSnapsWithinTenDegreesOnEitherSideOfTheSeam) {
    struct Case {
        int part;
        float degrees;
        bool solved;
    };
    // The cases fit targets of 0, 180 and 315 degrees. For part 3, 305.5 and 324.5 are both 9.5
    // away and snap, while 326 is 11 away and does not; -35.5 is the same direction as 324.5.
    // Negative angles and those near 360 check that the distance is measured across the seam.
    const Case cases[] = {
        {1, 9.9f, true},    {1, -9.9f, true},  {1, 350.5f, true}, {1, 10.5f, false}, {1, -10.5f, false},
        {1, 180.0f, false}, {2, 170.5f, true}, {2, -170.5f, true}, {2, 169.0f, false}, {3, 305.5f, true},
        {3, -35.5f, true},  {3, 324.5f, true}, {3, 326.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.part) + " at " + std::to_string(c.degrees));
        Open(2);
        // The count carries over from earlier cases in this loop, so the difference is what
        // matters.
        const int greensBefore = Played("agentbubba2_green");
        Play("tap Key\nwaitfor Map\n");
        auto& pack = LevelOf<AgentBubba2_PackageActor>();
        auto& solver = LevelOf<AgentBubba2_PuzzleSolveActor>();
        // Earlier parts solved at their exact angles.
        for (int p = 1; p < c.part; ++p) {
            PointHandle(solver, *pack.puzzleParts[p], pack.puzzlePartRefs[p]->eulerAngles().z);
            h.Steps(2);
        }
        // Makes sure the angle below is tried on the intended part.
        ASSERT_EQ(pack.currentPuzzlePart, c.part);
        engine::Transform& part = *pack.puzzleParts[c.part];
        PointHandle(solver, part, c.degrees);
        h.Steps(2);
        // The earlier parts have already given c.part - 1 greens: part 3 ends with three when it
        // snaps and two when it does not.
        EXPECT_EQ(Played("agentbubba2_green") - greensBefore, c.solved ? c.part : c.part - 1);
        float want = c.solved ? pack.puzzlePartRefs[c.part]->eulerAngles().z : c.degrees;
        // The difference is normalized because the same direction can be read as -10.5 or 349.5,
        // which would look 360 apart.
        EXPECT_NEAR(game::InteractibleObjectActor::NormalizeSignedAngle(part.eulerAngles().z - want), 0.0f, 0.01f);
    }
}

TEST_F(AgentBubbaLevelTest, AgentBubba2TheHandleOnThePartsCentreTurnsNothing) {
    Open(2);
    Play("tap Key\nwaitfor Map\n");
    auto& pack = LevelOf<AgentBubba2_PackageActor>();
    auto& solver = LevelOf<AgentBubba2_PuzzleSolveActor>();
    engine::Transform& part = *pack.puzzleParts[1];
    float before = part.eulerAngles().z;
    // On the centre the handle has no direction from the part, so there is no angle to take over
    // and the part must keep its own.
    solver.transform()->SetPosition(part.position());
    solver.UpdatePuzzlePart();
    EXPECT_FLOAT_EQ(part.eulerAngles().z, before);
}

// A map of three parts (one fewer than the opening colours): nothing is read past them.
TEST_F(AgentBubbaLevelTest, AgentBubba2AMapWithFewerPartsStillOpens) {
    Open(2);
    auto& pack = LevelOf<AgentBubba2_PackageActor>();
    // The three lists share their indices and are shortened together, before the package opens and
    // reads them.
    pack.puzzleParts.pop_back();
    pack.puzzlePartRefs.pop_back();
    pack.puzzlePartImageBGs.pop_back();
    // Found by name, since the shortened list no longer leads to it.
    engine::Image& dropped = *h.Get("PuzzlePartBG3").GetComponent<engine::Image>();
    const engine::Color before = dropped.color();
    Play("tap Key\nwaitfor Map\n");
    auto& solver = LevelOf<AgentBubba2_PuzzleSolveActor>();
    // Index 3 is gone, so parts 1 and 2 are all there is to solve.
    for (int p = 1; p < 3; ++p) {
        PointHandle(solver, *pack.puzzleParts[p], pack.puzzlePartRefs[p]->eulerAngles().z);
        h.Steps(2);
    }
    EXPECT_EQ(dropped.color(), before) << "the part the map no longer lists is left alone";
    EXPECT_TRUE(Passed());
}

}  // namespace
