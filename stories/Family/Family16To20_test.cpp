#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/ShakeDetector.h"
#include "stories/Family/Family16.h"
#include "stories/Family/Family17.h"
#include "stories/Family/Family18.h"
#include "stories/Family/Family19.h"
#include "stories/Family/Family20.h"
#include "stories/Family/FamilyLevelTest.h"

namespace {

using familytest::FamilyLevelTest;

// ---- Family16: the sock ball

TEST_F(FamilyLevelTest, Family16ThreeJoinsAndTheKidWin) {
    Open(16);
    Solve();
    EXPECT_EQ(LevelOf<game::Family16>().count, 3);
    EXPECT_FALSE(Shown("sock1")) << "the kid has the ball";
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Played("family16_bounce"), 2) << "each event of the kid's clip";
}

// The ball grows at each join (0.6, 0.95, 1.3); before the third the kid does not take it.
TEST_F(FamilyLevelTest, Family16TheBallGrowsAndTheKidWaitsForThree) {
    Open(16);
    const char* joins[] = {"drag sock1 sock2 0.6\nwait 0.3\n", "drag sock1 sock3 0.6\nwait 0.3\n",
                           "drag sock1 sock4 0.6\nwait 0.3\n"};
    const float sizes[] = {0.6f, 0.95f, 1.3f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Play(joins[i]);
        EXPECT_EQ(SpriteOf("sock1"), "family16_sock_ball");
        EXPECT_NEAR(Rect("sock1").localScale().x, sizes[i], 1e-3f);
        if (i == 1) {
            Play("drag sock1 kidTrig 0.6\n");
            EXPECT_TRUE(Shown("sock1")) << "two joins are not yet a ball for the kid";
            EXPECT_TRUE(StillUndecided(2.5f));
        }
    }
    EXPECT_EQ(Played("family16_snap"), 3);
    Play("drag sock1 kidTrig 0.6\n");
    EXPECT_TRUE(Passed());
}

// A sock dropped on the ball is rolled into it: the ball stays the ball and grows.
TEST_F(FamilyLevelTest, Family16ASockDroppedOnTheBallIsRolledIn) {
    Open(16);
    Play("drag sock1 sock2 0.6\nwait 0.3\ndrag sock3 sock1 0.6\nwait 0.3\n");
    EXPECT_TRUE(Shown("sock1"));
    EXPECT_FALSE(Shown("sock3"));
    EXPECT_EQ(LevelOf<game::Family16>().count, 2);
    EXPECT_NEAR(Rect("sock1").localScale().x, 0.95f, 1e-3f);
}

// ---- Family17: the father on the roof

const char* const kHeadOut = "drag Head 540,960 0.5\n";
const char* const kPanToHouse = "drag 980,400 130,400 0.8\n";

// Either order wins: the second task decides.
TEST_F(FamilyLevelTest, Family17TheFallAndTheHeadInEitherOrderWin) {
    const std::string orders[] = {std::string(kHeadOut) + kPanToHouse + "shake\n",
                                  std::string(kPanToHouse) + "shake\nwait 1.2\n" + "drag 540,960 900,960 0.6\n" + kHeadOut};
    for (const std::string& moves : orders) {
        SCOPED_TRACE(moves);
        Open(17);
        Play(moves);
        EXPECT_TRUE(Shown("DadFallen"));
        EXPECT_TRUE(LevelOf<game::Family17>().isHeadOff);
        EXPECT_TRUE(Passed());
    }
}

// A shake works only with the view between -1000 and -700, both included; out of it nothing
// happens and the detector stays on.
TEST_F(FamilyLevelTest, Family17TheShakeNeedsTheHouseInView) {
    struct Case {
        float x;
        bool falls;
    };
    const Case cases[] = {{0.0f, false}, {-699.0f, false}, {-700.0f, true}, {-1000.0f, true}, {-1001.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Open(17);
        Rect("Garden").SetAnchoredPosition({c.x, 0.0f});
        Play("shake\n");
        EXPECT_EQ(Shown("DadFallen"), c.falls);
        EXPECT_EQ(h.Get("Level").GetComponent<game::ShakeDetector>()->enabled(), !c.falls);
        h.Advance(0.7f);
        EXPECT_FALSE(LevelOf<game::Family17>().isDadFallen) << "he counts as fallen 1 s later";
        h.Advance(0.4f);
        EXPECT_EQ(LevelOf<game::Family17>().isDadFallen, c.falls);
        EXPECT_TRUE(StillUndecided(0.5f)) << "the head is still stuck";
    }
}

// A head pushed back into the fence is stuck again.
TEST_F(FamilyLevelTest, Family17AHeadPushedBackIsStuckAgain) {
    Open(17);
    Play(std::string(kHeadOut) + "drag Head 540,660 0.5\n");
    EXPECT_FALSE(LevelOf<game::Family17>().isHeadOff);
    Play(std::string(kPanToHouse) + "shake\n");
    EXPECT_TRUE(StillUndecided(2.0f));
}

// ---- Family18: the noses

TEST_F(FamilyLevelTest, Family18EveryNoseHeldAtOnceWins) {
    Open(18);
    EXPECT_TRUE(Playing("family18_sad_tune"));
    Solve();
    EXPECT_TRUE(Shown("DadHappy") && Shown("MomHappy") && Shown("GirlHappy"));
    EXPECT_FALSE(Playing("family18_sad_tune"));
    for (const char* nose : {"nosePlaced1", "nosePlaced2", "nosePlaced3"})
        EXPECT_FALSE(h.Get(nose).GetComponent<game::ButtonExtended>()->interactable) << nose;
    EXPECT_TRUE(Passed());
}

// Any nose fits any face; noses held one after another, or a face without its nose, do not win.
TEST_F(FamilyLevelTest, Family18NosesHeldOneAfterAnotherDoNotWin) {
    Open(18);
    Play("drag Nose1 nosePlaced3\ndrag Nose3 nosePlaced2\n");
    Play("press nosePlaced1\npress nosePlaced2\npress nosePlaced3\nwait 0.3\nlift\n");
    EXPECT_TRUE(StillUndecided(1.0f)) << "the first face has no nose to press";
    Play("drag Nose2 nosePlaced1\n");
    Play("press nosePlaced1\npress nosePlaced2\nwait 0.2\nlift\npress nosePlaced3\nwait 0.2\nlift\n");
    EXPECT_EQ(Played("family18_honk"), 5);
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("press nosePlaced1\npress nosePlaced2\npress nosePlaced3\nwait 0.3\nlift\n");
    EXPECT_TRUE(Passed());
}

// ---- Family19: the family photo

// Strokes of the comb to and fro at screen height 1010 between x0 and x1, each `seconds` long.
std::string Strokes(int x0, int x1, int count, float seconds = 0.3f) {
    std::string script = "drag Comb " + std::to_string(x0) + ",1010 " + std::to_string(seconds) + "\n";
    for (int i = 0; i < count; ++i)
        script += "drag Comb " + std::to_string(i % 2 ? x0 : x1) + ",1010 " + std::to_string(seconds) + "\n";
    return script;
}
const std::string kCombBoth = Strokes(170, 310, 10) + "waitfor Kid1Combed\n" + Strokes(770, 910, 10) + "waitfor Kid2Combed\n";

TEST_F(FamilyLevelTest, Family19TheRightPhotoWinsFourSecondsAfterThePress) {
    Open(19);
    Play("tap LampOff\ndrag Bottle dadsad\n" + kCombBoth);
    EXPECT_FALSE(Playing("family19_comb")) << "the combing sound stops with the combing";
    Play("tap Camera\n");
    EXPECT_FALSE(h.Get("Camera").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_FALSE(EffectCame(3.8f));
    EXPECT_TRUE(Shown("PhotoFrame"));
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(Passed());
}

// Brisk strokes that touch no child comb no one: the comb counts only on a child it touches
// (it used to comb the first child from anywhere before it had touched anyone). Slow strokes
// over a child do not count either.
TEST_F(FamilyLevelTest, Family19OnlyBriskStrokesOnAChildComb) {
    Open(19);
    auto& level = LevelOf<game::Family19>();
    // Across the carpet below the children, well clear of them.
    Play("drag Comb 200,560 0.4\n");
    for (int i = 0; i < 12; ++i) Play(i % 2 ? "drag Comb 200,560 0.3\n" : "drag Comb 500,560 0.3\n");
    EXPECT_EQ(level.button1Timer, 0.0f);
    EXPECT_EQ(level.button2Timer, 0.0f);
    EXPECT_FALSE(Shown("Kid1Combed"));
    // Slow strokes over the first child: under 3 canvas units a frame.
    Play("drag Comb 170,1010 4\n" + Strokes(170, 310, 3, 2.0f));
    EXPECT_EQ(level.button1Timer, 0.0f);
    EXPECT_FALSE(Playing("family19_comb"));
    // Brisk ones comb, with the sound while they last.
    Play(Strokes(170, 310, 3));
    EXPECT_GT(level.button1Timer, 0.5f);
    EXPECT_FALSE(Shown("Kid1Combed"));
}

// While the comb counts as touching both children, the first one is combed first.
TEST_F(FamilyLevelTest, Family19TheFirstChildComesFirst) {
    Open(19);
    auto& level = LevelOf<game::Family19>();
    Play("drag Comb 200,560 0.3\n");
    level.isKid1Touching = level.isKid2Touching = true;
    for (int i = 0; i < 4; ++i) Play(i % 2 ? "drag Comb 200,560 0.3\n" : "drag Comb 500,560 0.3\n");
    EXPECT_GT(level.button1Timer, 0.5f);
    EXPECT_EQ(level.button2Timer, 0.0f);
}

// A photo with the lamp off, the father sad or a child uncombed fails 1.5 s after the press; the
// level starts again and can be won.
TEST_F(FamilyLevelTest, Family19AnyWrongPhotoFails) {
    struct Case {
        const char* wrong;
        std::string moves;
    };
    const Case cases[] = {
        {"lamp off", "drag Bottle dadsad\n" + kCombBoth},
        {"father sad", "tap LampOff\n" + kCombBoth},
        {"second child uncombed", "tap LampOff\ndrag Bottle dadsad\n" + Strokes(170, 310, 10) + "waitfor Kid1Combed\n"},
        {"lamp switched off again", "tap LampOff\ndrag Bottle dadsad\n" + kCombBoth + "tap LampOn\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrong);
        Open(19);
        Play(c.moves + "tap Camera\n");
        EXPECT_FALSE(EffectCame(1.4f));
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(FamilyLevelTest, Family19DuringASkipTheFailReloadsNothing) {
    Open(19);
    EXPECT_TRUE(FailDuringASkipStays<game::Family19>([&] { Play("tap Camera\n"); }, 2.0f));
}

// ---- Family20: who goes where

// The things that are out of the box and still in play.
std::vector<std::string> ThingsOut() {
    std::vector<std::string> out;
    for (const char* thing : {"briefcase", "headphones", "baby", "toy"})
        if (const engine::GameObject* go = engine::GameObject::Find(thing); go && go->transform()->localScale().x > 0.5f)
            out.push_back(thing);
    return out;
}

TEST_F(FamilyLevelTest, Family20EveryoneThroughTheRightDoorEndsTheStory) {
    Open(20);
    Solve();
    EXPECT_TRUE(Sent("c_complete_story_family"));
    for (const char* person : {"Dad", "Mom", "Girl", "Boy"}) EXPECT_FALSE(Shown(person)) << person;
    EXPECT_TRUE(Passed());
    EXPECT_EQ(h.ActiveSceneName(), "FinalLevel");
}

// The story-complete event goes out when the fourth person has gone, before the tick shows.
TEST_F(FamilyLevelTest, Family20TheStoryEndIsSentBeforeTheTick) {
    Open(20);
    ASSERT_TRUE(h.RunUntil(
        [&] {
            if (Shown("Dad") || Shown("Mom") || Shown("Girl") || Shown("Boy")) {
                Play("tap Box\nwait 0.6\n");
                const std::string doors[] = {"doorBed", "doorBed", "doorGirl", "doorCar"};
                const char* things[] = {"briefcase", "headphones", "baby", "toy"};
                for (const std::string& thing : ThingsOut())
                    for (int i = 0; i < 4; ++i)
                        if (thing == things[i]) Play("drag " + thing + " " + doors[i] + "\n");
            }
            return Sent("c_complete_story_family");
        },
        20.0f));
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(1.2f));
    EXPECT_TRUE(Passed());
}

// An owner sent through a wrong door fails once gone; the level starts again and can be won. A
// box with nothing left in it does nothing.
TEST_F(FamilyLevelTest, Family20AWrongDoorFailsAndAnEmptyBoxDoesNothing) {
    Open(20);
    Play("tap Box\nwait 0.6\n");
    const std::vector<std::string> out = ThingsOut();
    ASSERT_EQ(out.size(), 1u);
    // The garage is the boy's door only; the bedroom is not his.
    const std::string wrong = out[0] == "toy" ? "doorBed" : "doorCar";
    Play("drag " + out[0] + " " + wrong + "\n");
    EXPECT_FALSE(EffectCame(0.8f)) << "the owner walks there first";
    EXPECT_TRUE(Restarted());
    Play("tap Box\ntap Box\ntap Box\ntap Box\ntap Box\ntap Box\n");
    EXPECT_EQ(Played("family20_box"), 1 + 4) << "the fifth and sixth press find the box empty";
    EXPECT_EQ(ThingsOut().size(), 4u);
    Solve();
    EXPECT_TRUE(Passed());
}

// One person through the right door is not the end: the level waits for the other three.
TEST_F(FamilyLevelTest, Family20OnePersonGoneDoesNotWin) {
    Open(20);
    Play("tap Box\nwait 0.6\n");
    const std::string thing = ThingsOut().at(0);
    const std::string door = thing == "toy" ? "doorCar" : thing == "baby" ? "doorGirl" : "doorBed";
    Play("drag " + thing + " " + door + "\nwait 1.2\n");
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_FALSE(Sent("c_complete_story_family"));
}

TEST_F(FamilyLevelTest, Family20DuringASkipTheFailReloadsNothing) {
    Open(20);
    EXPECT_TRUE(FailDuringASkipStays<game::Family20>(
        [&] {
            Play("tap Box\nwait 0.6\n");
            const std::string thing = ThingsOut().at(0);
            Play("drag " + thing + " " + (thing == "toy" ? "doorBed" : "doorCar") + "\n");
        },
        2.0f));
}

}  // namespace
