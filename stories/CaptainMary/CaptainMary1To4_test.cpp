#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMary1.h"
#include "stories/CaptainMary/CaptainMary2.h"
#include "stories/CaptainMary/CaptainMary3.h"
#include "stories/CaptainMary/CaptainMary4.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"

namespace {

using marytest::CaptainMaryLevelTest;

// ---- CaptainMary1: the map, then the candle

TEST_F(CaptainMaryLevelTest, Mary1TheMapFreesTheCandleWhichLightsTheCabin) {
    Open(1);
    EXPECT_EQ(SentCount("c_start_story_mary"), 1);
    EXPECT_FALSE(h.Get("candle").GetComponent<game::DraggableItem>()->enabled()) << "the candle waits for the map";
    Play("drag Map trig1\n");
    EXPECT_FALSE(Shown("Map"));
    EXPECT_TRUE(Shown("Stage2"));
    EXPECT_FALSE(Shown("Stage1"));
    EXPECT_EQ(Played("mary1_hmm"), 1);
    EXPECT_TRUE(h.Get("candle").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(Drawn("CandleHolder"));
    Play("drag candle CandleHolder\n");
    EXPECT_FALSE(Shown("candle"));
    EXPECT_TRUE(Drawn("CandleHolder"));
    EXPECT_TRUE(Shown("Stage3"));
    EXPECT_EQ(Played("mary1_candle"), 1);
    EXPECT_TRUE(EffectAfter(1.5f)) << "the tick waits 1.5 s";
    EXPECT_TRUE(Passed());
}

// The candle is the first thing a player grabs: it does not move before the map is placed, and
// the map dropped anywhere but on its place, or onto the holder, changes nothing.
TEST_F(CaptainMaryLevelTest, Mary1OnlyTheMapOnItsPlaceCounts) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"the candle first", "drag candle CandleHolder\n"},
        {"the map on the holder", "drag Map CandleHolder\n"},
        {"the map beside its place", "drag Map 540,400\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        Play(c.moves);
        EXPECT_TRUE(Shown("Stage1"));
        EXPECT_TRUE(Shown("candle"));
        EXPECT_FALSE(Drawn("CandleHolder"));
        EXPECT_TRUE(StillUndecided(3.0f));
    }
}

// Every start of the level tells analytics; the attribution service hears of it once per install.
TEST_F(CaptainMaryLevelTest, Mary1AttributionOncePerInstall) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("start_mary_adjust"));
    Open(1);
    EXPECT_EQ(AttributionTokens(), std::vector<std::string>{"sifa08"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("start_mary_adjust"), 1);
    Open(1);
    EXPECT_EQ(SentCount("c_start_story_mary"), 2);
    EXPECT_EQ(AttributionTokens(), std::vector<std::string>{"sifa08"});
}

// ---- CaptainMary2: the anchor chain and the sail

// The chain's height after each turn of the valve, and from the fifth on nothing moves.
TEST_F(CaptainMaryLevelTest, Mary2EachTurnShortensTheChainByTheTable) {
    Open(2);
    const float heights[] = {370.0f, 289.0f, 188.0f, 122.0f, 0.0f, 0.0f, 0.0f};
    int turn = 0;
    for (float height : heights) {
        SCOPED_TRACE(++turn);
        Play("swipe Valve down\nwait 0.8\n");
        EXPECT_NEAR(Rect("AnchorChain").sizeDelta().y, height, 0.01f);
        EXPECT_EQ(Played("mary2_chain"), std::min(turn, 5));
    }
    EXPECT_EQ(LevelOf<game::CaptainMary2>().count, 5);
    EXPECT_TRUE(StillUndecided(2.0f)) << "the chain alone does not set sail";
    Play("swipe Rope down\n");
    EXPECT_TRUE(Shown("SailSet"));
    EXPECT_FALSE(Shown("SailFurled"));
    EXPECT_TRUE(EffectCame(1.6f));
    EXPECT_TRUE(Passed());
}

// Sail first, then the valve: the fifth turn wins; four turns and the rope do not, nor do swipes
// the wrong way.
TEST_F(CaptainMaryLevelTest, Mary2TheOneDoneLastWins) {
    Open(2);
    Play("swipe Rope up\nswipe Valve up\nswipe Valve right\n");
    EXPECT_TRUE(Shown("SailFurled"));
    EXPECT_EQ(LevelOf<game::CaptainMary2>().count, 0);
    Play("swipe Rope down\n");
    EXPECT_EQ(Played("mary2_sail"), 1);
    for (int i = 0; i < 4; ++i) Play("swipe Valve down\n");
    EXPECT_TRUE(StillUndecided(2.0f)) << "four turns leave a piece of chain";
    Play("swipe Valve down\n");
    EXPECT_TRUE(EffectCame(1.6f));
    EXPECT_TRUE(Passed());
}

// ---- CaptainMary3: through the whirlpools

TEST_F(CaptainMaryLevelTest, Mary3TheWhirlpoolsCarryTheShipOverTheReef) {
    Open(3);
    Play("drag Whirlpool2 840,1300\ndrag Ship Whirlpool1\n");
    EXPECT_FALSE(Shown("FrontWater")) << "the trip runs";
    EXPECT_FALSE(h.Get("Ship").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(h.Get("Whirlpool1").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(Played("mary3_swirl"), 1);
    // In for 2 s, out for 2 s; the sound of the way out 1 s into it.
    h.Advance(2.5f);
    EXPECT_NEAR(At("Ship").x, At("Whirlpool2").x, 1.0f);
    EXPECT_NEAR(At("Ship").y, At("Whirlpool2").y, 1.0f);
    EXPECT_EQ(Played("mary3_appear"), 0);
    h.Advance(0.6f);
    EXPECT_EQ(Played("mary3_appear"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("FrontWater"); }, 1.5f));
    EXPECT_NEAR(Rect("Ship").localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(h.Get("Ship").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(h.Get("Whirlpool1").GetComponent<game::DraggableItem>()->enabled()) << "the entered one is free again";
    Play("drag Ship goodPlace\n");
    EXPECT_TRUE(EffectAfter(3.0f));
    EXPECT_TRUE(Passed());
}

// The careless player drives straight at the open sea and meets the reef: the cross, the
// reload, and the lagoon can still be left through the whirlpools.
TEST_F(CaptainMaryLevelTest, Mary3TheReefFailsAndTheLevelCanThenBeWon) {
    Open(3);
    Play("drag Ship goodPlace\n");
    EXPECT_FALSE(h.Get("Whirlpool1").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    EXPECT_TRUE(EffectAfter(0.0f)) << "the cross at once";
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

// The ship back at the whirlpool it came out of, or a whirlpool dragged onto it mid-trip, does
// not send it on again until it has left its arrival whirlpool.
TEST_F(CaptainMaryLevelTest, Mary3NoSecondTripBeforeLeavingTheArrivalWhirlpool) {
    Open(3);
    Play("drag Ship Whirlpool1\n");
    h.Advance(1.0f);
    Play("drag Whirlpool2 Ship\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("FrontWater"); }, 4.0f));
    EXPECT_EQ(Played("mary3_swirl"), 1);
    auto& l = LevelOf<game::CaptainMary3>();
    EXPECT_EQ(l.lastWhirl, 2);
    EXPECT_FALSE(l.canTouch);
    // Only leaving whirlpool 2, where it came out, frees the way; leaving whirlpool 1 does not.
    auto* ship = h.Get("Ship").GetComponent<game::TriggerEmitter>();
    ship->OnTriggerExit2d.Invoke(*h.Get("Whirlpool1").GetComponent<engine::Collider2D>());
    EXPECT_FALSE(l.canTouch);
    ship->OnTriggerExit2d.Invoke(*h.Get("Whirlpool2").GetComponent<engine::Collider2D>());
    EXPECT_TRUE(l.canTouch);
    l.canTouch = false;
    // Still inside whirlpool 2: a small nudge keeps it there.
    Play("drag Ship 540,600 0.3\n");
    EXPECT_EQ(Played("mary3_swirl"), 1);
}

// A whirlpool put on the open sea: the ship wins as it comes up there, and the end of the trip
// then frees no drag.
TEST_F(CaptainMaryLevelTest, Mary3ATripEndingAfterTheWinLeavesTheDragsOff) {
    Open(3);
    Play("drag Whirlpool2 goodPlace\ndrag Ship Whirlpool1\n");
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::CaptainMary3>().over; }, 4.5f));
    EXPECT_FALSE(Shown("FrontWater")) << "won while the ship still comes up";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("FrontWater"); }, 2.0f));
    EXPECT_FALSE(h.Get("Ship").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(h.Get("Whirlpool1").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(Passed());
}

// ---- CaptainMary4: the cannon

TEST_F(CaptainMaryLevelTest, Mary4LoadedRaisedAndLitHitsThePirate) {
    Open(4);
    Play("drag Torch trig\n");
    EXPECT_FALSE(Shown("FuseFire")) << "no ball yet";
    EXPECT_TRUE(h.Get("Torch").GetComponent<game::TriggerEmitter>()->enabled());
    Play("drag Torch 840,310\ndrag LooseBall CannonBall\n");
    EXPECT_FALSE(Shown("LooseBall"));
    EXPECT_TRUE(Drawn("CannonBall"));
    Play("drag 420,510 382,587\n");
    auto& l = LevelOf<game::CaptainMary4>();
    EXPECT_TRUE(l.isSnapped);
    EXPECT_FALSE(h.Get("Cannon").GetComponent<game::RotateableItem>()->enabled()) << "stopped at 30 degrees";
    const float aimed = AngleOf("Cannon");
    Play("drag 420,510 290,640\n");
    EXPECT_NEAR(AngleOf("Cannon"), aimed, 1e-3f) << "it turns no further";
    Play("drag Torch trig\n");
    EXPECT_TRUE(Shown("FuseFire"));
    h.Advance(1.4f);
    EXPECT_EQ(Played("mary4_shot"), 0);
    h.Advance(0.2f);
    EXPECT_FALSE(Shown("FuseFire"));
    EXPECT_EQ(Played("mary4_shot"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Explosion"); }, 3.0f));
    EXPECT_FALSE(Shown("CannonBall"));
    EXPECT_TRUE(Shown("PirateFaceHit"));
    h.Advance(0.6f);
    EXPECT_NEAR(AngleOf("Pirate"), -45.0f, 0.1f) << "the jeering shake no longer moves him";
    const engine::Vector3 knockedOut = Rect("Pirate").position();
    h.Advance(0.4f);
    EXPECT_NEAR((Rect("Pirate").position() - knockedOut).magnitude(), 0.0f, 1e-3f) << "he lies still";
    EXPECT_TRUE(EffectAfter(1.0f));
    EXPECT_TRUE(Passed());
}

// Fired too low (the careless player lights the fuse as soon as the ball is in), or at 29 degrees:
// the ball flies off, the cross comes, and the shot can then be made right.
TEST_F(CaptainMaryLevelTest, Mary4FiredBelowThirtyDegreesFails) {
    const float angles[] = {0.0f, 29.0f};
    for (float angle : angles) {
        SCOPED_TRACE(angle);
        Open(4);
        Play("drag LooseBall CannonBall\n");
        auto* cannon = h.Get("Cannon").GetComponent<game::RotateableItem>();
        Rect("Cannon").SetLocalEulerAngles({0.0f, 0.0f, angle});
        cannon->Init();
        h.Step();
        EXPECT_FALSE(LevelOf<game::CaptainMary4>().isSnapped);
        const engine::Vector3 from = Rect("CannonBall").position();
        Play("drag Torch trig\n");
        ASSERT_TRUE(Lost(2.0f)) << "as the ball leaves";
        EXPECT_TRUE(EffectAfter(2.0f)) << "the cross while the ball flies off";
        const engine::Vector3 to = Rect("CannonBall").position();
        EXPECT_GT((to - from).magnitude(), 100.0f);
        EXPECT_NEAR(std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f, angle, 0.5f) << "along the barrel";
        EXPECT_FALSE(Shown("Explosion"));
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    }
    ASSERT_TRUE(Restarted());
    h.Step();
    EXPECT_FALSE(LevelOf<game::CaptainMary4>().isSnapped);
    Solve();
    EXPECT_TRUE(LevelOf<game::CaptainMary4>().isSnapped);
    EXPECT_TRUE(Passed(12.0f));
}

// The cannon locks from 30 degrees on, not a hair before.
TEST_F(CaptainMaryLevelTest, Mary4TheCannonLocksFromThirtyDegrees) {
    struct Case {
        float angle;
        bool locked;
    };
    const Case cases[] = {{29.9f, false}, {30.0f, true}, {40.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Open(4);
        auto* cannon = h.Get("Cannon").GetComponent<game::RotateableItem>();
        cannon->SetAngle(c.angle);
        h.Step();
        EXPECT_EQ(LevelOf<game::CaptainMary4>().isSnapped, c.locked);
        EXPECT_EQ(cannon->enabled(), !c.locked);
    }
}

// The fuse burns once: the torch brought to it again while it burns fires no second shot.
TEST_F(CaptainMaryLevelTest, Mary4TheFuseBurnsOnce) {
    Open(4);
    Play("drag LooseBall CannonBall\ndrag Torch trig\n");
    EXPECT_FALSE(h.Get("Torch").GetComponent<game::TriggerEmitter>()->enabled());
    Play("drag Torch 840,310\ndrag Torch trig\nwait 2\n");
    EXPECT_EQ(Played("mary4_shot"), 1);
}

}  // namespace
