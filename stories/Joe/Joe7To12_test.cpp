/*
 * Plays the levels from Joe7 to Joe12 through the JoeLevelTest fixture. A test opens a level,
 * drives it with a short script or the registered solution, runs frames until a state or a time
 * limit is reached, and then checks both the level's own fields and the attempt's outcome. Tests
 * with a table of cases open the level afresh for each one. Where a script could not hit an exact
 * moment or position, the test writes the level's fields directly.
 */
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe10.h"
#include "stories/Joe/Joe11.h"
#include "stories/Joe/Joe12.h"
#include "stories/Joe/Joe7.h"
#include "stories/Joe/Joe8.h"
#include "stories/Joe/Joe9.h"
#include "stories/Joe/JoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using joetest::JoeLevelTest;

// ---- Joe7: zombies and the sewer

TEST_F(JoeLevelTest, Joe7ZombiesFollowJoeIntoTheOpenSewer) {
    Open(7);
    auto& level = LevelOf<game::Joe7>();
    // Press and release are separate calls here, so the sound can be checked while the finger is
    // still down.
    int finger = h.input().Press("Joe");
    h.Steps(2);
    EXPECT_TRUE(level.AS->isPlaying());  // his steps while he is dragged
    h.input().Release(finger);
    h.Steps(2);
    EXPECT_FALSE(level.AS->isPlaying());
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return level.count == 5; }, 10.0f));
    EXPECT_TRUE(level.zombies.empty());
    EXPECT_EQ(level.joeFace->sprite(), level.joeHappySprite);
    // The source is disabled in the winning branch alone, so this tells a win from a plain end of
    // the drag.
    EXPECT_FALSE(level.AS->enabled());
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe7AZombieReachingJoeRestartsTheLevel) {
    struct Case {
        const char* what;
        bool lidOff;
        int fallenFirst;  // zombies in the sewer before Joe is caught
    };
    const Case cases[] = {
        {"the lid stays on: the zombies walk over it", false, 0},
        {"four are down, the fifth catches Joe", true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(7);
        auto* level = &LevelOf<game::Joe7>();
        // The short script is just the first half of the solution. Joe stands behind the hole, but
        // isSewerOpen stays false, so the zombies cross the lid and reach him.
        Play(c.lidOff ? *content::SolutionOf("Joe7") : "drag Joe 540,240\n");
        if (c.fallenFirst > 0) {
            ASSERT_TRUE(h.RunUntil([&] { return level->count == c.fallenFirst; }, 10.0f));
            // With four of the five gone, front() is the last one walking, and Joe is dragged
            // right onto it.
            Play("drag Joe " + level->zombies.front()->gameObject()->name() + " 0.3\n");
        }
        ASSERT_TRUE(h.RunUntil([&] { return level->resetted; }, 10.0f));
        EXPECT_EQ(level->count, c.fallenFirst);
        EXPECT_TRUE(Restarted());
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        // Solving the level after the restart shows that it came back in a playable state.
        Solve();
        EXPECT_TRUE(Passed(15));
    }
}

// Only a zombie still walking catches Joe, and each one faces him.
TEST_F(JoeLevelTest, Joe7OnlyAWalkingZombieCatchesJoe) {
    // OnJoeTouched asks for two things, the name and a place in the zombies list. Each case takes
    // away one of them and leaves the other as it was.
    struct Case {
        const char* what;
        void (*change)(game::Joe7& level, GameObject& zombie);
    };
    const Case cases[] = {
        {"one no longer walking", [](game::Joe7& level, GameObject& zombie) {
             // The object keeps the name zombie1 and its collider; it is just no longer among the
             // walkers.
             std::erase_if(level.zombies, [&](const engine::Ref<engine::RectTransform>& z) { return z.get() == zombie.rectTransform(); });
         }},
        {"a walker that is no zombie", [](game::Joe7&, GameObject& zombie) { zombie.SetName("ghoul"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(7);
        auto& level = LevelOf<game::Joe7>();
        h.Step();
        for (const auto& z : level.zombies) {
            // Joe starts at x 330. Four zombies start left of him and must be mirrored to -1,
            // while the one at 360 keeps 1, so both sides are covered.
            const bool left = z->anchoredPosition().x < level.joeRT->anchoredPosition().x;
            EXPECT_EQ(z->localScale().x, left ? -1.0f : 1.0f) << z->gameObject()->name();
        }
        // Without speed the other zombies stay where they are, so the one moved by hand is the one
        // that meets Joe.
        level.zombieSpeed = 0.0f;
        GameObject& zombie = h.Get("zombie1");
        c.change(level, zombie);
        zombie.rectTransform()->SetAnchoredPosition(level.joeRT->anchoredPosition());
        EXPECT_TRUE(StillUndecided(0.5f));
    }
}

// ---- Joe8: one arrow through the heads

TEST_F(JoeLevelTest, Joe8FourHeadsInLineWin) {
    Open(8);
    auto& level = LevelOf<game::Joe8>();
    // Indexes count from 0 while the names count from 1, so body(2) belongs to Head3.
    auto body = [&](int i) { return level.heads[i]->GetComponent<engine::Rigidbody2D>(); };
    Play("drag Head3 730,1060\n");
    // Only the head being moved is pushed about; the others hold.
    EXPECT_FALSE(body(2)->isKinematic());
    for (int i : {0, 1, 3, 4}) EXPECT_TRUE(body(i)->isKinematic()) << "head " << i + 1;
    Solve();
    EXPECT_FALSE(level.btn->interactable);
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 3.0f));
    EXPECT_EQ(level.count, 4);
    // The solution leaves one head out of the line: Head4 is hit and hidden, Head5 is still there,
    // which makes four hits out of five heads.
    EXPECT_FALSE(Shown("Head4"));
    EXPECT_TRUE(Shown("Head5"));
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe8TheArrowOnTheBowHitsNothing) {
    Open(8);
    // The head is put on the arrow before any shot, so touching it must not count until the arrow
    // flies.
    Play("drag Head2 Arrow\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("Head2"));
    EXPECT_EQ(LevelOf<game::Joe8>().count, 0);
}

TEST_F(JoeLevelTest, Joe8AnyOtherNumberOfHitsRestarts) {
    struct Case {
        const char* script;
        int hits;
    };
    // One miss too few and one hit too many. Head1 is in the line without being dragged, so two
    // dragged heads give 3 hits and four give 5.
    const Case cases[] = {
        {"drag Head2 580,1060\ndrag Head3 730,1060\ntap ShootButton\n", 3},
        {"drag Head2 580,1060\ndrag Head3 730,1060\ndrag Head4 880,1060\ndrag Head5 1030,1060\ntap ShootButton\n", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hits);
        Open(8);
        auto* level = &LevelOf<game::Joe8>();
        Play(c.script);
        ASSERT_TRUE(h.RunUntil([&] { return level->resetted; }, 3.0f));
        // The count is read before Restarted() is asked, so it is the failed attempt's number.
        EXPECT_EQ(level->count, c.hits);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

TEST_F(JoeLevelTest, Joe8TheArrowCountsWhateverItPassesThrough) {
    Open(8);
    // Canvas 490,100 is 1030,1060 in the drag scripts, the place Head5 takes in the five-hit case.
    // Two dragged heads give 3 hits as above, and the crow makes the fourth, so the level is won
    // without a fourth head.
    content::scene::Zone(h.Get("Level").transform(), "Crow", {490, 100}, {100, 100});
    Play("drag Head2 580,1060\ndrag Head3 730,1060\ntap ShootButton\n");
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 3.0f));
    EXPECT_EQ(LevelOf<game::Joe8>().count, 4);
    EXPECT_FALSE(Shown("Crow"));
    EXPECT_TRUE(Passed());
}

// ---- Joe9: the car on three lanes

// Joe9's moves play for nearly two minutes.
constexpr float kJoe9Moves = 120.0f;

// The open level with nobody coming down the lanes (it must have had its first frame).
game::Joe9& EmptyRoad() {
    auto& level = testkit::LevelOf<game::Joe9>();
    // So large that no new walker turns up while a test runs; the walkers on the road are then the
    // ones added by Put.
    level.nextSpawnRate = 1e9f;
    return level;
}

// A walker put on a lane at a height.
void Put(game::Joe9& level, bool zombie, int lane, float y) {
    GameObject* go = engine::Instantiate(zombie ? level.zombiePrefab : level.humanPrefab, level.transform());
    // People get their x from zombiePos too, so both kinds stand on the same line of the lane. The
    // walker must also go into the lane's list below, because this helper bypasses the level's own
    // spawning.
    go->rectTransform()->SetAnchoredPosition({level.zombiePos[lane]->anchoredPosition().x, y});
    (zombie ? level.zombies : level.humans)[lane].emplace_back(go->rectTransform());
}

TEST_F(JoeLevelTest, Joe9TenZombiesHitWin) {
    Open(9);
    auto& level = LevelOf<game::Joe9>();
    const int before = level.transform()->childCount();
    // The wait is for a first walker to appear. A new child goes in after the existing ones, so
    // the check that the car is still last means something only from then on.
    ASSERT_TRUE(h.RunUntil([&] { return level.transform()->childCount() > before; }, 5.0f));
    EXPECT_EQ(level.car->GetSiblingIndex(), level.transform()->childCount() - 1) << "the car drives in front";
    Play(*content::SolutionOf("Joe9"), kJoe9Moves);
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe9APersonHitRestarts) {
    Open(9);
    auto* level = &LevelOf<game::Joe9>();
    ASSERT_TRUE(h.RunUntil([&] { return level->resetted; }, 60.0f));  // the car never swerves
    // Fewer than ten hits shows that the run ended through a person and not after a full count.
    EXPECT_LT(level->count, 10);
    EXPECT_TRUE(Restarted());
    Play(*content::SolutionOf("Joe9"), kJoe9Moves);
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe9TheCarKeepsToTheThreeLanes) {
    for (const char* way : {"right", "left"}) {
        SCOPED_TRACE(way);
        Open(9);
        h.Step();
        auto& level = EmptyRoad();
        std::string swipe = std::string("swipe Car ") + way + "\n";
        // Two swipes are enough to cross three lanes from end to end, so at least the third one
        // pushes against the edge and must leave the car there.
        Play(swipe + swipe + swipe);
        int lane = std::string(way) == "right" ? 2 : 0;
        EXPECT_EQ(level.curCarPos, lane);
        EXPECT_EQ(level.car->anchoredPosition(), level.carPoses[lane]->anchoredPosition());
    }
}

TEST_F(JoeLevelTest, Joe9WalkersMeetTheCarOnlyOnItsLane) {
    struct Case {
        const char* what;
        bool zombie;
        int lane;
        float y;
        const char* swipe;
        int hits;
        bool restarts;
    };
    // Lane 2 made longer, so a walker can be below the car's line beside the car.
    const Case cases[] = {
        {"a zombie already past the car's line is hit as the car comes", true, 2, -600, "swipe Car right\n", 1, false},
        {"so is a person", false, 2, -600, "swipe Car right\n", 0, true},
        {"a zombie at the end of a lane beside the car leaves unhit", true, 0, -468, "wait 0.2\n", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(9);
        h.Step();
        auto& level = EmptyRoad();
        // With the lane's end down at -900, a walker put at -600 is still on its way when the car
        // arrives.
        level.zombieTargetPos[2]->SetAnchoredPosition({300, -900});
        Put(level, c.zombie, c.lane, c.y);
        // This frame runs before the swipe, so the walker has already been handled once with the
        // car on another lane.
        h.Step();
        Play(c.swipe);
        h.Step();
        EXPECT_EQ(level.count, c.hits);
        EXPECT_EQ(level.resetted, c.restarts);
        // A walker that was hit or reached the end is out of its list. The person who causes the
        // restart is expected to stay in it.
        bool gone = (c.zombie ? level.zombies : level.humans)[c.lane].empty();
        EXPECT_EQ(gone, !c.restarts);
    }
}

TEST_F(JoeLevelTest, Joe9AWinAndARestartNeverBothStartInOneFrame) {
    struct Case {
        int hitsBefore;
        Outcome outcome;
    };
    // A zombie and a person cross the car's line in the same frame; the zombie goes first.
    for (const Case& c : {Case{9, Outcome::Won}, Case{5, Outcome::Failed}}) {
        SCOPED_TRACE(c.hitsBefore);
        Open(9);
        h.Step();
        auto& level = EmptyRoad();
        // From 9 the zombie makes ten and wins, and the person in the same frame must not restart
        // the level. From 5 it makes six, so the person ends the attempt.
        level.count = c.hitsBefore;
        // One unit above the car's line, so a single frame carries both walkers across it.
        Put(level, true, 1, level.carY + 1.0f);
        Put(level, false, 1, level.carY + 1.0f);
        h.Step();
        EXPECT_EQ(level.count, c.hitsBefore + 1);
        // The level is over in both cases; resetted tells which way it went.
        EXPECT_TRUE(level.over);
        EXPECT_EQ(level.resetted, c.outcome == Outcome::Failed);
        EXPECT_EQ(AttemptOutcome(), c.outcome);
        if (c.outcome == Outcome::Won) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(Restarted());
        }
    }
}

// ---- Joe10: the spray, the cloud and the rain

TEST_F(JoeLevelTest, Joe10PinkRainTurnsTheZombiesBack) {
    Open(10);
    auto& level = LevelOf<game::Joe10>();
    Play("drag Spray cloud\n");
    // The cloud's button can't be pressed until the spray has done its work, so the taps wait for
    // it.
    ASSERT_TRUE(h.RunUntil([&] { return level.cloudBtn->interactable; }, 3.0f));
    Play("tap cloud\ntap cloud\ntap cloud\n");
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 5.0f));
    for (size_t i = 0; i < level.zombies.size(); ++i) {
        // Each zombie shrinks to nothing while the human with the same index grows to full size,
        // so the two lists are checked as pairs.
        EXPECT_EQ(level.zombies[i]->localScale(), engine::Vector3::zero());
        EXPECT_EQ(level.humans[i]->localScale(), engine::Vector3::one());
    }
    EXPECT_EQ(level.rain->fillAmount(), 1.0f);
    EXPECT_EQ(level.joeFace->sprite(), level.joeHappy);
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe10TheCloudTakesThreePressesOnceItIsPink) {
    Open(10);
    auto& level = LevelOf<game::Joe10>();
    Play("drag Spray cloud\ntap cloud\ntap cloud\ntap cloud\n");
    EXPECT_EQ(level.pressCount, 0);  // still turning pink
    // Long enough for the colour change to finish; the next taps are the first to count.
    h.Advance(2.0f);
    EXPECT_EQ(level.cloud->color(), level.cloudPink);
    Play("tap cloud\ntap cloud\n");
    // The pause gives rain time to start if two presses were wrongly enough, so the zero fill
    // below is a real check.
    h.Advance(1.5f);
    EXPECT_EQ(level.pressCount, 2);
    EXPECT_EQ(level.rain->fillAmount(), 0.0f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("tap cloud\n");
    // The third press turns the button off at once, before the win has come.
    EXPECT_FALSE(level.cloudBtn->interactable);
    EXPECT_TRUE(Passed());
}

// ---- Joe11: the spider and the slipper

TEST_F(JoeLevelTest, Joe11TheSlipperPulledOutSwatsTheSpider) {
    Open(11);
    auto& level = LevelOf<game::Joe11>();
    Solve();
    EXPECT_FALSE(Shown("spider"));
    EXPECT_TRUE(Shown("SpiderDead"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);  // until the spider has died
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 2.0f));
    EXPECT_EQ(level.joeFace->sprite(), level.joeHappy);
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe11TheSlipperIsDraggedOnlyOnceNearlyFullSize) {
    struct Case {
        float pulled;
        bool draggable;
    };
    // The two values lie just on either side of the limit. 234.375 can be held exactly in a float,
    // so the case at the limit doesn't depend on rounding.
    for (const Case& c : {Case{234.3f, false}, Case{234.375f, true}}) {
        SCOPED_TRACE(c.pulled);
        Open(11);
        auto& level = LevelOf<game::Joe11>();
        // The position is set directly, as a dragging finger could not stop this precisely.
        level.slipperChild->SetAnchoredPosition({0.0f, c.pulled});
        h.Step();
        EXPECT_EQ(level.slipper->enabled(), c.draggable);
        // The two draggables hand over to each other: whichever state the slipper is in, its child
        // must be in the opposite one.
        EXPECT_EQ(level.slipperChild->gameObject()->GetComponent<game::DraggableItem>()->enabled(), !c.draggable);
    }
}

TEST_F(JoeLevelTest, Joe11JoesArrowMissesAndComesBack) {
    Open(11);
    auto& level = LevelOf<game::Joe11>();
    Play("tap Joe\n");
    // Joe can't be pressed again while his arrow is away; after the flight both the arrow and the
    // button must be back.
    EXPECT_FALSE(level.joe->interactable);
    h.Advance(0.6f);
    EXPECT_EQ(level.arrow->anchoredPosition(), level.arrowPos);
    EXPECT_TRUE(level.joe->interactable);
    EXPECT_TRUE(Shown("spider"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// ---- Joe12: the car, the lid and the jump

TEST_F(JoeLevelTest, Joe12TheLidThrowsJoeToTheWoman) {
    Open(12);
    auto& level = LevelOf<game::Joe12>();
    Play("tap Car\n");
    EXPECT_EQ(level.car->sprite(), level.carOpen);  // the first press only opens the car
    EXPECT_FALSE(level.isLidOpen);
    // Joe has to be on the lid before the second tap, since it is the opening that throws him.
    Play("drag Joe baggagelid\ntap Car\n");
    EXPECT_TRUE(level.isLidOpen);
    h.Advance(1.2f);
    EXPECT_EQ(level.woman->anchoredPosition(), level.womanPos);
    // Together with the position check this shows that the woman has come to rest and isn't just
    // passing through the spot.
    EXPECT_FALSE(engine::Tweens::IsTweening(level.woman));
    EXPECT_EQ(level.joeFace->sprite(), level.joeHappy);
    EXPECT_TRUE(Passed());
}

TEST_F(JoeLevelTest, Joe12JoeOffTheLidAgainIsNotThrown) {
    Open(12);
    auto& level = LevelOf<game::Joe12>();
    // Joe touches the lid and leaves it before it opens, so having been there once must not be
    // enough.
    Play("tap Car\ndrag Joe baggagelid\ndrag Joe 700,1000\ntap Car\n");
    EXPECT_TRUE(level.isLidOpen);
    EXPECT_TRUE(StillUndecided(1.0f));
    // Dragging is switched off when Joe is thrown, so a draggable that is still enabled shows he
    // stayed put.
    EXPECT_TRUE(level.joe->GetComponent<game::DraggableItem>()->enabled());
}

TEST_F(JoeLevelTest, Joe12JoeJumpsOnlyAsTheLidOpensUnderHim) {
    Open(12);
    auto& level = LevelOf<game::Joe12>();
    Play("tap Car\ntap Car\nwait 0.3\ndrag Joe baggagelid\n");
    ASSERT_TRUE(level.isLidOpen);
    // The lid is open and Joe is on it, yet nothing may happen: he came after it had opened.
    ASSERT_TRUE(level.isJoeOnLid);
    Play("tap Car\nwait 0.5\n");  // shuts it
    EXPECT_FALSE(level.isLidOpen);
    EXPECT_TRUE(level.joe->GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // The lid now opens with Joe already on it, so this tap throws him, and he can't be dragged
    // from that moment.
    Play("tap Car\n");
    EXPECT_FALSE(level.joe->GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(Passed());
}

}  // namespace
