#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "stories/Tom/TomLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using tomtest::SpriteOf;
using tomtest::TomLevelTest;


// Rubs the cat: the finger goes up by `pixelsPerFrame` every frame for `frames` frames.
int Rub(testkit::GameHarness& h, float pixelsPerFrame, int frames) {
    Vector2 at = h.input().ScreenPositionOf("Cat");
    int finger = h.input().Press(at);
    h.input().MoveTo(finger, at + Vector2(0, pixelsPerFrame * frames), frames * testkit::kFrame);
    return finger;
}

TEST_F(TomLevelTest, Tom1RubbedTwoSecondsLaughsAndWins) {
    Open(1);
    h.Step();
    EXPECT_TRUE(Sent("c_start_story_tom"));
    auto* purr = h.Get("Level").GetComponent<engine::AudioSource>();
    // Rubbed for less than half the time the cat is still grumpy; a little over one second, she smiles.
    int finger = Rub(h, 5.0f, 54);
    EXPECT_EQ(SpriteOf(h, "Cat"), "tom1_cat_grumpy");
    h.input().MoveTo(finger, h.input().ScreenPositionOf("Cat") + Vector2(0, 5.0f * 70), 16 * testkit::kFrame);
    EXPECT_TRUE(purr->isPlaying());
    EXPECT_EQ(SpriteOf(h, "Cat"), "tom1_cat_smiling");
    h.input().MoveTo(finger, h.input().ScreenPositionOf("Cat") + Vector2(0, 5.0f * (70 + 56)), 56 * testkit::kFrame);
    EXPECT_EQ(SpriteOf(h, "Cat"), "tom1_cat_laughing");
    EXPECT_FALSE(purr->isPlaying());
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("tom1_laugh"), 1);
    h.input().Release(finger);
    EXPECT_EQ(SpriteOf(h, "Cat"), "tom1_cat_laughing") << "the release after the laugh changes nothing";
    // The tick comes a second after the laugh.
    EXPECT_FALSE(Effect());
    EXPECT_TRUE(EffectCame(1.1f));
    EXPECT_TRUE(Passed());
}

// The story's start is reported at every start of its first level, a replay too.
TEST_F(TomLevelTest, Tom1EveryStartReportsTheStory) {
    auto starts = [&] {
        auto events = h.AnalyticsEvents();
        return std::count(events.begin(), events.end(), "c_start_story_tom");
    };
    Open(1);
    h.Step();
    EXPECT_EQ(starts(), 1);
    Open(1);
    h.Step();
    EXPECT_EQ(starts(), 2);
}

// Only a finger that moves more than three pixels a frame rubs; resting or creeping adds nothing.
TEST_F(TomLevelTest, Tom1OnlyAMovingFingerRubs) {
    struct Case {
        float pixelsPerFrame;
        bool laughs;
    };
    for (Case c : {Case{0.0f, false}, Case{2.9f, false}, Case{3.6f, true}, Case{8.0f, true}}) {
        SCOPED_TRACE(c.pixelsPerFrame);
        Open(1);
        int finger = Rub(h, c.pixelsPerFrame, 130);  // more than two seconds
        EXPECT_EQ(SpriteOf(h, "Cat") == "tom1_cat_laughing", c.laughs);
        h.input().Release(finger);
        EXPECT_EQ(StillUndecided(1.5f), !c.laughs);
    }
}

// A release before the laugh puts the cat and the count back: two rubs of 1.5 s each do not win.
TEST_F(TomLevelTest, Tom1ReleasingStartsTheRubbingAgain) {
    Open(1);
    auto* purr = h.Get("Level").GetComponent<engine::AudioSource>();
    int finger = Rub(h, 5.0f, 90);
    EXPECT_EQ(SpriteOf(h, "Cat"), "tom1_cat_smiling");
    h.input().Release(finger);
    EXPECT_EQ(SpriteOf(h, "Cat"), "tom1_cat_grumpy");
    EXPECT_FALSE(purr->isPlaying());
    finger = Rub(h, -5.0f, 90);
    EXPECT_EQ(SpriteOf(h, "Cat"), "tom1_cat_smiling");
    h.input().Release(finger);
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(TomLevelTest, Tom2TheMeatAtTomWins) {
    Open(2);
    Play("drag Meat 900,1000\n");  // dropped on the floor
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_TRUE(Shown("Meat"));
    Solve();
    EXPECT_EQ(tomtest::Played(h, "snap"), 1);
    EXPECT_FALSE(Shown("Meat"));
    EXPECT_EQ(SpriteOf(h, "TomFace"), "tom2_tom_happy");
    EXPECT_TRUE(Passed());
}

// The fish reaches the cat only within the two seconds the channel holds the man's eyes.
TEST_F(TomLevelTest, Tom3TheFishOnlyWhileTheManLooksAway) {
    struct Case {
        float afterPress;  // < 0: no press at all
        bool wins;
    };
    for (Case c : {Case{-1.0f, false}, Case{0.0f, true}, Case{1.4f, true}, Case{2.1f, false}}) {
        SCOPED_TRACE(c.afterPress);
        Open(3);
        const Vector2 start = At("Fish");
        if (c.afterPress >= 0.0f) {
            Play("tap Remote\n");
            EXPECT_TRUE(Shown("Channel"));
            EXPECT_TRUE(Shown("GuyHeadDistracted"));
            h.Advance(c.afterPress);
        }
        Play("drag Fish Cat\n");
        if (c.wins) {
            EXPECT_FALSE(Shown("Fish"));
            EXPECT_EQ(SpriteOf(h, "CatHead"), "tom3_cat_happy");
            EXPECT_TRUE(Passed());
            continue;
        }
        EXPECT_TRUE(Shown("GuyHeadAngry"));
        EXPECT_FALSE(Shown("GuyHeadHappy"));
        // Gliding back it cannot be taken.
        auto* fish = h.Get("Fish").GetComponent<game::DraggableItem>();
        EXPECT_FALSE(fish->enabled());
        Play("drag Fish Cat\n");
        h.Advance(1.1f);
        EXPECT_EQ(At("Fish"), start);
        EXPECT_TRUE(fish->enabled());
        EXPECT_TRUE(Shown("GuyHeadHappy"));
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// The remote cannot be pressed again while the channel runs: the man looks back two seconds after
// the first press.
TEST_F(TomLevelTest, Tom3TheRemoteRestsWhileTheChannelRuns) {
    Open(3);
    Play("tap Remote\nwait 1.5\ntap Remote\n");
    h.Advance(0.7f);
    EXPECT_FALSE(Shown("Channel"));
    EXPECT_TRUE(Shown("GuyHeadHappy"));
    Play("drag Fish Cat\n");
    EXPECT_TRUE(Shown("GuyHeadAngry"));
    h.Advance(1.1f);
    Solve();
    EXPECT_TRUE(Passed());
}

float ScaleOf(testkit::GameHarness& h, const char* name) { return h.Get(name).transform()->localScale().x; }

TEST_F(TomLevelTest, Tom4TheFourthMergeWins) {
    Open(4);
    Play("drag Ball2 Ball1\n");
    h.Advance(1.0f);
    // Of two equal balls one absorbs the other, which is gone.
    const bool firstKept = Shown("Ball1");
    EXPECT_NE(firstKept, Shown("Ball2"));
    const char* big = firstKept ? "Ball1" : "Ball2";
    EXPECT_NEAR(ScaleOf(h, big), 0.65f, 1e-4f);
    // A small ball brought to the big one is absorbed by the big one, which grows by 0.15 each time.
    Play(std::string("drag Ball3 ") + big + "\nwait 1.0\ndrag Ball4 " + big + "\n");
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("Ball3"));
    EXPECT_FALSE(Shown("Ball4"));
    EXPECT_NEAR(ScaleOf(h, big), 0.95f, 1e-4f);
    EXPECT_TRUE(StillUndecided(1.5f)) << "three merges do not win";
    Play(std::string("drag Ball5 ") + big + "\n");
    EXPECT_EQ(SpriteOf(h, "TomFace"), "tom4_tom_happy");
    EXPECT_TRUE(Passed());
}

// Two pairs merged apart, then the two bigger balls onto each other: every merge adds 0.15
// whatever the size of the absorbed ball.
TEST_F(TomLevelTest, Tom4EveryMergeAddsTheSame) {
    Open(4);
    Play("drag Ball4 Ball2\nwait 1.0\ndrag Ball5 Ball3\n");
    h.Advance(1.0f);
    const char* left = Shown("Ball2") ? "Ball2" : "Ball4";
    const char* right = Shown("Ball3") ? "Ball3" : "Ball5";
    Play(std::string("drag ") + left + " " + right + "\n");
    h.Advance(1.0f);
    const char* kept = Shown(left) ? left : right;
    EXPECT_NEAR(ScaleOf(h, kept), 0.8f, 1e-4f);
    EXPECT_TRUE(StillUndecided(1.0f));
    Play(std::string("drag Ball1 ") + kept + "\n");
    h.Advance(0.6f);
    EXPECT_NEAR(ScaleOf(h, kept), 0.95f, 1e-4f);
    EXPECT_TRUE(Passed());
}

TEST_F(TomLevelTest, Tom5ThreeBreathsBurstTheBalloonAndWakeTom) {
    Open(5);
    Play("drag Baloon 300,300\n");  // held to nothing
    h.Advance(0.6f);
    EXPECT_EQ(SpriteOf(h, "Baloon"), "Baloon");
    EXPECT_TRUE(Shown("MouthAngry"));
    Play("drag Baloon Bowl\n");  // only his mouth blows it up
    h.Advance(0.6f);
    EXPECT_EQ(SpriteOf(h, "Baloon"), "Baloon");
    EXPECT_TRUE(Shown("MouthAngry"));
    const char* sprites[] = {"tom5_baloon_1", "tom5_baloon_2", "tom5_baloon_3"};
    for (const char* sprite : sprites) {
        SCOPED_TRACE(sprite);
        Play("drag Baloon mouthTrig\n");
        EXPECT_TRUE(Shown("MouthShocked"));
        EXPECT_FALSE(Shown("MouthAngry"));
        h.Advance(0.55f);
        EXPECT_EQ(SpriteOf(h, "Baloon"), sprite);
        EXPECT_TRUE(Shown("MouthAngry"));
        h.Advance(0.6f);
    }
    EXPECT_FALSE(Shown("Baloon"));
    EXPECT_FALSE(Shown("TomAwake")) << "Tom wakes when the bang is over";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("TomAwake"); }, 1.0f));
    EXPECT_FALSE(Shown("TomAsleep"));
    EXPECT_FALSE(Shown("Boom"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag TomAwake Bowl\n");
    EXPECT_EQ(SpriteOf(h, "TomFace"), "tom5_tom_happy");
    EXPECT_TRUE(Passed());
}

// A balloon still gliding back from a breath cannot be blown again.
TEST_F(TomLevelTest, Tom5NoBreathWhileTheBalloonComesBack) {
    Open(5);
    Play("drag Baloon mouthTrig\nwait 0.2\ndrag Baloon mouthTrig\n");
    h.Advance(1.0f);
    EXPECT_EQ(SpriteOf(h, "Baloon"), "tom5_baloon_1");
    Play("drag Baloon mouthTrig\n");
    h.Advance(1.2f);
    EXPECT_EQ(SpriteOf(h, "Baloon"), "tom5_baloon_2");
    EXPECT_TRUE(Shown("Baloon")) << "only two breaths so far";
    Play("drag Baloon mouthTrig\nwaitfor TomAwake\ndrag TomAwake Bowl\n");
    EXPECT_TRUE(Passed());
}

// Taken up again halfway home after a breath, the balloon does not follow the finger.
TEST_F(TomLevelTest, Tom5TheBalloonIsFreeOnlyBackAtItsStart) {
    Open(5);
    Play("drag Baloon mouthTrig\nwait 0.7\ndrag Baloon mouthTrig\n");
    h.Advance(1.5f);
    EXPECT_EQ(SpriteOf(h, "Baloon"), "tom5_baloon_1");
    EXPECT_TRUE(h.Get("Baloon").GetComponent<game::DraggableItem>()->enabled());
}

float HatAngle(testkit::GameHarness& h) { return h.Get("Hat").transform()->localEulerAngles().z; }

// A stroke from the hat's right to its left at a height above its middle turns it by
// 180 - 2 atan(height / 150) degrees.
TEST_F(TomLevelTest, Tom6TheHatSnapsOverFrom170Degrees) {
    struct Case {
        float height;
        bool snaps;
    };
    for (Case c : {Case{11.0f, true}, Case{-11.0f, true}, Case{14.0f, false}, Case{-14.0f, false}}) {
        SCOPED_TRACE(c.height);
        Open(6);
        Vector2 centre = h.input().ScreenPositionOf("Hat");
        int finger = h.input().Press(centre + Vector2(150, c.height));
        h.input().MoveTo(finger, centre + Vector2(-150, c.height), 0.5f);
        h.input().Release(finger);
        if (c.snaps) {
            EXPECT_NEAR(HatAngle(h), 180.0f, 1e-3f);
        } else {
            EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(HatAngle(h), 180.0f)), 10.0f);
            // Still turnable: a little more of a turn snaps it.
            finger = h.input().Press(centre + Vector2(150, 0));
            h.input().MoveTo(finger, centre + Vector2(150, c.height > 0 ? 40 : -40), 0.2f);
            h.input().Release(finger);
            EXPECT_NEAR(HatAngle(h), 180.0f, 1e-3f);
        }
        // Now the hat is dragged, not turned; shaken long enough the cheese falls.
        Play("drag Hat 540,500 2.6\n");
        EXPECT_TRUE(Passed());
        EXPECT_TRUE(Shown("MouseHappy") || h.ActiveSceneName() != "Tom6");
    }
}

TEST_F(TomLevelTest, Tom6ShakingCountsWithinOneHold) {
    Open(6);
    Play("drag Hat 540,500 2.6\n");  // not turned over: the hat only turns
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_TRUE(Shown("Cheese"));
    Play("drag 690,1170 390,1170 0.5\n");
    Play("drag Hat 540,500 1.5\nwait 0.3\ndrag Hat 540,1100 1.5\n");
    EXPECT_TRUE(StillUndecided(1.5f)) << "two short shakes do not add up";
    EXPECT_TRUE(Shown("Cheese"));
    Play("drag Hat 540,500 2.6\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("MouseHappy"); }, 1.5f));
    EXPECT_FALSE(Shown("MouseSad"));
    EXPECT_FALSE(Shown("Cheese"));
    EXPECT_TRUE(Passed());
}

TEST_F(TomLevelTest, Tom7TheWetSofaSendsTheManAcrossAndFreesTheKey) {
    Open(7);
    auto* snore = h.Get("Level").GetComponent<engine::AudioSource>();
    EXPECT_TRUE(snore->isPlaying());
    // Poured while he sleeps: nothing.
    Play("drag Water sofaTrigger\n");
    h.Advance(1.5f);
    EXPECT_FALSE(Shown("WaterFalling"));
    EXPECT_TRUE(Shown("Water"));
    Play("drag Water 800,300\ntap Remote\n");
    EXPECT_TRUE(Shown("TVScreen"));
    EXPECT_FALSE(snore->isPlaying());
    Play("wait 0.5\ndrag Water sofaTrigger\n");
    EXPECT_TRUE(Shown("WaterFalling"));
    EXPECT_FALSE(Shown("Water"));
    h.Advance(1.1f);
    ASSERT_TRUE(Shown("Water"));
    const Vector2 glass = At("Water");
    Play("drag Water 300,300\n");  // poured once: it stays
    EXPECT_EQ(At("Water"), glass);
    Play("waitfor Key\n");
    EXPECT_FALSE(snore->isPlaying());
    Play("drag Key doorTrigger\n");
    EXPECT_TRUE(Shown("DoorOpen"));
    EXPECT_EQ(SpriteOf(h, "TomFace"), "tom7_tom_happy");
    EXPECT_TRUE(Passed());
}

// Water left on the sofa while he sleeps pours the moment he gets up.
TEST_F(TomLevelTest, Tom7WaterLeftOnTheSofaPoursAsHeGetsUp) {
    Open(7);
    Play("drag Water sofaTrigger\n");
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("WaterFalling"));
    Play("tap Remote\n");
    EXPECT_TRUE(h.RunUntil([&] { return Shown("WaterFalling"); }, 0.3f));
}

// Back on a dry sofa the man sleeps again, and the remote gets him up once more.
TEST_F(TomLevelTest, Tom7ADrySofaPutsHimBackToSleep) {
    Open(7);
    auto* snore = h.Get("Level").GetComponent<engine::AudioSource>();
    Play("tap Remote\n");
    Play("tap Remote\n");  // pressed again while he is up: nothing
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("tom7_tv_on"), 1);
    h.Advance(4.2f);
    EXPECT_TRUE(snore->isPlaying());
    EXPECT_FALSE(Shown("TVScreen"));
    EXPECT_FALSE(Shown("Key"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace
