#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel15.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel16.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel17.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel18.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;

// ---- SmithJoeBigzorbel15: the web fight

class Level15Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel15& Level() { return LevelOf<game::SmithJoeBigzorbel15>(); }
    // Puts a draggable on Joe by hand, so the contact's moment is known to the frame.
    void OnJoe(const char* name) {
        h.Get(name).transform()->SetPosition(Level().joe->transform()->position());
        h.Steps(2);
    }
};

TEST_F(Level15Test, TheShieldHoldsAndTheSwordTakenInTheRestWins) {
    Open(15);
    auto& level = Level();
    h.Advance(1.1f);
    EXPECT_EQ(level.joe->transform()->position(), level.joePos->transform()->position());
    EXPECT_EQ(level.smith->transform()->position(), level.smithPos->transform()->position());
    h.Advance(1.0f);
    EXPECT_EQ(level.handle->transform()->localScale().y, -1.0f);
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("TubeBroken"));
    EXPECT_FALSE(level.lab->isPlaying());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_lab_explode"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SmithWeb"); }, 3.0f));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_web_throw"), 1);
    Solve();
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Shown("JoeSword"));
    EXPECT_FALSE(Shown("JoeShield"));
    EXPECT_FALSE(Shown("draggableSword"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_web_throw"), 4) << "a round of three webs, all stopped";
    // The stroke: Joe's arm swings up to 50 degrees and back down.
    float swing = 0.0f;
    for (int i = 0; i < 60; ++i) {
        h.Step();
        swing = std::max(swing, game::ExtensionMethods::ClampAngle_180(level.joeArm->transform()->localEulerAngles().z));
    }
    EXPECT_NEAR(swing, 50.0f, 1.0f);
    EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(level.joeArm->transform()->localEulerAngles().z), 0.0f, 0.5f);
    EXPECT_EQ(level.arachno->transform()->position(), level.arachnoPos->transform()->position());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_sword_blow"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_monster_no"), 1);
    EXPECT_TRUE(Passed());
}

// Without the lid the first web to land loses; so does the sword taken while the arachno
// attacks, which puts the shield down. Either way the reloaded level can still be won.
TEST_F(Level15Test, AWebLandingOnJoeWithoutTheShieldLoses) {
    struct Case {
        const char* what;
        std::string moves;
        float lost;  // seconds after the arachno comes out by which the level is lost
    };
    const Case cases[] = {
        {"no shield", "", 6.1f},
        {"the sword while it attacks", "drag trashLid Joe\nwaitfor ArachnoAttacking\nwait 5.5\ndrag draggableSword Joe\n", 8.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(15);
        ASSERT_TRUE(h.RunUntil([] { return Shown("Arachno"); }, 4.0f));
        Play(c.moves);
        EXPECT_TRUE(Lost(c.lost));
        h.Advance(0.5f);
        EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(Level().joe->transform()->eulerAngles().z), 80.0f, 1.0f);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// A web lands at the end of its flight: the lid taken while a web flies still saves Joe.
TEST_F(Level15Test, TheShieldCountsWhenTheWebLands) {
    Open(15);
    auto& level = Level();
    // The first round three seconds after Smith is webbed.
    ASSERT_TRUE(h.RunUntil([] { return Shown("SmithWeb"); }, 6.0f));
    h.Advance(2.95f);
    EXPECT_EQ(level.websThrown, 0);
    ASSERT_TRUE(h.RunUntil([&] { return level.websThrown == 1; }, 0.1f));
    h.Advance(0.9f);
    OnJoe("trashLid");
    EXPECT_TRUE(Shown("JoeShield"));
    EXPECT_TRUE(Shown("draggableSword"));
    EXPECT_FALSE(Shown("JoeSword"));
    EXPECT_FALSE(Shown("trashLid"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("ArachnoResting"); }, 3.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_FALSE(level.over);
    // The rest lasts three seconds, then the next round starts; the shield holds through it.
    h.Advance(2.9f);
    EXPECT_TRUE(Shown("ArachnoResting"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("ArachnoAttacking"));
    EXPECT_TRUE(StillUndecided(3.5f));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_web_throw"), 7);
}

// ---- SmithJoeBigzorbel16: the shot at the moving arachno

class Level16Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel16& Level() { return LevelOf<game::SmithJoeBigzorbel16>(); }
    float Angle(const engine::Ref<engine::GameObject>& go) {
        return game::ExtensionMethods::ClampAngle_180(go->transform()->localEulerAngles().z);
    }
};

TEST_F(Level16Test, TheWebCutTheArmRaisedAndTheShotHits) {
    Open(16);
    auto& level = Level();
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 2.0f));
    EXPECT_FALSE(level.bulletCopy->activeSelf());
    EXPECT_TRUE(Shown("ArachnoHit"));
    EXPECT_FALSE(Shown("ArachnoFace"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_shot"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_monster_no"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fall"), 1);
    h.Advance(1.05f);
    EXPECT_EQ(level.arachno->transform()->position(), level.arachnoPos->transform()->position());
    EXPECT_NEAR(std::fabs(Angle(level.arachno->gameObject())), 180.0f, 0.5f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fight"), 1);
    EXPECT_FALSE(level.smith->enabled()) << "no second shot";
    EXPECT_TRUE(Passed());
}

// The careless try: the web cut and Smith tapped at once, the arm still low. The shot misses;
// Smith fires again only once more than two seconds have passed, with the bullet back in the gun.
TEST_F(Level16Test, AShotWithTheArmDownMissesAndTheGunReloadsAfterTwoSeconds) {
    Open(16);
    auto& level = Level();
    Play("tap Smith\n");
    EXPECT_FALSE(level.bulletCopy->activeSelf()) << "webbed, Smith cannot fire";
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_shot"), 0);
    Play("drag joeSword SmithWeb\ntap Smith\n");
    EXPECT_TRUE(level.bulletCopy->activeSelf());
    EXPECT_EQ(level.bulletCopy->transform()->parent(), level.transform());
    const float shot = level.startTime;
    const engine::Vector3 from = level.bulletCopy->transform()->position();
    h.Advance(0.5f);
    const engine::Vector3 flown = level.bulletCopy->transform()->position() - from;
    EXPECT_LT(flown.x, -200.0f) << "out of the muzzle, along the gun";
    Play("tap Smith\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_shot"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return !level.bulletCopy->activeSelf(); }, 3.0f));
    EXPECT_GT(engine::Time::time() - shot, 2.0f);
    EXPECT_LT(engine::Time::time() - shot, 2.1f);
    EXPECT_EQ(level.bulletCopy->transform()->parent(), level.bullet->transform()->parent());
    EXPECT_EQ(level.bulletCopy->transform()->localPosition(), level.bullet->transform()->localPosition());
    EXPECT_TRUE(level.smith->enabled());
    EXPECT_FALSE(level.over);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag SmithArm 729,741 0.6\ntap Smith\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_shot"), 2);
    EXPECT_TRUE(Passed());
}

// The sword cuts once, and heads back to its start half a second after the cut.
TEST_F(Level16Test, TheWebIsCutOnceAndTheSwordGoesBack) {
    Open(16);
    auto& level = Level();
    h.Step();
    const engine::Vector3 home = level.joeSword->transform()->position();
    level.joeSword->transform()->SetPosition(level.smithWeb->transform()->position());
    ASSERT_TRUE(h.RunUntil([] { return !Shown("SmithWeb"); }, 0.1f));
    EXPECT_FALSE(level.joeSword->enabled());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_sword"), 1);
    const engine::Vector3 cut = level.joeSword->transform()->position();
    h.Advance(0.45f);
    EXPECT_EQ(level.joeSword->transform()->position(), cut);
    h.Advance(0.1f);
    EXPECT_NE(level.joeSword->transform()->position(), cut) << "on its way back";
    h.Advance(level.joeSword->autoResetDur);
    EXPECT_EQ(level.joeSword->transform()->position(), home);
    EXPECT_FALSE(level.joeSword->enabled());
    Play("drag joeSword 920,440\n");
    EXPECT_EQ(level.joeSword->transform()->position(), home) << "the sword stays put";
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_sword"), 1);
}

// The arachno walks 150 units to one side and back, a second each way, without end.
TEST_F(Level16Test, TheArachnoWalksToAndFro) {
    Open(16);
    auto& level = Level();
    h.Step();
    float least = level.arachno->transform()->position().x, most = least;
    for (int i = 0; i < 150; ++i) {
        h.Step();
        least = std::min(least, level.arachno->transform()->position().x);
        most = std::max(most, level.arachno->transform()->position().x);
    }
    EXPECT_NEAR(most - least, 150.0f, 3.0f);
}

// Smith's head follows the arm: a fifth of the arm's distance from 320 degrees.
TEST_F(Level16Test, TheHeadFollowsTheArm) {
    struct Case {
        float arm, head;
    };
    const Case cases[] = {{320.0f, 0.0f}, {-40.0f, 0.0f}, {0.0f, 64.0f}, {300.0f, 4.0f}, {350.0f, 6.0f}, {170.0f, 30.0f}};
    Open(16);
    auto& level = Level();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arm);
        level.smithArm->transform()->SetLocalEulerAngles({0.0f, 0.0f, c.arm});
        h.Step();
        EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(level.smithHead->transform()->localEulerAngles().z), c.head, 0.01f);
    }
}

// ---- SmithJoeBigzorbel17: the sword in the gun

class Level17Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel17& Level() { return LevelOf<game::SmithJoeBigzorbel17>(); }
};

TEST_F(Level17Test, TheSwordShotCutsTheArachnoAndFreesJoe) {
    Open(17);
    auto& level = Level();
    h.Step();
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_web_wrap"), 1);
    h.Advance(0.5f);
    EXPECT_NE(level.joe->transform()->localEulerAngles(), engine::Vector3{}) << "Joe struggles in the web";
    Play("drag swordDrag Gun\n");
    // The press by hand: its moment is known to the frame.
    const engine::Vector3 loaded = level.sword->transform()->position();
    level.smith->onPress.Invoke();
    EXPECT_TRUE(level.swordDone);
    EXPECT_FALSE(Shown("swordDrag"));
    EXPECT_TRUE(Shown("LoadedSword"));
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(Shown("Bullet")) << "the sword, not a bullet";
    h.Advance(0.95f);
    EXPECT_TRUE(Shown("ArachnoArm"));
    h.Advance(0.1f);
    EXPECT_TRUE(Shown("ArachnoArmCut"));
    // The sword flies at an even speed for three seconds: a third of the way after one.
    const engine::Vector3 way = level.swordPos->transform()->position() - loaded;
    EXPECT_NEAR((level.sword->transform()->position() - loaded).magnitude(), way.magnitude() * 1.05f / 3.0f, way.magnitude() * 0.02f);
    EXPECT_TRUE(Shown("ArachnoBeaten"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_sword"), 1);
    h.Advance(1.0f);
    EXPECT_EQ(level.joe->transform()->position(), level.joePos->transform()->position());
    const engine::Vector3 still = level.joe->transform()->localEulerAngles();
    h.Advance(0.2f);
    EXPECT_EQ(level.joe->transform()->localEulerAngles(), still) << "the shaking stopped";
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_crash"), 1);
    EXPECT_TRUE(Passed());
}

// The careless try: Smith shoots first. The bullet flies a second to the arachno and does
// nothing; presses meanwhile fire nothing; the sword loaded meanwhile counts at the next press.
TEST_F(Level17Test, BulletsDoNothingAndOneFliesAtATime) {
    Open(17);
    auto& level = Level();
    Play("tap Smith\n");
    EXPECT_TRUE(Shown("Bullet"));
    EXPECT_FALSE(level.bulletReady);
    Play("tap Smith\ndrag swordDrag Gun 0.2\n");
    EXPECT_TRUE(level.swordDone);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_shot"), 1);
    EXPECT_FALSE(level.over);
    ASSERT_TRUE(h.RunUntil([] { return !Shown("Bullet"); }, 1.0f));
    EXPECT_TRUE(level.bulletReady);
    EXPECT_EQ(level.bullet->transform()->position(), level.arachno->transform()->position());
    EXPECT_TRUE(Shown("ArachnoFace"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("tap Smith\n");
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(Shown("Bullet"));
    EXPECT_TRUE(Passed());
}

// Every shot without the sword, however many, leaves the level open; each starts from Smith's gun.
TEST_F(Level17Test, ManyBulletsNeverWin) {
    Open(17);
    auto& level = Level();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Play("tap Smith\n");
        EXPECT_LT((level.bullet->transform()->position() - level.bulletSp).magnitude(), 100.0f);
        ASSERT_TRUE(h.RunUntil([&] { return level.bulletReady; }, 1.2f));
    }
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_shot"), 4);
    EXPECT_TRUE(StillUndecided(2.0f));
}

// A second press during or after the sword shot changes nothing and passes nothing twice.
TEST_F(Level17Test, TheSwordShotRunsOnce) {
    Open(17);
    Solve();
    h.Advance(0.5f);
    Play("tap Smith\n");
    h.Advance(2.0f);
    Play("tap Smith\n");
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_shot"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_monster_no"), 1);
    EXPECT_TRUE(Passed());
}

// ---- SmithJoeBigzorbel18: the monkeman and the paint

class Level18Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel18& Level() { return LevelOf<game::SmithJoeBigzorbel18>(); }
    void WaitForTheMonkeman() { ASSERT_TRUE(h.RunUntil([] { return Shown("Monkeman"); }, 4.0f)); }
};

TEST_F(Level18Test, TheGunInYellowPaintGoesToTheMonkeman) {
    Open(18);
    auto& level = Level();
    h.Advance(2.1f);
    EXPECT_EQ(level.joe->transform()->position(), level.joePos->transform()->position());
    EXPECT_EQ(level.smith->transform()->position(), level.smithPos->transform()->position());
    EXPECT_EQ(level.handle->transform()->localScale().y, -1.0f);
    WaitForTheMonkeman();
    EXPECT_TRUE(Shown("TubeBroken"));
    EXPECT_FALSE(level.lab->isPlaying());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_monkeman_out"), 1);
    Solve();
    EXPECT_TRUE(level.over);
    EXPECT_EQ(h.Get("YellowValve").transform()->localScale(), (engine::Vector3{-1.0f, 1.0f, 1.0f})) << "turned open";
    EXPECT_TRUE(Shown("MonkemanWithGun"));
    EXPECT_FALSE(Shown("Monkeman"));
    EXPECT_FALSE(Shown("gun"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_paint_dip"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_monkey"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_pickup"), 1) << "taken once; the covered gun is just carried";
    EXPECT_FALSE(EffectCame(2.5f)) << "the tick comes three seconds on";
    h.Advance(0.6f);
    EXPECT_NEAR(level.joe->transform()->position().x - level.joePos->transform()->position().x, 1000.0f, 1.0f);
    EXPECT_TRUE(Passed());
}

// The careless try: Smith shoots. The monkeman hops over the bullet a quarter second after the
// shot, the bullet is gone at the second, and Smith may fire again.
TEST_F(Level18Test, TheMonkemanJumpsEveryBullet) {
    Open(18);
    auto& level = Level();
    WaitForTheMonkeman();
    const float ground = level.monkeman->transform()->position().y;
    for (int shot = 1; shot <= 2; ++shot) {
        SCOPED_TRACE(shot);
        h.Step();
        level.smith->onPress.Invoke();
        EXPECT_TRUE(Shown("Bullet"));
        EXPECT_EQ(level.bullet->transform()->position(), level.bulletSp);
        level.smith->onPress.Invoke();
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_shot"), shot) << "one bullet at a time";
        h.Advance(0.2f);
        EXPECT_EQ(level.monkeman->transform()->position().y, ground);
        // He hops as high as the marker above him.
        float top = ground;
        for (int i = 0; i < 33; ++i) {
            h.Step();
            top = std::max(top, level.monkeman->transform()->position().y);
        }
        EXPECT_NEAR(top, level.monkemanPos->transform()->position().y, 10.0f);
        EXPECT_GT(level.monkeman->transform()->position().y, ground + 200.0f) << "over the bullet";
        EXPECT_TRUE(Shown("Bullet")) << "in the air for a second";
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_jump"), shot);
        ASSERT_TRUE(h.RunUntil([] { return !Shown("Bullet"); }, 0.3f));
        h.Advance(0.3f);
        EXPECT_NEAR(level.monkeman->transform()->position().y, ground, 0.5f);
    }
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// Only the gun covered in yellow is taken; the plain gun, or one held under the red paint, is not.
TEST_F(Level18Test, OnlyTheYellowGunWins) {
    struct Case {
        const char* what;
        std::string moves;
        bool wins;
    };
    const Case cases[] = {
        {"the plain gun", "drag gun Monkeman\n", false},
        {"red paint", "tap RedValve\ndrag gun RedPaint\ndrag gun Monkeman\n", false},
        {"yellow under a shut valve", "drag gun 320,1080\ndrag gun Monkeman\n", false},
        {"both valves, yellow paint", "tap RedValve\ntap YellowValve\ndrag gun YellowPaint\ndrag gun Monkeman\n", true},
        {"yellow paint", "tap YellowValve\ndrag gun YellowPaint\ndrag gun Monkeman\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(18);
        WaitForTheMonkeman();
        Play(c.moves);
        EXPECT_EQ(Level().over, c.wins);
        EXPECT_EQ(Shown("MonkemanWithGun"), c.wins);
        if (c.wins) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(3.5f));
        }
    }
}

// Once the gun is out of Smith's hand he cannot fire, plain or covered.
TEST_F(Level18Test, SmithCannotFireOnceTheGunIsTaken) {
    Open(18);
    auto& level = Level();
    WaitForTheMonkeman();
    Play("drag gun 300,400\n");
    EXPECT_TRUE(Shown("GunTaken"));
    EXPECT_FALSE(Shown("gunImage"));
    EXPECT_EQ(level.gun->transform()->parent(), level.joe->transform()->parent());
    EXPECT_EQ(level.gun->transform()->localScale(), (engine::Vector3{1.2f, 1.2f, 0.0f}));
    Play("tap Smith\ntap YellowValve\ndrag gun YellowPaint\ntap Smith\n");
    EXPECT_TRUE(Shown("GunYellow"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_shot"), 0);
    EXPECT_FALSE(Shown("Bullet"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_pickup"), 2) << "each drag of the plain gun takes it again";
}

}  // namespace
