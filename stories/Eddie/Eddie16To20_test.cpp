#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/kit/RotateableItem.h"
#include "stories/Eddie/Eddie16.h"
#include "stories/Eddie/Eddie17.h"
#include "stories/Eddie/Eddie19.h"
#include "stories/Eddie/Eddie20.h"
#include "stories/Eddie/EddieLevelTest.h"

namespace {

using eddietest::EddieLevelTest;

// ---- Eddie16: the spider, Joe's arrows and the barrel

TEST_F(EddieLevelTest, Eddie16TheBarrelByJoeBlowsHimAway) {
    Open(16);
    const engine::Vector3 people = Rect("People").position();
    const engine::Vector3 joePos = Rect("JoePos").position();
    Solve();
    EXPECT_NEAR(Rect("People").position().x, people.x - 500.0f, 0.5f);
    EXPECT_NEAR(Rect("People").position().y, people.y + 200.0f, 0.5f);
    EXPECT_FALSE(Shown("barrel"));
    EXPECT_FALSE(Shown("Arrow"));
    EXPECT_EQ(Rect("Explosion").parent()->gameObject()->name(), "Level");
    h.Advance(1.0f);
    EXPECT_NEAR(Rect("Joe").position().x, joePos.x - 300.0f, 0.5f);
    EXPECT_NEAR(Rect("Joe").localEulerAngles().z, 80.0f, 0.5f);
    EXPECT_EQ(Played("eddie16_hit"), 0) << "the arrow that set off the barrel never reached the spider";
    EXPECT_TRUE(Passed());
}

// A barrel at the arrow's start explodes as soon as the arrow shows there; Joe less than 250
// from the explosion is blown away, 250 or more and the level is lost, reloads and can be won.
TEST_F(EddieLevelTest, Eddie16TheExplosionMustBeWithin250OfJoe) {
    struct Case {
        float distance;
        bool won;
    };
    const Case cases[] = {{0.0f, true}, {249.0f, true}, {250.0f, false}, {600.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Open(16);
        auto& level = LevelOf<game::Eddie16>();
        Rect("barrel").SetPosition(level.arrowSp);
        Play("pinch Spider 60 240\nwait 1.2\n");
        // With the spider there the arrow flies nowhere: it bursts where it shows.
        Rect("Spider").SetPosition(level.arrowSp);
        engine::Vector3 joe = level.arrowSp;
        joe.x -= c.distance;
        Rect("Joe").SetPosition(joe);
        ASSERT_TRUE(h.RunUntil([] { return Shown("Explosion"); }, 2.0f));
        EXPECT_NEAR(Rect("Explosion").position().x, level.arrowSp.x, 0.5f);
        if (c.won) {
            EXPECT_TRUE(Passed());
            continue;
        }
        EXPECT_TRUE(Lost(0.1f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// A spider pinched only a little makes its sound but brings nobody: no arrow, however long, and a
// barrel in the way stays. Grown past half size it brings Joe, who shoots every 3 s and hits.
TEST_F(EddieLevelTest, Eddie16NoArrowBeforeTheSpiderIsBig) {
    Open(16);
    Play("pinch Spider 60 120\n");
    EXPECT_NEAR(Rect("Spider").localScale().x, 0.4f, 0.01f);
    EXPECT_EQ(Played("eddie16_grow"), 1);
    EXPECT_EQ(Played("eddie16_scream"), 0);
    Rect("barrel").SetPosition(LevelOf<game::Eddie16>().arrowSp);
    h.Advance(4.0f);
    EXPECT_EQ(Played("eddie16_shoot"), 0);
    EXPECT_TRUE(Shown("barrel"));
    Play("drag barrel 1000,1500\npinch Spider 60 240\n");
    EXPECT_EQ(Played("eddie16_scream"), 1);
    EXPECT_EQ(Played("eddie16_grow"), 1);
    h.Advance(6.2f);
    EXPECT_EQ(Played("eddie16_shoot"), 2);
    EXPECT_EQ(Played("eddie16_hit"), 2);
    EXPECT_TRUE(StillUndecided(0.5f));
}

// Grown from below a quarter to over half in one frame: the scream and the growing sound come in
// that frame, once each.
TEST_F(EddieLevelTest, Eddie16OneFrameOfGrowthPlaysBothSounds) {
    Open(16);
    Rect("Spider").SetLocalScale({0.6f, 0.6f, 1.0f});
    h.Step();
    auto& level = LevelOf<game::Eddie16>();
    EXPECT_TRUE(level.spiderDone);
    EXPECT_TRUE(level.pinchSoundPlayed);
    EXPECT_EQ(Played("eddie16_scream"), 1);
    EXPECT_EQ(Played("eddie16_grow"), 1);
    h.Steps(3);
    EXPECT_EQ(Played("eddie16_scream"), 1);
    EXPECT_EQ(Played("eddie16_grow"), 1);
}

// ---- Eddie17: the magnet and the hammer

TEST_F(EddieLevelTest, Eddie17TheHammerFliesThroughSmith) {
    Open(17);
    Solve();
    auto& level = LevelOf<game::Eddie17>();
    EXPECT_TRUE(level.magnetReady);
    EXPECT_FALSE(level.firstTime);
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 1.0f));
    EXPECT_EQ(Played("eddie17_whack"), 1);
    h.Advance(0.6f);
    EXPECT_NEAR(Rect("Smith").localEulerAngles().z, 100.0f, 0.5f);
    EXPECT_TRUE(Passed());
}

// Nothing done, the hammer pulled before the magnet was tapped (then it never flies, not even
// when pushed back into the rock and pulled again), or the
// magnet left on its hook (the hammer flies over Smith): Smith reaches Eddie and knocks him over.
// Lost, reloaded, and then won.
TEST_F(EddieLevelTest, Eddie17SmithReachingEddieLoses) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"nothing", ""},
        {"the hammer first, then back in and out again",
         "drag hammer 120,900\ntap Magnet\nwait 0.7\ndrag Magnet 1000,500\ndrag hammer 120,490\ndrag hammer 120,900\n"},
        {"the magnet on its hook", "tap Magnet\nwait 0.7\ndrag hammer 120,900\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(17);
        const int whacks = Played("eddie17_whack");
        Play(c.moves);
        EXPECT_TRUE(Lost(10.0f));
        EXPECT_EQ(Played("eddie17_whack"), whacks);
        h.Advance(0.6f);
        EXPECT_NEAR(Rect("eddie").localEulerAngles().z, 280.0f, 0.5f) << "knocked over";
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Only a flying hammer counts: one that lies still where the magnet stopped it does nothing at
// Smith, nor does one still flying once Smith has reached Eddie.
TEST_F(EddieLevelTest, Eddie17OnlyAFlyingHammerBeforeTheEndCounts) {
    Open(17);
    Play("tap Magnet\nwait 0.7\ndrag hammer 120,900\nwait 1.1\n");
    EXPECT_EQ(Played("eddie17_clang"), 1) << "the hammer reached the magnet";
    Rect("hammer").SetPosition(Rect("Smith").position());
    h.Steps(3);
    EXPECT_FALSE(LevelOf<game::Eddie17>().over);
    EXPECT_TRUE(Lost(10.0f));
    Open(17);
    Play("tap Magnet\nwait 0.7\ndrag Magnet 1000,500\n");
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::Eddie17>().over; }, 10.0f));
    Play("drag hammer 120,900\nwait 1.2\n");
    EXPECT_EQ(Played("eddie17_whack"), 0);
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
}

// ---- Eddie18: Smith's way to the road

TEST_F(EddieLevelTest, Eddie18AClearWayTakesSmithToTheRoad) {
    Open(18);
    Solve();
    EXPECT_FALSE(Shown("tent"));
    EXPECT_NEAR(Rect("hay").localScale().x, 0.0f, 0.001f);
    EXPECT_EQ(Rect("Smith").position(), Rect("Road").position());
    EXPECT_EQ(Played("eddie18_horse_eats"), 1);
    EXPECT_TRUE(Passed());
}

// Both jobs in either order win; one of them left undone stops Smith where he meets it, and the
// level is lost, reloads and can be won.
TEST_F(EddieLevelTest, Eddie18SmithMustMeetNeitherTentNorHay) {
    struct Case {
        const char* name;
        const char* moves;
        bool won;
    };
    const Case cases[] = {
        {"tent, then horse", "tap tent\ndrag Horse hay\n", true},
        {"horse, then tent", "drag Horse hay\ntap tent\n", true},
        {"nothing", "", false},
        {"only the tent", "tap tent\n", false},
        {"only the horse", "drag Horse hay\n", false},
        {"the horse by the hay but not at it", "tap tent\ndrag Horse 900,600\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(18);
        Play(c.moves);
        if (c.won) {
            EXPECT_TRUE(Passed(15.0f));
            continue;
        }
        EXPECT_TRUE(Lost(9.0f));
        const engine::Vector3 stopped = Rect("Smith").position();
        h.Advance(0.5f);
        EXPECT_EQ(Rect("Smith").position(), stopped);
        EXPECT_FALSE(Shown("Smoke"));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// The horse eats the hay less than 150 from it, once.
TEST_F(EddieLevelTest, Eddie18TheHorseEatsWithin150) {
    struct Case {
        float distance;
        bool eats;
    };
    const Case cases[] = {{149.0f, true}, {150.0f, false}, {0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Open(18);
        const int before = Played("eddie18_horse_eats");
        engine::Vector3 p = Rect("hay").position();
        p.x += c.distance;
        Rect("Horse").SetPosition(p);
        h.Steps(2);
        EXPECT_EQ(Played("eddie18_horse_eats") - before, c.eats ? 1 : 0);
        h.Advance(1.5f);
        EXPECT_EQ(Played("eddie18_horse_eats") - before, c.eats ? 1 : 0) << "once a level";
    }
}

// ---- Eddie19: the three codes

// Taps on the four buttons, named by their corners.
std::string Taps(const std::string& corners) {
    std::string script;
    for (std::size_t i = 0; i < corners.size(); i += 3) script += "tap Button" + corners.substr(i, 2) + "\n";
    return script;
}

// The panel starts as moon, star, sun, empty (BL, BR, TR, TL).
const char* const kAllSun = "BL BL BR TL";
const char* const kEachOnce = "BL BR TR TL";

TEST_F(EddieLevelTest, Eddie19TheThirdCodeSendsTheMonsterBack) {
    Open(19);
    Solve();
    auto& level = LevelOf<game::Eddie19>();
    EXPECT_EQ(level.level, 2);
    EXPECT_EQ(level.ball->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(Shown("Portal"));
    EXPECT_EQ(Played("eddie19_right"), 3);
    h.Advance(1.0f);
    EXPECT_NEAR(Rect("Monster").localScale().x, 1.2f, 0.01f);
    EXPECT_EQ(Played("eddie19_monster_no"), 1);
    EXPECT_TRUE(Passed());
}

// The codes count only in their order, one stage a press: all on the moon or the star first does
// nothing; the sun code, then moon, then star. The ball shows the progress.
TEST_F(EddieLevelTest, Eddie19TheCodesCountOnlyInTheirOrder) {
    struct Case {
        const char* name;
        std::string taps;
        int level;
        bool won;
    };
    const std::string sun = kAllSun, once = kEachOnce;
    const Case cases[] = {
        {"nothing", "", 0, false},
        {"all on the moon first", "BR BR TR TL TL", 0, false},
        {"all on the moon, then the sun", "BR BR TR TL TL " + once + " " + once, 1, false},
        {"the sun code", sun, 1, false},
        {"the sun code, then the star", sun + " BL BL BR BR TR TR TL TL", 1, false},
        {"sun, moon", sun + " " + once, 2, false},
        {"sun, moon, star", sun + " " + once + " " + once, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(19);
        auto& level = LevelOf<game::Eddie19>();
        const int right = Played("eddie19_right");
        Play(Taps(c.taps));
        EXPECT_EQ(level.level, c.level);
        EXPECT_EQ(Played("eddie19_right") - right, c.level + (c.won ? 1 : 0));
        if (c.level > 0 && !c.won) {
            EXPECT_EQ(level.ball->color(), level.colors[c.level - 1]);
        }
        if (c.won) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(3.0f));
            EXPECT_TRUE(Shown("Portal"));
        }
    }
}

// Entering the third code again after the win does not win again: the panel takes no more
// presses, the monster is sent back once, one tick, one pass.
TEST_F(EddieLevelTest, Eddie19IsWonOnce) {
    Open(19);
    Solve();
    const int pushes = Played("eddie19_push");
    Play(Taps(std::string(kEachOnce) + " " + kEachOnce + " " + kEachOnce));
    EXPECT_EQ(Played("eddie19_push"), pushes);
    EXPECT_EQ(Played("eddie19_right"), 3);
    EXPECT_EQ(LevelOf<game::Eddie19>().tl->sprite(), LevelOf<game::Eddie19>().sprites[2]);
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Sends("c_level_complete_Eddie_019"), 1);
}

// ---- Eddie20: the dream, the guards and the light beam

TEST_F(EddieLevelTest, Eddie20TheReflectedBeamEndsTheStory) {
    Open(20);
    Solve();
    EXPECT_TRUE(Shown("DreamFreedom"));
    EXPECT_TRUE(Shown("EddieDazzled"));
    EXPECT_LT(LevelOf<game::Eddie20>().lightBeam->angle(), 15.0f);
    EXPECT_EQ(Sends("c_complete_story_eddie"), 0);
    ASSERT_TRUE(h.RunUntil([] { return Shown("EddieCrying"); }, 1.1f));
    EXPECT_EQ(Sends("c_complete_story_eddie"), 1);
    EXPECT_NEAR(Rect("Bubble").localScale().x, 0.0f, 0.001f);
    EXPECT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
    EXPECT_EQ(Sends("c_complete_story_eddie"), 1);
}

// The beam counts only below 15 degrees, and only once the guards are there: they come 2 s after
// the second dream; a third swipe changes nothing.
TEST_F(EddieLevelTest, Eddie20TheBeamCountsBelow15OnceTheGuardsAreThere) {
    struct Case {
        float angle;
        bool won;
    };
    const Case cases[] = {{60.0f, false}, {15.0f, false}, {14.9f, true}, {0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Open(20);
        auto& level = LevelOf<game::Eddie20>();
        level.lightBeam->SetAngle(c.angle);
        Play("swipe Bubble left\nswipe Bubble left\nswipe Bubble left\n");
        EXPECT_TRUE(Shown("DreamFreedom"));
        EXPECT_EQ(Played("eddie20_dream"), 2 * (&c - cases + 1));
        EXPECT_TRUE(Shown("GuardsAway"));
        EXPECT_FALSE(level.over);
        ASSERT_TRUE(h.RunUntil([] { return Shown("GuardsHere"); }, 2.1f));
        h.Step();
        EXPECT_EQ(level.over, c.won);
        if (c.won) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(3.0f));
        }
    }
}

// One dream changed is not enough: no guards come, whatever the beam does.
TEST_F(EddieLevelTest, Eddie20OneSwipeBringsNobody) {
    Open(20);
    Play("swipe Bubble left\ndrag LightBeam 225,1260\n");
    EXPECT_TRUE(Shown("DreamTreasure"));
    EXPECT_LT(LevelOf<game::Eddie20>().lightBeam->angle(), 15.0f);
    EXPECT_TRUE(StillUndecided(4.0f));
    EXPECT_TRUE(Shown("GuardsAway"));
    EXPECT_EQ(Sends("c_complete_story_eddie"), 0);
    Play("swipe Bubble left\n");
    EXPECT_TRUE(Passed());
}

}  // namespace
