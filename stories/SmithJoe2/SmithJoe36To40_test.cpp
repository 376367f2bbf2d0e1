#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Prefab.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonTrigger.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe36.h"
#include "stories/SmithJoe2/SmithJoe36OLD.h"
#include "stories/SmithJoe2/SmithJoe37.h"
#include "stories/SmithJoe2/SmithJoe38.h"
#include "stories/SmithJoe2/SmithJoe39.h"
#include "stories/SmithJoe2/SmithJoe40.h"
#include "stories/SmithJoe2/SmithJoe2LevelTest.h"

namespace {

using engine::Vector2;
using smithjoe2test::RotationZ;
using smithjoe2test::SmithJoe2LevelTest;

// ---- SmithJoe36: three floors and four trapdoors

TEST_F(SmithJoe2LevelTest, SmithJoe36TheEnemyDownTheLeftTrapdoor) {
    Open(16);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe36>();
    Solve();
    EXPECT_TRUE(level.buttonsStates[3]);
    EXPECT_NEAR(RotationZ(h.Get("Trapdoor4").transform()), 90.0f, 0.01f);
    EXPECT_NEAR(RotationZ(h.Get("Lever4").transform()), -45.0f, 0.01f);
    EXPECT_NEAR(RotationZ(h.Get("Lever1").transform()), 45.0f, 0.01f);
    ASSERT_TRUE(h.RunUntil([&] { return level.count == 2; }, 1.5f));
    EXPECT_LT(At("enemy1").x, 50.0f);
    EXPECT_FALSE(level.over) << "the win when the turn ends";
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 1.1f));
    EXPECT_FLOAT_EQ(At("enemy1").y, -562.0f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    const Vector2 joe = At("Joe");
    h.Advance(0.5f);
    EXPECT_EQ(At("Joe"), joe) << "nobody walks once it is decided";
    EXPECT_TRUE(Passed());
}

// Careless: the enemy through the right trapdoor, Joe dropped onto the enemy's floor. Both lose.
TEST_F(SmithJoe2LevelTest, SmithJoe36TheWrongTrapdoors) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"the middle floor's right trapdoor", "tap Switch3\n"},
                 {"Joe through the top floor's left trapdoor onto the enemy", "tap Switch1\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(16);
        Play(c.moves);
        EXPECT_TRUE(Lost(6.0f));
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// A switch pressed twice shuts its trapdoor; with every trapdoor shut Joe walks the top floor for
// ever, turning at both ends.
TEST_F(SmithJoe2LevelTest, SmithJoe36AllShutJoeWalksOn) {
    Open(16);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe36>();
    Play("tap Switch4\ntap Switch4\ntap Switch1\ntap Switch1\n");
    EXPECT_FALSE(level.buttonsStates[3]);
    EXPECT_NEAR(RotationZ(h.Get("Trapdoor4").transform()), 0.0f, 0.01f);
    EXPECT_NEAR(RotationZ(h.Get("Lever4").transform()), 45.0f, 0.01f);
    ASSERT_TRUE(h.RunUntil([&] { return level.joeDir > 0; }, 4.0f));
    EXPECT_NEAR(At("Joe").x, -177.0f, 3.0f);
    EXPECT_FLOAT_EQ(h.Get("Joe").transform()->localScale().x, 0.77f);
    ASSERT_TRUE(h.RunUntil([&] { return level.joeDir < 0; }, 4.0f));
    EXPECT_FLOAT_EQ(h.Get("Joe").transform()->localScale().x, -0.77f);
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_EQ(level.joeHeight, 2);
    EXPECT_FLOAT_EQ(At("Joe").y, 146.0f);
}

// A trapdoor opened under a walker in the band round the middle takes him only past the band.
TEST_F(SmithJoe2LevelTest, SmithJoe36TheMiddleBand) {
    struct Case {
        float startX;
        bool fallsAtOnce;
    } cases[] = {{80.0f, false}, {49.0f, true}, {140.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startX);
        Open(16);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe36>();
        Rect("Joe").SetAnchoredPosition({c.startX, 146.0f});
        Play("tap Switch1\n");  // the top floor's left trapdoor; Joe walks left
        if (c.fallsAtOnce) {
            EXPECT_EQ(level.joeHeight, 1);
            continue;
        }
        EXPECT_EQ(level.joeHeight, 2);
        ASSERT_TRUE(h.RunUntil([&] { return level.joeHeight == 1; }, 1.0f));
        EXPECT_LT(At("Joe").x, 50.0f);
        EXPECT_GT(At("Joe").x, 45.0f);
    }
}

// Running into the enemy loses on the middle floor; at the bottom, out of his way, it does not.
TEST_F(SmithJoe2LevelTest, SmithJoe36MeetingTheEnemyOnWhichFloor) {
    struct Case {
        int floor;
        bool lost;
    } cases[] = {{1, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Open(16);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe36>();
        level.joeHeight = c.floor;
        Rect("Joe").SetAnchoredPosition(At("enemy1"));
        h.Steps(3);
        EXPECT_EQ(AttemptOutcome(), c.lost ? Outcome::Failed : Outcome::Open);
        EXPECT_EQ(level.over, c.lost);
    }
}

// ---- SmithJoe36OLD and its floor pieces: the same house with real bodies

class SmithJoe36OldTest : public SmithJoe2LevelTest {
protected:
    void OpenOld() {
        Open(16);
        h.LoadScene("SmithJoe216OLD");
        h.Steps(2);
    }
    // The attempt stays open for a while (this scene is not the level list's own).
    bool Undecided(float seconds) {
        return !h.RunUntil([&] { return AttemptOutcome() != Outcome::Open; }, seconds);
    }
};

TEST_F(SmithJoe36OldTest, JoeDroppedOnTheLeftWalksToSmith) {
    // Twice: the same tap gives the same fall, walk and contacts.
    std::vector<Vector2> landed;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        OpenOld();
        auto& level = LevelOf<game::SmithJoe36OLD>();
        EXPECT_EQ(level.floorTouches[level.joe.get()], 1);
        Play(*content::SolutionOf("SmithJoe216OLD"));
        EXPECT_FALSE(h.Get("line1").GetComponent<engine::Collider2D>()->enabled());
        ASSERT_TRUE(h.RunUntil([&] { return level.floorTouches[level.joe.get()] == 0; }, 0.2f)) << "nothing under him";
        const float x = At("Joe").x;
        ASSERT_TRUE(h.RunUntil([&] { return level.floorTouches[level.joe.get()] == 1; }, 2.0f));
        EXPECT_NEAR(At("Joe").x, x, 0.01f) << "falling, he does not walk";
        EXPECT_FLOAT_EQ(h.Get("line1").transform()->localScale().x, 0.0f);
        landed.push_back(At("Joe"));
        ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 12.0f));
        landed.push_back(At("Joe"));
        EXPECT_EQ(AttemptOutcome(), Outcome::Won);
        const Vector2 enemy = At("enemy2");
        h.Advance(0.5f);
        EXPECT_EQ(At("enemy2"), enemy) << "nobody walks once it is decided";
        EXPECT_FALSE(EffectCame(0.9f)) << "the tick 1.5 s after he reaches Smith";
        EXPECT_TRUE(EffectCame(0.2f));
        EXPECT_TRUE(Passed());
    }
    ASSERT_EQ(landed.size(), 4u);
    EXPECT_EQ(landed[0], landed[2]);
    EXPECT_EQ(landed[1], landed[3]);
}

// The enemies pace their pen, turning at the walls and at each other.
TEST_F(SmithJoe36OldTest, TheEnemiesTurnAtWallsAndEachOther) {
    OpenOld();
    auto& level = LevelOf<game::SmithJoe36OLD>();
    EXPECT_EQ(level.isEnemyRight, (std::vector<bool>{false, false, true}));
    const float x = At("enemy3").x;
    ASSERT_TRUE(h.RunUntil([&] { return !level.isEnemyRight[2]; }, 2.0f)) << "the right wall";
    EXPECT_GT(At("enemy3").x, x);
    ASSERT_TRUE(h.RunUntil([&] { return level.isEnemyRight[0]; }, 2.0f)) << "the pen's left wall";
    ASSERT_TRUE(h.RunUntil([&] { return level.isEnemyRight[1] || !level.isEnemyRight[0]; }, 3.0f)) << "each other";
    EXPECT_TRUE(Undecided(2.0f));
}

// Careless: the pen's floor taken away drops the enemies to the ground, and Joe, dropped after
// them, walks into one. The level comes again and is won.
TEST_F(SmithJoe36OldTest, JoeMeetsAnEnemyOnTheGround) {
    OpenOld();
    Play("tap line3\n");
    EXPECT_TRUE(Undecided(2.0f)) << "Joe still walks the top floor";
    Play("tap line1\n");
    EXPECT_TRUE(Lost(10.0f));
    EXPECT_TRUE(LevelOf<game::SmithJoe36OLD>().over);
}

// ---- SmithJoe37: passing the bomb

TEST_F(SmithJoe2LevelTest, SmithJoe37TheBombBackAtTheEnemysFeet) {
    Open(17);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe37>();
    EXPECT_EQ(level.bombPos, -1) << "thrown at once";
    EXPECT_TRUE(Shown("SmithScared"));
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return level.bombPos == 0; }, 1.5f));
    EXPECT_EQ(h.Get("Countdown").GetComponent<engine::Text>()->text(), "1") << "landed after the 4 s mark";
    EXPECT_TRUE(Shown("SmithCalm") && Shown("JoeCalm"));
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 1.0f));
    EXPECT_EQ(level.bombPos, 0);
    EXPECT_TRUE(Shown("Explosion"));
    EXPECT_FALSE(Shown("Bomb"));
    EXPECT_EQ(At("Explosion"), At("BombAtEnemy"));
    h.Advance(1.05f);
    EXPECT_EQ(At("Enemy"), At("EnemyThrown"));
    EXPECT_TRUE(Passed());
}

// Careless: passing it on at once twice, so the enemy throws it back in time; or keeping it.
TEST_F(SmithJoe2LevelTest, SmithJoe37TheBombGoesOffAtTheHeroes) {
    struct Case {
        const char* what;
        const char* moves;
        int restsAt;  // where it is at 5 s (-1: flying)
    } cases[] = {{"passed on at once, twice", "waitfor PassReady\ntap PassButton\nwait 0.1\nwaitfor PassReady\ntap PassButton\n", -1},
                 {"kept by Smith", "", 1},
                 {"passed to Joe and kept", "waitfor PassReady\ntap PassButton\n", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(17);
        Play(c.moves);
        auto& level = LevelOf<game::SmithJoe37>();
        ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 6.0f));
        EXPECT_EQ(level.bombPos, c.restsAt);
        EXPECT_TRUE(Lost(0.05f));
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// Pressing while the bomb flies or lies at the enemy's feet does nothing; the countdown ticks.
TEST_F(SmithJoe2LevelTest, SmithJoe37PressesThatDoNothing) {
    Open(17);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe37>();
    Play("tap PassButton\n");
    EXPECT_EQ(level.bombPos, -1);
    EXPECT_EQ(level.nextTarget, 1);
    ASSERT_TRUE(h.RunUntil([&] { return level.bombPos == 1; }, 1.5f));
    EXPECT_EQ(h.Get("Countdown").GetComponent<engine::Text>()->text(), "4");
    level.ThrowBomb(false);
    level.ThrowBomb(false);
    EXPECT_EQ(level.nextTarget, 2);
    ASSERT_TRUE(h.RunUntil([&] { return level.bombPos == 2; }, 1.5f));
    level.ThrowBomb(false);
    ASSERT_TRUE(h.RunUntil([&] { return level.bombPos == 0; }, 1.5f));
    level.ThrowBomb(false);
    EXPECT_EQ(level.bombPos, 0) << "at the enemy only he throws";
    ASSERT_TRUE(h.RunUntil([&] { return level.bombPos == -1; }, 1.1f)) << "a second later he does";
    EXPECT_EQ(level.nextTarget, 1);
}

// ---- SmithJoe38: runners, blocks and the troll

TEST_F(SmithJoe2LevelTest, SmithJoe38TheRunnersJumpTheBlockIntoTheTroll) {
    std::vector<Vector2> ends;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Open(18);
        h.Steps(3);
        auto& level = LevelOf<game::SmithJoe38>();
        EXPECT_TRUE(h.Get("Guy1").GetComponent<game::ButtonTrigger>()->interactable) << "standing on the ledge";
        EXPECT_TRUE(level.runAudio->isPlaying());
        Solve();
        ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 8.0f));
        EXPECT_EQ(AttemptOutcome(), Outcome::Won);
        EXPECT_FALSE(level.runAudio->isPlaying());
        EXPECT_FALSE(engine::Tweens::IsTweening("hand"));
        ends.push_back(At("Guy1"));
        ends.push_back(At("Guy2"));
        h.Advance(1.05f);
        EXPECT_NEAR(RotationZ(h.Get("troll").transform()), 90.0f, 0.5f);
        EXPECT_TRUE(Passed());
    }
    ASSERT_EQ(ends.size(), 4u);
    EXPECT_EQ(ends[0], ends[2]);
    EXPECT_EQ(ends[1], ends[3]);
}

// Careless: no jump, or a jump long before the block comes: it pushes the runner into the troll.
TEST_F(SmithJoe2LevelTest, SmithJoe38PushedIntoTheTroll) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"nobody jumps", ""}, {"jumps at once", "tap Guy1\ntap Guy2\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(18);
        h.Steps(3);
        Play(c.moves);
        EXPECT_TRUE(Lost(6.0f));
        EXPECT_FALSE(engine::Tweens::IsTweening(&LevelOf<game::SmithJoe38>()));
        Play("tap RaisedBlock\n");
        EXPECT_FALSE(LevelOf<game::SmithJoe38>().isPaused) << "the crane is done with";
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// The raised block stops and goes on at a tap; meanwhile the troll smashes the stones; in the air
// a runner cannot jump again.
TEST_F(SmithJoe2LevelTest, SmithJoe38TheCraneStonesAndJumps) {
    Open(18);
    h.Steps(3);
    auto& level = LevelOf<game::SmithJoe38>();
    Play("tap RaisedBlock\n");
    EXPECT_TRUE(level.isPaused);
    const Vector2 block = At("RaisedBlock");
    ASSERT_TRUE(h.RunUntil([&] { return h.Find("Stone1") == nullptr; }, 6.0f)) << At("Stone1").x;
    EXPECT_NE(h.Find("StoneBurst(Clone)"), nullptr);
    EXPECT_EQ(At("RaisedBlock"), block);
    auto* body = h.Get("Guy1").GetComponent<engine::Rigidbody2D>();
    Play("tap Guy1\n");
    EXPECT_FALSE(h.Get("Guy1").GetComponent<game::ButtonTrigger>()->interactable);
    const float vy = body->velocity().y;
    Play("tap Guy1\n");
    EXPECT_LT(body->velocity().y, vy) << "no second push";
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Guy1").GetComponent<game::ButtonTrigger>()->interactable; }, 2.0f));
    Play("tap RaisedBlock\n");
    EXPECT_FALSE(level.isPaused);
    h.Advance(0.2f);
    EXPECT_LT(At("RaisedBlock").x, block.x);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// ---- SmithJoe39: ropes, barrel and tank

TEST_F(SmithJoe2LevelTest, SmithJoe39TheBarrelAndTheTankInEitherOrder) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"ropes first", "drag Clipper ropeL1\ndrag Clipper ropeR1\ndrag Plug plugTrig\n"},
                 {"the plug first, the right rope first", "drag Plug plugTrig\ndrag Clipper ropeR1\ndrag Clipper ropeL1\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(19);
        Play(c.moves);
        auto& level = LevelOf<game::SmithJoe39>();
        EXPECT_TRUE(level.varilAudio->isPlaying());
        EXPECT_TRUE(h.Get("Barrel").GetComponent<engine::Animator>()->enabled());
        EXPECT_FALSE(Shown("Smoke"));
        EXPECT_TRUE(Shown("PlugInExhaust"));
        ASSERT_TRUE(h.RunUntil([&] { return level.leftDone || level.rightDone; }, 3.0f));
        EXPECT_FALSE(level.over) << "one half is not enough";
        EXPECT_TRUE(h.RunUntil([&] { return level.leftDone && level.rightDone; }, 3.0f));
        EXPECT_TRUE(level.over);
        EXPECT_FALSE(level.varilAudio->isPlaying());
        EXPECT_TRUE(Passed());
    }
}

// The other way round: the tank has blown and its half is done before a rope is cut; the
// barrel's half, finishing last, wins.
TEST_F(SmithJoe2LevelTest, SmithJoe39TheBarrelFinishingLastWinsToo) {
    Open(19);
    Play("drag Plug plugTrig\n");
    auto& level = LevelOf<game::SmithJoe39>();
    ASSERT_TRUE(h.RunUntil([&] { return level.rightDone; }, 6.0f));
    EXPECT_FALSE(level.over);
    Play("drag Clipper ropeR1\ndrag Clipper ropeL1\n");
    ASSERT_TRUE(h.RunUntil([&] { return level.leftDone; }, 4.0f));
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Passed());
}

// The plugged tank holds a second and a half, then blows.
TEST_F(SmithJoe2LevelTest, SmithJoe39TheTankBlowsAfterThePlug) {
    Open(19);
    Play("drag Plug plugTrig\n");
    auto& level = LevelOf<game::SmithJoe39>();
    const float plugged = engine::Time::time();
    EXPECT_TRUE(engine::Tweens::IsTweening("tank"));
    ASSERT_TRUE(h.RunUntil([&] { return level.right->GetComponent<engine::Animator>()->enabled(); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - plugged, 1.5f, 0.1f) << "from the end of the drag";
    EXPECT_FALSE(engine::Tweens::IsTweening("tank"));
}

// Careless: one rope cut and the plug left: nothing falls, nothing blows up.
TEST_F(SmithJoe2LevelTest, SmithJoe39OneRopeIsNotEnough) {
    Open(19);
    Play("drag Clipper ropeL1\n");
    auto& level = LevelOf<game::SmithJoe39>();
    EXPECT_TRUE(Shown("RopeLeftCut"));
    EXPECT_FALSE(Shown("ropeL1"));
    EXPECT_TRUE(StillUndecided(4.0f));
    EXPECT_FALSE(level.varilAudio->isPlaying());
    EXPECT_FALSE(h.Get("Barrel").GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(level.leftDone || level.rightDone);
    EXPECT_TRUE(engine::Tweens::IsTweening("tank"));
    Play("drag Clipper ropeR1\ndrag Plug plugTrig\n");
    EXPECT_TRUE(Passed(8.0f));
}

// ---- SmithJoe40: the shooter, the bulbs and the portal

TEST_F(SmithJoe2LevelTest, SmithJoe40TheBulbsCloseThePortal) {
    Open(20);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe40>();
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 6.0f));
    EXPECT_TRUE(level.IsWin());
    EXPECT_FALSE(Shown("Eddie"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("Blast1"); }, 0.1f));
    EXPECT_FALSE(Shown("Blast3"));
    EXPECT_FALSE(Sent("c_complete_story_smithjoe2"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("Blast3"); }, 0.6f));
    EXPECT_TRUE(Sent("c_complete_story_smithjoe2")) << "with the last explosion";
    // The portal starts shrinking 0.4 s later and is closed a second after that.
    h.Advance(1.2f);
    EXPECT_GT(h.Get("Portal").transform()->localScale().x, 0.0f);
    h.Advance(0.25f);
    EXPECT_FLOAT_EQ(h.Get("Portal").transform()->localScale().x, 0.0f);
    EXPECT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
}

// Careless: standing still, Smith takes the first bullet; Joe put behind the same bulb twice
// spoils the pattern. A bullet in a hero ends the level even one bulb from the pattern.
TEST_F(SmithJoe2LevelTest, SmithJoe40ShotsAtTheHeroes) {
    Open(20);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe40>();
    EXPECT_LT(h.Get("Eddie").transform()->localScale().x, 0.0f) << "facing Smith, on his left";
    ASSERT_TRUE(h.RunUntil([&] { return !level.isSmithTargeted; }, 2.1f));
    h.Step();
    EXPECT_GT(h.Get("Eddie").transform()->localScale().x, 0.0f) << "then Joe";
    ASSERT_TRUE(Lost(2.0f));
    EXPECT_EQ(h.Get("Smith").transform()->parent(), h.Get("Level").transform());
    h.Advance(0.55f);
    EXPECT_NEAR(std::abs(RotationZ(h.Get("Smith").transform())), 90.0f, 0.5f);
    EXPECT_FALSE(EffectCame(0.8f));
    EXPECT_TRUE(Restarted());
    Play("drag Smith BehindBulb2\ndrag Joe BehindBulb1\nwaitfor JoeTargeted\nwaitfor SmithTargeted\n");
    EXPECT_TRUE(StillUndecided(5.0f)) << "Joe's second bullet lights the first bulb blue";
    EXPECT_FALSE(LevelOf<game::SmithJoe40>().IsWin()) << "the reloaded level";
    Play("drag Joe 540,1560\n");
    EXPECT_TRUE(Lost(6.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(12.0f));
}

// Once the bulbs have won, a bullet still reaching a hero does not knock him down, nor does one
// reaching a bulb change its look.
TEST_F(SmithJoe2LevelTest, SmithJoe40ABulletAfterTheWin) {
    Open(20);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe40>();
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 6.0f));
    engine::GameObject* bullet = engine::Instantiate(level.bulletPrefab, level.transform());
    level.smith->GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(*bullet->GetComponent<engine::Collider2D>());
    h.Advance(0.6f);
    EXPECT_NEAR(RotationZ(h.Get("Smith").transform()), 0.0f, 0.01f);
    engine::Image* bulb = level.bulbs[0].get();
    const auto look = bulb->sprite();
    bullet = engine::Instantiate(level.bulletPrefab, level.transform());
    bulb->GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(*bullet->GetComponent<engine::Collider2D>());
    EXPECT_EQ(bulb->sprite(), look) << "the bulbs stay as they won";
    EXPECT_TRUE(Passed());
}

// Each bullet moves a bulb on one look; the third brings it back; only the pattern wins.
TEST_F(SmithJoe2LevelTest, SmithJoe40TheBulbsLooks) {
    Open(20);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe40>();
    engine::Image* bulb = level.bulbs[0].get();
    const int after[] = {1, 2, 0, 1};
    for (int look : after) {
        level.ChangeSprite(bulb);
        EXPECT_EQ(bulb->sprite(), level.bulbSprites[look]);
    }
    struct Case {
        int looks[4];
        bool win;
    } cases[] = {{{1, 2, 1, 0}, true}, {{1, 2, 1, 1}, false}, {{2, 1, 1, 0}, false}, {{0, 0, 0, 0}, false}};
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) level.bulbs[i]->SetSprite(level.bulbSprites[c.looks[i]]);
        EXPECT_EQ(level.IsWin(), c.win);
    }
}

}  // namespace
