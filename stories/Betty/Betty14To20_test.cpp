#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/LevelBase.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty14.h"
#include "stories/Betty/Betty19.h"
#include "content/LevelSceneKit.h"
#include "stories/Betty/Betty20.h"
#include "stories/Betty/BettyLevelTest.h"
#include "testkit/core/InputDriver.h"

namespace {

using bettytest::BettyLevelTest;

TEST_F(BettyLevelTest, Betty14BothGoatsAngryClashAndTheHornReachesHer) {
    Open(14);
    const engine::Vector2 copter = At("Helicopter");
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BettyWithHorn"); }, 5.0f));
    EXPECT_FALSE(Shown("Horn"));
    h.Advance(2.0f);
    EXPECT_LT(At("Helicopter").x, copter.x - 300.0f) << "flying off";
    EXPECT_TRUE(Passed());
}

// One angry goat does not clash; nudged within its grass a goat stays calm. Whichever goat turns
// angry second starts the clash, and a goat led back to its grass stays angry.
TEST_F(BettyLevelTest, Betty14OnlyTwoAngryGoatsClash) {
    struct Case {
        const char* name;
        const char* moves;
        bool clash;
    };
    const Case cases[] = {
        {"one goat away", "drag Goat1 240,1260\n", false},
        {"the other goat away", "drag Goat2 740,1160\n", false},
        {"one away, one nudged within its grass", "drag Goat1 240,1260\ndrag Goat2 500,395\n", false},
        {"one away, the other just off its grass", "drag Goat1 240,1260\ndrag Goat2 500,430\n", true},
        {"goat two first", "drag Goat2 740,1160\ndrag Goat1 240,1260\n", true},
        {"one away and back", "drag Goat1 240,1260\ndrag Goat1 Grass1\ndrag Goat2 740,1160\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(14);
        Play(c.moves);
        if (c.clash) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(8.0f));
            EXPECT_FALSE(Shown("BettyWithHorn"));
        }
    }
}

TEST_F(BettyLevelTest, Betty15BriskDiggingFreesHer) {
    Open(15);
    Solve();
    EXPECT_TRUE(Passed());
}

// Strokes of 600 pixels each at a height of the screen (700: over the drift), made in this many
// seconds, five to a burst.
std::string Betty15Burst(float seconds, int y = 700) {
    std::string burst;
    for (int i = 0; i < 5; ++i)
        burst += "drag Shovel " + std::string(i % 2 ? "840," : "240,") + std::to_string(y) + " " + std::to_string(seconds) + "\n";
    return burst;
}

// Slow strokes (2.5 pixels a frame) or brisk ones in the air above the drift do not dig; brisk
// bursts over it clear a layer each, as well as one long dig.
TEST_F(BettyLevelTest, Betty15OnlyBriskStrokesOverTheSnowDig) {
    Open(15);
    Play("drag Shovel 240,1100\ndrag Shovel 240,700 4\n" + Betty15Burst(4.0f), 40.0f);
    EXPECT_TRUE(Shown("SnowHigh"));
    Play("drag Shovel 840,1650\n" + Betty15Burst(0.4f, 1650) + "drag Shovel 240,700\n");
    EXPECT_TRUE(Shown("SnowHigh"));
    EXPECT_NEAR(Rect("Shovel").localEulerAngles().z, 50.0f, 0.1f);
    Play(Betty15Burst(0.4f));
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("SnowHigh"));
    EXPECT_TRUE(Shown("SnowMiddle"));
    Play(Betty15Burst(0.4f));
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("SnowMiddle"));
    EXPECT_TRUE(Shown("SnowLow"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play(Betty15Burst(0.4f));
    EXPECT_TRUE(Shown("FaceHappy"));
    EXPECT_FALSE(Shown("FaceCold"));
    EXPECT_FALSE(Shown("SnowLow"));
    EXPECT_TRUE(Passed());
}

TEST_F(BettyLevelTest, Betty16TheFreshFishWakesTheTurnedEskimo) {
    Open(16);
    Solve();
    EXPECT_TRUE(Shown("EskimoAwake"));
    EXPECT_FALSE(Shown("Zz"));
    EXPECT_TRUE(Passed());
}

// The fish lies on its place for two seconds before the fresh one comes; brought to him before
// the phone has been turned sideways (upside down is not sideways) it does nothing. Once turned he
// stays turned.
TEST_F(BettyLevelTest, Betty16TheEskimoTakesTheFishOnlyOnceTurned) {
    Open(16);
    Play("orientation PortraitUpsideDown\ndrag Fish fishTrig\n");
    EXPECT_TRUE(Shown("FishOnPlate"));
    h.Advance(1.4f);
    EXPECT_TRUE(Shown("FishOnPlate"));
    EXPECT_FALSE(Shown("FreshFish"));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("FreshFish"); }, 0.7f));
    EXPECT_FALSE(Shown("FishOnPlate"));
    Play("drag FreshFish Eskimo\n");
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_TRUE(Shown("Eskimo"));
    EXPECT_FALSE(Shown("eskimo2"));
    Play("drag FreshFish 540,300\norientation LandscapeRight\nwaitfor eskimo2\norientation Portrait\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("eskimo2"));
    EXPECT_FALSE(Shown("Eskimo"));
    Play("drag FreshFish eskimo2\n");
    EXPECT_TRUE(Passed());
}

TEST_F(BettyLevelTest, Betty17ThePairsSideBySideRunOffWithTheSled) {
    Open(17);
    const float team = At("Team").y;
    Solve();
    h.Advance(3.0f);
    EXPECT_GT(At("Team").y, team + 300.0f);
    EXPECT_TRUE(Passed());
}

// The whip cracked too early only gives the whip back; so does one right pair of three.
TEST_F(BettyLevelTest, Betty17TheWhipWithWrongPairsGivesTheWhipBack) {
    for (const char* moves : {"tap WhipButton\n", "drag Dog2 740,1360\ntap WhipButton\n"}) {
        SCOPED_TRACE(moves);
        Open(17);
        const float team = At("Team").y;
        Play(moves);
        EXPECT_TRUE(StillUndecided(3.0f));
        EXPECT_EQ(At("Team").y, team);
        Open(17);
        Play(moves);
        h.Advance(2.0f);  // the whip back
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Only the slots count: a pair may share any row, its two dogs either way round. A dog let go
// over the snow goes back to its place.
TEST_F(BettyLevelTest, Betty17AnyRowAndEitherOrderWin) {
    Open(17);
    const engine::Vector2 dog1 = At("Dog1");
    Play("drag Dog1 540,1700\n");
    h.Advance(0.6f);
    EXPECT_EQ(At("Dog1"), dog1);
    Play("drag Dog2 740,1360\nwait 0.6\ndrag Dog3 740,760\nwait 0.6\ndrag Dog1 740,1360\nwait 0.6\ntap WhipButton\n");
    EXPECT_TRUE(Passed());
}

TEST_F(BettyLevelTest, Betty18TwoMeltsBringTheSaucerForHer) {
    Open(18);
    const engine::Vector2 betty = At("Betty");
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return At("Saucer").y < 500.0f; }, 5.0f));
    h.Advance(3.0f);
    EXPECT_NE(At("Betty"), betty) << "beamed up";
    EXPECT_TRUE(Passed());
}

// One block melted raises the water once: no saucer.
TEST_F(BettyLevelTest, Betty18OneMeltIsNotEnough) {
    Open(18);
    const float saucer = At("Saucer").y;
    Play("drag Sun ice1\ndrag Sun Betty\n");  // the sun on Betty melts nothing
    EXPECT_TRUE(StillUndecided(5.0f));
    EXPECT_EQ(At("Saucer").y, saucer);
    Play("drag Sun ice3\n");
    EXPECT_TRUE(Passed());
}

// However quickly the blocks melt, two rises are reached: melts that cut a rise short still
// bring the saucer at the end of the last one.
TEST_F(BettyLevelTest, Betty18MeltsInQuickSuccessionStillBringTheSaucer) {
    const char* const tries[] = {
        "drag Sun ice1\ndrag Sun ice2\ndrag Sun ice3\n",
        "drag Sun ice1\nwait 3\ndrag Sun ice2\ndrag Sun ice3\n",
    };
    for (const char* moves : tries) {
        SCOPED_TRACE(moves);
        Open(18);
        Play(moves);
        EXPECT_TRUE(Passed());
    }
}

constexpr const char* kBetty19Helmet = "tap HelmetButton\ntap HelmetButton\ntap HelmetButton\ndrag Helmet bettySad\n";
constexpr const char* kBetty19FirstHit = "drag Wrench wrenchTrig\nwaitfor Crack\nwaitfor Wrench\n";
constexpr const char* kBetty19SecondHit = "drag Wrench wrenchTrig\n";

TEST_F(BettyLevelTest, Betty19TheHelmetOnBeforeTheGlassBreaks) {
    Open(19);
    Solve();
    EXPECT_TRUE(Shown("BettyWithHelmet"));
    ASSERT_TRUE(h.RunUntil([&] { return (At("Alien1") - At("Porthole")).magnitude() < 1.0f; }, 3.0f));
    EXPECT_LT(Rect("Alien1").localScale().x, 0.01f);
    EXPECT_GT(Rect("BettyWithHelmet").localScale().x, 0.99f);
    EXPECT_TRUE(Passed());
}

// The helmet can be put on only once it has grown to full size with the third press; a fourth
// press changes nothing.
TEST_F(BettyLevelTest, Betty19TheHelmetGrowsWithThreePresses) {
    struct Case {
        int presses;
        float scale;
        bool fits;
    };
    const Case cases[] = {{0, 0.4f, false}, {1, 0.6f, false}, {2, 0.8f, false}, {3, 1.0f, true}, {4, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        Open(19);
        for (int i = 0; i < c.presses; ++i) Play("tap HelmetButton\n");
        h.Advance(0.6f);
        EXPECT_NEAR(Rect("Helmet").localScale().x, c.scale, 0.01f);
        Play("drag Helmet bettySad\n");
        EXPECT_EQ(Shown("BettyWithHelmet"), c.fits);
        EXPECT_EQ(Shown("Helmet"), !c.fits);
    }
}

// The second blow decides: with the helmet on by then (also between the blows) she stays; without
// it, or with it put on after the glass has gone, she is sucked out with the aliens, and the level
// starts again and can be won.
TEST_F(BettyLevelTest, Betty19TheSecondBlowWithoutTheHelmetSucksHerOut) {
    struct Case {
        const char* name;
        std::string moves;
        bool wins;
    };
    const Case cases[] = {
        {"helmet between the blows", std::string(kBetty19FirstHit) + kBetty19Helmet + kBetty19SecondHit, true},
        {"no helmet", std::string(kBetty19FirstHit) + kBetty19SecondHit, false},
        {"helmet too late", std::string(kBetty19FirstHit) + kBetty19SecondHit + "wait 1\n" + kBetty19Helmet, false},
        {"helmet during the second blow",
         std::string(kBetty19FirstHit) + "tap HelmetButton\ntap HelmetButton\ntap HelmetButton\nwait 0.6\n" + kBetty19SecondHit +
             "drag Helmet bettySad 0.2\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(19);
        Play(c.moves);
        if (c.wins) {
            EXPECT_TRUE(Passed());
            continue;
        }
        EXPECT_TRUE(Lost(5.0f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

TEST_F(BettyLevelTest, Betty20FromPlanetToPlanetHomeToTheEarth) {
    Open(20);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Sent("c_complete_story_betty"); }, 15.0f));
    // The saucer vanishes into the earth; the tick follows 2.5 s after the event.
    EXPECT_FALSE(EffectCame(2.0f));
    EXPECT_TRUE(EffectCame(1.0f));
    EXPECT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
    const auto events = h.AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_complete_story_betty"), 1);
}

// The saucer taken to the second planet or the earth before the first is not caught: it stays
// where it was let go.
TEST_F(BettyLevelTest, Betty20APlanetOutOfTurnDoesNotCatchTheSaucer) {
    // Round the first planet's asteroid, up the right side of the screen.
    for (const char* body : {"planet2", "earth"}) {
        SCOPED_TRACE(body);
        Open(20);
        Play(std::string("drag Saucer 1020,300\ndrag Saucer 1020,1050\ndrag Saucer ") + body + "\n");
        const engine::Vector2 at = At("Saucer");
        EXPECT_TRUE(StillUndecided(3.0f));
        EXPECT_EQ(At("Saucer"), at);
        EXPECT_FALSE(Sent("c_complete_story_betty"));
    }
}

// Brought to the first planet at the wrong moment, the saucer meets an asteroid and blows up;
// the level starts again and can be won.
TEST_F(BettyLevelTest, Betty20AnAsteroidBlowsTheSaucerUp) {
    Open(20);
    Play("wait 1.5\ndrag Saucer planet1\n");
    EXPECT_TRUE(Lost(10.0f));
    EXPECT_TRUE(Shown("Explosion"));
    EXPECT_FALSE(Shown("Saucer"));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// The earth decides: an asteroid that meets the saucer on its last orbit (here one the earth's
// pull has taken onto the saucer's spot) no longer blows it up.
TEST_F(BettyLevelTest, Betty20AnAsteroidAfterTheEarthChangesNothing) {
    int failures = 0;
    const auto id = game::LevelBase::OnLevelFailed().AddListener([&](int) { ++failures; });
    const auto apart = [&](const char* a, const char* b) { return (At(a) - At(b)).magnitude(); };
    Open(20);
    Solve();
    // Caught by the earth: on its orbit, on neither planet's.
    const auto orbits = [&](const char* body) { return std::abs(apart("Saucer", body) - 200.0f) < 1.0f; };
    ASSERT_TRUE(h.RunUntil([&] { return orbits("earth") && !orbits("planet1") && !orbits("planet2"); }, 15.0f));
    auto& level = LevelOf<game::Betty20>();
    level.asteroids[1].planet = 2;
    level.asteroids[1].angle = level.ufo().angle;
    h.Steps(3);
    EXPECT_LT(apart("Saucer", "asteroid2"), 5.0f);
    EXPECT_TRUE(Shown("Saucer"));
    EXPECT_FALSE(Shown("Explosion"));
    EXPECT_EQ(failures, 0);
    game::LevelBase::OnLevelFailed().RemoveListener(id);
    EXPECT_TRUE(Passed());
}


// The goats each bleat once with their own voice, a fifth of a second after the grass is lost;
// the clash waits a second after the second goat's anger and its player is off again at its
// end; the tick comes once the copter has turned, 3.5 s after the horn reached her.
TEST_F(BettyLevelTest, Betty14SoundsAndTimesOfTheClash) {
    using bettytest::Played;
    Open(14);
    h.Advance(2.5f);
    EXPECT_EQ(Played(h, "betty14_jump"), 3);
    Play("drag Goat1 240,1260\n");
    h.Advance(3.0f);
    EXPECT_EQ(Played(h, "betty14_grass"), 1) << "angry once, not every frame";
    EXPECT_EQ(Played(h, "betty14_goat1"), 1);
    EXPECT_EQ(Played(h, "betty14_goat2"), 0);
    EXPECT_EQ(Played(h, "betty14_jump"), 3);
    auto& clash = *LevelOf<game::Betty14>().GetComponent<engine::Animator>();
    const int finger = h.input().Press("Goat2");
    h.input().MoveTo(finger, {740, 1160});
    h.input().Release(finger);
    EXPECT_EQ(bettytest::SpriteOf(h, "Goat2"), "betty14_goat_angry");
    EXPECT_EQ(Played(h, "betty14_grass"), 2);
    EXPECT_EQ(Played(h, "betty14_goat2"), 0);
    h.Advance(0.25f);
    EXPECT_EQ(Played(h, "betty14_goat2"), 1);
    h.Advance(0.6f);
    EXPECT_FALSE(clash.enabled());
    ASSERT_TRUE(h.RunUntil([&] { return clash.enabled(); }, 0.3f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BettyWithHorn"); }, 3.0f));
    EXPECT_FALSE(EffectCame(3.3f));
    EXPECT_FALSE(clash.enabled()) << "off at the clash's end";
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_LT((At("Helicopter") - At("HelicopterAway")).magnitude(), 1.0f) << "flown off, no longer hovering";
    EXPECT_TRUE(Passed());
}

// The horn meeting anything but Betty (here a stone set on the meadow) does nothing; on her it
// does.
TEST_F(BettyLevelTest, Betty14OnlyBettyTakesTheHorn) {
    Open(14);
    auto& level = LevelOf<game::Betty14>();
    engine::Transform* meadow = level.betty1->parent();
    content::scene::Zone(meadow, "betty", {-300, 500}, {120, 120});
    engine::RectTransform* horn = level.boynuz->gameObject()->rectTransform();
    horn->SetAnchoredPosition({-300, 500});
    horn->gameObject()->SetActive(true);
    h.Steps(5);
    EXPECT_FALSE(Shown("BettyWithHorn"));
    EXPECT_TRUE(Shown("Horn"));
    EXPECT_EQ(bettytest::Played(h, "betty14_horn"), 0);
    horn->SetAnchoredPosition(level.betty1->anchoredPosition());
    h.Steps(5);
    EXPECT_TRUE(Shown("BettyWithHorn"));
    EXPECT_TRUE(Passed());
}

// Left early, the level's jumping sounds go with it.
TEST_F(BettyLevelTest, Betty14TheJumpsEndWithTheLevel) {
    Open(14);
    h.Advance(0.5f);
    Open(15);
    h.Advance(3.0f);
    EXPECT_EQ(bettytest::Played(h, "betty14_jump"), 1);
}

// Dig time is what the digging sound plays: each layer goes once its share has been dug, a pause
// keeps what was dug, and a finger stroking elsewhere while the shovel lies on the snow digs
// nothing.
TEST_F(BettyLevelTest, Betty15EachLayerGoesAtItsDigTime) {
    using bettytest::Playing;
    Open(15);
    Play("drag Shovel 540,700 6\n");
    float dug = 0.0f;
    int frames = 0;
    const struct {
        const char* layer;
        float at;
    } layers[] = {{"SnowHigh", 1.5f}, {"SnowMiddle", 3.0f}, {"SnowLow", 4.5f}};
    // Strokes to and fro, 40 pixels a frame, checked every frame.
    const auto stroke = [&](engine::Vector2 from, int count, bool digs) {
        Rect("Shovel").SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        const int finger = h.input().Press(from);
        for (int i = 0; i < count && !Shown("FaceHappy"); ++i) {
            h.input().MoveTo(finger, from + engine::Vector2{(i / 5) % 2 ? -40.0f * (i % 5) : 40.0f * (i % 5), 0.0f});
            if (i == 1 && digs) {
                EXPECT_NEAR(Rect("Shovel").localEulerAngles().z, 50.0f, 0.1f) << "set as the drag starts";
            }
            if (Playing(h, "betty15_dig")) dug += testkit::kFrame;
            if (!digs) {
                EXPECT_FALSE(Playing(h, "betty15_dig")) << frames;
            }
            ++frames;
            for (const auto& l : layers)
                if (std::abs(dug - l.at) > 2.5f * testkit::kFrame) {
                    EXPECT_EQ(Shown(l.layer), dug < l.at) << l.layer << " after " << dug << " s of digging";
                }
        }
        h.input().Release(finger);
        h.Step();
        EXPECT_FALSE(Playing(h, "betty15_dig"));
    };
    stroke(h.input().ScreenPositionOf("Shovel"), 60, true);
    EXPECT_GT(dug, 0.9f);
    h.Advance(1.0f);
    stroke({300, 1700}, 120, false);
    stroke(h.input().ScreenPositionOf("Shovel"), 300, true);
    EXPECT_TRUE(Shown("FaceHappy"));
    EXPECT_NEAR(dug, 4.5f, 3.0f * testkit::kFrame);
    // Free, she needs no more digging: the shovel is silent.
    const engine::Vector2 shovel = h.input().ScreenPositionOf("Shovel");
    const int finger = h.input().Press(shovel);
    for (int i = 0; i < 20; ++i) {
        h.input().MoveTo(finger, shovel + engine::Vector2{i % 2 ? 40.0f : -40.0f, 0.0f});
        EXPECT_FALSE(Playing(h, "betty15_dig"));
    }
    h.input().Release(finger);
    EXPECT_TRUE(Passed());
}

// The stroke speed is smoothed: a jerk of the finger now and then, however far, is no stroke.
TEST_F(BettyLevelTest, Betty15AJerkNowAndThenDigsNothing) {
    Open(15);
    Play("drag Shovel 540,700 6\n");
    const engine::Vector2 at = h.input().ScreenPositionOf("Shovel");
    const int finger = h.input().Press(at);
    for (int jerk = 0; jerk < 40; ++jerk) {
        h.input().MoveTo(finger, at + engine::Vector2{jerk % 2 ? 0.0f : 10.0f, 0.0f});
        for (int still = 0; still < 10; ++still) {
            EXPECT_FALSE(bettytest::Playing(h, "betty15_dig")) << "jerk " << jerk;
            h.Step();
        }
    }
    h.input().Release(finger);
    EXPECT_TRUE(Shown("SnowHigh"));
}

// He turns once, with one sound, and wakes once: the fresh fish brought to him again before the
// tick wakes nobody.
TEST_F(BettyLevelTest, Betty16HeTurnsOnceAndWakesOnce) {
    using bettytest::Played;
    Open(16);
    Play("orientation LandscapeRight\nwaitfor eskimo2\nwait 1\n");
    EXPECT_EQ(Played(h, "betty16_turn"), 1);
    Play("drag Fish fishTrig\nwaitfor FreshFish\ndrag FreshFish eskimo2\ndrag FreshFish 540,300 0.2\ndrag FreshFish eskimo2 0.2\n");
    EXPECT_EQ(Played(h, "betty16_wake"), 1);
    EXPECT_EQ(Played(h, "betty16_turn"), 1);
    EXPECT_TRUE(Passed());
}

// The tick comes 1.5 s after the fresh fish has woken him.
TEST_F(BettyLevelTest, Betty16TheTickFollowsHisWaking) {
    Open(16);
    Play("orientation LandscapeLeft\nwaitfor eskimo2\ndrag Fish fishTrig\nwaitfor FreshFish\n");
    const engine::Vector2 from = h.input().ScreenPositionOf("FreshFish"), to = h.input().ScreenPositionOf("eskimo2");
    const int finger = h.input().Press(from);
    for (int i = 1; i <= 30 && !Shown("EskimoAwake"); ++i) h.input().MoveTo(finger, from + (to - from) * (i / 30.0f));
    ASSERT_TRUE(Shown("EskimoAwake"));
    h.input().Release(finger);
    EXPECT_FALSE(EffectCame(1.3f));
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(Passed());
}

// A swap moves the dropped dog onto the other's place and the other onto its old one. The snap
// comes once for each check that rights a pair (two pairs righted by one swap: one snap), not for
// a pair that stays right; the whip adds one for each of its two cracks. Once off, the dogs can no
// longer be dragged.
TEST_F(BettyLevelTest, Betty17SwapsAndSnaps) {
    using bettytest::Played;
    Open(17);
    const engine::Vector2 slot1 = At("Dog2"), slot2 = At("Dog3");
    Play("drag Dog2 740,1360\n");
    h.Advance(1.0f);
    EXPECT_EQ(At("Dog2"), slot2);
    EXPECT_EQ(At("Dog3"), slot1);
    EXPECT_EQ(Played(h, "snap"), 1);
    Play("drag Dog1 740,1360\n");
    h.Advance(1.0f);
    EXPECT_EQ(Played(h, "snap"), 1) << "the pair was right already";
    Play("drag Dog4 740,1060\n");
    h.Advance(1.0f);
    EXPECT_EQ(Played(h, "snap"), 2);
    Play("tap WhipButton\n");
    ASSERT_TRUE(h.RunUntil([&] { return !h.Get("Dog1").GetComponent<game::DraggableItem>()->enabled(); }, 3.0f));
    EXPECT_EQ(Played(h, "snap"), 4);
    for (const char* dog : {"Dog1", "Dog2", "Dog3", "Dog4", "Dog5", "Dog6"})
        EXPECT_FALSE(h.Get(dog).GetComponent<game::DraggableItem>()->enabled()) << dog;
    EXPECT_FALSE(EffectCame(1.8f)) << "the tick 2 s after the run starts";
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_NEAR(At("Team").y, 500.0f, 20.0f) << "the sled runs at 250 units a second";
    EXPECT_TRUE(Passed());
}

// Only the three pairs of places count: a pair standing one behind the other is wrong.
TEST_F(BettyLevelTest, Betty17WhichPairsAreRight) {
    struct Case {
        const char* moves;
        bool right[3];
    };
    const Case cases[] = {
        {"drag Dog3 740,1060\n", {false, false, false}},  // slots 0,1 / 4,3 / 2,5
        {"drag Dog2 740,1360\n", {true, false, false}},   // 0,2 / 1,3 / 4,5
        {"drag Dog2 740,1360\nwait 0.6\ndrag Dog4 740,1060\n", {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        Open(17);
        Play(c.moves);
        h.Advance(1.0f);
        for (int p = 0; p < 3; ++p)
            for (int dog : {2 * p + 1, 2 * p + 2})
                EXPECT_EQ(bettytest::SpriteOf(h, ("Dog" + std::to_string(dog)).c_str()),
                          "betty17_dogs" + std::to_string(p + 1) + (c.right[p] ? "_right" : "_wrong"))
                    << "dog " << dog;
    }
}

// The pairs are looked at once the other dog has trotted to its new place, not at the swap.
TEST_F(BettyLevelTest, Betty17ThePairsAreCheckedWhenTheDogArrives) {
    using bettytest::Played;
    Open(17);
    const engine::Vector2 from = h.input().ScreenPositionOf("Dog2"), to{740, 1360};
    const int finger = h.input().Press(from);
    for (int i = 1; i <= 24 && Played(h, "betty17_slide") == 0; ++i) h.input().MoveTo(finger, from + (to - from) * (i / 24.0f));
    ASSERT_EQ(Played(h, "betty17_slide"), 1);
    EXPECT_EQ(Played(h, "snap"), 0);
    EXPECT_NE(bettytest::SpriteOf(h, "Dog1"), "betty17_dogs1_right");
    h.input().MoveTo(finger, to, 0.1f);
    h.input().Release(finger);
    EXPECT_TRUE(h.RunUntil([&] { return Played(h, "snap") == 1; }, 0.6f));
    EXPECT_EQ(bettytest::SpriteOf(h, "Dog1"), "betty17_dogs1_right");
    EXPECT_EQ(bettytest::SpriteOf(h, "Dog2"), "betty17_dogs1_right");
}

// The water rises to the level of each melt in turn; a block that has melted melts no more, so
// the sun brought back onto it does not count a second melt.
TEST_F(BettyLevelTest, Betty18EachMeltRaisesTheWaterOnce) {
    Open(18);
    Play("drag Sun ice1\ndrag Sun 540,1500\nwait 0.2\ndrag Sun ice1\nwait 3\n");
    h.Advance(2.5f);
    EXPECT_NEAR(At("Water").y, -1220.0f, 0.5f);
    // The melted block has stopped bobbing and sunk by its height (150) from where it bobbed.
    const float sunk = At("ice1").y;
    EXPECT_NEAR(sunk, -640.0f - 10.0f - 150.0f, 10.5f);
    h.Advance(0.7f);
    EXPECT_EQ(At("ice1").y, sunk);
    EXPECT_TRUE(StillUndecided(4.0f));
    EXPECT_EQ(bettytest::Played(h, "betty18_melt"), 1);
    Play("drag Sun 540,1500\ndrag Sun ice2\n");
    h.Advance(3.0f);
    EXPECT_NEAR(At("Water").y, -1180.0f, 0.5f);
    EXPECT_TRUE(Passed());
}

// A second melt stops the first rise: the saucer comes at the end of the second one, not at the
// end the first would have had.
TEST_F(BettyLevelTest, Betty18TheSaucerWaitsForTheLastRise) {
    Open(18);
    const float saucer = At("Saucer").y;
    Play("drag Sun ice1\nwait 0.5\ndrag Sun 540,1500\ndrag Sun ice2\n");
    ASSERT_EQ(bettytest::Played(h, "betty18_melt"), 2);
    EXPECT_FALSE(h.RunUntil([&] { return At("Saucer").y != saucer; }, 1.8f));
    EXPECT_TRUE(Passed());
}

// The tick comes once Betty has been beamed up into the saucer, not when it arrives.
TEST_F(BettyLevelTest, Betty18TheTickFollowsTheBeam) {
    Open(18);
    Solve();
    ASSERT_TRUE(EffectCame(10.0f));
    EXPECT_LT(Rect("Betty").localScale().x, 0.01f);
    // Then the saucer leaves.
    EXPECT_TRUE(h.RunUntil([&] { return h.Find("Saucer") && (At("Saucer") - At("SaucerAway")).magnitude() < 1.0f; }, 1.0f));
    EXPECT_TRUE(Passed());
}


// The full-sized helmet meeting anything but sad Betty (here a box set in the ship) stays a helmet.
TEST_F(BettyLevelTest, Betty19OnlySadBettyPutsTheHelmetOn) {
    Open(19);
    Play("tap HelmetButton\ntap HelmetButton\ntap HelmetButton\n");
    auto& level = LevelOf<game::Betty19>();
    content::scene::Zone(level.betty1->parent(), "betty", {-300, -300}, {120, 120});
    engine::RectTransform* helmet = level.helm->gameObject()->rectTransform();
    helmet->SetAnchoredPosition({-300, -300});
    h.Steps(5);
    EXPECT_TRUE(Shown("Helmet"));
    EXPECT_FALSE(Shown("BettyWithHelmet"));
    Play("drag Helmet bettySad\n");
    EXPECT_TRUE(Shown("BettyWithHelmet"));
}

// The first blow gives the wrench back where it lay; its end does not come again with the
// second blow's end.
TEST_F(BettyLevelTest, Betty19TheFirstBlowGivesTheWrenchBack) {
    using bettytest::Played;
    Open(19);
    const engine::Vector2 wrench = At("Wrench");
    Play(kBetty19FirstHit);
    EXPECT_EQ(At("Wrench"), wrench);
    EXPECT_EQ(Played(h, "betty19_glass_cracks"), 1);
    Play(std::string(kBetty19Helmet) + kBetty19SecondHit);
    EXPECT_EQ(Played(h, "betty19_glass_breaks"), 0) << "the glass goes at the end of the swing";
    ASSERT_TRUE(h.RunUntil([&] { return Played(h, "betty19_glass_breaks") > 0; }, 2.0f));
    EXPECT_FALSE(EffectCame(2.3f)) << "the tick 2.5 s after the glass has gone";
    EXPECT_EQ(Played(h, "betty19_glass_cracks"), 1);
    EXPECT_FALSE(Shown("Crack"));
    EXPECT_FALSE(Shown("Wrench"));
    EXPECT_TRUE(h.Get("wrenchTrig").GetComponent<engine::Image>()->enabled()) << "the hole shows";
    EXPECT_TRUE(Passed());
}

// Without the helmet the cross waits the 2 s of her being sucked out.
TEST_F(BettyLevelTest, Betty19TheCrossWaitsWhileSheIsSuckedOut) {
    Open(19);
    Play(std::string(kBetty19FirstHit) + kBetty19SecondHit);
    ASSERT_TRUE(h.RunUntil([&] { return bettytest::Played(h, "betty19_glass_breaks") > 0; }, 2.0f));
    EXPECT_TRUE(Lost(0.1f));
    EXPECT_FALSE(EffectCame(1.8f));
    EXPECT_TRUE(Restarted());
}

// Each planet catches the saucer once, in turn, where it meets it: its orbit goes on from the
// side it came from. At the earth the orbit closes in to 20 units as the saucer vanishes.
TEST_F(BettyLevelTest, Betty20EachPlanetCatchesTheSaucerWhereItMeetsIt) {
    Open(20);
    Solve();
    auto& level = LevelOf<game::Betty20>();
    const char* const bodies[] = {"planet1", "planet2", "earth"};
    const auto direction = [&](int planet) {
        const engine::Vector2 d = At("Saucer") - At(bodies[planet]);
        return std::atan2(d.y, d.x);
    };
    std::vector<int> caught{level.ufo().planet};
    int jumps = 0, onEarth = 0;
    engine::Vector2 before = At("Saucer");
    ASSERT_TRUE(h.RunUntil(
        [&] {
            const int now = level.ufo().planet;
            if (now != caught.back()) {
                caught.push_back(now);
                const engine::Vector2 d = before - At(bodies[now]);
                float turn = direction(now) - std::atan2(d.y, d.x);
                turn = std::remainder(turn, 2.0f * 3.14159265f);
                if (std::abs(turn) > 0.1f) ++jumps;
                EXPECT_NEAR((At("Saucer") - At(bodies[now])).magnitude(), 200.0f, 1.0f);
                const engine::Vector3 right = Rect("Saucer").right();
                EXPECT_NEAR(std::remainder(std::atan2(right.y, right.x) - direction(now), 2.0f * 3.14159265f), 0.0f, 0.01f)
                    << "facing away from " << bodies[now];
            }
            before = At("Saucer");
            if (now == 2) ++onEarth;
            return Sent("c_complete_story_betty");
        },
        20.0f));
    EXPECT_EQ(caught, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(jumps, 0);
    EXPECT_NEAR(onEarth * testkit::kFrame, 3.0f, 0.05f) << "it starts to vanish 3 s after the earth caught it";
    EXPECT_EQ(bettytest::Played(h, "snap"), 3);
    h.Advance(1.6f);
    EXPECT_NEAR((At("Saucer") - At("earth")).magnitude(), 20.0f, 1.0f);
    EXPECT_TRUE(Passed());
}

// The blast shows at once; the cross follows a second later.
TEST_F(BettyLevelTest, Betty20TheCrossASecondAfterTheBlast) {
    Open(20);
    Play("wait 1.5\ndrag Saucer planet1\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Explosion"); }, 10.0f));
    // Where the saucer met the rock (its orbit has gone on a frame since).
    EXPECT_LT((At("Explosion") - LevelOf<game::Betty20>().ufo().rt->anchoredPosition()).magnitude(), 10.0f);
    EXPECT_TRUE(Lost(0.1f));
    EXPECT_FALSE(EffectCame(0.9f));
    EXPECT_TRUE(EffectCame(0.2f));
}

// On its orbit the saucer passes close by the planet it came from; that planet does not take it
// back. (The rocks on the same orbit are set well away from it.)
TEST_F(BettyLevelTest, Betty20NoPlanetTakesTheSaucerBack) {
    const char* const bodies[] = {"planet1", "planet2", "earth"};
    for (int on : {1, 2}) {
        SCOPED_TRACE(bodies[on]);
        Open(20);
        Solve();
        auto& level = LevelOf<game::Betty20>();
        ASSERT_TRUE(h.RunUntil([&] { return level.ufo().planet == on; }, 15.0f));
        const engine::Vector2 d = At(bodies[on - 1]) - At(bodies[on]);
        const float start = std::atan2(d.y, d.x) - 0.6f;
        level.ufo().angle = start;
        for (int rock = 0; rock < 3; ++rock)
            if (level.asteroids[rock].planet == on) level.asteroids[rock].angle = start + (rock % 2 ? 2.1f : -2.1f);
        h.Advance(1.0f);
        EXPECT_EQ(level.ufo().planet, on);
        EXPECT_NEAR((At("Saucer") - At(bodies[on])).magnitude(), 200.0f, 1.0f);
        EXPECT_FALSE(Shown("Explosion"));
    }
}

}  // namespace
