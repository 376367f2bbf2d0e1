#include <algorithm>
#include <string>

#include "content/LevelSceneKit.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "stories/Fitness/FitnessLevelTest.h"

namespace {

using fitnesstest::FitnessLevelTest;

// ---- Fitness11: the dumbbells under the moon

TEST_F(FitnessLevelTest, Fitness11UnderAFullMoonSheLiftsEachAsItArrives) {
    Open(11);
    Solve();
    EXPECT_FALSE(Shown("Dumbbell1"));
    EXPECT_TRUE(Shown("ArmRDumbbell"));
    EXPECT_TRUE(Shown("ArmLDumbbell"));
    EXPECT_FALSE(Shown("FaceRed")) << "no straining under a big moon";
    EXPECT_EQ(Played("fitness11_breathe"), 0);
    // Each arm swings between its holding angle and 40 degrees on, for good.
    float lowR = 180.0f, highR = -180.0f, lowL = 180.0f, highL = -180.0f;
    for (int frame = 0; frame < 150; ++frame) {
        h.Step();
        lowR = std::min(lowR, AngleOf("ArmR"));
        highR = std::max(highR, AngleOf("ArmR"));
        lowL = std::min(lowL, AngleOf("ArmL"));
        highL = std::max(highL, AngleOf("ArmL"));
    }
    EXPECT_NEAR(lowR, -65.0f, 1.0f) << "295 degrees";
    EXPECT_NEAR(highR, -25.0f, 1.0f);
    EXPECT_NEAR(lowL, -153.0f, 1.0f);
    EXPECT_NEAR(highL, -113.0f, 1.0f);
    EXPECT_GE(Played("fitness11_swish"), 2) << "a swish for each arm";
    EXPECT_TRUE(Passed());
}

// The dumbbells first: under the small moon she only strains, breathing hard every 5 s; the
// moon pinched big, both arms lift in the same frame and the level is won.
TEST_F(FitnessLevelTest, Fitness11UnderASmallMoonSheStrainsUntilItGrows) {
    Open(11);
    Play("drag Dumbbell1 trig1\ndrag Dumbbell2 trig2\n");
    EXPECT_TRUE(Shown("FaceRed"));
    EXPECT_EQ(Played("fitness11_breathe"), 1) << "the breathing starts once, at the first strain";
    EXPECT_TRUE(engine::Tweens::IsTweening(&Rect("ArmR"))) << "the arm trembles";
    EXPECT_TRUE(StillUndecided(5.5f));
    EXPECT_EQ(Played("fitness11_breathe"), 2);
    Play("pinch moon 100 200\n");
    EXPECT_NEAR(Rect("moon").localScale().x, 2.0f, 0.05f);
    EXPECT_TRUE(StillUndecided(1.0f)) << "twice the size is not enough";
    Play("pinch moon 100 300\n");
    EXPECT_FALSE(Shown("FaceRed"));
    EXPECT_TRUE(Passed());
}

// A moon of exactly 2.4 is big enough; a hair less is not.
TEST_F(FitnessLevelTest, Fitness11TheMoonCountsFromAScaleOf2Point4) {
    for (float scale : {2.39f, 2.4f}) {
        SCOPED_TRACE(scale);
        Open(11);
        Play("drag Dumbbell1 trig1\ndrag Dumbbell2 trig2\n");
        Rect("moon").SetLocalScale({scale, scale, 1.0f});
        if (scale < 2.4f) {
            EXPECT_TRUE(StillUndecided(3.0f));
            EXPECT_TRUE(Shown("FaceRed"));
        } else {
            EXPECT_TRUE(Passed());
        }
    }
}

// One arm lifting is not the win; the breathing that ended with the first strain does not
// come back with the second.
TEST_F(FitnessLevelTest, Fitness11OneArmIsNotEnoughAndTheBreathingComesOnce) {
    Open(11);
    Play("drag Dumbbell1 trig1\n");
    EXPECT_EQ(Played("fitness11_breathe"), 1);
    Rect("moon").SetLocalScale({3.0f, 3.0f, 1.0f});
    h.Steps(2);
    EXPECT_FALSE(Shown("FaceRed"));
    EXPECT_TRUE(StillUndecided(6.0f)) << "one arm lifts";
    EXPECT_EQ(Played("fitness11_breathe"), 1) << "the breathing ended with the strain";
    Rect("moon").SetLocalScale({1.0f, 1.0f, 1.0f});
    Play("drag Dumbbell2 trig2\n");
    EXPECT_TRUE(Shown("FaceRed"));
    EXPECT_TRUE(StillUndecided(6.0f));
    EXPECT_EQ(Played("fitness11_breathe"), 1) << "no second breathing routine";
    Rect("moon").SetLocalScale({3.0f, 3.0f, 1.0f});
    EXPECT_TRUE(Passed());
}

// A dumbbell held at the wrong hand's place, or a hand that already holds one, takes nothing.
TEST_F(FitnessLevelTest, Fitness11EachHandTakesOneDumbbell) {
    Open(11);
    Play("pinch moon 100 400\ndrag Dumbbell1 trig1\n");
    Play("drag Dumbbell2 trig1\n");
    EXPECT_TRUE(Shown("Dumbbell2")) << "the right hand is full";
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag Dumbbell2 trig2\n");
    EXPECT_TRUE(Passed());
}

// ---- Fitness12: the bell that sends her running

TEST_F(FitnessLevelTest, Fitness12TheBellScaresHerIntoARun) {
    Open(12);
    Solve();
    EXPECT_EQ(SpriteOf("Door"), "fitness12_door_shaking");
    EXPECT_EQ(SpriteOf("Girl"), "fitness12_girl_scared");
    EXPECT_EQ(Rect("Girl").sizeDelta().x, 240.0f) << "the scared picture at its own size";
    EXPECT_EQ(Played("fitness12_rock"), 1);
    const float x = At("Girl").x;
    h.Advance(1.0f);
    EXPECT_NEAR(At("Girl").x - x, 300.0f, 10.0f) << "three times her walking speed";
    EXPECT_EQ(Played("fitness12_scream"), 1);
    EXPECT_TRUE(Passed());
}

// The bell shows 0.6 s after the lock opens; only the key opens it.
TEST_F(FitnessLevelTest, Fitness12OnlyTheKeyOpensTheLockAndTheBellComesLater) {
    Open(12);
    Rect("rock1").SetAnchoredPosition(At("Lock"));
    h.Advance(1.0f);
    EXPECT_EQ(Played("fitness12_lock"), 0);
    EXPECT_FALSE(h.Get("Lock").GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(Shown("Bell"));
    Rect("key").SetAnchoredPosition(At("Lock"));
    ASSERT_TRUE(h.RunUntil([&] { return Played("fitness12_lock") == 1; }, 0.5f));
    EXPECT_TRUE(h.Get("Lock").GetComponent<engine::Animator>()->enabled()) << "the lock opens";
    h.Advance(0.55f);
    EXPECT_FALSE(Shown("Bell"));
    h.Advance(0.1f);
    EXPECT_TRUE(Shown("Bell"));
}

// A rock at the cabinet before it is open does nothing; she walks out at a canvas x of 550
// (9.7 s from her start), the level is lost, reloads and can be won.
TEST_F(FitnessLevelTest, Fitness12SheWalksOutUnlessTheBellRings) {
    Open(12);
    const float start = engine::Time::time();
    Play("drag rock1 Cabinet\n");
    EXPECT_FALSE(Lost(9.6f - (engine::Time::time() - start)));
    EXPECT_LT(At("Girl").x, 550.0f);
    EXPECT_TRUE(Lost(0.2f));
    EXPECT_GE(At("Girl").x, 550.0f);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(FitnessLevelTest, Fitness12TheDoorwayStartsAtX550) {
    for (float x : {549.9f, 550.0f}) {
        SCOPED_TRACE(x);
        Open(12);
        engine::Tweens::Kill(&Rect("Girl"));
        Rect("Girl").SetAnchoredPosition({x, At("Girl").y});
        EXPECT_EQ(Lost(0.5f), x >= 550.0f);
    }
}

// ---- Fitness13: the ball and the barbell

TEST_F(FitnessLevelTest, Fitness13BothShowOffsFall) {
    Open(13);
    Solve();
    ASSERT_TRUE(h.RunUntil([] { return Shown("HeroineLaughing"); }, 8.0f));
    EXPECT_TRUE(Shown("ArmGirlFallen"));
    EXPECT_TRUE(Shown("PresserFalling"));
    EXPECT_NEAR(AngleOf("Presser"), 45.0f, 0.5f);
    EXPECT_NEAR(AngleOf("armGirl"), 88.0f, 0.5f) << "-272 degrees";
    EXPECT_EQ(Rect("armGirl").pivot(), engine::Vector2(0.4f, 0.8f));
    EXPECT_FALSE(Shown("HeroineSmirk"));
    EXPECT_TRUE(Passed());
}

// The plates go to alternate ends, two each; a plate at the end that took the last one is not
// taken and goes back to the rack.
TEST_F(FitnessLevelTest, Fitness13ThePlatesAlternateEnds) {
    struct Case {
        const char* ends;  // the end of each plate in turn
        const char* shown; // the plates then on the bar
        bool falls;
    };
    const Case cases[] = {
        {"LRLR", "L1 L2 R1 R2", true},
        {"RLRL", "L1 L2 R1 R2", true},
        {"LLRR", "L1 R1", false},
        {"RRL", "L1 R1", false},
        {"LRL", "L1 L2 R1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ends);
        Open(13);
        std::string script;
        for (int i = 0; c.ends[i]; ++i)
            script += "drag weight" + std::to_string(i + 1) + " BarEnd" + c.ends[i] + "\nwait 1.2\n";
        Play(script);
        for (const char* plate : {"L1", "L2", "R1", "R2"}) {
            const bool expected = std::string(c.shown).find(plate) != std::string::npos;
            EXPECT_EQ(Shown(std::string("Plate") + plate), expected) << plate;
        }
        EXPECT_EQ(Shown("PresserFalling"), c.falls);
        EXPECT_TRUE(StillUndecided(2.0f)) << "the ball girl still stands";
    }
}

// Whichever girl falls second brings the win: the barbell girl first, and the win is decided
// 1 s after the ball girl's 1 s fall; the ball alone wins nothing.
TEST_F(FitnessLevelTest, Fitness13TheWinNeedsBothFalls) {
    Open(13);
    Play("drag Chock 900,1700\n");
    const float pulled = engine::Time::time();
    EXPECT_TRUE(engine::Tweens::IsTweening("armGirl")) << "her warm-up";
    ASSERT_TRUE(h.RunUntil([] { return Shown("ArmGirlFallen"); }, 4.0f));
    EXPECT_FALSE(engine::Tweens::IsTweening("armGirl")) << "the ball stops it";
    EXPECT_EQ(Played("fitness13_ball_rolling"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return !Playing("fitness13_ball_rolling"); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - pulled, 3.0f, 0.35f) << "the rolling sound stops after 3 s";
    EXPECT_TRUE(StillUndecided(4.0f));
    EXPECT_TRUE(Shown("HeroineSmirk"));

    Open(13);
    Play("drag weight1 BarEndL\ndrag weight2 BarEndR\ndrag weight3 BarEndL\ndrag weight4 BarEndR\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("PresserFalling"); }, 1.0f));
    EXPECT_TRUE(StillUndecided(3.0f));
    Play("drag Chock 900,1700\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("ArmGirlFallen"); }, 4.0f));
    h.Advance(1.9f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    h.Advance(0.2f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Shown("HeroineLaughing"));
    EXPECT_TRUE(Passed());
}

// ---- Fitness14: the aerobics beat

// The coach shows each move 1 s after the start and then every 1.5 s, and checks it 1 s later.
// Moves that win: each just after she shows it, or early (before the first cue, or in the
// half beat after a check).
TEST_F(FitnessLevelTest, Fitness14OneRightMoveInEachBeatWins) {
    const char* scripts[] = {
        nullptr,  // the solution
        "wait 0.5\ntap UpButton\nwait 1.6\ntap DownButton\nwait 1.8\ntap DownButton\nwait 1.4\ntap UpButton\n",
        "wait 1.2\ntap UpButton\nwait 0.9\ntap DownButton\nwait 1.5\ntap DownButton\nwait 1.5\ntap UpButton\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script ? script : "solution");
        Open(14);
        if (script) Play(script);
        else Solve();
        ASSERT_TRUE(h.RunUntil([] { return Shown("GirlFit"); }, 3.0f));
        EXPECT_TRUE(Shown("Sparkles"));
        EXPECT_FALSE(Shown("Body"));
        EXPECT_TRUE(Passed());
    }
}

// No move, the wrong move, two moves in a beat or a move that comes late: the level is lost
// at that beat's check (2 s, then every 1.5 s), reloads and can be won.
TEST_F(FitnessLevelTest, Fitness14AWrongBeatLoses) {
    struct Case {
        const char* name;
        const char* moves;
        float lostAt;
    };
    const Case cases[] = {
        {"nothing", "", 2.0f},
        {"down first", "wait 1.2\ntap DownButton\n", 2.0f},
        {"both in the first beat", "wait 1.1\ntap UpButton\nwait 0.3\ntap DownButton\n", 2.0f},
        {"up, then nothing", "wait 1.2\ntap UpButton\n", 3.5f},
        {"up, then up", "wait 1.2\ntap UpButton\nwait 1.5\ntap UpButton\n", 3.5f},
        {"all but the last", "wait 1.3\ntap UpButton\nwait 1.4\ntap DownButton\nwait 1.4\ntap DownButton\n", 6.5f},
        {"the last one wrong",
         "wait 1.3\ntap UpButton\nwait 1.4\ntap DownButton\nwait 1.4\ntap DownButton\nwait 1.4\ntap DownButton\n",
         6.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(14);
        const float start = engine::Time::time();
        Play(c.moves);
        EXPECT_FALSE(Lost(c.lostAt - 0.1f - (engine::Time::time() - start)));
        EXPECT_TRUE(Lost(0.2f));
        // The coach stops at the failed check: her hand keeps the cue, no more snaps.
        const std::string cue = SpriteOf("CoachHand");
        const int snaps = Played("fitness14_snap");
        EXPECT_NE(cue, "fitness14_hand_idle");
        h.Advance(1.5f);
        EXPECT_EQ(SpriteOf("CoachHand"), cue);
        EXPECT_EQ(Played("fitness14_snap"), snaps);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// A button answers again only when its move is done (twice armDur): a second tap during the
// move is no second move, and the arms swing out by 45 degrees and back.
TEST_F(FitnessLevelTest, Fitness14AMoveTakesASecond) {
    Open(14);
    Play("wait 1.1\ntap UpButton\n");
    h.Advance(0.4f);
    EXPECT_NEAR(AngleOf("ArmL"), -45.0f, 8.0f);
    EXPECT_NEAR(AngleOf("ArmR"), 45.0f, 8.0f);
    Play("tap UpButton\n");
    h.Advance(0.5f);
    EXPECT_NEAR(AngleOf("ArmL"), 0.0f, 0.5f) << "back down";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "one move in the first beat";
    const float y = At("Body").y;
    Play("wait 0.4\ntap DownButton\n");
    h.Advance(0.4f);
    EXPECT_GT(At("Body").y, y + 60.0f) << "the jump";
    h.Advance(0.7f);
    EXPECT_NEAR(At("Body").y, y, 0.5f);
}

// ---- Fitness15: the likes on her photo

TEST_F(FitnessLevelTest, Fitness15ElevenLikesStartTheRush) {
    Open(15);
    Solve();
    EXPECT_FALSE(Shown("HomeButton"));
    EXPECT_FALSE(Shown("LikeButton"));
    EXPECT_EQ(Rect("Hearts").childCount(), 11);
    h.Advance(1.5f);
    const int mid = std::stoi(h.Get("LikeCount").GetComponent<engine::Text>()->text());
    EXPECT_GT(mid, 11);
    EXPECT_LT(mid, 1042);
    h.Advance(1.6f);
    EXPECT_EQ(h.Get("LikeCount").GetComponent<engine::Text>()->text(), "1042");
    EXPECT_EQ(Rect("Hearts").childCount(), 21) << "ten more hearts";
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_EQ(Effect(), nullptr) << "the tick 1.5 s after the count";
    EXPECT_TRUE(Passed());
}

// Ten likes are not enough; going home takes the hearts but keeps the likes, so the eleventh
// after the photo is posted again starts the rush.
TEST_F(FitnessLevelTest, Fitness15TheLikesCountAcrossVisits) {
    Open(15);
    std::string likes;
    for (int i = 0; i < 10; ++i) likes += "tap LikeButton\n";
    Play("tap PhotoApp\ntap PlusButton\n" + likes);
    EXPECT_EQ(h.Get("LikeCount").GetComponent<engine::Text>()->text(), "10");
    EXPECT_EQ(Rect("Hearts").childCount(), 10);
    EXPECT_TRUE(StillUndecided(4.0f));
    Play("tap HomeButton\n");
    EXPECT_FALSE(Shown("LikeCount"));
    EXPECT_FALSE(Shown("LikeButton"));
    EXPECT_TRUE(Shown("MailApp"));
    EXPECT_EQ(SpriteOf("PhoneScreen"), "fitness15_home");
    h.Step();
    EXPECT_EQ(Rect("Hearts").childCount(), 0);
    Play("tap PhotoApp\ntap PlusButton\ntap LikeButton\n");
    EXPECT_FALSE(Shown("LikeButton")) << "the eleventh like";
    EXPECT_TRUE(Passed());
}

// Another app shows a blank screen with no buttons for 1 s, then the home screen.
TEST_F(FitnessLevelTest, Fitness15OtherAppsShowNothing) {
    Open(15);
    Play("tap MailApp\n");
    EXPECT_EQ(SpriteOf("PhoneScreen"), "fitness15_black");
    EXPECT_FALSE(Shown("HomeButton"));
    EXPECT_FALSE(Shown("PhotoApp"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("PhotoApp"); }, 1.0f));
    EXPECT_TRUE(Shown("HomeButton"));
    EXPECT_TRUE(Shown("WeatherApp"));
    EXPECT_EQ(SpriteOf("PhoneScreen"), "fitness15_home");
    Play("tap PhotoApp\n");
    EXPECT_EQ(SpriteOf("PhoneScreen"), "fitness15_photo_app");
    EXPECT_FALSE(Shown("MailApp"));
    Play("tap PlusButton\n");
    EXPECT_EQ(SpriteOf("PhoneScreen"), "fitness15_posted");
    EXPECT_TRUE(Shown("LikeCount"));
}

}  // namespace
