#include <cmath>
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/core/PopUpState.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Eddie/Eddie2.h"
#include "stories/Eddie/Eddie5.h"
#include "stories/Eddie/EddieLevelTest.h"

namespace {

using eddietest::EddieLevelTest;

// A turn about z in degrees, between -180 and 180.
float Turn(const engine::Transform& t) { return std::remainder(t.localEulerAngles().z, 360.0f); }

// ---- Eddie1: the sewer hole in the guard's way

TEST_F(EddieLevelTest, Eddie1TheHoleInHisWaySwallowsTheGuard) {
    Open(1);
    EXPECT_TRUE(Sent("c_start_story_eddie"));
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Rect("guard").localScale().x < 0.01f; }, 6.0f));
    EXPECT_TRUE(Passed());
}

// The lid is no hole, and the hole left where it is never meets him; the replay sends the
// story's start again.
TEST_F(EddieLevelTest, Eddie1TheLidInHisWayOrTheHoleOffHisPathDoesNothing) {
    Open(1);
    Play("drag SewerLid 540,1380\n");
    EXPECT_TRUE(StillUndecided(9.0f)) << "a whole patrol over the lid";
    Play("drag hole 540,400\n");
    EXPECT_TRUE(StillUndecided(9.0f));
    EXPECT_GT(Rect("guard").localScale().y, 0.9f);
    Open(1);
    EXPECT_EQ(Sends("c_start_story_eddie"), 2);
    Solve();
    EXPECT_TRUE(Passed());
}

// Only a guard falls in: anything else the hole is dragged over stays where it is.
TEST_F(EddieLevelTest, Eddie1OnlyAGuardFallsIn) {
    Open(1);
    engine::GameObject* bin = content::scene::Zone(Rect("Eddie").parent(), "bin", {300, -200}, {150, 150});
    Play("drag SewerLid 840,400\ndrag hole 840,760\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_GT(bin->transform()->localScale().x, 0.9f);
    Solve();
    EXPECT_TRUE(Passed());
}

// He falls once: the hole taken off him and put back takes nobody again.
TEST_F(EddieLevelTest, Eddie1TheGuardFallsOnce) {
    Open(1);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Effect() != nullptr; }, 5.0f));
    Rect("guard").SetLocalScale({1.0f, 1.0f, 1.0f});  // as big as he was: still there to be met
    Play("drag hole 840,1380\ndrag hole 540,1380\n");
    EXPECT_EQ(Played("eddie1_fall"), 1);
    EXPECT_TRUE(Passed());
}

// The patrol turns him at each end; after the fall the patrol is over.
TEST_F(EddieLevelTest, Eddie1TheGuardTurnsAtTheEndsUntilHeFalls) {
    Open(1);
    h.Advance(2.0f);
    EXPECT_GT(Rect("guard").localScale().x, 0.0f);
    h.Advance(2.5f);
    EXPECT_LT(Rect("guard").localScale().x, 0.0f) << "walking back";
    EXPECT_NEAR(At("guard").x, -380 + 760 * 0.5f / 4.0f, 15.0f);
    h.Advance(4.0f);
    EXPECT_GT(Rect("guard").localScale().x, 0.0f) << "and round again";
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Effect() != nullptr; }, 5.0f));
    const engine::Vector2 fallen = At("guard");
    h.Advance(0.5f);
    EXPECT_EQ(At("guard"), fallen);
    EXPECT_TRUE(Passed());
}

// ---- Eddie2: the bully and his two copies

TEST_F(EddieLevelTest, Eddie2TheBullyAndTwoCopiesStopTheThreeGuards) {
    Open(2);
    Solve();
    EXPECT_TRUE(Passed());
}

// A bully tapped behind his locked door does nothing, and one copy leaves the third guard free:
// the guards reach Eddie; the level reloads and can still be won.
TEST_F(EddieLevelTest, Eddie2TooFewBulliesLetTheGuardsThrough) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"the bully tapped behind the door", "tap Door\ntap Door\n"},
        {"one copy", "drag key Door\nwaitfor DoorOpen\nwait 1\ntap Bully\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(2);
        Play(c.moves);
        EXPECT_TRUE(Lost(16.0f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Two quick taps send copy 1 at guard 1 and copy 2 at guard 2; a third tap makes nothing.
TEST_F(EddieLevelTest, Eddie2TwoCopiesAtMostEachForItsGuard) {
    Open(2);
    Play("drag key Door\nwaitfor DoorOpen\nwait 1\n");
    auto& level = LevelOf<game::Eddie2>();
    EXPECT_TRUE(level.bully->interactable);
    Play("tap Bully\ntap Bully\ntap Bully\n");
    EXPECT_EQ(level.copyCnt, 2);
    h.Advance(1.6f);
    const engine::Transform* copies = level.transform();
    int made = 0;
    for (int i = 0; i < copies->childCount(); ++i) made += copies->GetChild(i)->gameObject()->name().find("Bully") == 0;
    EXPECT_EQ(made, 2);
    for (int g = 1; g <= 2; ++g) {
        const engine::Vector3 guard = level.guards[g]->transform()->position();
        bool met = false;
        for (int i = 0; i < copies->childCount(); ++i) {
            const engine::Vector3 p = copies->GetChild(i)->position();
            met = met || (copies->GetChild(i)->gameObject()->name().find("Bully") == 0 &&
                          std::abs(p.x - guard.x) < 1.0f && std::abs(p.y - guard.y) < 1.0f);
        }
        EXPECT_TRUE(met) << "guard " << g;
    }
    EXPECT_TRUE(Passed());
}

// The open door stops the first guard where he stands; the bully is on him a second later and
// only then they fight. A copy too fights its guard only when it has reached him.
TEST_F(EddieLevelTest, Eddie2EachFightStartsWhenTheBullyHasArrived) {
    Open(2);
    Play("drag key Door\nwaitfor DoorOpen\n");
    auto& level = LevelOf<game::Eddie2>();
    engine::Transform* guard = level.guards[0]->transform();
    const engine::Vector3 stopped = guard->position();
    h.Advance(0.8f);
    EXPECT_NEAR(Turn(*level.bully->transform()), 0.0f, 0.5f);
    h.Advance(0.4f);
    EXPECT_NEAR(Turn(*level.bully->transform()), -80.0f, 0.5f);
    EXPECT_NEAR(Turn(*guard), -90.0f, 0.5f);
    EXPECT_NEAR(level.bully->transform()->position().x, stopped.x, 1.0f);
    Play("tap Bully\n");
    h.Advance(1.3f);
    EXPECT_NEAR(Turn(*level.guards[1]->transform()), 0.0f, 0.5f) << "the copy still on its way";
    h.Advance(0.4f);
    EXPECT_NEAR(Turn(*level.guards[1]->transform()), -90.0f, 0.5f);
    EXPECT_NEAR(guard->position().x, stopped.x, 0.5f);
    EXPECT_NEAR(guard->position().y, stopped.y, 0.5f);
}

// The door's step and a copy's step still wait when the level is opened again: they end with the
// old level and leave the new one alone.
TEST_F(EddieLevelTest, Eddie2StepsLeftWaitingDieWithTheLevel) {
    Open(2);
    Play("drag key Door\nwaitfor DoorOpen\nwait 1\ntap Bully\n");
    Open(2);
    h.Advance(2.0f);
    auto& level = LevelOf<game::Eddie2>();
    EXPECT_EQ(level.copyCnt, 0);
    EXPECT_NEAR(level.guards[0]->transform()->localEulerAngles().z, 0.0f, 0.01f);
    EXPECT_TRUE(Shown("Door"));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// ---- Eddie3: the drawbridge

// Its height when the guards reach it decides; at Eddie's arrival it only decides whether he
// crosses. Down at the guards' arrival, they run on and catch him, wherever he waits.
TEST_F(EddieLevelTest, Eddie3TheBridgeUpWhenTheGuardsArriveWins) {
    struct Case {
        const char* name;
        const char* moves;
        bool won;
        float startY = -330.0f;  // the building's height at the start
    };
    const Case cases[] = {
        {"up all along", "drag Building 640,1300\n", true},
        {"left exactly at its mark", "", false, -300.0f},
        {"down for Eddie, up for the guards", "at 6\ndrag Building 640,1300\n", true},
        {"up just before the guards come", "at 9.2\ndrag Building 640,1300 0.3\n", true},
        {"down all along", "", false},
        {"up for Eddie, down for the guards", "drag Building 640,1300\nat 6\ndrag Building 640,500\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(3);
        Rect("Building").SetAnchoredPosition({100.0f, c.startY});
        Play(c.moves);
        if (c.won) {
            EXPECT_TRUE(Passed(20.0f));
        } else {
            EXPECT_TRUE(Lost(16.0f));
            EXPECT_TRUE(Restarted());
            Solve();
            EXPECT_TRUE(Passed(20.0f));
        }
    }
}

// Down when the guards come: the cross comes at once, and they run across after him, faster than
// he runs.
TEST_F(EddieLevelTest, Eddie3TheGuardsRunAcrossFasterThanEddie) {
    Open(3);
    h.Advance(10.5f);
    EXPECT_NE(Effect(), nullptr);
    const float guards = At("Guards").x;
    const float eddie = At("Eddie").x;
    h.Advance(0.5f);
    EXPECT_NEAR(At("Guards").x - guards, 0.5f * 360.0f / 4.0f, 3.0f);
    EXPECT_NEAR(At("Eddie").x - eddie, 0.5f * 360.0f / 10.0f, 3.0f);
}

TEST_F(EddieLevelTest, Eddie3EddieCrossesOnlyOverTheLoweredBridge) {
    Open(3);
    h.Advance(5.5f);
    EXPECT_GT(At("Eddie").x, 100.0f) << "crossing";
    Open(3);
    Play("drag Building 640,1300\n");
    h.Advance(5.5f);
    EXPECT_NEAR(At("Eddie").x, 100.0f, 1.0f) << "waiting at the raised bridge";
    EXPECT_TRUE(Passed());
}

// ---- Eddie4: the old man's stick

TEST_F(EddieLevelTest, Eddie4TheStickTakesTheBoysKey) {
    Open(4);
    Solve();
    ASSERT_TRUE(h.RunUntil([] { return Shown("DizySign"); }, 3.0f));
    EXPECT_TRUE(Shown("BoyFace2"));
    EXPECT_FALSE(Shown("BoyFace1"));
    h.Advance(0.9f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "not before the key is in his hand";
    h.Advance(0.2f);
    EXPECT_NEAR(Rect("Key").position().x, Rect("EddieHand").position().x, 2.0f);
    EXPECT_NEAR(Rect("Key").position().y, Rect("EddieHand").position().y, 2.0f);
    // In Eddie's hand the stick follows no finger.
    const engine::Vector3 held = Rect("stick").position();
    Play("drag stick 540,1500\n");
    EXPECT_NEAR(Rect("stick").position().x, held.x, 1.0f);
    EXPECT_NEAR(Rect("stick").position().y, held.y, 1.0f);
    EXPECT_TRUE(Passed());
}

// The stick follows no finger while the old man holds it: dragged at once, the press only tips
// it, and it stays where it fell; a second tap does not tip it again.
TEST_F(EddieLevelTest, Eddie4TheStickMovesOnlyAfterTheTap) {
    Open(4);
    const engine::Vector2 leaning = At("stick");
    Play("drag stick Eddie\n");
    h.Advance(0.5f);
    const engine::Vector2 tipped = At("stick");
    EXPECT_NEAR(tipped.x, leaning.x, 0.5f);
    EXPECT_NEAR(tipped.y, leaning.y - 200.0f, 2.0f);
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("tap stick\n");
    h.Advance(0.5f);
    EXPECT_EQ(At("stick"), tipped);
    h.Advance(0.8f);
    EXPECT_NEAR(At("OldMan").x, 320.0f + 300.0f, 2.0f) << "tumbled out of the picture";
    EXPECT_TRUE(Shown("BoyFace1"));
    Play("drag stick Eddie\n");
    EXPECT_TRUE(Passed());
}

// ---- Eddie5: the getaway

class Eddie5Test : public EddieLevelTest {
protected:
    // No one walks in by chance: the test puts people on the lanes.
    game::Eddie5& OpenQuiet() {
        Open(5);
        auto& level = LevelOf<game::Eddie5>();
        level.nextSpawnRate = 1e9f;
        return level;
    }
    // A person in `lane` at the height `y`.
    static void Walker(game::Eddie5& level, int lane, float y) {
        engine::GameObject* human = engine::Instantiate(level.humanPrefab, level.transform());
        human->rectTransform()->SetAnchoredPosition({level.zombiePos[lane]->anchoredPosition().x, y});
        level.humans[lane].push_back(human->rectTransform());
    }
};

// Seeds whose first person walks down lane 2, lane 0 and lane 1.
TEST_F(Eddie5Test, Eddie5ThePoliceCarLeftInTheWayIsStopped) {
    for (int seed : {1, 2, 8}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        Open(5);
        Solve();
        auto& level = LevelOf<game::Eddie5>();
        ASSERT_TRUE(h.RunUntil([&] { return level.win || level.over; }, 2.0f));
        EXPECT_TRUE(level.win);
        EXPECT_NE(level.curPolicePos, level.curCarPos);
        EXPECT_TRUE(Passed());
    }
}

// Without a swipe the first person of the middle lane reaches the car; a car that just drives
// into another lane takes the police with it. Both lose, reload and can be won.
TEST_F(Eddie5Test, Eddie5TheCarInThePersonsLaneLoses) {
    struct Case {
        const char* name;
        const char* moves;
        int lane;
    };
    const Case cases[] = {{"no swipe", "", 1}, {"one swipe", "swipe Swiper left\n", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& level = OpenQuiet();
        Play(c.moves);
        h.Advance(2.0f);
        EXPECT_EQ(level.curPolicePos, c.lane);
        Walker(level, c.lane, 0.0f);
        EXPECT_TRUE(Lost(2.0f));
        EXPECT_FALSE(level.win);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Who a person of a lane reaches decides: the car first, the police car only in another lane,
// and nobody in a lane with neither.
TEST_F(Eddie5Test, Eddie5ThePersonsLaneDecides) {
    enum Result { Caught, Stopped, Nothing };
    struct Case {
        int car, police, person;
        Result result;
    };
    const Case cases[] = {
        {1, 1, 1, Caught}, {0, 1, 1, Stopped}, {0, 1, 2, Nothing},
        {2, 0, 0, Stopped}, {2, 0, 2, Caught}, {0, 0, 1, Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.car << c.police << c.person);
        auto& level = OpenQuiet();
        level.curCarPos = c.car;
        level.curPolicePos = c.police;
        Walker(level, c.person, -168.0f);
        h.Step();
        EXPECT_EQ(level.over, c.result == Caught);
        EXPECT_EQ(level.win, c.result == Stopped);
    }
}

// The police car repeats each lane change 1.5 s later, in order; swipes beyond the outer lanes do
// nothing; a person in neither car's lane walks on and is gone at the end of the lane.
TEST_F(Eddie5Test, Eddie5ThePoliceFollowsEveryLaneChangeLater) {
    auto& level = OpenQuiet();
    Play("swipe Swiper left\nswipe Swiper left\n");
    EXPECT_EQ(level.curCarPos, 0) << "no lane beyond the first";
    EXPECT_EQ(level.curPolicePos, 1);
    Play("swipe Swiper right\n");
    EXPECT_EQ(level.curCarPos, 1);
    EXPECT_NEAR(At("Car").x, -0.0f, 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return level.curPolicePos == 0; }, 1.6f));
    EXPECT_NEAR(At("PoliceCar").x, -300.0f, 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return level.curPolicePos == 1; }, 1.0f));
    Play("swipe Swiper right\nswipe Swiper right\n");
    EXPECT_EQ(level.curCarPos, 2);
    Walker(level, 0, 0.0f);
    h.Advance(1.0f);
    EXPECT_EQ(level.humans[0].size(), 1u);
    h.Advance(4.5f);
    EXPECT_TRUE(level.humans[0].empty()) << "gone past the lane's end";
    EXPECT_FALSE(level.win || level.over);
}

// A car moved into a lane where someone has already passed its line is caught at once.
TEST_F(Eddie5Test, Eddie5TheCarMovedOntoAPersonIsCaught) {
    auto& level = OpenQuiet();
    Walker(level, 0, -400.0f);
    h.Step();
    EXPECT_FALSE(level.over);
    Play("swipe Swiper left\n");
    h.Step();
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Lost(1.0f));
}

// One frame, two verdicts: the car is caught in lane 0 while the police car meets someone in
// lane 1. The fail holds; the same frame does not also win.
TEST_F(Eddie5Test, Eddie5AFailIsNotAlsoAWinInTheSameFrame) {
    auto& level = OpenQuiet();
    level.curCarPos = 0;
    Walker(level, 0, -168.0f);
    Walker(level, 1, -168.0f);
    h.Step();
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(level.win);
    EXPECT_TRUE(Restarted());
}

// During a skip the level's own fail shows the cross and reloads nothing.
TEST_F(Eddie5Test, Eddie5DuringASkipTheFailReloadsNothing) {
    auto& level = OpenQuiet();
    engine::Ref<game::Eddie5> alive = &level;
    game::PopUpState::skipInProgress = true;
    Walker(level, 1, -168.0f);
    ASSERT_TRUE(Lost(1.0f));
    engine::Ref<game::AutoDestroySelf> cross = Effect();
    ASSERT_TRUE(cross);
    ASSERT_TRUE(h.RunUntil([&] { return !cross; }, 5.0f));
    h.Advance(1.0f);
    game::PopUpState::skipInProgress = false;
    EXPECT_TRUE(alive) << "the level was loaded again";
}

// After the win nobody new comes, swipes are ignored and the police car drifts off with the
// people; the first frame's person still walks on.
TEST_F(Eddie5Test, Eddie5AfterTheWinTheRoadEmpties) {
    auto& level = OpenQuiet();
    Play("swipe Swiper left\n");
    Walker(level, 1, -168.0f);
    h.Step();
    ASSERT_TRUE(level.win);
    const float policeY = At("PoliceCar").y;
    level.nextSpawnRate = 0.0f;
    Play("swipe Swiper right\n");
    EXPECT_EQ(level.curCarPos, 0);
    h.Advance(0.5f);
    EXPECT_LT(At("PoliceCar").y, policeY - 100.0f);
    EXPECT_EQ(level.humans[0].size() + level.humans[2].size(), 0u);
    EXPECT_TRUE(Passed());
}

// Only a person below a car's line has reached it: on the line itself nothing happens yet.
TEST_F(Eddie5Test, Eddie5APersonReachesACarOnlyBelowItsLine) {
    struct Case {
        int person;
        float y;
        bool over, win;
    };
    const Case cases[] = {{1, -170.0f, false, false}, {1, -170.5f, true, false},
                          {0, -170.0f, false, false}, {0, -170.5f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.person << " at " << c.y);
        auto& level = OpenQuiet();
        level.zombieSpeed = 0.0f;
        level.curPolicePos = 0;
        Walker(level, c.person, c.y);
        h.Step();
        EXPECT_EQ(level.over, c.over);
        EXPECT_EQ(level.win, c.win);
    }
}

// People come down every lane, each after a pause drawn between the two rates.
TEST_F(Eddie5Test, Eddie5PeopleComeDownEveryLaneAfterRandomPauses) {
    engine::Random::InitState(3);
    Open(5);
    auto& level = LevelOf<game::Eddie5>();
    level.carY = level.policeY = -1e6f;  // nobody reaches a car
    level.spawnRateMin = 0.2f;
    level.spawnRateMax = 0.6f;
    level.timer = 0.0f;
    level.nextSpawnRate = 0.2f;
    std::vector<float> pauses;
    bool lanes[3] = {};
    size_t people = 0;
    float last = engine::Time::time();
    while (pauses.size() < 20) {
        h.Step();
        size_t now = 0;
        for (int lane = 0; lane < 3; ++lane) {
            now += level.humans[lane].size();
            lanes[lane] = lanes[lane] || !level.humans[lane].empty();
        }
        if (now == people) continue;
        ASSERT_EQ(now, people + 1);
        people = now;
        pauses.push_back(engine::Time::time() - last);
        last = engine::Time::time();
    }
    const auto [shortest, longest] = std::minmax_element(pauses.begin() + 1, pauses.end());
    EXPECT_GE(*shortest, 0.2f - 0.02f);
    EXPECT_LE(*longest, 0.6f + 0.02f);
    EXPECT_GT(*longest - *shortest, 0.15f) << "drawn, not fixed";
    EXPECT_TRUE(lanes[0] && lanes[1] && lanes[2]);
}

// After the fail the road stands still: nobody walks on or comes, a swipe is ignored and the
// police car's pending lane change is dropped.
TEST_F(Eddie5Test, Eddie5AfterTheFailTheRoadStandsStill) {
    auto& level = OpenQuiet();
    engine::Ref<game::Eddie5> alive = &level;
    game::PopUpState::skipInProgress = true;  // keeps the level on screen after its cross
    Play("swipe Swiper left\n");
    Walker(level, 2, 0.0f);
    Walker(level, 0, -168.0f);
    h.Step();
    const bool over = level.over;
    const float walker = level.humans[2][0]->anchoredPosition().y;
    const int swipes = Played("eddie5_swipe");
    level.nextSpawnRate = 0.0f;
    Play("swipe Swiper right\n");
    h.Advance(2.0f);
    game::PopUpState::skipInProgress = false;
    ASSERT_TRUE(over);
    ASSERT_TRUE(alive);
    EXPECT_EQ(level.curCarPos, 0);
    EXPECT_EQ(Played("eddie5_swipe"), swipes);
    EXPECT_EQ(level.curPolicePos, 1);
    ASSERT_EQ(level.humans[2].size(), 1u);
    EXPECT_EQ(level.humans[2][0]->anchoredPosition().y, walker);
    EXPECT_EQ(level.humans[0].size() + level.humans[1].size(), 1u);
}

// The siren sounds for the first two seconds, and stops at once when the police car is stopped.
TEST_F(Eddie5Test, Eddie5TheSirenStopsAfterTwoSecondsOrAtTheWin) {
    auto& level = OpenQuiet();
    h.Advance(1.8f);
    EXPECT_TRUE(level.sirenAS->isPlaying());
    h.Advance(0.4f);
    EXPECT_FALSE(level.sirenAS->isPlaying());
    auto& again = OpenQuiet();
    ASSERT_TRUE(again.sirenAS->isPlaying());
    again.curCarPos = 0;
    Walker(again, 1, -168.0f);
    h.Step();
    ASSERT_TRUE(again.win);
    EXPECT_FALSE(again.sirenAS->isPlaying());
}

}  // namespace
