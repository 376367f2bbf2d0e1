/*
 * Plays the levels from 11 to 15 through a shared fixture, mostly by scripts of drags and taps
 * that name scene objects, and checks the outcome as well as the state on the way to it. Tests of
 * a threshold instead reach into the level object, put a value on either side of the limit and
 * step a few frames. Calling Open again starts a level afresh, so one test can run a table of
 * cases. Several waits have limits only a little above the tween they wait for, so a longer
 * duration in a level can fail a test here.
 */
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/SmithJoe/SmithJoe11.h"
#include "stories/SmithJoe/SmithJoe12.h"
#include "stories/SmithJoe/SmithJoe13.h"
#include "stories/SmithJoe/SmithJoe14.h"
#include "stories/SmithJoe/SmithJoe15.h"
#include "stories/SmithJoe/SmithJoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using smithjoetest::SmithJoeLevelTest;

// ---- SmithJoe11: the shark and the helicopter

TEST_F(SmithJoeLevelTest, SmithJoe11BloodInTheWaterSendsTheSharkUp) {
    Open(11);
    auto& level = LevelOf<game::SmithJoe11>();
    Solve();
    // These three checks cover what OnBloodEnter does at once; the shark changes parent only at
    // the end of its 1 s leap, in the callback that also calls Win.
    EXPECT_FALSE(h.Get("bloodTrig").GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(Shown("SharkWater"));
    EXPECT_FALSE(engine::Tweens::IsTweening("shark"));
    ASSERT_TRUE(h.RunUntil([&] { return level.shark->transform()->parent() == level.copterLeg->transform(); }, 1.2f));
    EXPECT_NEAR(Vector2::Distance(Vector2(level.shark->transform()->position()), Vector2(level.copterLeg->transform()->position())), 0.0f, 0.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

// The blood comes only once Smith is left of -266; until then there is nothing to drop.
TEST_F(SmithJoeLevelTest, SmithJoe11TheBloodComesPastTheRocksOnly) {
    // The limit itself does not count: Update returns while x >= -266, so -266 shows nothing and
    // -266.5 shows the drop.
    struct Case {
        float x;
        bool blood;
    } cases[] = {{0.0f, false}, {-266.0f, false}, {-266.5f, true}, {-400.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Open(11);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe11>();
        level.smith->SetAnchoredPosition({c.x, 200});
        h.Steps(2);
        EXPECT_EQ(Shown("Blood"), c.blood);
        if (c.blood) {
            EXPECT_LT(Rect("Blood").localScale().x, 0.5f) << "it grows from nothing";
        }
    }
    // The level is still the one from the last case, with Smith at -400. OutBack overshoots, so
    // the scale passes 1 before the end; 0.8 s more outlasts the 0.75 s tween and lets the exact
    // size be compared.
    ASSERT_TRUE(h.RunUntil([&] { return Rect("Blood").localScale().x >= 1.0f; }, 1.0f)) << "it grows";
    h.Advance(0.8f);
    EXPECT_FLOAT_EQ(Rect("Blood").localScale().x, 1.0f) << "to its own size";
    Play("drag Blood 540,1500\n");  // up in the air
    // A drop let go away from the water leaves the patrol tween running, and the blood can be
    // dragged again.
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_TRUE(engine::Tweens::IsTweening("shark"));
    Play("drag Blood bloodTrig\n");
    EXPECT_TRUE(Passed());
}

// Before the swing the blood is inactive, so the script must find nothing to drag. Smith's drag is
// horizontal only, which keeps his y exactly equal.
TEST_F(SmithJoeLevelTest, SmithJoe11SmithSwingsSidewaysAndTheSeaScrolls) {
    Open(11);
    PlayMissing("drag Blood bloodTrig\n", "Blood");
    const float y = At("Smith").y;
    const float sea = h.Get("Sea").GetComponent<engine::RawImage>()->uvRect().x;
    Play("drag Smith 300,300\n");
    EXPECT_EQ(At("Smith").y, y);
    EXPECT_GT(h.Get("Sea").GetComponent<engine::RawImage>()->uvRect().x, sea);
}

// The sea's texture scrolls sideways by its speed per second, whatever the frame rate.
TEST_F(SmithJoeLevelTest, SmithJoe11TheSeaScrollsByItsSpeed) {
    Open(11);
    h.Steps(2);
    auto& sea = LevelOf<game::SmithJoe11Sea>();
    const engine::Rect before = sea.im->uvRect();
    h.Advance(2.0f);
    const engine::Rect after = sea.im->uvRect();
    // At the scene's speed of 0.05, two seconds should move x by 0.1, with 0.0005 allowed either
    // way.
    EXPECT_NEAR(after.x - before.x, 2.0f * sea.speed, 0.01f * sea.speed);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
}

// ---- SmithJoe12: the hat boat

TEST_F(SmithJoeLevelTest, SmithJoe12TheHatTurnedOverCarriesJoeOff) {
    Open(12);
    Solve();
    EXPECT_TRUE(Shown("HatBoat"));
    EXPECT_FALSE(Shown("Hat"));
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Joe").transform()->parent() == h.Get("HatSeat").transform(); }, 2.0f));
    EXPECT_TRUE(Shown("JoeFaceHappy"));
    const Vector2 moored = At("HatBoat");
    // Both sailing tweens wait 0.75 s, so 0.7 s after the landing nothing may have moved or
    // shrunk.
    h.Advance(0.7f);
    EXPECT_EQ(At("HatBoat"), moored) << "a moment before it sails";
    EXPECT_FLOAT_EQ(Rect("HatBoat").localScale().x, 1.0f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "won when the boat is far off";
    // About 0.05 s of the pause and 3 s of sailing remain, within the 4 s allowed. Win hangs on
    // the shrinking tween, which shares its delay and length with the move, so the boat is then at
    // its goal.
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 4.0f));
    EXPECT_NEAR(Rect("HatBoat").localScale().x, 0.4f, 1e-4f);
    EXPECT_EQ(At("HatBoat"), At("Upstream"));
    EXPECT_TRUE(Passed());
}

// The hat locks upside down once turned beyond 175 degrees either way, and only then moves; the
// turn is read as a half turn either way, so a hat turned back a little (an angle of 300 or 355
// after a new press) is not upside down.
TEST_F(SmithJoeLevelTest, SmithJoe12TheHatLocksPast175Degrees) {
    // 175 either way still leaves the hat free, and larger angles wrap: 181 reads -179 and locks,
    // while 300 reads -60 and 355 reads -5.
    struct Case {
        float angle;
        bool locks;
    } cases[] = {{170.0f, false}, {175.0f, false}, {175.5f, true}, {-175.0f, false}, {-175.5f, true}, {181.0f, true}, {300.0f, false}, {355.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Open(12);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe12>();
        level.hat->SetAngle(c.angle);
        h.Steps(2);
        EXPECT_EQ(!level.hat->enabled(), c.locks);
        EXPECT_EQ(h.Get("Hat").GetComponent<game::DraggableItem>()->enabled(), c.locks);
        if (c.locks) {
            // The lock also straightens the hat, so 175.5 must end at 180.
            EXPECT_NEAR(h.Get("Hat").transform()->eulerAngles().z, 180.0f, 0.01f);
        }
    }
}

// A hat turned back a little and pressed again stays free.
TEST_F(SmithJoeLevelTest, SmithJoe12AHatTurnedBackALittleIsNotOver) {
    Open(12);
    Play("drag HatBrim 880,1060\ntap Hat\n");
    EXPECT_TRUE(h.Get("Hat").GetComponent<game::RotateableItem>()->enabled());
    EXPECT_FALSE(h.Get("Hat").GetComponent<game::DraggableItem>()->enabled());
    Solve();
    // From the hat touching the water to Win takes 1.5 + 0.75 + 3 = 5.25 s, which the limit has to
    // cover.
    EXPECT_TRUE(Passed(12.0f));
}

// The hat's dragging stays disabled until the lock, so pulling it to the water must leave its
// position exactly equal, both untouched and turned part of the way.
TEST_F(SmithJoeLevelTest, SmithJoe12TheHatRightSideUpStaysOnTheBank) {
    Open(12);
    const Vector2 hat = At("Hat");
    Play("drag Hat hatTrig\n");
    EXPECT_EQ(At("Hat"), hat);
    Play("drag HatBrim 540,1200\n");  // most of the way over
    EXPECT_TRUE(h.Get("Hat").GetComponent<game::RotateableItem>()->enabled());
    Play("drag Hat hatTrig\n");
    EXPECT_EQ(At("Hat"), hat);
    EXPECT_TRUE(StillUndecided(1.0f));
    Open(12);
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

// ---- SmithJoe13: the fish and the shark

TEST_F(SmithJoeLevelTest, SmithJoe13FiveHandOversLeaveTheSharkNumb) {
    Open(13);
    auto& level = LevelOf<game::SmithJoe13>();
    Solve();
    // Hand-overs alternate from Joe, so the fifth ends with him: state 0, and the fish under
    // joeTrig.
    EXPECT_EQ(level.count, 5);
    EXPECT_EQ(level.state, 0);
    EXPECT_EQ(h.Get("Fish").transform()->parent(), h.Get("joeTrig").transform());
    EXPECT_TRUE(Shown("SharkNumb"));
    EXPECT_FALSE(h.Get("Shark").GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(h.Get("Fish").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(Shown("JoeFaceHappy"));
    EXPECT_TRUE(Shown("SmithFaceHappy"));
    const Vector2 numb = At("Shark");
    EXPECT_TRUE(StillUndecided(2.3f)) << "the tick after 2.5 s";
    EXPECT_EQ(At("Shark"), numb) << "numb, he chases no more";
    EXPECT_TRUE(Passed());
}

// The shark turns at each hand-over towards the new holder.
TEST_F(SmithJoeLevelTest, SmithJoe13TheSharkGoesForTheFish) {
    Open(13);
    h.Steps(3);
    const Vector2 start = At("Shark");
    h.Steps(10);
    EXPECT_GT(At("Shark").x, start.x) << "for Smith while nobody holds it";
    // A hand-over negates the shark's right vector, so only the sign may change.
    const float right = h.Get("Shark").transform()->right().x;
    Play("drag Fish joeTrig\n");
    EXPECT_FLOAT_EQ(h.Get("Shark").transform()->right().x, -right);
    const Vector2 turned = At("Shark");
    h.Steps(10);
    EXPECT_LT(At("Shark").x, turned.x);
}

// None of these stops the chase: Smith is refused as first holder, so count stays 0; a drop on the
// present holder adds nothing; and four hand-overs are one short.
TEST_F(SmithJoeLevelTest, SmithJoe13TheSharkGetsAHeroLeftHolding) {
    struct Case {
        const char* what;
        const char* moves;
        int count;
    } cases[] = {{"nothing", "", 0},
                 {"Smith first", "drag Fish smithTrig\n", 0},
                 {"back to Joe who has it", "drag Fish joeTrig\ndrag Fish 540,1300\ndrag Fish joeTrig\n", 1},
                 {"four hand-overs", "drag Fish joeTrig\ndrag Fish smithTrig\ndrag Fish joeTrig\ndrag Fish smithTrig\n", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(13);
        Play(c.moves);
        ASSERT_TRUE(Lost(4.0f));
        EXPECT_EQ(LevelOf<game::SmithJoe13>().count, c.count);
        EXPECT_TRUE(Restarted());
    }
    // The level as the last case's restart left it must be winnable, without a new Open.
    Solve();
    EXPECT_TRUE(Passed());
}

// The bite: closer than 100 to the one he goes for.
TEST_F(SmithJoeLevelTest, SmithJoe13TheBiteDistance) {
    struct Case {
        float distance;
        bool lost;
    } cases[] = {{99.5f, true}, {100.0f, false}, {150.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Open(13);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe13>();
        // With no speed the shark stays where it is put. Nobody holds the fish yet, so he goes for
        // Smith and the distance is taken from him; the comparison is strict, so exactly 100 is no
        // bite.
        level.sharkSpeed = 0.0f;
        level.shark->SetAnchoredPosition(level.smith->anchoredPosition() - Vector2(c.distance, 0));
        h.Steps(2);
        EXPECT_EQ(AttemptOutcome() == Outcome::Failed, c.lost);
    }
}

// The laugh is for the first opening in a run of the game, not for a restart.
TEST_F(SmithJoeLevelTest, SmithJoe13TheLaughOnlyAtTheFirstOpening) {
    // Counts plays by clip name across openings, so the total must stay 1 through the restart and
    // the second Open.
    auto laughs = [&] { return h.engine().GetSystem<engine::AudioSystem>().PlayCount("smithjoe13_laugh"); };
    Open(13);
    h.Steps(2);
    EXPECT_EQ(laughs(), 1);
    ASSERT_TRUE(Lost(4.0f));
    ASSERT_TRUE(Restarted());
    Open(13);
    h.Steps(2);
    EXPECT_EQ(laughs(), 1);
}

// ---- SmithJoe14: the arrows and the arms

TEST_F(SmithJoeLevelTest, SmithJoe14FiveArrowsFiveArms) {
    Open(14);
    auto& level = LevelOf<game::SmithJoe14>();
    for (int arm = 1; arm <= 5; ++arm) {
        SCOPED_TRACE(arm);
        Play("tap Joe\n");
        EXPECT_FALSE(level.joe->interactable) << "one arrow at a time";
        ASSERT_TRUE(h.RunUntil([&] { return level.count == arm; }, 4.0f));
        EXPECT_EQ(At("Arrow"), level.arrowPos) << "back on the bow";
        // The collider is looked up on arm1, in lower case; the picture whose fading is read below
        // is Arm1.
        EXPECT_FALSE(h.Get("arm" + std::to_string(arm)).GetComponent<engine::Collider2D>()->enabled());
        if (arm < 5) {
            EXPECT_TRUE(StillUndecided(0.1f));
            EXPECT_TRUE(level.joe->interactable);
        }
    }
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Arm1").GetComponent<engine::Image>()->color().a == 0.0f; }, 1.0f));
    EXPECT_TRUE(Shown("MonsterFaceDead"));
    EXPECT_TRUE(Passed());
}

// A press while the arrow flies does nothing; an arrow that meets no arm comes back.
TEST_F(SmithJoeLevelTest, SmithJoe14AMissComesBack) {
    Open(14);
    auto& level = LevelOf<game::SmithJoe14>();
    Play("tap Joe\ntap Joe\n");
    ASSERT_TRUE(h.RunUntil([&] { return level.count == 1; }, 2.0f));
    EXPECT_EQ(level.count, 1);
    // With the other arms inactive the second arrow has nothing to meet: it must get past 1000
    // before Joe can be pressed again, and count stays 1.
    for (int arm = 2; arm <= 5; ++arm) h.Get("arm" + std::to_string(arm)).SetActive(false);
    Play("tap Joe\n");
    ASSERT_TRUE(h.RunUntil([&] { return At("Arrow").x > 1000.0f; }, 8.0f));
    ASSERT_TRUE(h.RunUntil([&] { return level.joe->interactable; }, 4.0f));
    EXPECT_EQ(At("Arrow"), level.arrowPos);
    EXPECT_EQ(level.count, 1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// ---- SmithJoe15: the rowing boat

TEST_F(SmithJoeLevelTest, SmithJoe15FourStrokesInTurnRowOut) {
    Open(15);
    auto& level = LevelOf<game::SmithJoe15>();
    // Taps before the paddles are handed out are no strokes, and the first paddle enables Smith
    // alone.
    Play("tap smith\ntap joe\n");
    EXPECT_EQ(level.count, 0) << "no paddles yet";
    Play("drag Paddle1 smith\n");
    EXPECT_FALSE(Shown("Paddle1Hint"));
    EXPECT_TRUE(Shown("Paddle2Hint"));
    EXPECT_TRUE(level.smith->interactable);
    EXPECT_FALSE(level.joe->interactable);
    Play("drag Paddle2 joe\nwaitfor JoeWithPaddle\ntap smith\ntap joe\ntap smith\ntap joe\n");
    EXPECT_EQ(level.count, 4);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won) << "won while the boat still moves";
    // Four strokes of 112 end at 448, so passing 600 shows the boat going on beyond the last
    // stroke.
    ASSERT_TRUE(h.RunUntil([&] { return At("Boat").x > 600.0f; }, 4.0f)) << "and out of the harbour";
    EXPECT_TRUE(Passed());
}

// Each stroke takes the boat on to the next 112 mark; a capsized boat stops where it is.
TEST_F(SmithJoeLevelTest, SmithJoe15StrokeByStroke) {
    Open(15);
    Play("drag Paddle1 smith\ndrag Paddle2 joe\nwaitfor JoeWithPaddle\n");
    const char* strokes[] = {"tap smith\n", "tap joe\n"};
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        Play(strokes[n - 1]);
        // By 0.6 s a stroke must be finished, with the boat exactly on its mark: 112, then 224.
        h.Advance(0.6f);
        EXPECT_FLOAT_EQ(At("Boat").x, 112.0f * static_cast<float>(n));
    }
    Play("tap smith\n");
    // The repeated tap comes 0.2 s into the third stroke, so the boat is caught between the marks
    // 224 and 336 and must stay at that x.
    h.Advance(0.2f);
    Play("tap smith\n");
    const float x = At("Boat").x;
    EXPECT_GT(x, 224.0f);
    EXPECT_LT(x, 336.0f);
    h.Advance(1.0f);
    EXPECT_EQ(At("Boat").x, x);
    EXPECT_TRUE(Lost(0.5f));
}

// Rowers must take turns, either first; the same one twice capsizes the boat.
TEST_F(SmithJoeLevelTest, SmithJoe15TheSameRowerTwiceCapsizes) {
    // The fourth row repeats Joe on the fourth tap, so four taps alone do not win.
    struct Case {
        const char* strokes;
        bool won;
    } cases[] = {{"tap smith\ntap smith\n", false},         {"tap joe\ntap joe\n", false},
                 {"tap smith\ntap joe\ntap joe\n", false},  {"tap joe\ntap smith\ntap joe\ntap joe\n", false},
                 {"tap joe\ntap smith\ntap joe\ntap smith\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strokes);
        Open(15);
        Play(std::string("drag Paddle1 smith\ndrag Paddle2 joe\nwaitfor JoeWithPaddle\n") + c.strokes);
        if (c.won) {
            EXPECT_TRUE(Passed());
            continue;
        }
        EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the boat goes over first";
        ASSERT_TRUE(Lost(1.5f));
        EXPECT_TRUE(Restarted());
    }
}

}  // namespace
