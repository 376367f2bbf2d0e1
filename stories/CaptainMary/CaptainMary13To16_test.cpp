#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary14.h"
#include "stories/CaptainMary/CaptainMary16.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"

namespace {

using marytest::CaptainMaryLevelTest;

// The name of the picture an element shows.
std::string Look(engine::GameObject& go) { return go.GetComponent<engine::Image>()->sprite().name(); }

// ---- CaptainMary13: the rope held through the shake

TEST_F(CaptainMaryLevelTest, Mary13HeldThroughTheShakeTheManSwingsAcross) {
    Open(13);
    const engine::Vector2 leftAt = Rect("LedgeLeft").anchoredPosition();
    Solve();
    EXPECT_EQ(Played("captainmary13_rumble"), 1);
    EXPECT_FALSE(Shown("SpiderDown")) << "not at the shake itself";
    EXPECT_TRUE(h.RunUntil([&] { return Shown("SpiderDown"); }, 0.6f)) << "the spider drops half a second on";
    EXPECT_FALSE(Shown("SpiderOnBranch"));
    EXPECT_TRUE(Shown("Dust"));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("MaryRelieved"); }, 1.0f)) << "once the right ledge is away";
    EXPECT_FALSE(Shown("MaryWorried"));
    EXPECT_NEAR(Rect("LedgeRight").anchoredPosition().x, 760.0f, 0.5f);
    EXPECT_EQ(Rect("LedgeLeft").anchoredPosition().x, leftAt.x) << "held, the man's ledge stays";
    EXPECT_TRUE(Passed());
}

// The careless ways: a shake without the rope, or the rope taken only after the shake. Both
// ledges slide, the man drops, and the level starts again; the rope held then wins.
TEST_F(CaptainMaryLevelTest, Mary13WithoutTheRopeAtTheShakeTheManFalls) {
    const char* afterTheShake[] = {"", "hold Rope 2\n"};
    for (const char* moves : afterTheShake) {
        SCOPED_TRACE(moves);
        Open(13);
        const int spider = Played("captainmary13_spider");
        Play("shake\n");
        EXPECT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Failed; }, 1.2f));
        Play(moves);
        h.Advance(0.55f);
        EXPECT_NEAR(Rect("LedgeLeft").anchoredPosition().x, -760.0f, 0.5f);
        EXPECT_NEAR(Rect("LedgeRight").anchoredPosition().x, 760.0f, 0.5f) << "both ledges slide";
        EXPECT_NEAR(AngleOf("Crewman"), 90.0f, 1.0f);
        EXPECT_EQ(Played("captainmary13_spider") - spider, 2) << "the spider's drop, then the man's fall";
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// Only the first shake counts: a second one, without the rope, neither fails nor moves more.
TEST_F(CaptainMaryLevelTest, Mary13ASecondShakeDoesNothing) {
    Open(13);
    Play("press Rope\nshake\nlift\nwait 0.2\nshake\n");
    EXPECT_EQ(Played("captainmary13_rumble"), 1);
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Played("captainmary13_spider"), 1);
}

// ---- CaptainMary14: the piece, then the dials in line for more than a second

TEST_F(CaptainMaryLevelTest, Mary14ThePieceInAndTheDialsInLineOpenTheDoor) {
    Open(14);
    Solve();
    EXPECT_FALSE(Shown("t"));
    EXPECT_FALSE(Shown("LockHole"));
    EXPECT_TRUE(Shown("LockPiecePlaced"));
    EXPECT_GE(Played("captainmary14_stone_grind"), 2) << "a grind for each dial pressed";
    EXPECT_TRUE(h.RunUntil([&] { return Shown("MaryGrinning"); }, 1.5f));
    EXPECT_EQ(Played("captainmary14_door_opens"), 1);
    for (const char* dial : {"Dial1", "Dial2", "Dial3"})
        EXPECT_FALSE(h.Get(dial).GetComponent<game::RotateableItem>()->enabled()) << dial;
    EXPECT_TRUE(Passed());
}

// Dials lined up before the piece is in do not count; the piece then opens the lock a second on.
TEST_F(CaptainMaryLevelTest, Mary14TheDialsCountOnlyWithThePieceIn) {
    Open(14);
    Play("drag DialMark2 DialRight2 0.6\ndrag DialMark3 DialRight3 0.6\n");
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(Shown("MaryGrinning"));
    Play("drag t 540,960\n");
    EXPECT_TRUE(StillUndecided(1.0f)) << "the piece dropped off the hole";
    Play("drag t LockHole\n");
    EXPECT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 1.2f));
    EXPECT_TRUE(Passed());
}

// In line means both neighbours within 10 degrees; the time in line must pass 1 s, and a dial
// leaving the line starts it again.
TEST_F(CaptainMaryLevelTest, Mary14InLineMeansUnderTenDegreesForMoreThanASecond) {
    struct Case {
        float a1, a2, a3;
        bool inLine;
    };
    const Case cases[] = {
        {0, 0, 0, true},    {0, 9.9f, 0, true}, {30, 39, 48, true},     {0, 10.1f, 0, false},
        {0, 9, 20, false},  {0, 0, 10.1f, false}, {0, -10.1f, 0, false}, {0, 180, 0, false}, {359, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a1 << " " << c.a2 << " " << c.a3);
        Open(14);
        Play("drag t LockHole\n");
        Rect("Dial1").SetLocalEulerAngles({0, 0, c.a1});
        Rect("Dial2").SetLocalEulerAngles({0, 0, c.a2});
        Rect("Dial3").SetLocalEulerAngles({0, 0, c.a3});
        for (int i = 0; i < 4; ++i) h.Step(0.25f);
        EXPECT_NE(AttemptOutcome(), Outcome::Won) << "exactly 1 s is not yet enough";
        h.Step(0.25f);
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, c.inLine);
        if (c.inLine) {
            EXPECT_TRUE(Passed());
        }
    }
    Open(14);
    Play("drag t LockHole\n");
    for (const char* dial : {"Dial1", "Dial2", "Dial3"}) Rect(dial).SetLocalEulerAngles({0, 0, 0});
    for (int i = 0; i < 3; ++i) h.Step(0.25f);
    Rect("Dial2").SetLocalEulerAngles({0, 0, 40});
    h.Step(0.25f);
    EXPECT_EQ(testkit::LevelOf<game::CaptainMary14>().timer, 0.0f);
    Rect("Dial2").SetLocalEulerAngles({0, 0, 0});
    for (int i = 0; i < 4; ++i) h.Step(0.25f);
    EXPECT_NE(AttemptOutcome(), Outcome::Won) << "the second started from 0";
    h.Step(0.25f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
}

// The threshold itself is not in line: the angle the level measures, taken as the threshold,
// keeps the door shut, a hair more opens it.
TEST_F(CaptainMaryLevelTest, Mary14AnAngleOfExactlyTheThresholdIsNotInLine) {
    for (const bool atThreshold : {true, false}) {
        SCOPED_TRACE(atThreshold);
        Open(14);
        Play("drag t LockHole\n");
        Rect("Dial1").SetLocalEulerAngles({0, 0, 0});
        Rect("Dial2").SetLocalEulerAngles({0, 0, 10});
        Rect("Dial3").SetLocalEulerAngles({0, 0, 10});
        const engine::Vector3 r1 = h.Get("Dial1").transform()->right(), r2 = h.Get("Dial2").transform()->right();
        const float measured = engine::Vector2::Angle({r1.x, r1.y}, {r2.x, r2.y});
        testkit::LevelOf<game::CaptainMary14>().threshold =
            atThreshold ? measured : std::nextafter(measured, 20.0f);
        h.Advance(1.5f);
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, !atThreshold);
    }
}

// Only the piece fits the hole: anything else touching it leaves the hole empty.
TEST_F(CaptainMaryLevelTest, Mary14OnlyThePieceFillsTheHole) {
    Open(14);
    auto* stray = h.Get("Dial1").AddComponent<engine::BoxCollider2D>();
    h.Get("LockHole").GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(*stray);
    EXPECT_TRUE(Shown("LockHole"));
    EXPECT_FALSE(Shown("LockPiecePlaced"));
    EXPECT_TRUE(Shown("Dial1"));
}

// ---- CaptainMary15: the torch from holder to holder

TEST_F(CaptainMaryLevelTest, Mary15TheTorchGoesRoundThePuddlesToTheKeg) {
    Open(15);
    const engine::Vector3 wall = h.Get("Stalactites").transform()->position();
    Play("drag Hand 190,660\ndrag Hand torch2\n");
    EXPECT_FALSE(Shown("torch1")) << "the spent torch leaves play";
    EXPECT_EQ(Look(h.Get("torch1")), "captainmary15_torch_off");
    EXPECT_EQ(h.Get("torch1").transform()->parent(), h.Get("Stalactites").transform());
    EXPECT_TRUE(Shown("torch2Flame"));
    EXPECT_EQ(Look(h.Get("torch2")), "captainmary15_torch_on");
    EXPECT_EQ(h.Get("torch2").transform()->parent(), h.Get("Hand").transform()) << "carried on";
    EXPECT_TRUE(h.Get("Hand").GetComponent<game::DraggableItem>()->enabled());
    Play("drag Hand 840,1260\ndrag Hand torch3\n");
    EXPECT_FALSE(Shown("torch2"));
    EXPECT_EQ(h.Get("torch3").transform()->parent(), h.Get("Hand").transform());
    Play("drag Hand trig\n");
    EXPECT_FALSE(h.Get("Hand").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(h.Get("Stalactites").transform()->position(), wall);
    EXPECT_TRUE(Passed());
}

// The straight way runs through a puddle: the hand is gone and the level starts again. Each
// torch fears only its own puddle, and the first one lights only the second.
TEST_F(CaptainMaryLevelTest, Mary15EachTorchGoesOutInItsOwnPuddle) {
    struct Case {
        const char* name;
        const char* moves;
        bool lost;
    };
    const Case cases[] = {
        {"straight to the second torch", "drag Hand torch2\n", true},
        {"the second torch straight to the third", "drag Hand 190,660\ndrag Hand torch2\ndrag Hand torch3\n", true},
        {"the first torch through the second puddle", "drag Hand 190,660\ndrag Hand trig2\n", false},
        {"the first torch to the third", "drag Hand 80,1260\ndrag Hand torch3\n", false},
        {"the first torch to the keg", "drag Hand 80,1260\ndrag Hand trig\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(15);
        Play(c.moves);
        if (c.lost) {
            EXPECT_FALSE(Shown("Hand"));
            EXPECT_TRUE(Restarted());
        } else {
            EXPECT_TRUE(Shown("torch1Flame"));
            EXPECT_FALSE(Shown("torch3Flame"));
            EXPECT_TRUE(StillUndecided(2.0f));
        }
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// The new torch joins the hand only after the frame in which it caught fire.
TEST_F(CaptainMaryLevelTest, Mary15TheLitTorchFollowsFromTheEndOfTheFrame) {
    Open(15);
    Play("drag Hand 190,660\n");
    engine::GameObject& torch1 = h.Get("torch1");
    engine::Collider2D* second = h.Get("torch2").GetComponent<engine::Collider2D>();
    torch1.GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(*second);
    EXPECT_EQ(h.Get("torch2").transform()->parent(), h.Get("Level").transform()) << "still in its holder";
    h.Step();
    EXPECT_EQ(h.Get("torch2").transform()->parent(), h.Get("Hand").transform());
    EXPECT_EQ(Rect("torch2").anchoredPosition(), engine::Vector2(0, 0));
}

// Lighting the next torch lets go of the hand there: the drag ends, the spent torch's emitter is
// off, and the hand waits at the new torch.
TEST_F(CaptainMaryLevelTest, Mary15LightingLetsGoOfTheHand) {
    Open(15);
    Play("drag Hand 190,660\npress Hand\n");
    auto* drag = h.Get("Hand").GetComponent<game::DraggableItem>();
    ASSERT_TRUE(drag->dragging);
    auto* torch1 = h.Get("torch1").GetComponent<game::TriggerEmitter>();
    torch1->OnTriggerEnter2d.Invoke(*h.Get("torch2").GetComponent<engine::Collider2D>());
    EXPECT_FALSE(drag->dragging);
    EXPECT_FALSE(torch1->enabled());
    EXPECT_EQ(h.Get("Hand").transform()->position(), h.Get("torch2").transform()->position());
    Play("lift\n");
}

// The background stays where it was in the world, whatever moves it.
TEST_F(CaptainMaryLevelTest, Mary15TheBackgroundIsHeldStill) {
    Open(15);
    engine::Transform* wall = h.Get("Stalactites").transform();
    const engine::Vector3 at = wall->position();
    wall->SetPosition(at + engine::Vector3{120, -80, 0});
    h.Step();
    EXPECT_EQ(wall->position(), at);
}

// ---- CaptainMary16: three men through the tunnel

TEST_F(CaptainMaryLevelTest, Mary16TheStoneHoldsThemWhileTheCeilingComesDown) {
    Open(16);
    Solve();
    EXPECT_FALSE(Shown("spider1"));
    EXPECT_TRUE(Drawn("SpiderSquashed"));
    EXPECT_TRUE(Shown("CeilingBroken"));
    EXPECT_FALSE(Shown("CeilingCracked"));
    EXPECT_TRUE(Passed(12.0f));
    EXPECT_EQ(Played("captainmary16_blip"), 3);
    EXPECT_EQ(Played("captainmary16_crushed"), 0);
}

// Without the stone the first man walks under the ceiling as it falls; with the stone before
// the second spot, he brings it down only after the stone is gone, and walks into it.
TEST_F(CaptainMaryLevelTest, Mary16TheRocksFallOnWhoeverIsUnderThem) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"no stone", "wait 8\n"},
        {"the stone before the spot", "drag stone 560,660\nwait 7\ndrag stone 870,1300\nwait 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(16);
        const int crushed = Played("captainmary16_crushed");
        Play(c.moves);
        EXPECT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Failed; }, 3.0f));
        EXPECT_GE(Played("captainmary16_crushed") - crushed, 1);
        EXPECT_NEAR(AngleOf("Sailor1"), 90.0f, 1.0f);
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

// The spider is deadly while it lives; a man held by a stone walks on as soon as it is gone, and
// men already out are out of play.
TEST_F(CaptainMaryLevelTest, Mary16StonesSpotsAndTheSpider) {
    Open(16);
    auto& level = testkit::LevelOf<game::CaptainMary16>();
    Play("drag stone 120,660\n");
    EXPECT_TRUE(h.RunUntil([&] { return level.isTouching[0]; }, 3.0f));
    const float held = Rect("Sailor1").anchoredPosition().x;
    h.Advance(1.0f);
    EXPECT_EQ(Rect("Sailor1").anchoredPosition().x, held);
    EXPECT_TRUE(level.isTouching[1] || Rect("Sailor2").anchoredPosition().x > -750.0f) << "the others walk on";
    EXPECT_TRUE(Shown("spider1")) << "nobody reached the first spot";
    Play("drag stone 870,1300\n");
    h.Step();
    EXPECT_FALSE(level.isTouching[0]);
    h.Step();
    EXPECT_GT(Rect("Sailor1").anchoredPosition().x, held);

    // A man reaching the living spider.
    Open(16);
    h.Get("spider1").transform()->asRect()->SetAnchoredPosition({-450, -330});
    EXPECT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Failed; }, 2.0f));
    EXPECT_FALSE(Shown("Boulder") && Played("captainmary16_boulder") > 0) << "before the first spot";
    EXPECT_TRUE(Restarted());

    // The first spot: the boulder; half a second on the spider is squashed, its sound 0.4 s
    // later; a second more and the squashed spider and the boulder fade.
    const int boulder = Played("captainmary16_boulder"), squash = Played("captainmary16_squash");
    EXPECT_TRUE(h.RunUntil([&] { return Played("captainmary16_boulder") > boulder; }, 3.0f));
    h.Advance(0.45f);
    EXPECT_TRUE(Shown("spider1"));
    h.Advance(0.1f);
    EXPECT_FALSE(Shown("spider1"));
    EXPECT_TRUE(Drawn("SpiderLegs"));
    EXPECT_EQ(Played("captainmary16_squash"), squash);
    h.Advance(0.4f);
    EXPECT_EQ(Played("captainmary16_squash"), squash + 1);
    EXPECT_EQ(h.Get("SpiderSquashed").GetComponent<engine::Image>()->color().a, 1.0f) << "the fade waits a second";
    h.Advance(2.0f);
    EXPECT_NEAR(h.Get("SpiderSquashed").GetComponent<engine::Image>()->color().a, 0.0f, 0.01f);
    EXPECT_NEAR(h.Get("Boulder").GetComponent<engine::Image>()->color().a, 0.0f, 0.01f);
}

// Rocks on any man knock over the one the scene shows falling; a man at the finish is out of
// play: his emitter off, he walks no further.
TEST_F(CaptainMaryLevelTest, Mary16TheFallingManAndTheFinishedOnes) {
    auto touch = [&](const char* man, const char* what) {
        h.Get(man).GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(
            *h.Get(what).GetComponent<engine::Collider2D>());
    };
    Open(16);
    touch("Sailor2", "rock1");
    h.Advance(0.6f);
    EXPECT_NEAR(AngleOf("Sailor1"), 90.0f, 1.0f);
    EXPECT_NEAR(AngleOf("Sailor2"), 0.0f, 1.0f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);

    Open(16);
    const float x = Rect("Sailor3").anchoredPosition().x;
    touch("Sailor3", "finish");
    EXPECT_FALSE(h.Get("Sailor3").GetComponent<game::TriggerEmitter>()->enabled());
    EXPECT_TRUE(testkit::LevelOf<game::CaptainMary16>().finished[2]);
    h.Advance(0.5f);
    EXPECT_EQ(Rect("Sailor3").anchoredPosition().x, x);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "two are still on the way";
}

// The men walk at the level's speed; the ceiling's rocks fall slowly first, then fast.
TEST_F(CaptainMaryLevelTest, Mary16TheMenWalkAndTheRocksFall) {
    Open(16);
    auto& level = testkit::LevelOf<game::CaptainMary16>();
    const float x = Rect("Sailor3").anchoredPosition().x;
    h.Advance(1.0f);
    EXPECT_NEAR(Rect("Sailor3").anchoredPosition().x - x, level.speed, 3.0f);
    const float top = Rect("rock1").anchoredPosition().y;
    h.Get("Sailor1").GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(
        *h.Get("trig2").GetComponent<engine::Collider2D>());
    h.Advance(0.5f);
    EXPECT_NEAR(Rect("rock1").anchoredPosition().y, top + (level.bottom - top) * 0.25f, 20.0f) << "a quarter of the way";
    h.Advance(0.6f);
    EXPECT_NEAR(Rect("rock1").anchoredPosition().y, level.bottom, 0.5f);
}

// Each way a level ends brings its tick or cross after that level's own wait.
TEST_F(CaptainMaryLevelTest, Mary13To16TheTickAndTheCrossWaitTheirTime) {
    auto touch = [&](const char* emitter, const char* what) {
        h.Get(emitter).GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(
            *h.Get(what).GetComponent<engine::Collider2D>());
    };
    struct Case {
        const char* name;
        int level;
        std::function<void()> act;
        Outcome outcome;
        float delay;
    };
    const Case cases[] = {
        {"13 held", 13, [&] { Play("press Rope\nshake\nlift\n"); }, Outcome::Won, 1.5f},
        {"13 let go", 13, [&] { Play("shake\n"); }, Outcome::Failed, 1.0f},
        {"14 in line", 14,
         [&] {
             Play("drag t LockHole\n");
             for (const char* dial : {"Dial1", "Dial2", "Dial3"}) Rect(dial).SetLocalEulerAngles({0, 0, 0});
         },
         Outcome::Won, 1.5f},
        {"15 the keg", 15, [&] { touch("torch3", "trig"); }, Outcome::Won, 1.5f},
        {"15 a puddle", 15, [&] { touch("torch1", "trig1"); }, Outcome::Failed, 1.0f},
        {"16 the spider", 16, [&] { touch("Sailor1", "spider1"); }, Outcome::Failed, 0.5f},
        {"16 a rock", 16, [&] { touch("Sailor2", "rock2"); }, Outcome::Failed, 1.5f},
        {"16 all out", 16, [&] { for (const char* m : {"Sailor1", "Sailor2", "Sailor3"}) touch(m, "finish"); },
         Outcome::Won, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.level);
        c.act();
        ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() != Outcome::Open; }, 2.0f));
        EXPECT_EQ(AttemptOutcome(), c.outcome);
        EXPECT_TRUE(EffectAfterDecision(c.delay));
    }
}

}  // namespace
