#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Prison/Prison16.h"
#include "stories/Prison/Prison17.h"
#include "stories/Prison/Prison18.h"
#include "stories/Prison/Prison19.h"
#include "stories/Prison/Prison20.h"
#include "stories/Prison/PrisonLevelTest.h"

namespace {

using prisontest::PrisonLevelTest;

// ---- Prison16: the crate stack under the rope

TEST_F(PrisonLevelTest, Prison16FourHighWithTheMarkedCrateOnTop) {
    Open(16);
    Solve();
    auto& level = LevelOf<game::Prison16>();
    EXPECT_EQ(level.count, 6) << "three contacts, each counted by both crates";
    EXPECT_TRUE(level.isBoxOnPlace);
    EXPECT_TRUE(Shown("RopePulled"));
    EXPECT_FALSE(Shown("Rope"));
    EXPECT_TRUE(Shown("PrisonerOut"));
    EXPECT_EQ(Played("prison16_rope"), 1);
    EXPECT_EQ(Played("snap"), 6) << "only a crate coming down onto another snaps";
    for (const auto& drag : level.boxesDI) EXPECT_FALSE(drag->enabled());
    EXPECT_TRUE(Passed());
}

// The rope hangs out of use unless the contacts are exactly six and the marked crate is at its
// end: five crates high, the marked crate below the top, or the marked crate taken down again.
TEST_F(PrisonLevelTest, Prison16TheRopeOnlyFromTheRightStack) {
    const std::string stack = "drag box1 UnderTheRope\nwaitfor CratesStill\n"
                              "drag box2 UnderTheRope\nwaitfor CratesStill\n"
                              "drag box3 UnderTheRope\nwaitfor CratesStill\n";
    const struct {
        const char* name;
        std::string moves;
        int count;
    } cases[] = {
        {"five high", stack + "drag boxMarked UnderTheRope\nwaitfor CratesStill\ndrag box4 UnderTheRope\nwaitfor CratesStill\n", 8},
        {"marked crate in the middle",
         "drag box1 UnderTheRope\nwaitfor CratesStill\ndrag boxMarked UnderTheRope\nwaitfor CratesStill\n"
         "drag box2 UnderTheRope\nwaitfor CratesStill\ndrag box3 UnderTheRope\nwaitfor CratesStill\n",
         6},
        {"marked crate taken down", stack + "drag boxMarked UnderTheRope\nwaitfor CratesStill\ndrag boxMarked 150,300\nwaitfor CratesStill\n", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(16);
        Play(c.moves, 40.0f);
        auto& level = LevelOf<game::Prison16>();
        EXPECT_EQ(level.count, c.count);
        h.Step();
        EXPECT_FALSE(level.rope->interactable);
        Play("tap Rope\n");
        EXPECT_TRUE(Shown("Rope"));
        EXPECT_TRUE(StillUndecided(1.0f));
    }
}

// ---- Prison17: the two guards at the gate

TEST_F(PrisonLevelTest, Prison17BothGuardsWithinTheSecondStartTheBrawl) {
    Open(17);
    Solve();
    auto& level = LevelOf<game::Prison17>();
    EXPECT_EQ(level.stage, 2);
    EXPECT_TRUE(Shown("GunOnGround"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("GuardFurious"); }, 1.0f));
    EXPECT_LT(Rect("cop1").localScale().x, 0.0f) << "he turns on the other";
    ASSERT_TRUE(h.RunUntil([] { return Shown("Brawl"); }, 1.1f));
    EXPECT_FALSE(Shown("cop1"));
    EXPECT_FALSE(Shown("cop2"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("Glad0"); }, 1.1f));
    EXPECT_FALSE(Shown("Waiting0"));
    // They set off one after the other, a third of a second apart.
    const engine::Vector2 first = At("Prisoner0"), second = At("Prisoner1");
    h.Advance(0.2f);
    EXPECT_NE(At("Prisoner0"), first);
    EXPECT_EQ(At("Prisoner1"), second);
    h.Advance(0.3f);
    EXPECT_NE(At("Prisoner1"), second);
    EXPECT_TRUE(Passed(15.0f));
    EXPECT_EQ(Played("prison17_fight"), 1);
}

// The second guard first does nothing; a single hit wears off after a second, and the second
// guard hit after that does nothing either.
TEST_F(PrisonLevelTest, Prison17ASingleHitWearsOff) {
    Open(17);
    auto& level = LevelOf<game::Prison17>();
    Play("drag gun cop2\n");
    EXPECT_EQ(level.stage, 0);
    Play("drag gun cop1\ndrag gun 200,900 0.15\ndrag gun cop1 0.15\n");
    EXPECT_EQ(level.stage, 1);
    EXPECT_EQ(Played("prison17_hit"), 1) << "a second hit on him within the second does nothing";
    EXPECT_TRUE(Shown("GuardHurt"));
    EXPECT_NE(Rect("cop1").localEulerAngles().z, 0.0f) << "he staggers";
    Play("wait 0.5\n");
    EXPECT_EQ(level.stage, 0);
    EXPECT_TRUE(Shown("GuardCalm"));
    Play("drag gun cop2\n");
    EXPECT_EQ(level.stage, 0);
    EXPECT_FALSE(Shown("GunOnGround"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag gun cop1\ndrag gun cop2\n");
    EXPECT_TRUE(Passed(15.0f));
}

// Each prisoner sets off i x 0.33 s after the first, the moment the faces turn glad.
TEST_F(PrisonLevelTest, Prison17EachPrisonerSetsOffAThirdOfASecondAfterTheLast) {
    Open(17);
    Solve();
    ASSERT_TRUE(h.RunUntil([] { return Shown("Glad0"); }, 4.0f));
    const float start = engine::Time::time();
    const engine::Vector2 home[] = {At("Prisoner0"), At("Prisoner1"), At("Prisoner2")};
    float setOff[] = {-1.0f, -1.0f, -1.0f};
    h.RunUntil([&] {
        for (int i = 0; i < 3; ++i)
            if (setOff[i] < 0.0f && At(("Prisoner" + std::to_string(i)).c_str()) != home[i])
                setOff[i] = engine::Time::time() - start;
        return setOff[2] >= 0.0f;
    }, 1.5f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(setOff[i], 0.33f * static_cast<float>(i), 0.05f);
    }
    // The first one out wins the level; the others are still on their way.
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() != Outcome::Open; }, 15.0f));
    EXPECT_LT((At("Prisoner0") - At("Way2")).magnitude(), 0.5f);
    EXPECT_GT((At("Prisoner1") - At("Way2")).magnitude(), 1.0f);
}

// ---- Prison18: the door that stops on the strong man

TEST_F(PrisonLevelTest, Prison18TheDoorClosesOnTheStrongMan) {
    Open(18);
    Solve();
    EXPECT_TRUE(Shown("StrongManHoldsDoor"));
    EXPECT_FALSE(Shown("StrongMan"));
    ASSERT_TRUE(h.RunUntil([&] { return At("Door") == At("DoorOnShoulders"); }, 2.0f));
    EXPECT_TRUE(Shown("GroupCheering"));
    h.Advance(1.0f);
    EXPECT_EQ(At("Prisoner0"), At("Beyond0"));
    EXPECT_TRUE(Passed());
}

// The door starts to open 0.3 s after the press, stands open 1.5 s, and a strong man brought
// once it has started to close is too late.
TEST_F(PrisonLevelTest, Prison18TheDoorsTimes) {
    Open(18);
    auto& level = LevelOf<game::Prison18>();
    const engine::Vector2 shut = At("Door");
    Play("tap ButtonCover\ntap DoorButton\n");
    h.Advance(0.15f);
    EXPECT_EQ(At("Door"), shut);
    EXPECT_EQ(Played("prison18_door_open"), 0);
    ASSERT_TRUE(h.RunUntil([&] { return level.isDoorOpen; }, 1.0f));
    EXPECT_EQ(Played("prison18_door_open"), 1);
    const engine::Vector2 open = At("Door");
    h.Advance(1.4f);
    EXPECT_TRUE(level.isDoorOpen);
    EXPECT_EQ(At("Door"), open);
    ASSERT_TRUE(h.RunUntil([&] { return At("Door") != open; }, 0.3f));
    EXPECT_FALSE(level.isDoorOpen);
    Play("drag StrongMan trig\n");
    EXPECT_TRUE(Shown("StrongMan"));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// Too early the strong man stays where he is put; the door closes again and only then takes its
// button again.
TEST_F(PrisonLevelTest, Prison18TooEarlyTheDoorShutsAgain) {
    Open(18);
    Play("tap ButtonCover\ntap DoorButton\ndrag StrongMan trig\n");
    EXPECT_TRUE(Shown("StrongMan"));
    EXPECT_FALSE(Shown("StrongManHoldsDoor"));
    Play("waitfor DoorLampGreen\ntap DoorButton\n");
    EXPECT_EQ(Played("prison18_button"), 1) << "no second press while it is open";
    auto& level = LevelOf<game::Prison18>();
    ASSERT_TRUE(h.RunUntil([&] { return level.btn2->interactable; }, 2.5f));
    EXPECT_EQ(At("Door"), engine::Vector2(0, 100));
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("drag StrongMan 200,800\ntap DoorButton\nwaitfor DoorLampGreen\ndrag StrongMan trig\n");
    EXPECT_TRUE(Passed());
}

// ---- Prison19: the pits in the guards' path

TEST_F(PrisonLevelTest, Prison19ThreePitsEachUnderOneBoard) {
    Open(19);
    Solve();
    auto& level = LevelOf<game::Prison19>();
    EXPECT_EQ(level.count, 3);
    EXPECT_EQ(Played("prison19_march"), 1);
    for (const auto& lid : level.kapaks) EXPECT_FALSE(lid->enabled());
    EXPECT_EQ(Played("snap"), 0) << "the first three boards laid on are silent";
    ASSERT_TRUE(h.RunUntil([&] { return Played("prison19_fall") > 0; }, 1.6f));
    h.Advance(0.1f);
    EXPECT_EQ(Played("prison19_fall"), 1) << "the first guard cries out";
    h.Advance(0.8f);
    EXPECT_FALSE(Shown("PrisonerLaughing0")) << "2.5 s after the last board, a second after the fall";
    h.Advance(0.2f);
    EXPECT_NEAR(Rect("Guard1").localScale().x, 0.0f, 0.001f);
    EXPECT_TRUE(Shown("PrisonerLaughing0"));
    EXPECT_TRUE(Passed());
}

// The shovel digs no covered ground; two boards on one pit and none on another win nothing
// until the pits are one board each at a board's release.
TEST_F(PrisonLevelTest, Prison19OneBoardAPitAndAllDug) {
    Open(19);
    Play("tap Closet\nwaitfor shovel\ndrag kapak1 Hole0\ndrag shovel Hole0\n");
    auto& level = LevelOf<game::Prison19>();
    EXPECT_EQ(level.count, 0);
    EXPECT_EQ(SpriteOf("Hole0"), "prison19_soft_ground");
    Play("drag shovel 150,1000\ndrag kapak1 750,200\ndrag shovel Hole0\ndrag shovel Hole1\ndrag shovel Hole2\ndrag shovel 150,1000\n"
         "drag kapak1 Hole0\ndrag kapak2 Hole0\ndrag kapak3 Hole2\n");
    EXPECT_EQ(level.count, 3);
    EXPECT_EQ(level.holeTouches, (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag kapak2 Hole1\n");
    EXPECT_EQ(level.holeTouches, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Played("prison19_board"), 2) << "a board taken off a pit creaks";
    EXPECT_EQ(Played("prison19_march"), 1);
    EXPECT_TRUE(Passed());
}

// No march while a pit is undug, even when every pit has a board on it, nor while a board that
// lies across two pits makes one of them doubly covered.
TEST_F(PrisonLevelTest, Prison19NoMarchBeforeTheTrapIsSet) {
    const std::string boards = "drag shovel 150,1000\ndrag kapak1 Hole0\ndrag kapak3 Hole2\n";
    const struct {
        const char* name;
        std::string moves;
        std::vector<int> touches;
    } cases[] = {
        {"two pits dug", "drag shovel Hole0\ndrag shovel Hole1\n" + boards + "drag kapak2 Hole1\n", {1, 1, 1}},
        {"a board across two pits",
         "drag shovel Hole0\ndrag shovel Hole1\ndrag shovel Hole2\n" + boards + "drag kapak2 440,660\n", {2, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(19);
        Play("tap Closet\nwaitfor shovel\n" + c.moves);
        EXPECT_EQ(LevelOf<game::Prison19>().holeTouches, c.touches);
        EXPECT_EQ(Played("prison19_march"), 0);
        EXPECT_TRUE(StillUndecided(1.0f));
    }
}

// The boards are switched off when the guards set out: one still held stays held, and its
// release later starts no second march.
TEST_F(PrisonLevelTest, Prison19AHeldBoardIsSwitchedOffNotLetGo) {
    Open(19);
    Play("tap Closet\nwaitfor shovel\ndrag shovel Hole0\ndrag shovel Hole1\ndrag shovel Hole2\ndrag shovel 150,1000\n"
         "drag kapak2 Hole1\npress kapak1 Hole0\ndrag kapak3 Hole2\n");
    auto& level = LevelOf<game::Prison19>();
    EXPECT_EQ(Played("prison19_march"), 1);
    EXPECT_TRUE(level.kapaks[0]->dragging) << "still under the finger";
    Play("lift\nwait 0.2\n");
    EXPECT_TRUE(level.kapaks[0]->dragging) << "switched off, it hears no release";
    EXPECT_EQ(Played("prison19_march"), 1);
    EXPECT_TRUE(Passed());
}

// A look of the scene's that is tagged "black" ends 2.5 s after the trap is set, with the faces.
TEST_F(PrisonLevelTest, Prison19TheDarkLooksEndWithTheFaces) {
    Open(19);
    engine::Tweens::LocalRotate(Rect("Hole0").transform(), {0, 0, 3}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo).SetId("black");
    Solve();
    ASSERT_EQ(Played("prison19_march"), 1);
    h.Advance(2.3f);
    EXPECT_TRUE(engine::Tweens::IsTweening("black"));
    EXPECT_FALSE(Shown("PrisonerLaughing0"));
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("PrisonerLaughing0"));
    EXPECT_FALSE(engine::Tweens::IsTweening("black"));
    EXPECT_TRUE(Passed());
}

// ---- Prison20: the last run

// Reaching the hole in the frame in which the guard would see them is a win.
TEST_F(PrisonLevelTest, Prison20ThroughTheHoleBeforeTheGuardLooks) {
    Open(20);
    auto& level = LevelOf<game::Prison20>();
    engine::Tweens::Kill(level.guard.get());
    engine::Tweens::Kill("light");
    Rect("Searchlight").SetAnchoredPosition({-400.0f, 200.0f});
    Rect("WallGuard").SetAnchoredPosition({level.guardMaxX, 600.0f});
    Rect("Escapees").SetAnchoredPosition({level.winX - 0.5f, -600.0f});
    h.Steps(2);
    Play("tap WalkButton\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Sent("c_complete_story_prison"));
    EXPECT_TRUE(Passed());
}

TEST_F(PrisonLevelTest, Prison20BehindTheSearchlightToTheHole) {
    Open(20);
    Solve();
    ASSERT_TRUE(h.RunUntil([] { return Shown("Through"); }, 5.0f));
    EXPECT_GE(At("Escapees").x, 115.0f);
    EXPECT_FALSE(Shown("walking"));
    EXPECT_TRUE(Sent("c_complete_story_prison"));
    EXPECT_FALSE(LevelOf<game::Prison20>().moveAS->isPlaying());
    EXPECT_FALSE(EffectCame(2.9f)) << "the tick 3 s after";
    EXPECT_TRUE(Passed());
    const auto events = h.AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_complete_story_prison"), 1);
}

// Walking into the searchlight is the end; standing in it is safe.
TEST_F(PrisonLevelTest, Prison20TheLightCatchesTheGroupWalkingOnly) {
    Open(20);
    Play("tap WalkButton\n");
    ASSERT_TRUE(Lost(6.0f));
    EXPECT_FALSE(Sent("c_complete_story_prison"));
    EXPECT_FALSE(EffectCame(1.35f)) << "the cross 1.5 s after";
    Play("tap WalkButton\n");
    EXPECT_TRUE(Shown("walking")) << "the button is dead once caught";
    EXPECT_TRUE(Restarted());
    Play("tap WalkButton\nwaitfor CallStop\ntap WalkButton\n");
    EXPECT_TRUE(StillUndecided(1.5f)) << "the light sweeps over them standing";
    Play("waitfor CallGo\ntap WalkButton\n");
    EXPECT_TRUE(Passed(15.0f));
}

// Caught, by the light or by the guard, the group's steps fall silent at once.
TEST_F(PrisonLevelTest, Prison20CaughtTheStepsFallSilent) {
    const struct {
        const char* name;
        bool byGuard;
    } cases[] = {{"by the light", false}, {"by the guard", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(20);
        auto& level = LevelOf<game::Prison20>();
        if (c.byGuard) {
            engine::Tweens::Kill(level.guard.get());
            engine::Tweens::Kill("light");
            Rect("Searchlight").SetAnchoredPosition({-400.0f, 200.0f});
            Rect("WallGuard").SetAnchoredPosition({level.guardMaxX, 600.0f});
            h.Steps(2);
        }
        Play("tap WalkButton\n");
        if (!c.byGuard) {
            EXPECT_TRUE(level.moveAS->isPlaying()) << "walking, not yet caught";
        }
        ASSERT_TRUE(Lost(6.0f));
        EXPECT_FALSE(level.moveAS->isPlaying());
        h.Advance(0.5f);
        EXPECT_FALSE(level.moveAS->isPlaying());
    }
}

// The guard on the wall sees the yard from x -237 on: with the group standing he is harmless,
// walking they are caught.
TEST_F(PrisonLevelTest, Prison20TheGuardSeesOnlyAWalkingGroup) {
    Open(20);
    auto& level = LevelOf<game::Prison20>();
    ASSERT_TRUE(h.RunUntil([&] { return At("WallGuard").x >= level.guardMaxX; }, 9.0f));
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("tap WalkButton\n");
    EXPECT_TRUE(Lost(0.1f));
    const float x = At("WallGuard").x;
    h.Advance(0.8f);
    EXPECT_EQ(At("WallGuard").x, x) << "his walk stops";
    EXPECT_NEAR(Rect("GuardShouts").localScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(Restarted());
}

// The guard stands for his first six seconds. Standing still (speed 0) the group decides at its
// bounds: at winX it is through, and the guard sees it from guardMaxX on, not before.
TEST_F(PrisonLevelTest, Prison20TheBoundsOfTheRun) {
    Open(20);
    const engine::Vector2 start = At("WallGuard");
    Play("tap WalkButton\n");
    const float x = At("Escapees").x;
    h.Advance(0.5f);
    EXPECT_NEAR(At("Escapees").x - x, 50.0f, 2.0f) << "100 a second";
    Play("tap WalkButton\n");
    h.Advance(5.0f);
    EXPECT_EQ(At("WallGuard"), start) << "his walk starts after 6 s";
    const struct {
        const char* name;
        float groupX;
        float guardDx;
        Outcome outcome;
    } cases[] = {
        {"at winX", 115.0f, -300.0f, Outcome::Won},
        {"just short of winX", 114.99f, -300.0f, Outcome::Open},
        {"the guard at guardMaxX", -450.0f, 0.0f, Outcome::Failed},
        {"the guard just short of guardMaxX", -450.0f, -0.01f, Outcome::Open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(20);
        auto& level = LevelOf<game::Prison20>();
        level.speed = 0.0f;
        engine::Tweens::Kill(level.guard.get());
        engine::Tweens::Kill("light");
        Rect("Searchlight").SetAnchoredPosition({-400.0f, 200.0f});
        Rect("WallGuard").SetAnchoredPosition({level.guardMaxX + c.guardDx, 600.0f});
        Rect("Escapees").SetAnchoredPosition({c.groupX, -600.0f});
        h.Steps(2);
        Play("tap WalkButton\nwait 0.2\n");
        EXPECT_EQ(AttemptOutcome(), c.outcome);
    }
}

}  // namespace
