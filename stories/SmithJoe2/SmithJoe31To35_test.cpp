/*
 * Plays five levels through scripted moves and checks both the winning way and the careless ones.
 * The tests open a level by number, run moves with Play, then compare the objects on screen and
 * the outcome of the attempt with the level's own timings. Tables of cases open the level afresh
 * for each entry, and most of the tests for losing end by restarting and solving the level, to
 * show that a loss leaves nothing behind. Time moves only as the harness is stepped, so the order
 * of the checks within a test matters.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe31.h"
#include "stories/SmithJoe2/SmithJoe32.h"
#include "stories/SmithJoe2/SmithJoe33.h"
#include "stories/SmithJoe2/SmithJoe34.h"
#include "stories/SmithJoe2/SmithJoe35.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/view/ViewHelpers.h"
#include "engine/tween/Tweens.h"
#include "stories/SmithJoe2/SmithJoe2LevelTest.h"

namespace {

using engine::Vector2;
using smithjoe2test::RotationZ;
using smithjoe2test::SmithJoe2LevelTest;

// ---- SmithJoe31: the hat and the gun

TEST_F(SmithJoe2LevelTest, SmithJoe31TheHatForTheGunBeforeTheShot) {
    Open(11);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe31>();
    EXPECT_FALSE(level.hat->enabled()) << "the hat is still falling";
    Play("waitfor HatShadow\n");
    EXPECT_TRUE(level.hat->enabled());
    EXPECT_FALSE(h.Get("Level").GetComponent<engine::Animator>()->enabled()) << "the intro is over";
    Play("drag Hat guy\n");
    EXPECT_TRUE(Shown("HatOnHead"));
    EXPECT_FALSE(Shown("Hat"));
    EXPECT_EQ(h.Get("guy").GetComponent<engine::Image>()->sprite(), level.guy2);
    EXPECT_TRUE(Shown("Gun"));
    // Checked straight after the hat lands on the guy, while the gun's 0.75 s fall is still
    // running.
    EXPECT_FALSE(level.gun->GetComponent<game::DraggableItem>()->enabled()) << "it is still dropping";
    Play("waitfor GunShadow\n");
    // Built at y 100 and dropped by a relative 200.
    EXPECT_FLOAT_EQ(At("Gun").y, -100.0f);
    Play("drag Gun smith\n");
    EXPECT_FALSE(Shown("Gun"));
    EXPECT_FALSE(Shown("smith"));
    EXPECT_TRUE(Shown("SmithArmed"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    // Win was given 2.5 s. Nothing may come in the first 2.1 s, and the effect must then come
    // within 0.5 s, so the two windows enclose the moment with room for the time the drag itself
    // takes.
    EXPECT_FALSE(EffectCame(2.1f)) << "the tick after 2.5 s";
    EXPECT_TRUE(EffectCame(0.5f));
    // Carries the clock past the shot: 1 s for the hat, 0.75 s for the gun, 2.1 s of waiting and
    // these 3 s make at least 6.85 s, beyond the 5 s at which the timer fires.
    h.Advance(3.0f);
    EXPECT_FALSE(Shown("Bullet")) << "with the hat on the guy nobody shoots";
    EXPECT_TRUE(Passed());
}

// The hat on the guy before the shot is due is enough: the gun may lie a while, nobody shoots.
TEST_F(SmithJoe2LevelTest, SmithJoe31TheHatOnTheGuyStopsTheShot) {
    Open(11);
    Play("waitfor HatShadow\ndrag Hat guy\n");
    // The hat can't be placed before 1 s, so 7 s more reach well past the shot at 5 s.
    EXPECT_FALSE(h.RunUntil([] { return Shown("Bullet"); }, 7.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_NEAR(RotationZ(h.Get("smith").transform()), 0.0f, 0.01f);
    Play("drag Gun smith\n");
    EXPECT_TRUE(Passed());
}

// Careless: the hat grabbed before it has landed, or given to Smith; the shot comes at 5 s and
// Smith falls. The level comes again and is won.
TEST_F(SmithJoe2LevelTest, SmithJoe31TheShotComes) {
    // The second case fails because the hat can't be dragged yet, the third because OnHatEnter
    // accepts no other object than the guy. In both the timer runs on as if nothing had been done.
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"nothing done", ""},
                 {"the hat grabbed at once", "drag Hat guy\n"},
                 {"the hat given to Smith", "waitfor HatShadow\ndrag Hat smith\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(11);
        // Taken before the moves, so the time they use counts towards the 5 s measured below.
        const float opened = engine::Time::time();
        Play(c.moves);
        EXPECT_FALSE(Shown("HatOnHead"));
        ASSERT_TRUE(h.RunUntil([] { return Shown("Bullet"); }, 5.5f));
        EXPECT_NEAR(engine::Time::time() - opened, 5.0f, 0.1f);
        // The bullet flies for 0.5 s and is hidden on arrival; 0.6 s leaves a little slack.
        ASSERT_TRUE(h.RunUntil([] { return !Shown("Bullet"); }, 0.6f));
        // Hiding the bullet doesn't move it, so its last position can still be read.
        EXPECT_EQ(At("Bullet"), At("BulletTarget"));
        // The loss is declared in the same callback that hides the bullet, hence the very short
        // window.
        EXPECT_TRUE(Lost(0.05f));
        // The level asks for 2 s before the loss takes effect. These 1.9 s also let the one-second
        // fall finish, which the two checks below rely on.
        EXPECT_FALSE(EffectCame(1.9f));
        // The jump rises by 100 on its way but lands 50 below the start: -500 - 50 = -550.
        EXPECT_FLOAT_EQ(At("smith").y, -550.0f);
        EXPECT_NEAR(RotationZ(h.Get("smith").transform()), 90.0f, 0.5f);
    }
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}


// ---- SmithJoe32: Joe through the bats and traps

TEST_F(SmithJoe2LevelTest, SmithJoe32RoundTheTrapsIntoThePool) {
    Open(12);
    h.Steps(2);
    EXPECT_TRUE(engine::Tweens::IsTweening("items"));
    Solve();
    EXPECT_FALSE(Shown("Joe"));
    EXPECT_TRUE(Shown("JoeInThePool"));
    EXPECT_FALSE(engine::Tweens::IsTweening("items")) << "the bats stop";
    // Remembered and compared half a second later, so that a bat still moving under some other
    // tween would be noticed too.
    const Vector2 bat = At("bat1");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    h.Advance(0.5f);
    EXPECT_EQ(At("bat1"), bat);
    EXPECT_TRUE(Passed());
}

// Careless: straight for the pool, into the middle trap; or into a bat, or a trap at the wall.
TEST_F(SmithJoe2LevelTest, SmithJoe32ABatOrATrapEndsIt) {
    // LeftWay is a stop on the way: the last two cases go round by it and then steer into a bat or
    // a trap, while the first goes straight.
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"straight for the pool", "drag Joe end\n"},
                 {"into a bat", "drag Joe LeftWay\ndrag Joe bat1\n"},
                 {"up the left wall", "drag Joe LeftWay\ndrag Joe trap2\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(12);
        Play(c.moves);
        EXPECT_TRUE(Lost(0.05f));
        EXPECT_TRUE(Shown("Joe"));
        EXPECT_FALSE(Shown("JoeInThePool"));
        // A lost attempt must also freeze the level: Joe can't be dragged on, and the tweens under
        // the shared id are gone.
        EXPECT_FALSE(h.Get("Joe").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_FALSE(engine::Tweens::IsTweening("items"));
    }
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}


// ---- SmithJoe33: the bucket of sewer water

TEST_F(SmithJoe2LevelTest, SmithJoe33SewerWaterOverJoe) {
    Open(13);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe33>();
    const Vector2 bucket = At("Bucket");
    h.Advance(0.5f);
    // The bucket moves left at about 100 units a second, so half a second gives 50.
    EXPECT_NEAR(At("Bucket").x, bucket.x - 50.0f, 2.0f) << "carried by the first zombie";
    Play("drag Bucket sewerTrig\n");
    // With the follower still on, the zombie would carry the bucket off again, and the position
    // check after the next half second would fail.
    EXPECT_FALSE(h.Get("Bucket").GetComponent<game::FollowRectTransform>()->enabled());
    EXPECT_EQ(h.Get("Bucket").GetComponent<engine::Image>()->sprite(), level.bucket2);
    EXPECT_FALSE(Shown("BucketRim"));
    h.Advance(0.5f);
    EXPECT_EQ(At("Bucket"), At("sewerTrig")) << "it stays where it was put";
    // Raises the contact by hand instead of dragging the bucket out and in again. A second filling
    // would show in the bucket's scale, which must still be 1 shortly afterwards.
    level.bucket->OnTriggerEnter2d.Invoke(*h.Get("sewerTrig").GetComponent<engine::Collider2D>());
    h.Advance(0.1f);
    EXPECT_FLOAT_EQ(Rect("Bucket").localScale().x, 1.0f) << "full, it fills no more";
    Play("drag Bucket headTrig\n");
    EXPECT_FALSE(Shown("Bucket"));
    EXPECT_TRUE(Shown("BucketPouring"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "a second to pour";
    ASSERT_TRUE(h.RunUntil([] { return Shown("SewerWaterOnJoe"); }, 1.0f));
    EXPECT_FALSE(Shown("BucketPouring"));
    EXPECT_EQ(h.Get("Joe").GetComponent<engine::Image>()->sprite(), level.joe2);
    EXPECT_EQ(h.Get("Zombie2").GetComponent<engine::Image>()->sprite(), level.zombies2);
    EXPECT_TRUE(Shown("Heart1") && Shown("Heart4"));
    // Read at the moment of the win and compared a second later, when a zombie still walking would
    // have moved on.
    const Vector2 zombie = At("Zombie4");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    h.Advance(1.0f);
    EXPECT_EQ(At("Zombie4"), zombie) << "they stop";
    EXPECT_TRUE(Passed());
}

// Careless: the empty bucket over Joe does nothing, and the zombies arrive; the same when the
// water comes too late, within the second it takes to pour.
TEST_F(SmithJoe2LevelTest, SmithJoe33TheZombiesArrive) {
    struct Case {
        const char* what;
        const char* moves;
        // Seconds from the opening of the level, not from the end of the moves. It is the same for
        // both cases, since neither play changes the zombies' pace.
        float arrivalFromStart;
    } cases[] = {{"the empty bucket over Joe", "drag Bucket headTrig\n", 6.4f},
                 {"poured as they arrive", "wait 5.0\ndrag Bucket sewerTrig\ndrag Bucket headTrig\n", 6.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(13);
        const float opened = engine::Time::time();
        Play(c.moves);
        EXPECT_FALSE(Shown("SewerWaterOnJoe"));
        // Waits for any decision, not just a loss, so that a wrong win is reported as such by the
        // next check and not as a timeout.
        ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() != Outcome::Open; }, 8.0f));
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
        EXPECT_NEAR(engine::Time::time() - opened, c.arrivalFromStart, 0.15f);
        EXPECT_EQ(At("Zombie4"), At("ZombiesStop"));
        // Long enough for a pour begun before the loss to run its full second; it must then have
        // no effect.
        h.Advance(1.0f);
        EXPECT_FALSE(Shown("SewerWaterOnJoe")) << "no win after the loss";
        EXPECT_FALSE(Shown("Heart1"));
    }
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}


// Once the zombies have arrived the bucket is done: it fills no more (a contact still reaching it
// then, as the level goes, changes nothing).
TEST_F(SmithJoe2LevelTest, SmithJoe33TheBucketAfterTheLoss) {
    Open(13);
    h.Steps(2);
    auto& level = LevelOf<game::SmithJoe33>();
    ASSERT_TRUE(Lost(8.0f));
    // The contact is raised directly, because after a loss it can't be relied on to come from a
    // drag.
    level.bucket->OnTriggerEnter2d.Invoke(*h.Get("sewerTrig").GetComponent<engine::Collider2D>());
    EXPECT_NE(h.Get("Bucket").GetComponent<engine::Image>()->sprite(), level.bucket2);
    EXPECT_TRUE(Shown("BucketRim"));
}

// ---- SmithJoe34: soldiers, boss and trapdoor

TEST_F(SmithJoe2LevelTest, SmithJoe34SoldiersShotTheBossDownTheTrapdoor) {
    Open(14);
    h.Steps(2);
    Play("tap enemy1\ntap enemy2\ntap enemy3\ntap enemy4\ntap enemy5\ntap enemy6\n");
    h.Advance(0.8f);
    EXPECT_NE(h.Find("enemy1"), nullptr);
    // Read 0.8 s after the last tap, when the soldier should be lying; the same height a second
    // later proves that he has stopped walking.
    const float lying = At("enemy1").y;
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(At("enemy1").y, lying) << "it no longer walks";
    // By now at least 1.8 s have passed since the shot, so 1.5 s more reach beyond the 3 s after
    // which he is removed.
    ASSERT_TRUE(h.RunUntil([&] { return h.Find("enemy1") == nullptr; }, 1.5f)) << "gone 3 s after the shot";
    Play("waitfor TrapdoorLamp\ntap LidButton\n");
    EXPECT_TRUE(LevelOf<game::SmithJoe34>().isBossOn);
    EXPECT_TRUE(LevelOf<game::SmithJoe34>().over);
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 0.6f));
    h.Advance(1.05f);
    EXPECT_FLOAT_EQ(At("TrapdoorLid").x, 200.0f);
    // The boss shrinks to nothing at the place of the trapdoor, which is how his fall is shown.
    EXPECT_FLOAT_EQ(h.Get("boss").transform()->localScale().x, 0.0f);
    EXPECT_EQ(At("boss"), At("Trapdoor"));
    EXPECT_TRUE(Passed());
}

// The boss takes bullets and walks on; a soldier shot twice falls once.
TEST_F(SmithJoe2LevelTest, SmithJoe34TheBossTakesNoBullet) {
    Open(14);
    h.Steps(2);
    Play("tap boss\n");
    // The shake moves only the body inside the boss, so any offset from zero reveals it while the
    // boss himself walks on.
    EXPECT_TRUE(h.RunUntil([&] { return At("BossBody") != Vector2{}; }, 0.4f)) << "it shakes";
    h.Advance(0.3f);
    // The body must be at rest before the next shot, or the end of the first shake would pass for
    // a second one.
    ASSERT_NEAR(At("BossBody").x, 0.0f, 0.001f);
    Play("tap boss\ntap enemy2\n");
    EXPECT_TRUE(h.RunUntil([&] { return At("BossBody") != Vector2{}; }, 0.4f)) << "and at every bullet";
    h.Advance(0.1f);
    // Hits the soldier again while he is falling; the angle checked at the end must be that of a
    // single fall, -90 degrees.
    Play("tap enemy2\n");
    h.Advance(0.3f);
    const float y = At("boss").y;
    h.Advance(0.5f);
    // Half a second of walking at about 100 units a second: two bullets have not slowed him down.
    EXPECT_NEAR(At("boss").y, y - 50.0f, 2.0f);
    EXPECT_NEAR(At("BossBody").x, 0.0f, 0.001f);
    EXPECT_NEAR(RotationZ(h.Get("enemy2").transform()), -90.0f, 0.5f);
}

// Careless: the button at once, the button once the boss has walked past the lid, or the
// soldiers left to walk on. Each loses; pressed again, the button does nothing.
TEST_F(SmithJoe2LevelTest, SmithJoe34TheTrapdoorAtTheWrongTime) {
    const char* shootAll = "tap enemy1\ntap enemy2\ntap enemy3\ntap enemy4\ntap enemy5\ntap enemy6\n";
    struct Case {
        const char* what;
        const char* moves;
        // Marks the case that can't be written as moves alone: the button has to wait until
        // isBossOn has gone true and then false again.
        bool pastTheLid;
    } cases[] = {{"the button at once", "tap LidButton\n", false},
                 {"the boss past the lid", shootAll, true},
                 {"the soldiers not shot", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(14);
        Play(c.moves);
        auto& level = LevelOf<game::SmithJoe34>();
        if (c.pastTheLid) {
            ASSERT_TRUE(h.RunUntil([&] { return level.isBossOn; }, 7.0f));
            ASSERT_TRUE(h.RunUntil([&] { return !level.isBossOn; }, 5.0f));
            Play("tap LidButton\n");
        }
        EXPECT_TRUE(Lost(6.0f));
        // Read after the loss. The late press must neither move the boss nor shrink him, as it
        // would with a working trapdoor.
        const Vector2 boss = At("boss");
        Play("tap LidButton\n");
        h.Advance(0.6f);
        EXPECT_EQ(At("boss"), boss);
        EXPECT_FLOAT_EQ(h.Get("boss").transform()->localScale().x, 1.0f);
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}


// ---- SmithJoe35: stacking boxes to climb out

namespace {

// Drops the crates into the shaft one by one, each once the pile is still.
std::string IntoTheShaft(std::initializer_list<int> boxes) {
    // For box 6 alone this gives: wait for the pile, drag box6 to ShaftTop, wait again. The last
    // wait lets the final crate settle before a test reads the contacts.
    std::string moves;
    for (int box : boxes) moves += "waitfor PileStill\ndrag box" + std::to_string(box) + " ShaftTop\n";
    return moves + "waitfor PileStill\n";
}

// What one run leaves behind: the contacts counted and where each crate came to rest, kept so that
// two runs can be compared.
struct Pile {
    int count = 0;
    std::vector<Vector2> boxes;
};

}  // namespace

TEST_F(SmithJoe2LevelTest, SmithJoe35SixCratesUnderTheHatch) {
    // Twice, from a fresh start: the same moves build the same pile with the same contacts.
    std::vector<Pile> runs;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Open(15);
        h.Steps(2);
        auto& level = LevelOf<game::SmithJoe35>();
        for (const auto& box : level.boxes) EXPECT_TRUE(box->isKinematic()) << "hanging on its hook";
        Play(IntoTheShaft({6}));
        // The list starts at 0 and the names at 1, so boxes[5] is box6, just dropped, and boxes[4]
        // is box5, still hanging.
        EXPECT_FALSE(level.boxes[5]->isKinematic()) << "let go, it stays a falling body";
        EXPECT_EQ(level.count, 1) << "on the old crate";
        EXPECT_TRUE(level.boxes[4]->isKinematic());
        Play(IntoTheShaft({5, 4, 7, 3, 2}));
        // The first crate adds one contact and each further one two: 1 + 5 * 2 = 11.
        EXPECT_EQ(level.count, 11);
        Pile pile{level.count, {}};
        // Stored by crate number, not in the order of dropping, so box2 is at index 1. Box1 is
        // recorded as well, though it was never dropped.
        for (int i = 1; i <= 7; ++i) pile.boxes.push_back(At(("box" + std::to_string(i)).c_str()));
        runs.push_back(pile);
        EXPECT_FALSE(Shown("ExitArea"));
        EXPECT_TRUE(StillUndecided(1.0f)) << "the hatch is still shut";
        Play("drag Wrench lid\n");
        EXPECT_FALSE(Shown("ExitArea"));
        ASSERT_TRUE(h.RunUntil([] { return Shown("ExitArea"); }, 0.8f));
        EXPECT_FALSE(h.Get("Wrench").GetComponent<game::TriggerEmitter>()->enabled());
        // The crates were already in place, so opening the exit must be enough to win; no new
        // contact is needed.
        ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 0.1f));
        for (const auto& box : level.boxes) {
            EXPECT_TRUE(box->isKinematic());
            EXPECT_FALSE(box->GetComponent<game::DraggableItem>()->enabled());
        }
        h.Advance(0.8f);
        EXPECT_FLOAT_EQ(At("lid").x, 350.0f);
        EXPECT_TRUE(Passed());
    }
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].count, runs[1].count);
    // Compared exactly, without a tolerance: even a small drift between the runs counts as a
    // failure.
    EXPECT_EQ(runs[0].boxes, runs[1].boxes);
    // Index 1 is box2, the last one dropped. Five crates of 120 above the lowest at -580 put it at
    // 20.
    EXPECT_NEAR(runs[0].boxes[1].y, -580.0f + 5 * 120.0f, 2.0f) << "the sixth crate on top";
}

// Careless: five crates under the open hatch, or all seven before opening it; the exit waits for
// exactly eleven contacts. Five and one more still wins; seven never does.
TEST_F(SmithJoe2LevelTest, SmithJoe35TheLadderMustBeExact) {
    struct Case {
        const char* what;
        std::string moves;
        // Contacts expected once the pile is still, two per crate less one: 9 for five, 11 for
        // six, 13 for seven. The value 11 also picks the branch for a win in the loop.
        int count;
    } cases[] = {{"five crates", "drag Wrench lid\n" + IntoTheShaft({6, 5, 4, 7, 3}), 9},
                 {"seven crates", IntoTheShaft({6, 5, 4, 7, 3, 2, 1}) + "drag Wrench lid\n", 13},
                 {"the seventh set aside on the floor, six in the shaft",
                  "drag Wrench lid\ndrag box1 140,400\n" + IntoTheShaft({6, 5, 4, 7, 3, 2}), 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(15);
        Play(c.moves);
        auto& level = LevelOf<game::SmithJoe35>();
        if (c.count == 11) {
            // Won: the crates, made fixed, lose their contacts.
            EXPECT_TRUE(level.over);
            // The crate set aside has fallen to the floor outside the shaft, where it adds nothing
            // to the count.
            EXPECT_FLOAT_EQ(At("box1").y, -700.0f);
            continue;
        }
        EXPECT_EQ(level.count, c.count);
        EXPECT_TRUE(StillUndecided(2.0f));
        EXPECT_TRUE(Shown("ExitArea"));
        EXPECT_FALSE(level.over);
    }
    // Looks at the level opened last, so the winning case has to stay at the end of the table.
    EXPECT_TRUE(Passed()) << "the crate set aside counts nothing";
    Open(15);
    Play("drag Wrench lid\n" + IntoTheShaft({6, 5, 4, 7, 3}));
    EXPECT_TRUE(StillUndecided(1.0f));
    // The sixth crate brings the count from 9 to 11 with the hatch already open, so the win can
    // come from either side: the last crate or the lid.
    Play(IntoTheShaft({2}));
    EXPECT_TRUE(Passed());
}

}  // namespace
