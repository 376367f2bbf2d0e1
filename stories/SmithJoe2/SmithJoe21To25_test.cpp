#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "engine/ui/Button.h"
#include "stories/SmithJoe2/SmithJoe21.h"
#include "stories/SmithJoe2/SmithJoe22.h"
#include "stories/SmithJoe2/SmithJoe23.h"
#include "stories/SmithJoe2/SmithJoe24.h"
#include "stories/SmithJoe2/SmithJoe25.h"
#include "stories/SmithJoe2/SmithJoe2LevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using smithjoe2test::RotationZ;
using smithjoe2test::SmithJoe2LevelTest;

bool Draggable(GameObject& go) { return go.GetComponent<game::DraggableItem>()->enabled(); }

// A screen point ("x,y", origin bottom left) of a canvas position.
std::string ScreenPoint(Vector2 canvas) {
    return std::to_string(static_cast<int>(std::lround(canvas.x + 540.0f))) + "," +
           std::to_string(static_cast<int>(std::lround(canvas.y + 960.0f)));
}

// ---- SmithJoe21: the book against the vampire

// The agent's shoulders taken round to `degrees` (negative: clockwise) about his middle.
std::string TurnAgent(float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    const Vector2 centre{-300.0f, -200.0f};
    return "drag AgentShoulders " + ScreenPoint(centre + Vector2{-std::sin(a), std::cos(a)} * 180.0f) + " 0.5\n";
}

TEST_F(SmithJoe2LevelTest, SmithJoe21TheLyingAgentKicksTheBookIntoTheVampire) {
    Open(1);
    h.Steps(2);
    EXPECT_TRUE(Sent("c_start_story_smithjoe2"));
    auto& level = LevelOf<game::SmithJoe21>();
    Play(TurnAgent(-60.0f));
    EXPECT_FALSE(level.isUp);
    EXPECT_FALSE(level.agentBody->enabled()) << "he lies for good";
    EXPECT_NEAR(RotationZ(h.Get("AgentBody").transform()), -80.0f, 0.01f);
    Play("drag Book2 bookTrig\n");
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(h.Get("AgentBody").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_NEAR(RotationZ(h.Get("AgentBody").transform()), 0.0f, 0.01f) << "up again to throw";
    EXPECT_TRUE(level.bookFlyAudio->isPlaying());
    for (const char* book : {"Book1", "Book2", "Book3"}) EXPECT_FALSE(Draggable(h.Get(book))) << book;
    EXPECT_FALSE(Shown("DraculaFaceHit"));
    const Vector3 target = h.Get("BookTarget").transform()->position();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DraculaFaceHit"); }, 4.0f));
    EXPECT_LT(Vector3::Distance(h.Get("Book2").transform()->position(), target), 10.0f);
    EXPECT_FALSE(Shown("DraculaFace"));
    EXPECT_FALSE(level.bookFlyAudio->isPlaying());
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the vampire still falls";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("AgentHappy"); }, 2.0f));
    EXPECT_NEAR(RotationZ(h.Get("Dracula").transform()), 90.0f, 0.01f);
    EXPECT_FALSE(Shown("AgentSad"));
    EXPECT_FALSE(EffectCame(1.4f)) << "the tick 1.5 s after he lies";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_GT(h.Get("Book2").transform()->position().x, target.x + 50.0f) << "the book flies on past him";
    EXPECT_TRUE(Passed());
}

// What a player tries first: the book at the standing agent, the book at the vampire, the agent
// leant over but not laid down. None of them throws, and the level is still there to win.
TEST_F(SmithJoe2LevelTest, SmithJoe21NoThrowUnlessTheAgentLies) {
    struct Case {
        const char* what;
        std::string moves;
    } cases[] = {{"the book at his head while he stands", "drag Book1 AgentHead\n"},
                 {"the book where his head will lie", "drag Book1 bookTrig\n"},
                 {"the book thrown at the vampire", "drag Book1 Dracula\n"},
                 {"leant over by forty-five degrees", TurnAgent(-45.0f) + "drag Book1 bookTrig\n"},
                 {"turned the other way", TurnAgent(70.0f) + "drag Book1 bookTrig\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(1);
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(3.0f));
        EXPECT_TRUE(LevelOf<game::SmithJoe21>().isUp);
        EXPECT_FALSE(Shown("DraculaFaceHit"));
        EXPECT_TRUE(Draggable(h.Get("Book1")));
    }
    // A book left at his head goes as soon as he lies down.
    Play(TurnAgent(-60.0f));
    ASSERT_TRUE(h.RunUntil([] { return Shown("DraculaFaceHit"); }, 4.0f));
    EXPECT_TRUE(Passed());
}

// Beyond fifty degrees he goes down, short of it he stays up; however far the finger went, he lies
// at eighty.
TEST_F(SmithJoe2LevelTest, SmithJoe21HowFarTheAgentIsTurned) {
    struct Case {
        float degrees;
        bool down;
    } cases[] = {{-40.0f, false}, {-48.0f, false}, {-53.0f, true}, {-70.0f, true}, {-120.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Open(1);
        Play(TurnAgent(c.degrees));
        auto& level = LevelOf<game::SmithJoe21>();
        EXPECT_EQ(level.isUp, !c.down);
        if (c.down) EXPECT_NEAR(RotationZ(h.Get("AgentBody").transform()), -80.0f, 0.01f);
        else EXPECT_NEAR(RotationZ(h.Get("AgentBody").transform()), c.degrees, 2.0f);
    }
}

// Two books at his head when he lies: only one of them flies.
TEST_F(SmithJoe2LevelTest, SmithJoe21OneThrowWhenSeveralBooksTouch) {
    Open(1);
    Play("drag Book1 bookTrig\ndrag Book3 bookTrig\n" + TurnAgent(-60.0f));
    h.Steps(3);
    const Vector3 b1 = h.Get("Book1").transform()->position(), b3 = h.Get("Book3").transform()->position();
    ASSERT_TRUE(h.RunUntil([] { return Shown("DraculaFaceHit"); }, 4.0f));
    const bool firstFlew = Vector3::Distance(h.Get("Book1").transform()->position(), b1) > 100.0f;
    const bool thirdFlew = Vector3::Distance(h.Get("Book3").transform()->position(), b3) > 100.0f;
    EXPECT_NE(firstFlew, thirdFlew);
    EXPECT_TRUE(Passed());
}

// ---- SmithJoe22: the wolves and the zombie

const char* kAimAndShoot = "waitfor BowReady\nwaitfor {}Aimed\ntap ShootButton\n";

std::string Shot(const std::string& at) {
    std::string s = kAimAndShoot;
    return s.replace(s.find("{}"), 2, at);
}

class SmithJoe22Test : public SmithJoe2LevelTest {
protected:
    // The arrow shot has come down (it hides on arrival).
    bool ArrowLanded() { return h.RunUntil([] { return !Shown("Arrow"); }, 1.0f); }
};

TEST_F(SmithJoe22Test, SmithJoe22TheSlowedZombieFallsToTheThirdArrow) {
    Open(2);
    auto& level = LevelOf<game::SmithJoe22>();
    Play("drag Bucket zombie 0.3\n");
    EXPECT_FALSE(Shown("Bucket"));
    EXPECT_TRUE(Shown("BucketOnZombie"));
    EXPECT_FLOAT_EQ(level.zombieSpeed, 250.0f) << "the water still runs down";
    ASSERT_TRUE(h.RunUntil([] { return Shown("Drips"); }, 0.6f));
    EXPECT_FALSE(Shown("BucketOnZombie"));
    EXPECT_FLOAT_EQ(level.zombieSpeed, 100.0f);
    Play(Shot("Wolf1"));
    ASSERT_TRUE(ArrowLanded());
    EXPECT_FALSE(Shown("wolf1"));
    Play(Shot("Wolf2"));
    ASSERT_TRUE(ArrowLanded());
    EXPECT_FALSE(Shown("wolf2"));
    // Helmet, breastplate, then the zombie himself.
    const bool afterHit[3][3] = {{false, true, true}, {false, false, true}, {false, false, false}};
    for (int hit = 0; hit < 3; ++hit) {
        SCOPED_TRACE(hit);
        Play(Shot("Zombie"));
        ASSERT_TRUE(ArrowLanded());
        EXPECT_EQ(level.hits, hit + 1);
        EXPECT_EQ(Shown("Helmet"), afterHit[hit][0]);
        EXPECT_EQ(Shown("Breastplate"), afterHit[hit][1]);
        EXPECT_EQ(Shown("zombie"), afterHit[hit][2]);
    }
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(EffectCame(1.4f)) << "the tick 1.5 s after the last arrow";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// Without the water the zombie is too quick for three arrows: he reaches Joe, and the level comes
// again to be won.
TEST_F(SmithJoe22Test, SmithJoe22TheZombieWithoutTheBucketReachesJoe) {
    Open(2);
    Play(Shot("Wolf1") + Shot("Wolf2") + Shot("Zombie") + Shot("Zombie"));
    ASSERT_TRUE(Lost(4.0f));
    EXPECT_LE(At("zombie").x, At("Joe").x);
    EXPECT_TRUE(Shown("zombie"));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The solution begun late (as a busy phone's late taps begin it): its first pass cannot stop the
// wolves, and it plays on through the loss until the level is won.
TEST_F(SmithJoe22Test, SmithJoe22TheSolutionBegunLateWinsAfterALoss) {
    Open(2);
    h.Advance(3.0f);
    Play(*content::SolutionOf("SmithJoe22"), 60.0f);
    EXPECT_EQ(h.ActiveSceneName(), "NextLevel");
}

// Left alone the wolves get him too, bucket or not.
TEST_F(SmithJoe22Test, SmithJoe22TheWolvesAloneReachJoe) {
    Open(2);
    Play("drag Bucket zombie 0.3\n" + Shot("Wolf1"));
    ASSERT_TRUE(Lost(5.0f));
    EXPECT_TRUE(Shown("wolf2"));
    EXPECT_LE(At("wolf2").x, At("Joe").x + 1.0f);
}

// A shot spends the arrow whatever the sight holds; the bow is ready again a second later.
TEST_F(SmithJoe22Test, SmithJoe22AShotAtNothingOnlySpendsTheArrow) {
    Open(2);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe22>();
    level.touches.clear();  // the sight off them all
    Play("tap ShootButton\n");
    EXPECT_FALSE(level.shootBtn->interactable());
    h.Advance(0.4f);
    EXPECT_FALSE(Shown("Arrow"));
    EXPECT_TRUE(Shown("wolf1") && Shown("wolf2") && Shown("zombie"));
    EXPECT_EQ(level.hits, 0);
    Play("tap ShootButton\n");  // not ready yet: nothing
    ASSERT_TRUE(h.RunUntil([&] { return level.shootBtn->interactable(); }, 0.7f));
    EXPECT_TRUE(Shown("Arrow"));
    EXPECT_EQ(At("Arrow"), Vector2(70, 0)) << "back on the string";
}

// The victim is taken from what the sight holds when the shot goes: a wolf before the zombie.
TEST_F(SmithJoe22Test, SmithJoe22WhichEnemyTheShotHits) {
    struct Case {
        std::vector<const char*> held;
        const char* hidden;  // the one hit (the zombie only loses his helmet)
    } cases[] = {{{"zombie", "wolf1"}, "wolf1"}, {{"zombie", "wolf2"}, "wolf2"}, {{"wolf2", "wolf1"}, "wolf1"},
                 {{"zombie"}, "Helmet"},         {{}, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden ? c.hidden : "nothing");
        Open(2);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe22>();
        level.touches.clear();
        for (const char* name : c.held) level.touches.push_back(&h.Get(name));
        Play("tap ShootButton\n");
        ASSERT_TRUE(ArrowLanded());
        for (const char* name : {"wolf1", "wolf2", "Helmet", "zombie"})
            EXPECT_EQ(Shown(name), !(c.hidden && std::string(name) == c.hidden)) << name;
    }
}

// A hit enemy lies where it fell and still counts: at or past Joe's x the level is lost.
TEST_F(SmithJoe22Test, SmithJoe22AFallenEnemyStillCounts) {
    struct Case {
        float dx;  // from Joe
        bool lost;
    } cases[] = {{1.0f, false}, {0.0f, true}, {-30.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        Open(2);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe22>();
        level.wolf1->SetAnchoredPosition({At("Joe").x + c.dx, level.wolf1->anchoredPosition().y});
        level.wolf1->gameObject()->SetActive(false);
        h.Steps(2);
        EXPECT_EQ(AttemptOutcome(), c.lost ? Outcome::Failed : Outcome::Open);
    }
}

// ---- SmithJoe23: out through the window

TEST_F(SmithJoe2LevelTest, SmithJoe23TheBulletThroughTheWindowLetsTheAgentOut) {
    Open(3);
    Play("drag Agent BehindWindow\n");
    EXPECT_FALSE(Shown("Bullet")) << "three seconds to the first shot";
    ASSERT_TRUE(h.RunUntil([] { return Shown("Bullet"); }, 3.0f));
    ASSERT_TRUE(h.RunUntil([] { return Shown("Crack"); }, 3.0f));
    EXPECT_FALSE(Shown("Bullet"));
    EXPECT_FALSE(h.Get("window").GetComponent<engine::Collider2D>()->enabled()) << "broken once";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag Agent Crack\n");
    EXPECT_TRUE(LevelOf<game::SmithJoe23>().over);
    EXPECT_EQ(h.Get("AgentFace").GetComponent<engine::Image>()->sprite().name(), "AgentFaceHappy");
    ASSERT_TRUE(h.RunUntil([&] { return Rect("Agent").localScale().x == 0.0f; }, 1.5f));
    EXPECT_TRUE(Shown("vamp1") && Shown("vamp2"));
    EXPECT_TRUE(Passed());
}

// Left where he stands, the agent takes the first bullet: he hops, falls over and the level
// comes again, to be won.
TEST_F(SmithJoe2LevelTest, SmithJoe23TheBulletInTheOpenKillsTheAgent) {
    Open(3);
    ASSERT_TRUE(Lost(5.0f));
    EXPECT_FALSE(Shown("Crack"));
    EXPECT_FALSE(h.Get("Agent").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_NEAR(RotationZ(h.Get("Agent").transform()), -90.0f, 0.5f);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Taken to a vampire, he is caught at once.
TEST_F(SmithJoe2LevelTest, SmithJoe23TheVampireThatReachesHimEndsIt) {
    Open(3);
    Play("drag Agent vamp2\n");
    ASSERT_TRUE(Lost(0.5f));
    EXPECT_FALSE(h.Get("Agent").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(Shown("Bullet"));
}

// The first vampire to reach him ends it there: the other stops where it was, and a bullet that
// hits him once he is out of the window changes nothing.
TEST_F(SmithJoe2LevelTest, SmithJoe23WhatHappensOnceItIsDecided) {
    Open(3);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe23>();
    level.vamps[0]->SetAnchoredPosition(level.agent->anchoredPosition());
    const Vector2 other = level.vamps[1]->anchoredPosition();
    h.Steps(3);
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    EXPECT_EQ(level.vamps[1]->anchoredPosition(), other);

    Open(3);
    Play("drag Agent BehindWindow\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("Crack"); }, 6.0f));
    Play("drag Agent Crack\n");
    ASSERT_EQ(AttemptOutcome(), Outcome::Won);
    LevelOf<game::SmithJoe23>().bullet1->OnTriggerEnter2d.Invoke(*h.Get("agentHitbox").GetComponent<engine::Collider2D>());
    h.Advance(1.1f);
    EXPECT_NEAR(RotationZ(h.Get("Agent").transform()), 0.0f, 0.01f) << "no fall out there";
    EXPECT_TRUE(Passed());
}

// A vampire between the gun and the agent takes the bullet and vanishes; the window stays whole.
TEST_F(SmithJoe2LevelTest, SmithJoe23AVampireInTheWayTakesTheBullet) {
    Open(3);
    h.Steps(2);
    Rect("vamp2").SetAnchoredPosition({-150, -350});
    Rect("Agent").SetAnchoredPosition({0, -140});  // the vampire right on the line from the gun
    auto& level = LevelOf<game::SmithJoe23>();
    level.vampSpeed = 0.0f;
    ASSERT_TRUE(h.RunUntil([] { return !Shown("vamp2"); }, 4.0f));
    EXPECT_FALSE(Shown("Bullet"));
    EXPECT_TRUE(Shown("vamp1"));
    EXPECT_FALSE(Shown("Crack"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// ---- SmithJoe24: the awnings and the hay

TEST_F(SmithJoe2LevelTest, SmithJoe24TwoBouncesOntoTheHay) {
    Open(4);
    Solve();
    EXPECT_TRUE(Shown("UpperAwningOpen") && Shown("LowerAwningOpen") && Shown("HayInPlace"));
    EXPECT_FALSE(Shown("UpperAwning") || Shown("LowerAwning") || Shown("Hay"));
    ASSERT_TRUE(h.RunUntil([&] { return At("Smith") == At("RoofEdge"); }, 3.0f)) << "walking";
    ASSERT_TRUE(h.RunUntil([&] { return At("Smith") == At("AcrossTheLane"); }, 2.2f));
    EXPECT_NEAR(RotationZ(h.Get("Smith").transform()), 60.0f, 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return At("Smith") == At("HayInPlace"); }, 2.2f));
    EXPECT_NEAR(RotationZ(h.Get("Smith").transform()), -90.0f, 0.5f);
    EXPECT_EQ(Effect(), nullptr) << "a moment on the hay";
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// Whatever is missing, Smith comes down on the car, on the lane or on the bare cobbles, and the
// level comes again to be won.
TEST_F(SmithJoe2LevelTest, SmithJoe24WhereSmithComesDownWithoutEverything) {
    struct Case {
        const char* what;
        const char* moves;
        float y;  // where he lies
    } cases[] = {{"nothing done", "", -430.0f},
                 {"only the hay", "drag Hay HaySpot\n", -430.0f},
                 {"the lower awning and the hay", "tap LowerAwning\ndrag Hay HaySpot\n", -430.0f},
                 {"only the upper awning", "tap UpperAwning\n", -760.0f},
                 {"the upper awning and the hay", "tap UpperAwning\ndrag Hay HaySpot\n", -760.0f},
                 {"both awnings, the hay left aside", "tap UpperAwning\ntap LowerAwning\n", -660.0f},
                 {"both awnings, the hay short of its place", "tap UpperAwning\ntap LowerAwning\ndrag Hay 540,500\n", -660.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(4);
        Play(c.moves);
        ASSERT_TRUE(Lost(9.0f));
        EXPECT_NEAR(At("Smith").y, c.y, 0.5f);
        if (c.y == -660.0f) {
            EXPECT_FALSE(h.Get("Hay").GetComponent<game::DraggableItem>()->enabled()) << "put away on landing";
        }
    }
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The lower awning opened while Smith is already in the air towards it still catches him.
TEST_F(SmithJoe2LevelTest, SmithJoe24AnAwningOpenedAtTheLastMoment) {
    Open(4);
    Play("tap UpperAwning\ndrag Hay HaySpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return RotationZ(h.Get("Smith").transform()) > 30.0f; }, 4.0f));
    h.Advance(1.2f);  // most of the way across
    EXPECT_GT(At("Smith").x, 100.0f);
    Play("tap LowerAwning\n");
    EXPECT_TRUE(Shown("LowerAwningOpen"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_TRUE(Passed());
}

// ---- SmithJoe25: the car in three lanes

// The level with no more walkers coming.
game::SmithJoe25& QuietRoad() {
    auto& level = testkit::LevelOf<game::SmithJoe25>();
    level.nextSpawnRate = 1e6f;
    return level;
}

class SmithJoe25Test : public SmithJoe2LevelTest {
protected:
    // The registered drive: it swerves until the level is over, some twenty seconds.
    void Drive() { Play(*content::SolutionOf("SmithJoe25"), 60.0f); }
};

TEST_F(SmithJoe25Test, SmithJoe25EightWalkersPastAndNoBatLeft) {
    Open(5);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe25>();
    EXPECT_GE(level.nextSpawnRate, 1.0f);
    EXPECT_LE(level.nextSpawnRate, 2.0f);
    // Swerving past the walkers and under the bats, shooting each one down before it climbs to
    // the car: the eighth walker past wins.
    Drive();
    EXPECT_TRUE(Passed());
}

// Left in the middle lane the car is run into or reached by a bat; the level comes again.
TEST_F(SmithJoe25Test, SmithJoe25TheCarLeftAloneIsLost) {
    Open(5);
    ASSERT_TRUE(Lost(15.0f));
    EXPECT_LT(LevelOf<game::SmithJoe25>().count, 8);
    EXPECT_TRUE(Restarted());
    Drive();
    EXPECT_TRUE(Passed());
}

// A bat in a lane the car never shoots down reaches it.
TEST_F(SmithJoe25Test, SmithJoe25ABatNotShotReachesTheCar) {
    Open(5);
    h.Steps(2);
    QuietRoad();
    ASSERT_TRUE(Lost(14.0f));
    EXPECT_FALSE(Shown("bat1")) << "the one down the car's lane was shot";
    EXPECT_TRUE(Shown("bat0") && Shown("bat2"));
    EXPECT_GE(std::max(At("bat0").y, At("bat2").y), -170.0f);
}

// A bat gets the car once it is at the car's row or above it, not a hair below (held in place).
TEST_F(SmithJoe25Test, SmithJoe25WhereABatReachesTheCar) {
    struct Case {
        float below;  // under the car's row
        bool lost;
    } cases[] = {{0.0f, true}, {-1.0f, true}, {0.3f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        Open(5);
        h.Steps(2);
        auto& level = QuietRoad();
        level.batSpeed = 0.0f;
        Rect("bat0").SetAnchoredPosition({At("bat0").x, level.carY - c.below});
        h.Step();
        EXPECT_EQ(AttemptOutcome(), c.lost ? Outcome::Failed : Outcome::Open);
    }
}

// The car shoots down its lane every two seconds.
TEST_F(SmithJoe25Test, SmithJoe25TheArrowEveryTwoSeconds) {
    Open(5);
    QuietRoad();
    float last = engine::Time::time();
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(h.RunUntil([] { return Shown("Arrow"); }, 2.5f));
        EXPECT_NEAR(engine::Time::time() - last, 2.0f, 0.05f);
        last = engine::Time::time();
        ASSERT_TRUE(h.RunUntil([] { return !Shown("Arrow"); }, 1.0f));
    }
}

// Swipes move the car one lane; beyond the outer lanes they do nothing.
TEST_F(SmithJoe25Test, SmithJoe25SwipesAcrossTheLanes) {
    struct Case {
        const char* swipes;
        int lane;
    } cases[] = {{"right", 2}, {"left", 0}, {"right right right", 2}, {"left left left", 0}, {"left right", 1},
                 {"right left left", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swipes);
        Open(5);
        h.Steps(2);
        auto& level = QuietRoad();
        std::string moves;
        std::string words = c.swipes;
        for (std::size_t at = 0; at < words.size();) {
            std::size_t end = words.find(' ', at);
            if (end == std::string::npos) end = words.size();
            moves += "swipe 540,700 " + words.substr(at, end - at) + " 200\n";
            at = end + 1;
        }
        Play(moves);
        EXPECT_EQ(level.curCarPos, c.lane);
        EXPECT_EQ(At("Car"), At(("CarPlace" + std::to_string(c.lane)).c_str()));
    }
}

// A walker in the car's lane crashes into it only strictly inside the hundred above its row.
TEST_F(SmithJoe25Test, SmithJoe25WhereAWalkerHitsTheCar) {
    struct Case {
        float y;
        int lane;
        bool crash;
    } cases[] = {{-170.0f, 1, false}, {-270.0f, 1, false}, {-171.0f, 1, true}, {-220.0f, 1, true},
                 {-269.0f, 1, true},  {-220.0f, 0, false}, {-100.0f, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Open(5);
        h.Steps(2);
        auto& level = QuietRoad();
        level.zombieSpeed = 0.0f;
        engine::GameObject* walker = engine::Instantiate(level.humanPrefab, level.transform());
        walker->rectTransform()->SetAnchoredPosition({0, c.y});
        level.humans[c.lane].push_back(walker->rectTransform());
        h.Steps(3);
        EXPECT_EQ(AttemptOutcome(), c.crash ? Outcome::Failed : Outcome::Open);
    }
}

// The eighth walker past wins, not the seventh.
TEST_F(SmithJoe25Test, SmithJoe25TheEighthWalkerWins) {
    for (int before : {6, 7}) {
        SCOPED_TRACE(before);
        Open(5);
        h.Steps(2);
        auto& level = QuietRoad();
        level.count = before;
        engine::GameObject* walker = engine::Instantiate(level.humanPrefab, level.transform());
        walker->rectTransform()->SetAnchoredPosition({-320, -850});
        level.humans[0].push_back(walker->rectTransform());
        h.Steps(30);
        EXPECT_EQ(level.count, before + 1);
        EXPECT_EQ(AttemptOutcome(), before == 7 ? Outcome::Won : Outcome::Open);
    }
}

}  // namespace
