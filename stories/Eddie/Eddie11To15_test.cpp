#include <string>

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "stories/Eddie/EddieLevelTest.h"

namespace {

using eddietest::EddieLevelTest;

// ---- Eddie11: the black cloud in Betty's way

TEST_F(EddieLevelTest, Eddie11TheBlackCloudTakesHerUmbrella) {
    Open(11);
    Solve();
    EXPECT_TRUE(Shown("cloudBlack"));
    EXPECT_FALSE(Shown("cloud"));
    EXPECT_FALSE(Shown("cloud2"));
    ASSERT_TRUE(h.RunUntil([] { return !Shown("umbrella"); }, 6.0f));
    EXPECT_EQ(Played("eddie11_lightning"), 1);
    const float y = Rect("BettyFloating").position().y;
    h.Advance(1.0f);
    EXPECT_LT(Rect("BettyFloating").position().y, y - 50.0f) << "she sinks";
    h.Advance(2.1f);
    EXPECT_NEAR(Rect("BettyFloating").position().y, y - 1500.0f, 40.0f) << "and her rise is over";
    EXPECT_TRUE(Passed());
}

// Nothing done, the cloud moved elsewhere, or the black cloud made once she has floated past
// it: she floats on and at 10 s the level is lost, not before; it reloads and can be won.
TEST_F(EddieLevelTest, Eddie11FloatingOnForTenSecondsLoses) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"nothing", ""},
        {"the cloud moved off", "drag cloud2 200,1700\n"},
        {"the black cloud too late", "wait 8.7\ndrag cloud2 cloud\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(11);
        const float start = engine::Time::time();
        Play(c.moves);
        EXPECT_TRUE(Shown("umbrella"));
        EXPECT_FALSE(Lost(9.8f - (engine::Time::time() - start)));
        EXPECT_TRUE(Lost(0.6f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Betty floats through the white cloud, and a cloud at the black one is nothing to it.
TEST_F(EddieLevelTest, Eddie11EachCloudTakesOnlyItsOwn) {
    Open(11);
    h.Advance(4.5f);
    EXPECT_TRUE(Shown("cloud")) << "Betty is in the white cloud";
    EXPECT_TRUE(Shown("umbrella"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Open(11);
    Play("drag cloud2 cloud\n");
    engine::GameObject* third = content::scene::Hitbox(content::scene::Picture(
        Rect("cloudBlack").parent(), "cloud3", {-300, 700}, {200, 120}));
    content::scene::Draggable(third);
    Play("drag cloud3 cloudBlack\n");
    EXPECT_TRUE(Shown("cloud3"));
    EXPECT_TRUE(Passed());
}

// ---- Eddie12: the cheerleaders' pyramid under the falling Betty

TEST_F(EddieLevelTest, Eddie12ThePyramidUnderHerCatchesBetty) {
    Open(12);
    const engine::Vector3 pyramid = Rect("Pyramid").position();
    Solve();
    EXPECT_FALSE(Shown("Pyramid"));
    EXPECT_NEAR(Rect("PyramidBetty").position().x, pyramid.x + 200.0f, 0.5f);
    EXPECT_NEAR(Rect("PyramidBetty").position().y, pyramid.y + 100.0f, 0.5f);
    const engine::Vector3 betty = Rect("betty").position();
    h.Advance(1.0f);
    EXPECT_EQ(Rect("betty").position(), betty) << "she stays on top";
    EXPECT_TRUE(Passed());
}

// Each pompom at Eddie moves both pyramids one step its way, in any order; only two steps right
// and one up put it under her. One step short, one too far, the wrong way or not raised, and she
// lands on the ground at 15 s: lost, reloaded, then won.
TEST_F(EddieLevelTest, Eddie12EachPompomMovesThePyramidItsWay) {
    struct Case {
        const char* moves;
        float dx, dy;
    };
    const Case cases[] = {
        {"red red yellow", 200, 100},     {"yellow red red", 200, 100}, {"red red", 200, 0},
        {"red yellow", 100, 100},         {"red red red yellow", 300, 100}, {"blue blue yellow", -200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        Open(12);
        const float start = engine::Time::time();
        const engine::Vector3 from = Rect("Pyramid").position();
        std::string script;
        std::string word;
        for (const char* p = c.moves;; ++p) {
            if (*p == ' ' || *p == 0) {
                const std::string colour = word == "red" ? "Red" : word == "blue" ? "Blue" : "Yellow";
                script += "drag ponpon" + colour + " Eddie\nwait 0.9\n";
                word.clear();
                if (*p == 0) break;
            } else {
                word += *p;
            }
        }
        Play(script);
        EXPECT_NEAR(Rect("Pyramid").position().x - from.x, c.dx, 0.5f);
        EXPECT_NEAR(Rect("Pyramid").position().y - from.y, c.dy, 0.5f);
        EXPECT_NEAR(Rect("PyramidBetty").position().x - from.x, c.dx, 0.5f);
        if (c.dx == 200 && c.dy == 100) {
            EXPECT_TRUE(Passed(20.0f));
            continue;
        }
        EXPECT_FALSE(Lost(14.9f - (engine::Time::time() - start)));
        EXPECT_TRUE(Lost(0.3f));
        EXPECT_TRUE(Shown("Pyramid"));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// The cheering repeats every 5.5 s until the catch; every arrival at Eddie plays its sound, a
// stranger's too, but only a pompom moves the pyramid, which still follows them after the catch.
TEST_F(EddieLevelTest, Eddie12TheCheeringStopsWithTheCatch) {
    Open(12);
    EXPECT_EQ(Played("eddie12_cheer"), 1);
    engine::GameObject* ball = content::scene::Hitbox(
        content::scene::Picture(Rect("Eddie").parent(), "ball", {0, 500}, {100, 100}));
    content::scene::Draggable(ball);
    const engine::Vector3 from = Rect("Pyramid").position();
    Play("drag ball Eddie\n");
    EXPECT_EQ(Played("eddie12_reach"), 1);
    EXPECT_EQ(Rect("Pyramid").position(), from);
    h.Advance(5.2f);
    EXPECT_EQ(Played("eddie12_cheer"), 2);
    Solve();
    const int cheers = Played("eddie12_cheer");
    EXPECT_EQ(cheers, 3);
    Play("drag ponponBlue Eddie\nwait 0.1\n");
    EXPECT_NEAR(Rect("PyramidBetty").position().x, from.x + 100.0f, 0.5f);
    h.Advance(1.5f);
    EXPECT_EQ(Played("eddie12_cheer"), cheers);
    EXPECT_TRUE(Passed());
}

// ---- Eddie13: the sewer hole in Jack's way

TEST_F(EddieLevelTest, Eddie13TheHoleInHisWaySwallowsJack) {
    Open(13);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Rect("jack").position().y < 0.0f; }, 1.5f)) << "down the hole";
    EXPECT_EQ(Rect("jack").parent()->gameObject()->name(), "HoleMask");
    EXPECT_EQ(Played("eddie13_fall"), 1);
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Played("eddie13_laugh"), 1);
}

// Nothing done, the lid in his way, the grass dragged in place of the buried hole, or the hole
// put beside his path: Jack reaches Eddie, who is knocked away; reloaded, the level can be won.
TEST_F(EddieLevelTest, Eddie13JackReachingEddieLoses) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"nothing", ""},
        {"the lid in his way", "drag Grass 150,500\ndrag SewerLid jack\n"},
        {"the hole dragged while hidden", "drag hole jack\n"},
        {"the hole beside his path", "drag Grass 150,500\ndrag SewerLid 180,250\ndrag hole 1000,300\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(13);
        const float eddieX = Rect("Eddie").position().x;
        Play(c.moves);
        EXPECT_TRUE(Lost(10.0f));
        h.Advance(1.0f);
        EXPECT_NEAR(Rect("Eddie").position().x, -200.0f, 1.0f);
        EXPECT_LT(Rect("Eddie").position().x, eddieX);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Only Jack falls in or knocks Eddie over; the grass, the lid and the hole sound on every press
// and release, after the win too.
TEST_F(EddieLevelTest, Eddie13OnlyJackCountsAndEveryPressSounds) {
    Open(13);
    Play("drag Grass 150,500\ndrag SewerLid 180,250\n");
    EXPECT_EQ(Played("eddie13_grass"), 1);
    EXPECT_EQ(Played("eddie13_lid"), 1);
    Play("drag hole Eddie\ndrag hole 900,1400\n");
    EXPECT_EQ(Played("eddie13_pickup"), 2);
    EXPECT_EQ(Played("eddie13_put"), 2);
    EXPECT_TRUE(StillUndecided(0.5f));
    EXPECT_NEAR(Rect("Eddie").position().x, 540.0f + 250.0f, 1.0f);
    Play("drag hole jack\n");
    ASSERT_TRUE(EffectCame(2.0f));
    Play("drag Grass 900,900\ndrag hole 900,1500\n");
    EXPECT_EQ(Played("eddie13_grass"), 2);
    EXPECT_EQ(Played("eddie13_pickup"), 4);
    EXPECT_EQ(Played("eddie13_put"), 4);
    EXPECT_TRUE(Passed());
}

// ---- Eddie14: the candle and the chest

TEST_F(EddieLevelTest, Eddie14InTheDarkTheGhostDrivesMarieAway) {
    Open(14);
    Solve();
    EXPECT_FALSE(Shown("candle"));
    EXPECT_FALSE(Shown("Chest"));
    EXPECT_FALSE(Shown("key"));
    EXPECT_TRUE(Shown("ChestOpen"));
    EXPECT_TRUE(Shown("MarieScared"));
    EXPECT_FALSE(Shown("Marie"));
    const engine::Vector3 marie = Rect("MarieScared").position();
    const engine::Vector3 ghost = Rect("Ghost").position();
    h.Advance(2.0f);
    EXPECT_NEAR(Rect("MarieScared").position().x, marie.x - 500.0f, 20.0f);
    EXPECT_NEAR(Rect("MarieScared").position().y, marie.y - 100.0f, 20.0f);
    EXPECT_NEAR(Rect("Ghost").position().x, ghost.x - 500.0f, 20.0f);
    EXPECT_EQ(Played("eddie14_ghost"), 1);
    EXPECT_TRUE(Passed());
}

// The key at the chest while the candle burns does nothing, nor the candle at the chest or the
// key at the window; once the candle is out the same key opens it. The level cannot be lost.
TEST_F(EddieLevelTest, Eddie14TheKeyOpensTheChestOnlyInTheDark) {
    Open(14);
    Play("drag key Chest\ndrag candle Chest\ndrag key Window\n");
    EXPECT_TRUE(Shown("Chest"));
    EXPECT_TRUE(Shown("candle"));
    EXPECT_FALSE(Shown("Overlay"));
    EXPECT_EQ(Played("eddie14_chest_open"), 0);
    EXPECT_TRUE(StillUndecided(10.0f));
    Play("drag candle Window\n");
    EXPECT_TRUE(Shown("Overlay"));
    EXPECT_TRUE(Shown("Chest"));
    Play("drag key 900,900\ndrag key Chest\n");
    EXPECT_TRUE(Shown("ChestOpen"));
    EXPECT_TRUE(Passed());
}

// ---- Eddie15: the ship, the palm tree and the coconut

TEST_F(EddieLevelTest, Eddie15TheCoconutInTheCannonBlowsTheShipUp) {
    Open(15);
    const engine::Vector3 ship = Rect("Ship").position();
    Solve();
    EXPECT_FALSE(Shown("PalmTree"));
    EXPECT_TRUE(Shown("PalmTreeHit"));
    EXPECT_FALSE(Shown("Fire"));
    EXPECT_NEAR(Rect("Explosion1").localScale().x, 3.0f, 0.01f) << "the explosions in order";
    EXPECT_FALSE(Shown("Explosion1"));
    ASSERT_TRUE(h.RunUntil([] { return !Shown("coco"); }, 1.5f));
    EXPECT_FALSE(Shown("Explosion3"));
    EXPECT_EQ(Played("eddie15_boom"), 4) << "one shot, three explosions";
    h.Advance(1.0f);
    EXPECT_NEAR(Rect("Ship").position().x, ship.x - 300.0f, 0.5f);
    EXPECT_NEAR(Rect("Ship").position().y, ship.y - 200.0f, 0.5f);
    EXPECT_TRUE(Passed());
}

// The first ball lands by the tree: Eddie less than 100 from it is hit, 100 or more away he lives
// and the coconut can win; unmoved he is hit at 4 s. Each lost level reloads and can be won.
TEST_F(EddieLevelTest, Eddie15EddieMustBeAHundredFromTheFirstBall) {
    struct Case {
        float away;  // to the right of the landing point; below 0: not moved
        bool hit;
    };
    const Case cases[] = {{-1.0f, true}, {99.0f, true}, {100.0f, false}, {250.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Open(15);
        if (c.away >= 0.0f) {
            engine::Vector3 p = Rect("Target1").position();
            p.x += c.away;
            Rect("Eddie").SetPosition(p);
        }
        EXPECT_FALSE(Lost(3.9f));
        Play("waitfor coco\n");
        if (!c.hit) {
            EXPECT_EQ(AttemptOutcome(), Outcome::Open);
            Play("drag coco Cannon\n");
            EXPECT_TRUE(Passed(15.0f));
            continue;
        }
        EXPECT_TRUE(Lost(0.1f));
        h.Advance(0.5f);
        EXPECT_NEAR(Rect("Eddie").localEulerAngles().z, 280.0f, 1.0f) << "knocked over";
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed(15.0f));
    }
}

// Eddie safe but the coconut left lying: the fire flickers again and the second ball goes for
// where Eddie stands when it is fired, and always loses.
TEST_F(EddieLevelTest, Eddie15TheSecondBallAimsAtEddieAndLoses) {
    Open(15);
    Play("drag Eddie 300,300\nwaitfor coco\n");
    EXPECT_FALSE(Shown("Fire"));
    EXPECT_TRUE(h.RunUntil([] { return Shown("Fire"); }, 1.2f));
    Play("drag Eddie 800,1100\n");
    const engine::Vector3 aim = Rect("Eddie").position();
    ASSERT_TRUE(h.RunUntil([] { return Shown("Ball2"); }, 3.5f));
    Play("drag Eddie 200,200\n");
    ASSERT_TRUE(Lost(1.0f));
    EXPECT_FALSE(Shown("Ball2"));
    EXPECT_NEAR(Rect("Ball2").position().x, aim.x, 0.5f);
    EXPECT_NEAR(Rect("Ball2").position().y, aim.y, 0.5f);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// The coconut stops the second shot during the fire's second flicker as well as before it; a
// second ball already flying still lands and loses.
TEST_F(EddieLevelTest, Eddie15TheCoconutMustBeInBeforeTheSecondShot) {
    struct Case {
        const char* name;
        float after;  // seconds after the coconut shows
        bool won;
    };
    const Case cases[] = {{"before the flicker", 0.0f, true}, {"during it", 2.5f, true}, {"the ball flying", 4.2f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(15);
        Play("drag Eddie 300,300\nwaitfor coco\n");
        h.Advance(c.after);
        Play("drag coco Cannon\n");
        EXPECT_FALSE(Shown("Fire"));
        if (c.won) {
            EXPECT_FALSE(Shown("Ball2"));
            EXPECT_TRUE(Passed(15.0f));
        } else {
            EXPECT_TRUE(Lost(1.0f));
            EXPECT_TRUE(Restarted(10.0f));
        }
    }
}

}  // namespace
