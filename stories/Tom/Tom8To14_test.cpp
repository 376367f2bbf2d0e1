/*
 * Plays levels 8 to 14 with scripted drags, taps, shakes and turns of the device, then reads which
 * elements are shown, where they stand and how the attempt has ended. The tests open their level
 * first and move time on themselves, so the waits are chosen to fall just short of or just past
 * the level's own delays. A wrong or early move is followed by a stretch in which nothing may be
 * decided, and the right move then has to win in the same scene. Where a loop tries several cases,
 * the level is opened again for each one.
 */
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "stories/Tom/Tom12.h"
#include "engine/animation/Animator.h"
#include "stories/Tom/TomLevelTest.h"

namespace {

using engine::Vector2;
using tomtest::SpriteOf;
using tomtest::TomLevelTest;


TEST_F(TomLevelTest, Tom8TheShakenDogFreesTheLidAndTheBoneStartsTheFight) {
    Open(8);
    Play("drag Lid 900,300\n");  // the dog lies on it
    EXPECT_TRUE(h.Get("Lid").rectTransform()->anchoredPosition() == Vector2(0, -470));
    Play("shake\n");
    EXPECT_TRUE(Shown("DogSleepingFall"));
    EXPECT_FALSE(Shown("DogSleeping"));
    Play("drag Lid 900,300\n");  // still falling
    EXPECT_EQ(At("Lid"), Vector2(0, -470));
    // The fall lasts one second, so 1.1 seconds takes the test past its end event, which enables
    // the lid.
    h.Advance(1.1f);
    Play("drag Lid 900,300\n");
    EXPECT_NE(At("Lid"), Vector2(0, -470));
    // Dropped away from the yard's middle the bone comes back to the box.
    const Vector2 box = At("Bone");
    Play("drag Bone 900,1400\n");
    // The glide home takes one second; the bone must then stand exactly where it began.
    h.Advance(1.1f);
    EXPECT_EQ(At("Bone"), box);
    EXPECT_FALSE(Shown("Dog1"));
    Play("drag Bone boneTrig\n");
    // The running dog replaces the idle one at the drop itself, before the run has got anywhere.
    EXPECT_TRUE(Shown("Dog1"));
    EXPECT_FALSE(Shown("Dog1Idle"));
    // The fight appears when dog2's one-second run completes, so 1.2 seconds is enough. Tom's face
    // changes in that same callback and can be read straight afterwards.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DogFight"); }, 1.2f));
    EXPECT_EQ(SpriteOf(h, "TomFace"), "tom8_tom_happy");
    EXPECT_TRUE(Passed());
}

// A bone taken up again while it glides home stops where it is, and is drawn behind the dog.
TEST_F(TomLevelTest, Tom8ABoneCaughtOnItsWayHomeStops) {
    Open(8);
    Play("shake\nwaitfor DogSleepingFall\n");
    h.Advance(1.1f);
    Play("drag Lid 900,300\ndrag Bone 900,1400\n");
    // At 0.3 seconds the one-second glide is still under way, which is when the finger has to
    // catch the bone.
    h.Advance(0.3f);
    const Vector2 between = At("Bone");
    int finger = h.input().Press("Bone");
    h.Steps(3);
    // The tolerance leaves room for a little movement around the press; a glide that went on would
    // carry the bone further and further from here.
    EXPECT_NEAR((At("Bone") - between).magnitude(), 0.0f, 40.0f);
    engine::Transform* bone = h.Get("Bone").transform();
    EXPECT_EQ(bone->GetSiblingIndex() + 1, h.Get("Dog1").transform()->GetSiblingIndex()) << h.Get("Dog1Idle").transform()->GetSiblingIndex();
    h.input().Release(finger);
    // Let go outside the zone, the bone starts a new one-second glide, and 1.2 seconds brings it
    // home before the next drag.
    h.Advance(1.2f);
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("shake\ndrag Bone boneTrig\n");  // a second shake does nothing more
    EXPECT_TRUE(Passed());
}

// The smell fills with the slider; the level wins from 0.98 on, not only at the end.
TEST_F(TomLevelTest, Tom9TheSmellWakesTomFrom98Percent) {
    struct Case {
        float value;
        bool wakes;
    };
    // The pair 0.979 and 0.98 pins the limit from both sides: Tom9 returns while the value is
    // below 0.98, so 0.98 itself already wakes Tom.
    for (Case c : {Case{0.5f, false}, Case{0.979f, false}, Case{0.98f, true}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.value);
        Open(9);
        h.Get("SmellSlider").GetComponent<engine::Slider>()->SetValue(c.value);
        // Setting the value doesn't wake Tom by itself; the level reads the slider in its Update,
        // so a frame has to pass.
        h.Steps(2);
        if (!c.wakes) {
            EXPECT_FLOAT_EQ(h.Get("Smell").GetComponent<engine::Image>()->fillAmount(), c.value);
            // Two seconds is longer than the 1.5 seconds the level asks for with its win, so a win
            // wrongly started would show up here.
            EXPECT_TRUE(StillUndecided(2.0f));
            EXPECT_TRUE(Shown("TomSleeping"));
            continue;
        }
        EXPECT_FALSE(Shown("SmellSlider"));
        EXPECT_TRUE(Shown("TomAwake"));
        EXPECT_TRUE(Passed());
    }
}

TEST_F(TomLevelTest, Tom9AHalfDragWakesNobody) {
    Open(9);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    int finger = h.input().Press(Vector2(150, 260));
    EXPECT_TRUE(audio.IsClipPlaying("tom9_smell")) << "the knob hisses while held";
    // The finger stops at x 700, well short of the 1000 the registered solution drags to, so the
    // slider stays below 0.98.
    h.input().MoveTo(finger, Vector2(700, 260), 0.5f);
    h.input().Release(finger);
    EXPECT_FALSE(audio.IsClipPlaying("tom9_smell"));
    EXPECT_TRUE(StillUndecided(2.0f));
    // The solution is played on from the half-moved slider, which shows that a broken-off drag
    // doesn't spoil the attempt.
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(TomLevelTest, Tom10TheChocolateCountsOnceTheCatsAreScared) {
    Open(10);
    const Vector2 chocolate = At("Chocolate");
    Play("drag Chocolate catTrig\n");  // the tough cats are still there
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("Chocolate"));
    // A scale still at 1 shows that the early chocolate has not begun to shrink away.
    EXPECT_FLOAT_EQ(h.Get("Chocolate").transform()->localScale().x, 1.0f);
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Mouse benchTrig\n");
    EXPECT_FALSE(Shown("Mouse"));
    EXPECT_TRUE(Shown("MouseOnBench"));
    EXPECT_TRUE(Shown("Bench"));
    // The mouse lies on a whole bench at first; the bench breaks within the next 1.1 seconds.
    h.Advance(1.1f);
    EXPECT_TRUE(Shown("BenchBroken"));
    EXPECT_FALSE(Shown("Bench"));
    EXPECT_TRUE(StillUndecided(0.5f)) << "the bench alone scares nobody";
    Play("drag Key keyTrig\n");
    EXPECT_FALSE(Shown("CageOpen")) << "the key turns first";
    // The cage opens some time after the key's drop but within 0.7 seconds. The cats are checked
    // right afterwards, as their scare comes no later than the open cage.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CageOpen"); }, 0.7f));
    EXPECT_TRUE(Shown("ToughCatsScared"));
    EXPECT_FALSE(Shown("ToughCats"));
    // Lying on the cat since before, it has to be brought to her again.
    Play("drag Chocolate 900,1000\ndrag Chocolate catTrig\n");
    (void)chocolate;
    EXPECT_EQ(SpriteOf(h, "CatFace"), "tom10_cat_happy");
    EXPECT_EQ(SpriteOf(h, "TomFace"), "tom10_tom_happy");
    EXPECT_TRUE(Passed());
}

// The three tasks in any order: the third wins, never the second.
TEST_F(TomLevelTest, Tom11TheThirdTaskWinsInAnyOrder) {
    // The hat can be taken only after the woman's scare, hence the wait for her shocked mouth and
    // another 0.9 seconds for the hat to rise.
    const std::string hat = "drag Mouse miceTrig\nwaitfor WomanShockedMouth\nwait 0.9\ndrag Hat jacketTrig\n";
    const std::string jacket = "tap BagClosed\nwaitfor Jacket\ndrag Jacket jacketTrig\n";
    const std::string bucket = "drag Bucket security\n";
    // Four of the six possible orders, picked so that each task comes last at least once: the
    // bucket in the first, the jacket in the second, the hat in the third and fourth.
    const std::vector<std::vector<std::string>> orders = {
        {hat, jacket, bucket}, {bucket, hat, jacket}, {jacket, bucket, hat}, {bucket, jacket, hat}};
    for (const auto& order : orders) {
        // The moves of the last task name the failing order, but the third and fourth both end
        // with the hat and so share a trace.
        SCOPED_TRACE(order[2]);
        Open(11);
        Play(order[0] + order[1]);
        // Two finished tasks must not win, even after two seconds; without this check a win after
        // the second task would pass unnoticed.
        EXPECT_TRUE(StillUndecided(2.0f));
        Play(order[2]);
        EXPECT_TRUE(Passed());
    }
}

TEST_F(TomLevelTest, Tom11TheHatOnlyAfterTheScareAndTheBucketOnce) {
    Open(11);
    const Vector2 hat = At("Hat");
    Play("drag Hat jacketTrig\n");  // on her head still
    EXPECT_EQ(At("Hat"), hat);
    EXPECT_FALSE(Shown("HatOnTom"));
    Play("drag Mouse miceTrig\n");
    EXPECT_TRUE(Shown("WomanShockedMouth"));
    h.Advance(0.8f);
    // The scare lifts the hat by 80, and it stays at its new height, from where it can be dragged
    // to Tom.
    EXPECT_NEAR(At("Hat").y, hat.y + 80.0f, 0.01f);
    const Vector2 bucket = At("Bucket");
    Play("drag Bucket security\n");
    EXPECT_FALSE(Shown("Bucket"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Bucket"); }, 1.5f)) << "back once he is down";
    EXPECT_EQ(At("Bucket"), bucket);
    Play("drag Bucket 300,1500\n");
    // The bucket has come back to its place but no longer follows the finger, so its task can't be
    // done twice.
    EXPECT_EQ(At("Bucket"), bucket);
    Play("drag Hat jacketTrig\n");
    EXPECT_TRUE(Shown("HatOnTom"));
    // The hat and the bucket make two tasks; the jacket that follows is the third and wins.
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("tap BagClosed\nwaitfor Jacket\ndrag Jacket jacketTrig\n");
    EXPECT_TRUE(Shown("TomWithJacket"));
    EXPECT_TRUE(Passed());
}

// Held still the plane drops out of the band: the cross, then the run starts again from the
// top; the level stays open and can be won.
TEST_F(TomLevelTest, Tom12LeavingTheBandStartsTheRunAgain) {
    Open(12);
    auto& text = *h.Get("Timer").GetComponent<engine::Text>();
    h.Advance(0.5f);
    // The clock counts down from 10.0, so half a second leaves 9.5.
    EXPECT_EQ(text.text(), "9.5");
    EXPECT_LT(At("Plane").y, 320.0f);
    ASSERT_TRUE(EffectCame(3.0f));
    const std::string frozen = text.text();
    const Vector2 at = At("Plane");
    h.Advance(1.0f);
    EXPECT_EQ(text.text(), frozen) << "the clock stands while the cross shows";
    EXPECT_EQ(At("Plane"), at);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    // One more frame after the cross has gone lets the level set the plane and the clock back
    // before they are read.
    h.Step();
    EXPECT_NEAR(At("Plane").y, 320.0f, 1.0f);
    EXPECT_EQ(text.text(), "10.0");
    // Upside down for good it climbs out of the top.
    Play("orientation PortraitUpsideDown\n");
    EXPECT_TRUE(EffectCame(4.0f));
    // Above 450 is past the upper edge, so this cross comes from climbing out and not from the
    // clock or a fall.
    EXPECT_GT(At("Plane").y, 450.0f);
    Play("orientation Portrait\n");
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    // Turned over and back every second it stays up until the clock runs out.
    bool upsideDown = false;
    // The loop allows 12 seconds at 60 frames a second, two more than the ten-second clock needs,
    // and stops early as soon as an effect shows.
    for (int frame = 0; frame < 12 * 60 && !Effect(); ++frame) {
        // Frame 0 turns the device upside down, frame 60 turns it back, and so on, so climbing and
        // sinking cancel out over two seconds.
        if (frame % 60 == 0) {
            upsideDown = !upsideDown;
            h.input().SetOrientation(upsideDown ? engine::DeviceOrientation::PortraitUpsideDown
                                                : engine::DeviceOrientation::Portrait);
        }
        h.Step();
    }
    // An effect also ends the loop when the plane leaves the band; a clock at 0.0 shows that the
    // full time was flown.
    EXPECT_EQ(text.text(), "0.0");
    EXPECT_TRUE(h.Get("Plane").GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(Passed());
}

// The band's edges are inside.
TEST_F(TomLevelTest, Tom12TheBandsEdgesAreInside) {
    struct Case {
        float y;
        bool inside;
    };
    for (Case c : {Case{190.0f, true}, Case{189.99f, false}, Case{450.0f, true}, Case{450.01f, false}}) {
        SCOPED_TRACE(c.y);
        Open(12);
        // With no speed the plane stays where it is put; otherwise it would drift over an edge
        // during the half second and blur the cases a hundredth apart.
        LevelOf<game::Tom12>().planeMoveSpeed = 0.0f;
        Rect("Plane").SetAnchoredPosition({0, c.y});
        EXPECT_EQ(EffectCame(0.5f), !c.inside);
    }
}

TEST_F(TomLevelTest, Tom13TheSocksOnlyAfterTheLever) {
    Open(13);
    const Vector2 socks = At("Socks");
    Play("drag Socks sockTrig\n");
    // Before the lever is pulled the socks don't stay where they are dropped, and they remain
    // rolled up.
    EXPECT_EQ(At("Socks"), socks);
    EXPECT_TRUE(Shown("SocksRolled"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("tap Lever\n");
    EXPECT_TRUE(Shown("WomanLeaning"));
    EXPECT_TRUE(Shown("SocksRolled")) << "they open as they are first taken";
    // This drop is away from the target on purpose: it shows that taking the socks opens them,
    // while opening them doesn't win.
    Play("drag Socks 800,600\n");
    EXPECT_TRUE(Shown("SocksOpen"));
    EXPECT_FALSE(Shown("SocksRolled"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("tap Lever\ndrag Socks sockTrig\n");
    // The lever has been tapped twice by now, and the count runs over the whole test, so 1 means
    // the second tap did nothing.
    EXPECT_EQ(tomtest::Played(h, "tom13_chair_tip"), 1) << "the lever works once";
    EXPECT_TRUE(Shown("TomWithSocks"));
    EXPECT_TRUE(Passed());
}

// Every cloud must stand within -35 to 50 of the column; the edges count.
TEST_F(TomLevelTest, Tom14TheCloudsLineUpWithinTheColumn) {
    struct Case {
        float x;
        bool valid;
    };
    for (Case c : {Case{-35.0f, true}, Case{50.0f, true}, Case{-35.5f, false}, Case{50.5f, false}}) {
        SCOPED_TRACE(c.x);
        Open(14);
        // All three clouds are centred first, each keeping its own height, so that Cloud2's offset
        // alone decides the case.
        for (const char* cloud : {"Cloud1", "Cloud2", "Cloud3"}) Rect(cloud).SetAnchoredPosition({0, Rect(cloud).anchoredPosition().y});
        Rect("Cloud2").SetAnchoredPosition({c.x, Rect("Cloud2").anchoredPosition().y});
        Play("tap JumpButton\n");
        auto* animator = h.Get("Level").GetComponent<engine::Animator>();
        // The animator already shows the verdict right after the tap, long before the tick or the
        // cross.
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.valid ? "win" : "fail"));
        if (c.valid) {
            EXPECT_TRUE(Passed());
            continue;
        }
        ASSERT_TRUE(EffectCame(2.0f));
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
        // The cross has gone, but the level needs a frame to put its animator back to idle for the
        // next try.
        h.Step();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    }
}

// The verdict is the clouds' at the press: lined up while Tom falls they do not catch him, and
// the button stays dead until the cross has gone.
TEST_F(TomLevelTest, Tom14TheVerdictIsTakenAtThePress) {
    Open(14);
    auto* button = h.Get("JumpButton").GetComponent<engine::Button>();
    Play("tap JumpButton\n");
    // Tom is already falling here. The level must keep the verdict it took at the press, so the
    // cross still comes although the clouds now line up.
    for (const char* cloud : {"Cloud1", "Cloud2", "Cloud3"}) Rect(cloud).SetAnchoredPosition({0, Rect(cloud).anchoredPosition().y});
    ASSERT_TRUE(EffectCame(2.0f));
    EXPECT_NE(SpriteOf(h, "TomFace"), "tom14_tom_happy");
    EXPECT_FALSE(button->interactable());
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    h.Step();
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // The clouds have stayed lined up since the fall, so the same button wins now without any
    // further move.
    Play("tap JumpButton\n");
    EXPECT_TRUE(Passed());
}

TEST_F(TomLevelTest, Tom14AFallenTomTriesAgain) {
    Open(14);
    Play("tap JumpButton\n");  // the clouds as they came
    h.Advance(0.5f);
    // A second tap during the fall must not start another jump; one cross follows, and the level
    // is then free for the solution.
    Play("tap JumpButton\n");  // while he falls: nothing
    ASSERT_TRUE(EffectCame(2.0f));
    ASSERT_TRUE(h.RunUntil([&] { return !Effect(); }, 4.0f));
    h.Step();
    Solve();
    EXPECT_TRUE(h.RunUntil([&] { return SpriteOf(h, "TomFace") == "tom14_tom_happy"; }, 3.0f));
    EXPECT_TRUE(Passed());
}

}  // namespace
