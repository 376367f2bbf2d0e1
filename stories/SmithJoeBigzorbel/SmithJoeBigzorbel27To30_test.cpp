#include <algorithm>
#include <cmath>
#include <string>

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel27.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel28.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel29.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel30.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;

float AngleZ(const engine::Transform* t) {
    float a = std::fmod(t->eulerAngles().z, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// ---- SmithJoeBigzorbel27: the three arms

class Level27Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel27& Level() { return LevelOf<game::SmithJoeBigzorbel27>(); }
};

// The arms locked early: the outcome still waits for the lasers, five seconds in.
TEST_F(Level27Test, ThreeArmsInTheirSocketsShortTheRobots) {
    Open(27);
    const float start = engine::Time::time();
    auto& level = Level();
    const float bigzorbelY = level.bigzorbel->transform()->position().y;
    Solve();
    EXPECT_TRUE(level.done1 && level.done2 && level.done3);
    for (const char* arm : {"arm1", "arm2", "arm3"}) EXPECT_FALSE(h.Get(arm).GetComponent<game::RotateableItem>()->enabled()) << arm;
    EXPECT_LT(AngleZ(h.Get("arm1").transform()), -45.0f) << "turned right, towards its socket";
    EXPECT_GT(AngleZ(h.Get("arm3").transform()), 45.0f) << "turned left";
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_metal_turn"), 3) << "one a grab; a locked arm does not spring back";
    ASSERT_TRUE(h.RunUntil([] { return Shown("Laser1"); }, 4.0f));
    EXPECT_NEAR(engine::Time::time() - start, 4.5f, 0.05f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() != Outcome::Open; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - start, 5.0f, 0.05f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Shown("RobotsExplosion"));
    for (const char* off : {"Robot1Off", "Robot2Off", "Robot3Off"}) EXPECT_TRUE(Shown(off)) << off;
    EXPECT_FALSE(Shown("Robot2"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_explosion"), 1);
    EXPECT_NEAR(level.bigzorbel->transform()->position().y, bigzorbelY - 800.0f, 0.01f);
    EXPECT_EQ(level.lid->transform()->position(), level.hole->transform()->position());
    EXPECT_TRUE(Passed());
}

// What a careless player tries first: two arms, an arm turned the wrong way, an arm let go short
// of its socket. The lasers get Joe at five seconds; the reloaded level can still be won.
TEST_F(Level27Test, AnArmOutOfItsSocketLetsTheLasersThrough) {
    const char* cases[] = {
        "",
        "drag arm1 ArmTrig1 0.4\ndrag arm2 ArmTrig2 0.4\n",
        "drag arm1 ArmTrig1 0.4\ndrag arm2 ArmTrig2 0.4\ndrag arm3 1030,1110 0.4\n",  // turned the other way
        "drag arm1 ArmTrig1 0.4\ndrag arm2 ArmTrig2 0.4\ndrag arm3 805,1240 0.4\n",   // a third of the way
    };
    for (const char* moves : cases) {
        SCOPED_TRACE(moves);
        Open(27);
        Audio(h).ClearJournal();
        const float start = engine::Time::time();
        auto& level = Level();
        Play(moves);
        EXPECT_FALSE(level.done3);
        ASSERT_TRUE(Lost(6.0f));
        EXPECT_NEAR(engine::Time::time() - start, 5.0f, 0.05f);
        EXPECT_TRUE(Shown("JoeExplosion"));
        EXPECT_TRUE(Shown("Robot1"));
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fight"), 1);
        h.Advance(0.55f);
        EXPECT_NEAR(AngleZ(level.joe->transform()), 80.0f, 0.5f) << "Joe goes down";
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Let go short of its socket an arm springs back to where it stood, with its sound; a locked arm
// stays when let go, and takes no more turning.
TEST_F(Level27Test, AnArmLetGoShortSpringsBack) {
    Open(27);
    auto& level = Level();
    engine::Transform* arm = h.Get("arm3").transform();
    const engine::Quaternion start = arm->rotation();
    Play("drag arm3 805,1240 0.3\n");  // a third of the way round
    EXPECT_EQ(arm->rotation(), start);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_metal_turn"), 2) << "the grab and the spring back";
    Play("drag arm3 ArmTrig3 0.3\n");
    const float locked = AngleZ(arm);
    EXPECT_TRUE(level.done3);
    EXPECT_EQ(Audio(h).PlayCount("snap"), 1) << "it clicks home";
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_metal_turn"), 3);
    Play("drag arm3 540,1110 0.3\n");
    EXPECT_NEAR(AngleZ(arm), locked, 0.01f);
    // The middle arm reaches the first arm's socket, which takes only the first arm.
    engine::Transform* middle = h.Get("arm2").transform();
    const engine::Quaternion upright = middle->rotation();
    Play("drag arm2 ArmTrig1 0.3\n");
    EXPECT_FALSE(level.done1);
    EXPECT_FALSE(level.done2);
    EXPECT_EQ(middle->rotation(), upright);
}

// The lasers' clock is the level run's own: a reload, early or late, starts it afresh and the
// left run's waits end without a sound.
TEST_F(Level27Test, AReloadStartsTheClockAgain) {
    for (float before : {0.2f, 4.2f}) {
        SCOPED_TRACE(before);
        Open(27);
        h.Advance(before);
        h.log().Clear();
        Open(27);
        Audio(h).ClearJournal();
        h.Advance(4.4f);
        EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, "SmithJoeBigzorbel27 lasers"));
        EXPECT_FALSE(h.log().Contains(base::LogLevel::Exception, "SmithJoeBigzorbel27"));
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_lasers_on"), 0);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        ASSERT_TRUE(Lost(1.0f));
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fight"), 1);
    }
}

// A scene with more lasers than robots: the robots there are are switched off and the level is
// won, with nothing read past the robots' lists.
TEST_F(Level27Test, MoreLasersThanRobotsStillWins) {
    Open(27);
    auto& level = Level();
    engine::GameObject* extra = engine::GameObject::Create("Laser4");
    extra->SetActive(false);
    level.lasers.push_back(extra);
    // Nothing past the robots' own: a read beyond them leaves their memory.
    level.robots.shrink_to_fit();
    level.robotsOff.shrink_to_fit();
    // A fourth robot just past the lists' ends: its handle stays in their storage, where a read by
    // the lasers' count would find it and switch it off.
    engine::GameObject* fourth = engine::GameObject::Create("Robot4");
    engine::GameObject* fourthOff = engine::GameObject::Create("Robot4Off");
    fourthOff->SetActive(false);
    for (auto* list : {&level.robots, &level.robotsOff}) list->reserve(list->size() + 1);
    level.robots.push_back(fourth);
    level.robotsOff.push_back(fourthOff);
    level.robots.pop_back();
    level.robotsOff.pop_back();
    h.log().Clear();
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() != Outcome::Open; }, 5.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Shown("Laser4"));
    for (const char* off : {"Robot1Off", "Robot2Off", "Robot3Off"}) EXPECT_TRUE(Shown(off)) << off;
    EXPECT_TRUE(Shown("Robot4"));
    EXPECT_FALSE(Shown("Robot4Off"));
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Exception, "SmithJoeBigzorbel27"));
    EXPECT_TRUE(Passed());
}

// ---- SmithJoeBigzorbel28: the jumps across

class Level28Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel28& Level() { return LevelOf<game::SmithJoeBigzorbel28>(); }
    // Where a man stands among the scenery's children.
    static engine::Vector2 Spot(const engine::Ref<engine::GameObject>& go) { return go->rectTransform()->anchoredPosition(); }
};

TEST_F(Level28Test, OverTheSlabBothReachTheFarSide) {
    Open(28);
    auto& level = Level();
    const float bgStart = level.bg->transform()->position().x;
    Play("tap Smith\ntap Joe\ntap Smith\n");
    h.Advance(1.2f);
    EXPECT_FALSE(level.bgMoved) << "Joe has made one jump";
    EXPECT_EQ(level.bg->transform()->position().x, bgStart);
    Play("tap Joe\n");
    h.Step();
    EXPECT_TRUE(level.bgMoved);
    h.Advance(1.1f);
    EXPECT_EQ(level.bg->transform()->position().x, level.bgPos->transform()->position().x);
    EXPECT_EQ(Spot(level.smith->gameObject()), Spot(level.smithPos[1]));
    EXPECT_EQ(Spot(level.joe->gameObject()), Spot(level.joePos[1]));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_jump"), 4);
    Play("drag land2 SmithPos2\n");
    EXPECT_TRUE(level.landMoved);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_slide"), 1);
    Play("tap Smith\n");
    EXPECT_FALSE(level.smith->enabled());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_jump"), 5);
    h.Advance(0.9f);
    EXPECT_FALSE(level.smithDone) << "across once his hop has had its second";
    h.Advance(0.15f);
    EXPECT_TRUE(level.smithDone);
    EXPECT_EQ(Spot(level.smith->gameObject()), Spot(level.smithPos[3]));
    EXPECT_TRUE(StillUndecided(1.0f)) << "Joe is still on this side";
    const float smithAt = level.smith->transform()->position().x;
    Play("tap Joe\n");
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 1.2f));
    EXPECT_NEAR(level.smith->transform()->position().x, smithAt, 10.0f) << "the walk starts with the win";
    h.Advance(2.05f);
    EXPECT_NEAR(level.smith->transform()->position().x, smithAt + 500.0f, 0.01f);
    EXPECT_TRUE(Passed());
}

// The careless try: the third hop without the bridge, by either man first. He lands in the gap
// and the level is lost at once; the other can still hop until the reload, and the reloaded
// level can be won.
TEST_F(Level28Test, TheThirdHopWithoutTheSlabFallsIntoTheGap) {
    for (const char* first : {"Smith", "Joe"}) {
        SCOPED_TRACE(first);
        Open(28);
        Audio(h).ClearJournal();
        auto& level = Level();
        Play("tap Smith\ntap Joe\ntap Smith\ntap Joe\n");
        h.Advance(1.1f);
        Play(std::string("tap ") + first + "\n");
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
        const bool smith = std::string(first) == "Smith";
        EXPECT_FALSE((smith ? level.smith : level.joe)->enabled());
        h.Advance(1.05f);
        EXPECT_EQ(Spot((smith ? level.smith : level.joe)->gameObject()), Spot((smith ? level.smithPos : level.joePos)[2]));
        Play(smith ? "tap Joe\n" : "tap Smith\n");
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_jump"), 6);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// The slab counts once it has been left of the edge, even dragged back; short of the edge it
// does not.
TEST_F(Level28Test, TheSlabCountsOnceItHasBeenOverTheEdge) {
    struct Case {
        const char* moves;
        bool counts;
    };
    const Case cases[] = {
        {"drag land2 900,1080\n", false},  // just short of the edge
        {"drag land2 SmithPos2\n", true},
        {"drag land2 SmithPos2\ndrag land2 SmithPos3\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        Open(28);
        auto& level = Level();
        Play("drag land2 SmithPos3\n");  // nudged on its own side first
        Play(c.moves);
        EXPECT_EQ(level.landMoved, c.counts);
    }
}

// ---- SmithJoeBigzorbel29: the grid

class Level29Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel29& Level() { return LevelOf<game::SmithJoeBigzorbel29>(); }
};

TEST_F(Level29Test, EachPieceOnItsMarkOpensTheDoor) {
    Open(29);
    auto& level = Level();
    Solve();
    EXPECT_EQ(level.xIndex, 20);
    EXPECT_EQ(level.sIndex, 18);
    EXPECT_EQ(level.tIndex, 16);
    EXPECT_TRUE(level.xDone && level.sDone && level.tDone);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_door_open"), 1);
    EXPECT_FALSE(Shown("Door"));
    h.Advance(0.5f);
    EXPECT_EQ(level.x->transform()->position(), h.Get("MarkX").transform()->position());
    EXPECT_EQ(level.triangle->transform()->position(), h.Get("MarkTriangle").transform()->position());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_button_green"), 3);
    EXPECT_TRUE(Passed());
}

// One press from the start: each piece steps unless a wall, a gap or another piece stops it.
TEST_F(Level29Test, APressMovesEveryPieceThatCan) {
    struct Case {
        const char* press;
        int x, s, t;
    };
    const Case cases[] = {
        {"Up", 3, 1, 5},
        {"Down", 8, 6, 15},     // 13 and 11 are gaps
        {"Left", 7, 6, 9},      // the square stands at the left wall
        {"Right", 9, 7, 10},    // the triangle at the right wall; the square follows the x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        Open(29);
        Audio(h).ClearJournal();
        auto& level = Level();
        Play(std::string("tap ") + c.press + "\n");
        EXPECT_EQ(level.xIndex, c.x);
        EXPECT_EQ(level.sIndex, c.s);
        EXPECT_EQ(level.tIndex, c.t);
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_slide"), 1);
        h.Advance(0.5f);
        EXPECT_EQ(level.x->transform()->position(), h.Get(std::to_string(c.x)).transform()->position());
    }
}

// The moves of a press go x, square, triangle, each against the others as the earlier moves have
// left them; the wall rows, gaps and the grid's ends refuse too.
TEST_F(Level29Test, TheMovesOfAPressGoInOrder) {
    struct Case {
        const char* what;
        int x, s, t;
        const char* press;
        int toX, toS, toT;
    };
    const Case cases[] = {
        {"the square into the cell the x left", 8, 7, 2, "Right", 9, 8, 3},
        {"the x held by the square, which then moves on", 7, 8, 2, "Right", 7, 9, 3},
        {"no step right off a row's end", 10, 15, 5, "Right", 10, 15, 5},
        {"no step left off a row's start", 6, 16, 2, "Left", 6, 16, 1},
        {"none off the top or bottom", 1, 19, 3, "Up", 1, 14, 3},
        {"none into the grid's end", 20, 9, 3, "Down", 20, 14, 8},
        {"an up press into cell 3", 8, 1, 2, "Up", 3, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(29);
        auto& level = Level();
        level.xIndex = c.x;
        level.sIndex = c.s;
        level.tIndex = c.t;
        Play(std::string("tap ") + c.press + "\n");
        EXPECT_EQ(level.xIndex, c.toX);
        EXPECT_EQ(level.sIndex, c.toS);
        EXPECT_EQ(level.tIndex, c.toT);
    }
}

// A locked piece never moves again and still blocks; two pieces locked by one press open the
// door once.
TEST_F(Level29Test, ALockedPieceStaysAndBlocks) {
    Open(29);
    auto& level = Level();
    level.MoveTriangle(16);
    EXPECT_TRUE(level.tDone);
    // It lights up half a second on, as it arrives.
    h.Advance(0.45f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_button_green"), 0);
    h.Advance(0.1f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_button_green"), 1);
    level.MoveTriangle(17);
    level.MoveSquare(16);
    EXPECT_EQ(level.tIndex, 16);
    EXPECT_EQ(level.sIndex, 6);
    EXPECT_TRUE(StillUndecided(1.0f));
    level.xIndex = 15;
    level.sIndex = 13;
    Play("tap Down\n");
    EXPECT_TRUE(level.xDone && level.sDone);
    ASSERT_TRUE(h.RunUntil([] { return Shown("DoorOpen"); }, 0.6f));
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_door_open"), 1);
}

// Two pieces locked of three keep the door shut.
TEST_F(Level29Test, TheDoorWaitsForAllThree) {
    Open(29);
    auto& level = Level();
    level.xIndex = 15;
    level.sIndex = 13;
    Play("tap Down\n");
    EXPECT_TRUE(level.xDone && level.sDone);
    EXPECT_FALSE(level.tDone);
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_FALSE(Shown("DoorOpen"));
}

// The careless try, straight down: the pieces end on each other's marks, nothing locks.
TEST_F(Level29Test, StraightDownLocksNothing) {
    Open(29);
    auto& level = Level();
    Play("tap Down\ntap Down\ntap Down\ntap Left\ntap Down\n");
    EXPECT_FALSE(level.xDone || level.sDone || level.tDone);
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(Shown("DoorOpen"));
}

// ---- SmithJoeBigzorbel30: the last fight

class Level30Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel30& Level() { return LevelOf<game::SmithJoeBigzorbel30>(); }
    int Count(const std::string& event) {
        auto events = h.AnalyticsEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

TEST_F(Level30Test, TheSwollenHeadBringsBigzorbelDown) {
    Open(30);
    auto& level = Level();
    h.Step();
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_electric"), 1);
    Play("drag joeSword Pipe1 0.4\n");
    EXPECT_TRUE(Shown("Pipe1Broken"));
    EXPECT_TRUE(Shown("DomeFront")) << "one pipe still feeds the dome";
    Play("drag joeSword Pipe2 0.4\n");
    EXPECT_FALSE(Shown("DomeFront"));
    EXPECT_FALSE(Shown("Magic"));
    EXPECT_TRUE(Shown("SmithScared"));
    EXPECT_TRUE(Shown("JoeScared"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("BiggerHead"); }, 0.6f));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_evil_laugh"), 1);
    Play("pinch BiggerHead 60 240 0.5\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_head_grow"), 1);
    EXPECT_TRUE(Shown("BiggestHead"));
    const engine::Vector3 stopped = level.bigzorbel->transform()->position();
    h.Advance(0.5f);
    EXPECT_EQ(level.bigzorbel->transform()->position(), stopped) << "his walk ends";
    ASSERT_TRUE(h.RunUntil([] { return Shown("SmithGlad"); }, 1.5f));
    EXPECT_TRUE(Shown("JoeGlad"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_evil_oh_no"), 1);
    EXPECT_EQ(Count("c_complete_story_bigzorbel"), 0) << "logged with the win";
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 1.0f));
    EXPECT_EQ(Count("c_complete_story_bigzorbel"), 1);
    h.Advance(0.35f);
    EXPECT_NEAR(AngleZ(level.bigzorbel->transform()), -80.0f, 0.5f) << "he falls";
    EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(level.biggestHead->transform()->localEulerAngles().z), 15.0f, 0.5f);
    EXPECT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
    EXPECT_EQ(Count("c_complete_story_bigzorbel"), 1);
}

// The careless tries: a head pinched only a little (its sound once) or not at all, and
// Bigzorbel gets Smith; the reloaded level can still be won.
TEST_F(Level30Test, AHeadNotBigEnoughLetsBigzorbelReachSmith) {
    for (const char* pinch : {"pinch BiggerHead 100 130 0.3\n", "pinch BiggerHead 100 104 0.3\n", ""}) {
        SCOPED_TRACE(pinch);
        Open(30);
        Audio(h).ClearJournal();
        const int completed = Count("c_complete_story_bigzorbel");
        Play("drag joeSword Pipe2 0.3\ndrag joeSword Pipe1 0.3\nwaitfor BiggerHead\n");
        const bool grown = std::string(pinch).find("130") != std::string::npos;
        Play(pinch);
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_head_grow"), grown ? 1 : 0);
        ASSERT_TRUE(Lost(10.0f));
        EXPECT_LT(AngleZ(h.Get("smith").transform()), -1.0f) << "Smith goes down";
        // Lost half a second after he reaches Smith; the fight is heard a second after.
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fight"), 0);
        h.Advance(0.55f);
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fight"), 1);
        EXPECT_FALSE(Shown("BiggestHead"));
        EXPECT_EQ(Count("c_complete_story_bigzorbel"), completed);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// One pipe is not enough; either order does it, and Bigzorbel comes out once.
TEST_F(Level30Test, BothPipesInEitherOrder) {
    Open(30);
    Play("drag joeSword Pipe2 0.3\n");
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(Shown("BiggerHead"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_jump"), 0);
    Play("drag joeSword Pipe1 0.3\ndrag joeSword 540,1340 0.3\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_jump"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_sword"), 2);
    // Out of his dome he walks at Smith at an even pace, ten seconds all the way.
    auto& level = Level();
    ASSERT_TRUE(h.RunUntil([] { return Shown("BiggerHead"); }, 0.6f));
    const engine::Vector3 from = level.bigzorbel->transform()->position();
    EXPECT_LT((from - level.bbPos->transform()->position()).magnitude(), 5.0f) << "out of the dome onto his mark";
    const float way = (level.smith->transform()->position() - from).magnitude();
    h.Advance(1.0f);
    EXPECT_NEAR((level.bigzorbel->transform()->position() - from).magnitude(), way / 10.0f, way * 0.01f);
}

// The head must grow past 1.4: at exactly 1.4 nothing happens.
TEST_F(Level30Test, AHeadOfExactlyTheLimitDoesNotWin) {
    Open(30);
    auto& level = Level();
    Play("drag joeSword Pipe1 0.3\ndrag joeSword Pipe2 0.3\nwaitfor BiggerHead\n");
    engine::Transform* head = level.biggerHead->transform();
    // Its sound past 1.05, not at it.
    head->SetLocalScale({1.05f, 1.05f, 1.0f});
    h.Steps(3);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_head_grow"), 0);
    head->SetLocalScale({1.06f, 1.06f, 1.0f});
    h.Steps(3);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_head_grow"), 1);
    head->SetLocalScale({1.4f, 1.4f, 1.0f});
    h.Steps(10);
    EXPECT_FALSE(Shown("BiggestHead"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_head_grow"), 1);
    head->SetLocalScale({1.41f, 1.41f, 1.0f});
    h.Step();
    EXPECT_TRUE(Shown("BiggestHead"));
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_head_grow"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_evil_oh_no"), 1) << "the finale runs once";
}

}  // namespace
