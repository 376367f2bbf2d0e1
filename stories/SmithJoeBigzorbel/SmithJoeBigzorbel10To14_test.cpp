#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Solutions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel10.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel11.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel12.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel13.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel14.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;

// ---- SmithJoeBigzorbel10: the zombie's zorbel and the poster

TEST_F(BigzorbelLevelTest, Level10TheZorbelPinchedBigGoesOnThePoster) {
    Open(10);
    auto& level = LevelOf<game::SmithJoeBigzorbel10>();
    h.Advance(1.0f);
    EXPECT_EQ(level.zombi->transform()->position(), level.zombiPos->transform()->position());
    EXPECT_EQ(level.zombi->transform()->localScale().x, 1.2f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_zombie_appear"), 1);
    Solve();
    EXPECT_FALSE(Shown("zorbel"));
    EXPECT_TRUE(Shown("PosterZorbel"));
    EXPECT_TRUE(Shown("SmithHappy"));
    EXPECT_FALSE(Shown("SmithGlum"));
    EXPECT_TRUE(level.pinchDone);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_cloud"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_blip"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_pickup"), 1);
    EXPECT_TRUE(Passed());
}

// Pulled out of his hand, the zorbel stays put until it has been pinched to full size.
TEST_F(BigzorbelLevelTest, Level10TheSmallZorbelCannotBeCarried) {
    Open(10);
    auto& level = LevelOf<game::SmithJoeBigzorbel10>();
    h.Advance(1.0f);
    Play("drag zorbel Poster\n");
    EXPECT_FALSE(level.firstDrag);
    EXPECT_EQ(level.zorbel->transform()->parent(), level.transform()) << "out of the zombie's hand";
    EXPECT_EQ(level.zorbel->transform()->GetSiblingIndex(), level.transform()->childCount() - 1) << "in front";
    EXPECT_FALSE(level.zorbel->dragging) << "the pull ends the drag";
    EXPECT_TRUE(level.zorbelPI->enabled());
    const engine::Vector3 at = level.zorbel->transform()->position();
    Play("drag zorbel Poster\n");
    EXPECT_EQ(level.zorbel->transform()->position(), at);
    EXPECT_FALSE(Shown("PosterZorbel"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("pinch zorbel 60 240\ndrag zorbel Poster\n");
    EXPECT_TRUE(Passed());
}

// How big the pinch makes it decides: the cloud past 0.6 of full size, the drag back past 0.9.
TEST_F(BigzorbelLevelTest, Level10ThePinchMustPass09) {
    struct Case {
        float scale;  // what the pinch makes of it
        bool cloud, carried;
    };
    const Case cases[] = {{0.55f, false, false}, {0.65f, true, false}, {0.88f, true, false}, {0.93f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Open(10);
        auto* level = &LevelOf<game::SmithJoeBigzorbel10>();
        Play("tap zorbel\n");
        const float from = level->zorbel->transform()->localScale().x;
        Play("pinch zorbel 60 " + std::to_string(60.0f * c.scale / from) + "\n");
        EXPECT_EQ(level->bulutPlayed, c.cloud);
        EXPECT_EQ(level->pinchDone, c.carried);
        EXPECT_EQ(level->zorbel->enabled(), c.carried);
        if (c.carried) {
            EXPECT_EQ(level->zorbel->transform()->localScale(), engine::Vector3::one()) << "set to its full size";
        }
    }
    // Pinched twice past 0.6: one cloud.
    Open(10);
    Audio(h).ClearJournal();
    Play("tap zorbel\npinch zorbel 60 130\npinch zorbel 60 70\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_cloud"), 1);
}

// ---- SmithJoeBigzorbel11: the roses, the couple and the door

TEST_F(BigzorbelLevelTest, Level11ARoseEachAndTheButtonLetJoeThrough) {
    Open(11);
    auto& level = LevelOf<game::SmithJoeBigzorbel11>();
    Play("drag flower1 Man\ndrag flower2 Secretary\n");
    EXPECT_TRUE(Shown("ManHappy"));
    EXPECT_TRUE(Shown("SecretaryHappy"));
    EXPECT_EQ(level.flower1->transform()->parent(), level.man->transform());
    EXPECT_EQ(level.flower2->transform()->parent(), level.secretary->transform());
    EXPECT_FALSE(level.flower1->enabled());
    h.Advance(3.1f);
    EXPECT_EQ(level.man->transform()->position(), level.refPos2->transform()->position());
    Play("tap DoorButton\n");
    EXPECT_TRUE(Shown("DoorOpen"));
    EXPECT_FALSE(Shown("DoorButton"));
    EXPECT_TRUE(Shown("JoeGlad"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("Joe"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_giggle"), 2) << "roses within a second: both walks";
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_door_open"), 1);
    EXPECT_TRUE(Passed());
}

TEST_F(BigzorbelLevelTest, Level11TheSolutionWins) {
    Open(11);
    Solve();
    EXPECT_TRUE(Passed());
}

// The couple hides the button: the press a player tries first finds the man.
TEST_F(BigzorbelLevelTest, Level11TheButtonIsHiddenWhileTheCoupleStandsThere) {
    Open(11);
    Play("tap DoorButton\n");
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_TRUE(Shown("DoorClosed"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The press needs no condition: whenever it lands, the level is won.
TEST_F(BigzorbelLevelTest, Level11AnyPressOfTheButtonWins) {
    Open(11);
    h.Step();
    LevelOf<game::SmithJoeBigzorbel11>().button->onPress.Invoke();
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

TEST_F(BigzorbelLevelTest, Level11TheCoupleLeavesOnlyWithARoseEach) {
    struct Case {
        const char* what;
        std::string moves;
        bool leave;
    };
    const Case cases[] = {
        {"a rose for him", "drag flower1 Man\n", false},
        {"both roses for him", "drag flower1 Man\ndrag flower2 Man\n", false},
        {"both roses for her", "drag flower2 Secretary\ndrag flower1 Secretary\n", false},
        {"one each", "drag flower1 Man\ndrag flower2 Secretary\n", true},
        {"one each, hers first", "drag flower1 Secretary\ndrag flower2 Man\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(11);
        auto* level = &LevelOf<game::SmithJoeBigzorbel11>();
        const engine::Vector3 him = level->man->transform()->position();
        Play(c.moves);
        h.Advance(3.1f);
        const engine::Vector3 away = level->refPos2->transform()->position();
        EXPECT_EQ(level->man->transform()->position(), c.leave ? away : him);
        EXPECT_EQ(level->secretary->transform()->position() == away, c.leave);
        EXPECT_TRUE(StillUndecided(0.5f));
    }
}

// The couple walks off a second after the second rose, in two steps; roses given within a second
// of each other start both walks.
TEST_F(BigzorbelLevelTest, Level11TheWalkStartsASecondAfterTheSecondRose) {
    Open(11);
    auto& level = LevelOf<game::SmithJoeBigzorbel11>();
    Play("drag flower1 Man\n");
    h.Advance(1.5f);
    // The second rose by hand: its moment is known to the frame.
    level.flower2->transform()->SetPosition(level.secretary->transform()->position());
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SecretaryHappy"); }, 0.1f));
    const engine::Vector3 him = level.man->transform()->position();
    h.Advance(0.95f);
    EXPECT_EQ(level.man->transform()->position(), him);
    h.Advance(1.0f);
    EXPECT_LT((level.man->transform()->position() - level.refPos->transform()->position()).magnitude(), 5.0f);
    EXPECT_LT((level.secretary->transform()->position() - level.refPos->transform()->position()).magnitude(), 5.0f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_giggle"), 0);
    h.Advance(0.1f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_giggle"), 1);
    h.Advance(1.0f);
    EXPECT_EQ(level.secretary->transform()->position(), level.refPos2->transform()->position());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_giggle"), 1);

    Open(11);
    Audio(h).ClearJournal();
    Play("drag flower1 Man 0.2\ndrag flower2 Secretary 0.2\n");
    h.Advance(3.5f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_giggle"), 2) << "both walks ran";
    EXPECT_EQ(LevelOf<game::SmithJoeBigzorbel11>().man->transform()->position(),
              LevelOf<game::SmithJoeBigzorbel11>().refPos2->transform()->position());
}

// ---- SmithJoeBigzorbel12: the doors and the guard

TEST_F(BigzorbelLevelTest, Level12JoeComesOutBeyondTheGuard) {
    Open(12);
    auto& level = LevelOf<game::SmithJoeBigzorbel12>();
    Play("drag joe Door1\n");
    EXPECT_FALSE(Shown("joe"));
    EXPECT_FALSE(level.joe->enabled());
    Play("tap Door2\n");
    EXPECT_TRUE(Shown("joe"));
    EXPECT_TRUE(level.joe->enabled());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_door_rattle"), 2);
    h.Advance(0.9f);
    EXPECT_EQ(level.joe->transform()->position(), level.joePlaces[1]->transform()->position());
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "he sets off a second after coming out";
    h.Advance(0.2f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Shown("JoeRelieved"));
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("joe"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_disappear"), 1);
    EXPECT_TRUE(Passed());
}

// Straight for the way out, Joe walks into the guard: caught at once, and the level starts again.
TEST_F(BigzorbelLevelTest, Level12JoeTouchingTheGuardIsCaught) {
    Open(12);
    Play("drag joe Door2\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Joe comes out of the door knocked on, not the one he went into; only the middle one is out.
TEST_F(BigzorbelLevelTest, Level12JoeComesOutOfTheDoorKnockedOn) {
    struct Case {
        int into, knock;  // door indexes, 0 to 2
        bool out;
    };
    const Case cases[] = {{0, 0, false}, {0, 2, false}, {2, 0, false}, {2, 2, false}, {0, 1, true}, {2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.into) + " then " + std::to_string(c.knock));
        Open(12);
        auto* level = &LevelOf<game::SmithJoeBigzorbel12>();
        Play("drag joe Door" + std::to_string(c.into + 1) + "\ntap Door" + std::to_string(c.knock + 1) + "\n");
        ASSERT_TRUE(Shown("joe"));
        h.Advance(0.35f);  // his hop
        EXPECT_EQ(level->joe->transform()->position(), level->joePlaces[c.knock]->transform()->position());
        if (c.out) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(2.0f));
        }
    }
}

// A knock while Joe stands in the room does nothing: he is not behind the doors.
TEST_F(BigzorbelLevelTest, Level12AKnockWhileJoeIsOutsideDoesNothing) {
    Open(12);
    auto& level = LevelOf<game::SmithJoeBigzorbel12>();
    const engine::Vector3 joe = level.joe->transform()->position();
    Play("tap Door2\ntap Door1\n");
    EXPECT_EQ(level.joe->transform()->position(), joe);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_door_rattle"), 0);
    EXPECT_TRUE(StillUndecided(2.0f));
}

TEST_F(BigzorbelLevelTest, Level12TheGuardLooksTowardsTheMouse) {
    Open(12);
    auto& level = LevelOf<game::SmithJoeBigzorbel12>();
    h.Step();
    EXPECT_EQ(level.security->transform()->localScale(), engine::Vector3::one());
    const float guardY = level.security->transform()->position().y;
    const std::pair<float, float> heights[] = {{guardY - 1.0f, -1.0f}, {guardY, 1.0f}, {guardY + 300.0f, 1.0f}, {guardY - 600.0f, -1.0f}};
    for (const auto& [y, facing] : heights) {
        SCOPED_TRACE(y);
        engine::Vector3 p = level.mouse->transform()->position();
        level.mouse->transform()->SetPosition({p.x, y, p.z});
        h.Step();
        EXPECT_EQ(level.security->transform()->localScale(), engine::Vector3(facing, 1.0f, 1.0f));
    }
}

// ---- SmithJoeBigzorbel13: the lamp and the sword

constexpr const char* kSwordUp = "drag sword 690,1200\n";

TEST_F(BigzorbelLevelTest, Level13TheLampHangingDownIsStruck) {
    Open(13);
    auto& level = LevelOf<game::SmithJoeBigzorbel13>();
    Solve();
    EXPECT_FALSE(Shown("Lamp"));
    EXPECT_TRUE(Shown("LampBroken"));
    EXPECT_TRUE(Shown("DoorOpen"));
    h.Advance(1.5f);
    EXPECT_TRUE(Shown("Smith"));
    EXPECT_TRUE(Shown("JoeGlad"));
    EXPECT_EQ(level.smith->transform()->position(), level.smithLastPos->transform()->position());
    EXPECT_EQ(level.brokenLight->transform()->position(), level.lightLastPos->transform()->position());
    EXPECT_TRUE(Passed());
}

// Smith comes through half a second after the blow.
TEST_F(BigzorbelLevelTest, Level13SmithComesHalfASecondAfterTheBlow) {
    Open(13);
    auto& level = LevelOf<game::SmithJoeBigzorbel13>();
    Play("tap Lamp\ntap Lamp\n");
    level.sword->transform()->SetPosition(level.brokenLight->transform()->position());
    ASSERT_TRUE(h.RunUntil([] { return Shown("LampBroken"); }, 0.1f));
    h.Advance(0.45f);
    EXPECT_FALSE(Shown("Smith"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    h.Advance(0.1f);
    EXPECT_TRUE(Shown("Smith"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_appear"), 1);
    h.Advance(0.3f);
    EXPECT_EQ(level.brokenLight->transform()->position(), level.lightLastPos->transform()->position()) << "fallen in 0.8 s";
}

// Each press turns the lamp on to the next of its three angles; the sword reaches it only when
// it hangs straight down.
TEST_F(BigzorbelLevelTest, Level13OnlyTheLampHangingDownIsInReach) {
    const float angles[] = {135.0f, 0.0f, 270.0f, 135.0f, 0.0f, 270.0f};
    for (int presses = 0; presses < 6; ++presses) {
        SCOPED_TRACE(presses);
        Open(13);
        auto* level = &LevelOf<game::SmithJoeBigzorbel13>();
        for (int i = 0; i < presses; ++i) Play("tap Lamp\n");
        EXPECT_EQ(level->state, presses % 3);
        EXPECT_NEAR(level->light3->transform()->eulerAngles().z, angles[presses], 0.01f);
        Play(kSwordUp);
        const bool reached = presses % 3 == 2;
        EXPECT_EQ(Shown("LampBroken"), reached);
        if (reached) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(1.0f));
        }
    }
}

// The sword goes no higher than Joe can lift it.
TEST_F(BigzorbelLevelTest, Level13TheSwordCannotBeCarriedUpToTheLamp) {
    Open(13);
    auto& level = LevelOf<game::SmithJoeBigzorbel13>();
    Play("drag sword Lamp\n");
    EXPECT_LE(level.sword->transform()->position().y, h.Get("SwordReach").transform()->position().y + 500.0f);
    EXPECT_TRUE(Shown("Lamp"));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// ---- SmithJoeBigzorbel14: the robots

class Level14Test : public BigzorbelLevelTest {
protected:
    // One blow of Joe's sword on a small robot (1 or 2), Joe back in his place, and time for
    // the robot to be ready again.
    void Blow(int robot) {
        Play("drag Joe SmallRobot" + std::to_string(robot) + "\ndrag Joe 660,300 0.5\n");
        h.Advance(0.6f);
    }
    game::SmithJoeBigzorbel14& Level() { return LevelOf<game::SmithJoeBigzorbel14>(); }
    engine::Vector3 RobotAt(int robot) { return Level().robot12[robot]->transform()->position(); }
    engine::Vector3 Step(int robot, int step) {
        return (robot == 0 ? Level().pos1 : Level().pos2)[step]->transform()->position();
    }
};

TEST_F(Level14Test, TwoBlowsEachThenTheShotBringTheRobotsDown) {
    Open(14);
    auto& level = Level();
    Solve();
    EXPECT_EQ(level.moveCnt, (std::vector<int>{2, 2}));
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Shown("Bullet"));
    h.Advance(1.1f);
    EXPECT_FALSE(Shown("Bullet"));
    EXPECT_TRUE(Shown("Explosion"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    h.Advance(0.5f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(RobotAt(i), Step(i, 1));
        EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(level.robot12[i]->transform()->eulerAngles().z), -80.0f, 0.01f);
    }
    EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(level.robot3->transform()->eulerAngles().z), -80.0f, 0.01f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_robot_step"), 4);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_crash"), 1);
    EXPECT_TRUE(Passed());
}

// A blow: the arm swings, the robot stops shaking and steps back half a second later, and is
// ready again a second after the blow.
TEST_F(Level14Test, ABlowPushesTheRobotBackOneStep) {
    Open(14);
    auto& level = Level();
    h.Step();
    const engine::Vector3 home = RobotAt(0);
    h.Get("Joe").transform()->SetPosition(home);
    ASSERT_TRUE(h.RunUntil([&] { return !level.robot12[0]->enabled(); }, 0.1f));
    h.Advance(0.25f);
    EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(level.joeArm->transform()->localEulerAngles().z), 50.0f, 3.0f);
    h.Advance(0.2f);
    EXPECT_EQ(level.moveCnt[0], 0);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_sword_blow"), 1);
    h.Advance(0.1f);
    EXPECT_EQ(level.moveCnt[0], 1);
    h.Advance(0.4f);
    EXPECT_FALSE(level.robot12[0]->enabled()) << "not ready before a second has passed";
    h.Advance(0.1f);
    EXPECT_TRUE(level.robot12[0]->enabled());
    EXPECT_EQ(RobotAt(0), Step(0, 0));
    EXPECT_EQ(level.joeArm->transform()->localEulerAngles().z, 0.0f);
    // It shakes no more.
    const engine::Vector3 still = RobotAt(0);
    h.Advance(0.3f);
    EXPECT_EQ(RobotAt(0), still);
}

// The shot wins only after both robots were pushed back twice; otherwise the level is lost a
// second after the shot, when the bullet lands.
TEST_F(Level14Test, TheShotLosesUnlessBothRobotsSteppedBackTwice) {
    struct Case {
        std::vector<int> blows;  // robots, 1 or 2, in order
        bool wins;
    };
    const Case cases[] = {
        {{}, false}, {{1, 2}, false}, {{1, 1}, false}, {{1, 2, 1}, false}, {{1, 1, 1, 2}, false}, {{1, 2, 1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.blows));
        Open(14);
        for (int robot : c.blows) Blow(robot);
        Play("tap Smith\n");
        h.Advance(0.85f);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the bullet is still on its way";
        h.Advance(0.2f);
        EXPECT_EQ(AttemptOutcome(), c.wins ? Outcome::Won : Outcome::Failed);
        if (c.wins) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(Restarted());
        }
    }
}

// The outcome is read when the bullet lands: a fourth blow still under way at the shot counts once
// the robot has stepped back within the bullet's second.
TEST_F(Level14Test, TheShotCountsTheBlowsLandedByTheTimeItHits) {
    Open(14);
    Blow(1);
    Blow(2);
    Blow(1);
    h.Get("Joe").transform()->SetPosition(RobotAt(1));
    ASSERT_TRUE(h.RunUntil([&] { return !Level().robot12[1]->enabled(); }, 0.1f));
    Level().smith->onPress.Invoke();
    EXPECT_EQ(Level().moveCnt[1], 1) << "the blow's step back is still to come";
    h.Advance(0.7f);
    EXPECT_GT((Level().bullet->transform()->position() - Level().robot3->transform()->position()).magnitude(), 20.0f)
        << "a second's flight";
    h.Advance(0.4f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

// Until struck, every robot shakes, for as long as the level lasts.
TEST_F(Level14Test, TheRobotsShakeForEver) {
    Open(14);
    h.Advance(5.0f);
    for (int robot : {0, 1, 2}) {
        SCOPED_TRACE(robot);
        engine::Transform* body = robot < 2 ? Level().robot12[robot]->transform() : Level().robot3->transform();
        std::vector<engine::Vector3> seen;
        for (int frame = 0; frame < 20; ++frame) {
            h.Step();
            seen.push_back(body->localPosition());
        }
        EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), static_cast<long>(seen.size())) << "still";
    }
}

// A third blow on a robot that stepped back twice does nothing; a second shot fires nothing.
TEST_F(Level14Test, ARobotStepsBackTwiceAtMostAndSmithShootsOnce) {
    Open(14);
    Blow(1);
    Blow(1);
    Blow(1);
    EXPECT_EQ(Level().moveCnt, (std::vector<int>{2, 0}));
    EXPECT_EQ(RobotAt(0), Step(0, 1));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_robot_step"), 2);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_sword_blow"), 2);
    Play("tap Smith\ntap Smith\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_shot"), 1);
}

// Blows on both robots at once run side by side; when the level is left meanwhile, neither goes
// on.
TEST_F(Level14Test, BlowsPendingWhenTheLevelIsLeftEndWithIt) {
    Open(14);
    h.Step();
    h.Get("Joe").transform()->SetPosition(RobotAt(0));
    h.Steps(3);
    h.Get("Joe").transform()->SetPosition(RobotAt(1));
    ASSERT_TRUE(h.RunUntil([&] { return !Level().robot12[1]->enabled(); }, 0.1f));
    EXPECT_FALSE(Level().robot12[0]->enabled());
    h.Advance(0.35f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_sword_blow"), 2) << "both blows under way";
    EXPECT_EQ(Level().moveCnt, (std::vector<int>{0, 0}));
    Open(14);
    h.Advance(2.0f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_robot_step"), 0);
    EXPECT_EQ(Level().moveCnt, (std::vector<int>{0, 0}));
    EXPECT_TRUE(Level().robot12[0]->enabled());
    EXPECT_TRUE(StillUndecided(0.5f));

    // Left while the robot walks back, before its trigger is on again: that last wait ends with
    // the level too (a wait that outlived it would switch on a freed trigger).
    h.Get("Joe").transform()->SetPosition(RobotAt(0));
    ASSERT_TRUE(h.RunUntil([&] { return !Level().robot12[0]->enabled(); }, 0.1f));
    h.Advance(0.7f);
    EXPECT_EQ(Level().moveCnt[0], 1);
    Open(14);
    h.Advance(1.0f);
    EXPECT_EQ(Level().moveCnt, (std::vector<int>{0, 0}));
}

}  // namespace
