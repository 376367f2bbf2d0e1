/*
 * Plays levels 6 to 9 on a clock the tests step themselves, and checks the moments in between as
 * well as the end states. A test opens a level, sends it drag and swipe scripts or moves an object
 * directly, advances time, then reads level fields, visible objects, sound counts and the
 * attempt's outcome. Many waits stop just short of a delay and then just past it, so changing a
 * duration in a level means changing the numbers here. LevelOf is asked again after each Open, so
 * that the checks read the level now running.
 */
#include <string>
#include <vector>

#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel6.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel7.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel8.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel9.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;

// ---- SmithJoeBigzorbel6: three photographs

// One photograph: the phone to the target, then the flash's end (its tick).
std::string Photo(const char* target, int tick) {
    // For "Formula" and 3 this gives "drag phone Formula", then "waitfor Tick3". The phone is
    // enabled just before its tick shows, so the next drag can follow at once.
    return std::string("drag phone ") + target + "\nwaitfor Tick" + std::to_string(tick) + "\n";
}

TEST_F(BigzorbelLevelTest, Level6ThreePhotographsInAnyOrderSetOffTheTrap) {
    const std::vector<std::vector<std::pair<const char*, int>>> orders = {
        {{"TestTubes", 1}, {"ZorbelJar", 2}, {"Formula", 3}},
        {{"ZorbelJar", 2}, {"Formula", 3}, {"TestTubes", 1}},
    };
    // The tick number belongs to the target, not to the turn: in the second order the jar comes
    // first and still shows Tick2.
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front().first);
        Open(6);
        auto* level = &LevelOf<game::SmithJoeBigzorbel6>();
        const engine::Vector3 cageAt = level->trap->position();
        for (const auto& [target, tick] : order) Play(Photo(target, tick));
        EXPECT_TRUE(level->lab->isPlaying()) << "the hum runs again after the flash";
        // The one-second wait starts with the third tick. 0.95 s falls short of it and the next
        // 0.1 s passes it, by when the scientist's one-second slide is over too. The last full
        // second covers the cage's fall.
        h.Advance(0.95f);
        EXPECT_EQ(level->trap->position(), cageAt) << "the trap waits a second";
        h.Advance(0.1f);
        EXPECT_EQ(level->bigZorbel->position(), level->bigZorbelLastPos->position());
        h.Advance(1.0f);
        EXPECT_EQ(level->trap->position().y, level->smith->position().y);
        EXPECT_EQ(level->trap->position().x, cageAt.x);
        EXPECT_EQ(AttemptOutcome(), Outcome::Won);
        EXPECT_TRUE(Passed());
    }
    // The sound count runs on across both openings: one fall for each order.
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_trap_door"), 2);
}

TEST_F(BigzorbelLevelTest, Level6PickingUpThePhoneRaisesTheArm) {
    Open(6);
    auto& level = LevelOf<game::SmithJoeBigzorbel6>();
    EXPECT_EQ(level.phone->transform()->localScale().x, 0.6f);
    int finger = h.input().Press("phone");
    // The finger stays down, so the scale and the arms are read during the drag and not after it.
    h.Steps(2);
    EXPECT_EQ(level.phone->transform()->localScale(), engine::Vector3::one());
    EXPECT_TRUE(Shown("SmithArmRaised"));
    EXPECT_FALSE(Shown("SmithArmDown"));
    EXPECT_FALSE(Shown("SmithArmOther"));
    h.input().Release(finger);
}

// Two photographs, the first one again, the phone dropped elsewhere, or one taken in the flash:
// no trap.
TEST_F(BigzorbelLevelTest, Level6EachPhotographCountsOnceAndNotDuringTheFlash) {
    Open(6);
    auto& level = LevelOf<game::SmithJoeBigzorbel6>();
    Play(Photo("TestTubes", 1));
    // The script returns before the half-second fade ends, so the paused hum can still be
    // observed.
    Play("drag phone ZorbelJar 0.2\n");
    EXPECT_FALSE(level.lab->isPlaying()) << "the hum pauses for the flash";
    Play("drag phone Formula 0.2\n");  // still flashing: the phone stays
    EXPECT_FALSE(Shown("Tick3"));
    Play("waitfor Tick2\n");
    // A repeat on a ticked target and a drop on empty floor: neither adds to the two shutter
    // sounds.
    Play("drag phone TestTubes\ndrag phone 540,200\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_camera_shutter"), 2);
    EXPECT_FALSE(Shown("Tick3"));
    const engine::Vector3 scientist = level.bigZorbel->position();
    EXPECT_TRUE(StillUndecided(3.0f));
    // CheckWin ended at the missing third tick, before the scientist's slide.
    EXPECT_EQ(level.bigZorbel->position(), scientist);
    Play(Photo("Formula", 3));
    EXPECT_TRUE(Passed());
}

// The trap's step waits a second; a level left meanwhile is not touched by it.
TEST_F(BigzorbelLevelTest, Level6LeftDuringTheTrapsWaitNothingFollows) {
    Open(6);
    Solve();
    // The third tick marks the start of the one-second wait, so half a second later the level is
    // left in the middle of it.
    Play("waitfor Tick3\n");
    h.Advance(0.5f);
    Open(6);
    auto& fresh = LevelOf<game::SmithJoeBigzorbel6>();
    const engine::Vector3 cage = fresh.trap->position();
    // Longer than the rest of the wait and the cage's fall together, so a step that survived the
    // change would show.
    h.Advance(3.0f);
    EXPECT_EQ(fresh.trap->position(), cage);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_trap_door"), 0);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_TRUE(StillUndecided(1.0f));
}

// ---- SmithJoeBigzorbel7: into the ventilation

TEST_F(BigzorbelLevelTest, Level7TheZorbelGoesUpTheShaft) {
    Open(7);
    auto& level = LevelOf<game::SmithJoeBigzorbel7>();
    Solve();
    EXPECT_FALSE(level.zorbel->enabled());
    EXPECT_TRUE(Shown("Zombie"));
    EXPECT_TRUE(Shown("SmithGlad"));
    EXPECT_FALSE(Shown("SmithWorried"));
    // The rise takes one second and ends 200 above the centre of the grille.
    h.Advance(1.0f);
    EXPECT_EQ(level.zorbel->transform()->position(),
              level.ventilation->transform()->position() + engine::Vector3(0.0f, 200.0f, 0.0f));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_box_slide"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_cloud"), 1);
    EXPECT_TRUE(Passed());
}

// The box over the zorbel takes the drag: the box in the shaft does nothing.
TEST_F(BigzorbelLevelTest, Level7TheBoxIsNoZorbel) {
    Open(7);
    const engine::Vector2 zorbelAt = At("zorbel");
    Play("drag zorbel Ventilation\n");
    EXPECT_EQ(At("zorbel"), zorbelAt);
    EXPECT_TRUE(LevelOf<game::SmithJoeBigzorbel7>().ventilation->Contains(&h.Get("Box"))) << "the box went in";
    EXPECT_FALSE(Shown("Zombie"));
    EXPECT_TRUE(StillUndecided(2.0f));
    // The mistake must leave the level solvable, with the box still in the shaft at the start.
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- SmithJoeBigzorbel8: the bubble, Joe and the glasses

constexpr const char* kGrowBubble = "swipe BubbleSmith up\nwaitfor Bubble2\nswipe BubbleSmith up\nwaitfor BubbleSeat\n";

TEST_F(BigzorbelLevelTest, Level8JoeInTheBubbleAndTheGlassesOnTheZombieWin) {
    Open(8);
    auto& level = LevelOf<game::SmithJoeBigzorbel8>();
    Solve();
    EXPECT_EQ(level.index, 2);
    // A disabled Joe is how the level records that he is seated; the glasses' step reads the same
    // flag.
    EXPECT_FALSE(level.joe->enabled());
    EXPECT_FALSE(Shown("BubbleSeat"));
    EXPECT_FALSE(Shown("glasses"));
    EXPECT_TRUE(Shown("SmithProud"));
    // The win comes a second after the later placement; 1.1 s leaves a little slack.
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 1.1f));
    EXPECT_FALSE(Shown("Zombie"));
    EXPECT_TRUE(Passed());
}

TEST_F(BigzorbelLevelTest, Level8TheBubbleGrowsTwiceAndNoMore) {
    Open(8);
    auto& level = LevelOf<game::SmithJoeBigzorbel8>();
    // The one stage expected after each of four swipes; the index goes 1, 2, 2, 2.
    const char* shown[] = {"Bubble2", "Bubble3", "Bubble3", "Bubble3"};
    for (int swipes = 1; swipes <= 4; ++swipes) {
        SCOPED_TRACE(swipes);
        Play("swipe BubbleSmith up\n");
        // Outlasts the new stage's hop of half a second.
        h.Advance(0.6f);
        EXPECT_EQ(level.index, std::min(swipes, 2));
        for (const char* stage : {"Bubble1", "Bubble2", "Bubble3"})
            EXPECT_EQ(Shown(stage), std::string(stage) == shown[swipes - 1]) << stage;
    }
    // Swipes three and four return before the merge sound, so it is heard twice.
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_bubble_merge"), 2);
    // A swipe the wrong way grows nothing.
    Open(8);
    Play("swipe BubbleSmith left\nswipe BubbleSmith down\n");
    EXPECT_EQ(LevelOf<game::SmithJoeBigzorbel8>().index, 0);
}

// Joe on the small bubble finds no seat; either placement alone wins nothing.
TEST_F(BigzorbelLevelTest, Level8OneOfTheTwoIsNotEnough) {
    Open(8);
    auto& level = LevelOf<game::SmithJoeBigzorbel8>();
    // The seat is a child of Bubble3, which is still hidden, so there is nothing for Joe to touch.
    Play("drag joe Bubble1\n");
    EXPECT_TRUE(level.joe->enabled());
    Play("drag joe 540,200\n");  // off where the bubble will grow
    Play("drag glasses Zombie\n");
    EXPECT_TRUE(Shown("ZombieGlasses"));
    // Two seconds cover the glasses' own step, which wakes after one, finds Joe still enabled and
    // ends.
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_TRUE(Shown("Zombie"));
    // Joe placed later: his own step finds the glasses on, a second on.
    Play(kGrowBubble);
    // Placing Joe directly, without a scripted drag, pins the contact to within 0.1 s, so the
    // second that follows can be measured.
    h.Get("joe").transform()->SetPosition(h.Get("BubbleSeat").transform()->position());
    ASSERT_TRUE(h.RunUntil([&] { return !level.joe->enabled(); }, 0.1f));
    // 0.95 s is still inside the wait of 1000 ms; the further 0.1 s goes beyond it.
    h.Advance(0.95f);
    EXPECT_FALSE(level.over);
    h.Advance(0.1f);
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Passed());
}

// Joe in his seat with the zombie still bare-eyed: his step finds no glasses and nothing is won.
TEST_F(BigzorbelLevelTest, Level8JoeSeatedAloneWinsNothing) {
    Open(8);
    Play(kGrowBubble);
    Play("drag joe BubbleSeat\n");
    EXPECT_FALSE(LevelOf<game::SmithJoeBigzorbel8>().joe->enabled());
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_TRUE(Shown("Zombie"));
    EXPECT_FALSE(LevelOf<game::SmithJoeBigzorbel8>().over);
    // Joe's step has long ended, so this win comes from the glasses' step alone.
    Play("drag glasses Zombie\n");
    EXPECT_TRUE(Passed());
}

// Both placed within a second, in either order: both steps wake, the first wins, once.
TEST_F(BigzorbelLevelTest, Level8BothPlacementsWithinASecondWinOnce) {
    // The short drags bring the second placement inside the first one's wait, so each step finds
    // the other's work done when it wakes.
    const char* orders[] = {"drag joe BubbleSeat 0.2\ndrag glasses Zombie 0.2\n", "drag glasses Zombie 0.2\ndrag joe BubbleSeat 0.2\n"};
    for (const char* order : orders) {
        SCOPED_TRACE(order);
        Open(8);
        Play(kGrowBubble);
        Play(order);
        int ticks = 0;
        for (int frame = 0; frame < 150; ++frame) {
            h.Step();
            // Keeps the highest count seen in any frame, so a second win effect is caught even if
            // it does not last until the end of the loop.
            ticks = std::max(ticks, static_cast<int>(engine::FindObjectsOfType<game::AutoDestroySelf>().size()));
        }
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(AttemptOutcome(), Outcome::Won);
        EXPECT_TRUE(Passed());
    }
}

// ---- SmithJoeBigzorbel9: the ladder of bones

TEST_F(BigzorbelLevelTest, Level9TheZombieClimbsTheFinishedLadder) {
    Open(9);
    auto& level = LevelOf<game::SmithJoeBigzorbel9>();
    Solve();
    for (const auto& rung : level.ladderBones) {
        EXPECT_FALSE(rung->enabled());
        EXPECT_EQ(rung->GetComponent<engine::Image>()->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    for (const char* bone : {"bone1", "bone2", "bone3"}) EXPECT_FALSE(Shown(bone)) << bone;
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(level.zombiSteps->isPlaying());
    // The climb and the win take about 3 + 4 x 0.7 + 0.6 + 1.5 = 7.9 s, hence the long limit of
    // 12.
    EXPECT_TRUE(Passed(12.0f));
}

// The climb's timing from the last rung: 3 s to the ladder, four 0.7 s steps, 0.6 s on the top,
// then the win's 1.5 s.
TEST_F(BigzorbelLevelTest, Level9TheClimbTakesItsTime) {
    Open(9);
    auto& level = LevelOf<game::SmithJoeBigzorbel9>();
    Play("drag bone1 RungSlot5\ndrag bone2 RungSlot4\n");
    ASSERT_FALSE(level.over);
    // The last bone is put on its rung directly, so that the moment the level is over can serve as
    // time zero.
    h.Get("bone3").transform()->SetPosition(level.ladderBones[0]->transform()->position());
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 0.1f));
    int frames = 0;
    // Takes a time since the last rung, not a duration, because the frame count is kept between
    // calls: runTo(1.5f) steps 90 frames, and runTo(2.9f) then adds 84 to reach 174.
    auto runTo = [&](float seconds) {
        for (; frames < static_cast<int>(seconds * 60.0f); ++frames) h.Step();
    };
    const engine::Vector3 start = level.zombi->position();
    // Half of the three-second walk, so a steady pace puts the zombie midway in x.
    runTo(1.5f);
    EXPECT_NEAR(level.zombi->position().x, (start.x + level.zombiPos1->position().x) / 2.0f, 10.0f) << "a steady walk";
    runTo(2.9f);
    EXPECT_LT(level.zombi->position().y, level.zombiPos2_1->position().y) << "not climbing yet";
    // The first step lasts from 3.0 to 3.7 s.
    runTo(3.3f);
    EXPECT_GT(level.zombi->position().y, level.zombiPos1->position().y) << "on the first jump";
    // Inside the fourth step, from 5.1 to 5.8 s; 6.3 s then falls in the pause on the top, which
    // ends at 6.4 s.
    runTo(5.5f);
    EXPECT_LT(level.zombi->position().y, level.zombiPos2_4->position().y + 60.0f) << "not yet on the top";
    runTo(6.3f);
    EXPECT_NEAR(level.zombi->position().y, level.zombiPos2_5->position().y, 5.0f);
    EXPECT_TRUE(Shown("Zombie"));
    EXPECT_TRUE(level.zombiSteps->isPlaying());
    runTo(6.7f);
    EXPECT_FALSE(Shown("Zombie"));
    EXPECT_FALSE(level.zombiSteps->isPlaying());
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    // The win's delay runs from 6.4 to 7.9 s, so the effect is absent at 6.7 s and present here.
    runTo(8.4f);
    EXPECT_NE(Effect(), nullptr);
    EXPECT_TRUE(Passed());
}

TEST_F(BigzorbelLevelTest, Level9EachRungTakesOneBoneAndTwoRungsClimbNothing) {
    Open(9);
    auto& level = LevelOf<game::SmithJoeBigzorbel9>();
    const engine::Vector3 zombie = level.zombi->position();
    Play("drag bone1 RungSlot5\ndrag bone2 RungSlot5\n");
    EXPECT_FALSE(Shown("bone1"));
    EXPECT_TRUE(Shown("bone2")) << "the rung is taken";
    Play("drag bone2 RungSlot4\n");
    EXPECT_FALSE(level.over);
    // Four seconds would be enough for the walk to the ladder and the first step, had two rungs
    // set the zombie off.
    EXPECT_TRUE(StillUndecided(4.0f));
    EXPECT_EQ(level.zombi->position(), zombie);
    // The third bone from the hand: the hand drops into the pit.
    Play("drag bone3 RungSlot2\n");
    EXPECT_TRUE(level.over);
    h.Advance(0.6f);
    EXPECT_EQ(level.hand->position(), level.handPos->position());
    EXPECT_TRUE(Passed(12.0f));
}

// Whatever is named like a bone fills a rung; anything else does not.
TEST_F(BigzorbelLevelTest, Level9AnythingNamedLikeABoneFillsARung) {
    struct Case {
        const char* name;
        bool fills;
    };
    // Text before or after "bone" is accepted, but case counts: "Skullbone" fills the rung and
    // "Bone" does not.
    const Case cases[] = {{"bone1", true}, {"Skullbone", true}, {"Bone", false}, {"stick", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(9);
        auto* level = &LevelOf<game::SmithJoeBigzorbel9>();
        // Fetched under its scene name before the renaming, after which that name may no longer
        // find it.
        engine::GameObject& bone = h.Get("bone1");
        bone.SetName(c.name);
        bone.transform()->SetPosition(level->ladderBones[0]->transform()->position());
        h.Steps(3);
        EXPECT_EQ(level->ladderBones[0]->enabled(), !c.fills);
        EXPECT_EQ(bone.activeSelf(), !c.fills);
    }
}

// Leaving the pit while the zombie climbs stops the climb where it is.
TEST_F(BigzorbelLevelTest, Level9LeavingDuringTheClimbStopsIt) {
    Open(9);
    Solve();
    // Past the three-second walk and into the second step of the climb.
    h.Advance(4.0f);
    Open(9);
    const engine::Vector3 zombie = LevelOf<game::SmithJoeBigzorbel9>().zombi->position();
    h.Advance(5.0f);
    // Both positions are read from the newly opened level, whose zombie must stay where it
    // started.
    EXPECT_EQ(LevelOf<game::SmithJoeBigzorbel9>().zombi->position(), zombie);
    EXPECT_TRUE(Shown("Zombie"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

}  // namespace
