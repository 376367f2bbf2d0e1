// The first five levels of the story Prison, played through the game's own level flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "engine/core/RectTransform.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison1.h"
#include "stories/Prison/Prison2.h"
#include "stories/Prison/Prison3.h"
#include "stories/Prison/Prison4.h"
#include "stories/Prison/Prison5.h"
#include "stories/Prison/PrisonLevelTest.h"

namespace {

using prisontest::PrisonLevelTest;

// A way of playing a level, named for the test's trace.
struct Moves {
    const char* name;
    const char* moves;
};

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// ---- Prison1: the mugshots

TEST_F(PrisonLevelTest, Prison1TheFrontThenTheSidePhotoWins) {
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_prison"), 1);
    Play("tap Camera\nswipe Guy1 left\nwaitfor Guy2\nwait 0.8\ntap Camera\n");
    EXPECT_FALSE(testkit::LevelOf<game::Prison1>().guy2->enabled()) << "no more turning once the side is taken";
    EXPECT_FALSE(Shown("Darkness2")) << "not before the flash has faded";
    EXPECT_EQ(Played("prison1_photo"), 2);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Darkness2"); }, 0.8f));
    h.Advance(0.05f);
    EXPECT_GT(testkit::LevelOf<game::Prison1>().darkness2->color().a, 0.9f) << "it fades from black in 0.5 s";
    // The photos grow in 1 s; the tick comes 1.5 s after the first has grown.
    ASSERT_TRUE(h.RunUntil([&] { return Rect("Photo").localScale().x >= 1.0f; }, 1.1f));
    EXPECT_LT(Rect("Photo2").localScale().x, 1.0f) << "the second grows 0.2 s later";
    h.Advance(1.3f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(Passed());
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_prison"), 1);

    Open(1);
    Solve();
    EXPECT_TRUE(Passed());
}

// The careless photos: the side first, or the front twice. The wrong photo is lost when its
// flash has faded; the reload sends the story's start again and the level can then be won.
TEST_F(PrisonLevelTest, Prison1APhotoOfTheWrongPoseIsLost) {
    const Moves cases[] = {
        {"the side first", "swipe Guy1 left\nwaitfor Guy2\ntap Camera\n"},
        {"the front twice", "tap Camera\nwait 1\ntap Camera\n"},
        {"turned and back for the second", "tap Camera\nswipe Guy1 right\nwaitfor Guy2\nswipe Guy2 left\n"
                                           "waitfor Guy1\nwait 1\ntap Camera\n"},
    };
    int opened = 0;
    for (const Moves& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        ++opened;
        Play(c.moves);
        h.Advance(0.6f);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "not before the flash has faded";
        EXPECT_TRUE(Lost(0.3f));
        EXPECT_TRUE(EffectCame(0.1f)) << "the cross at once";
        EXPECT_FALSE(Shown("Darkness2"));
        EXPECT_TRUE(Restarted());
        ++opened;
        EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_prison"), opened);
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// The flash fades from white in 0.75 s; the camera takes no press meanwhile, and none at all
// after the second photo.
TEST_F(PrisonLevelTest, Prison1TheCameraRestsWhileItFlashes) {
    Open(1);
    auto& l = testkit::LevelOf<game::Prison1>();
    Play("tap Camera\n");
    EXPECT_FALSE(l.cam->interactable);
    EXPECT_GT(l.flash->color().a, 0.7f);
    Play("tap Camera\n");
    EXPECT_EQ(Played("prison1_photo"), 1);
    h.Advance(0.4f);
    EXPECT_FALSE(l.cam->interactable);
    h.Advance(0.3f);
    EXPECT_TRUE(l.cam->interactable);
    EXPECT_FLOAT_EQ(l.flash->color().a, 0.0f);
    Play("swipe Guy1 left\nwaitfor Guy2\ntap Camera\nwait 0.9\ntap Camera\n");
    EXPECT_EQ(Played("prison1_photo"), 2);
    EXPECT_TRUE(Passed());
}

// He turns back and forth with every sideways swipe, a swoosh each time.
TEST_F(PrisonLevelTest, Prison1SwipesTurnHimBackAndForth) {
    Open(1);
    const int swoosh = Played("prison1_swosh");
    Play("swipe Guy1 left\nwaitfor Guy2\nswipe Guy2 right\nwaitfor Guy1\nswipe Guy1 right\nwaitfor Guy2\n");
    EXPECT_TRUE(Shown("Guy2"));
    EXPECT_FALSE(Shown("Guy1"));
    EXPECT_EQ(Played("prison1_swosh"), swoosh + 3);
    Play("swipe Guy2 up\n");
    EXPECT_TRUE(Shown("Guy2")) << "an upward swipe is no turn";
}

// The hints: the camera after 5 s while he faces it and no photo is taken; the turn 5 s after
// the first photo while he still faces the camera.
TEST_F(PrisonLevelTest, Prison1HintHands) {
    Open(1);
    h.Advance(4.8f);
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Hand1"));
    Play("tap Camera\n");
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(4.8f);
    EXPECT_FALSE(Shown("Hand2"));
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Hand2"));
    Play("swipe Guy1 left\nwaitfor Guy2\n");
    EXPECT_FALSE(Shown("Hand2"));

    // Turned away when the 5 s are up: no camera hint; turned after the photo: no turn hint.
    Open(1);
    Play("swipe Guy1 left\nwaitfor Guy2\n");
    h.Advance(5.5f);
    EXPECT_FALSE(Shown("Hand1"));
    Open(1);
    Play("tap Camera\nswipe Guy1 left\nwaitfor Guy2\n");
    h.Advance(5.5f);
    EXPECT_FALSE(Shown("Hand2"));
    // The camera used before the 5 s are up: no camera hint.
    Open(1);
    Play("tap Camera\n");
    h.Advance(5.5f);
    EXPECT_FALSE(Shown("Hand1"));
}

// ---- Prison2: the gang's bandana

// The bandana on before the boss arrives: he turns friendly and walks off at his arrival, not
// at the placing.
TEST_F(PrisonLevelTest, Prison2TheBandanaOnWhenTheBossArrivesWins) {
    Open(2);
    Solve();
    EXPECT_TRUE(Shown("AndyFace2"));
    EXPECT_TRUE(testkit::LevelOf<game::Prison2>().hatOnHead->enabled());
    EXPECT_EQ(SpriteOf("GangMember"), "prison2_gang_member_hat");
    EXPECT_FALSE(Shown("Hand2"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the boss decides when he arrives";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BadGuy2"); }, 6.0f));
    EXPECT_FALSE(Shown("BadGuy1"));
    const float x = At("BadGuy2").x;
    h.Advance(0.5f);
    EXPECT_NEAR(At("BadGuy2").x, x - 80.0f, 3.0f) << "he leaves at twice the walking speed";
    h.Advance(0.8f);
    EXPECT_EQ(Effect(), nullptr) << "the tick 1.5 s after his arrival";
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_TRUE(Passed());
}

// The careless answers: nothing done, or the hat given but the bandana left. The boss arrives
// to a stranger: lost at once; the reload shows the first hint at once, and the level can then
// be won.
TEST_F(PrisonLevelTest, Prison2AStrangerWhenTheBossArrivesIsLost) {
    const Moves cases[] = {{"nothing done", ""}, {"only the hat given", "drag Hat hatTrig\n"},
                          {"the hat on his own head", "drag Hat bandanaOnHead\n"}};
    for (const Moves& c : cases) {
        SCOPED_TRACE(c.name);
        Open(2);
        if (*c.moves) Play(c.moves);
        const float arrival = (At("BadGuy1Target") - At("BadGuy1")).magnitude() / 80.0f;
        h.Advance(arrival - 0.2f);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        EXPECT_TRUE(Lost(0.4f));
        EXPECT_TRUE(EffectCame(0.1f));
        EXPECT_FALSE(Shown("BadGuy2"));
        EXPECT_TRUE(Restarted());
        EXPECT_TRUE(Shown("Hand1")) << "from the second opening the hint shows at once";
        Solve();
        EXPECT_TRUE(Passed(12.0f));
    }
}

// The laugh greets the 1st, 4th and 7th opening; the hint shows at once from the 2nd on.
TEST_F(PrisonLevelTest, Prison2TheLaughGreetsEveryThirdOpening) {
    const int laughs[] = {1, 1, 1, 2, 2, 2, 3};
    for (int opening = 0; opening < 7; ++opening) {
        SCOPED_TRACE(opening + 1);
        Open(2);
        EXPECT_EQ(Played("prison2_laugh"), laughs[opening]);
        EXPECT_EQ(Shown("Hand1"), opening > 0);
        Play("drag Hat hatTrig\n");
        EXPECT_FALSE(Shown("Hand1")) << "the hint goes with the hat";
    }
}

// The bandana comes out and can be taken once it has landed; the hint then runs from it to the
// head. Contacts with other names change nothing.
// The bandana lands within 50 of where it came out, wherever the throw takes it.
TEST_F(PrisonLevelTest, Prison2TheBandanaLandsWithinFiftyOfTheHat) {
    for (int opening = 0; opening < 6; ++opening) {
        SCOPED_TRACE(opening);
        Open(2);
        const engine::Vector2 from = At("Bandana");
        Play("drag Hat hatTrig\n");
        h.Advance(0.6f);
        EXPECT_LE((At("Bandana") - from).magnitude(), 50.01f);
    }
}

TEST_F(PrisonLevelTest, Prison2TheBandanaCanBeTakenOnceItHasLanded) {
    Open(2);
    auto& l = testkit::LevelOf<game::Prison2>();
    Play("drag Hat Andy\n");
    EXPECT_TRUE(Shown("Hat")) << "the hat meets only the gang member";
    Play("drag Hat hatTrig\n");
    EXPECT_FALSE(Shown("Hat"));
    EXPECT_TRUE(Shown("Bandana"));
    EXPECT_EQ(Played("prison2_hat"), 1);
    auto* drag = h.Get("Bandana").GetComponent<game::DraggableItem>();
    EXPECT_FALSE(drag->enabled());
    ASSERT_TRUE(h.RunUntil([&] { return drag->enabled(); }, 0.7f));
    EXPECT_TRUE(Shown("Hand2"));
    // The hint runs from the bandana to the head in 1 s and starts again from the bandana.
    const engine::Vector3 from = Rect("Bandana").position(), head = Rect("HatOnHead").position();
    EXPECT_LT((Rect("Hand2").position() - from).magnitude(), 0.5f) << "the hint starts at the bandana";
    h.Advance(1.1f);
    EXPECT_LT((Rect("Hand2").position() - from).magnitude(), (Rect("Hand2").position() - head).magnitude());
    // A look of Andy's that the scene tags "andy" ends when the bandana is on.
    engine::Tweens::LocalRotate(Rect("Andy").transform(), {0, 0, 5}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo).SetId("andy");
    EXPECT_FALSE(l.hatOnHead->enabled());
    Play("drag Bandana GangMember\n");
    EXPECT_TRUE(Shown("Bandana"));
    EXPECT_FALSE(l.hatOnHead->enabled());
    EXPECT_TRUE(engine::Tweens::IsTweening("andy"));
    Play("drag Bandana bandanaOnHead\n");
    EXPECT_FALSE(engine::Tweens::IsTweening("andy"));
    EXPECT_FALSE(Shown("Bandana"));
    EXPECT_TRUE(l.hatOnHead->enabled());
    EXPECT_TRUE(Passed(8.0f));
}

// ---- Prison3: the throw at the top of the jump

TEST_F(PrisonLevelTest, Prison3AThrowNearTheTopScores) {
    Open(3);
    const int jumps = Played("prison3_jump");
    Solve();
    EXPECT_EQ(Played("prison3_throw"), 1);
    EXPECT_GE(Played("prison3_jump"), jumps + 3);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Guys2"); }, 2.0f));
    EXPECT_EQ(Played("prison3_cheer"), 1);
    EXPECT_NEAR((At("Ball") - At("BallTarget")).magnitude(), 0.0f, 1.0f);
    h.Advance(1.05f);
    EXPECT_NEAR(Rect("Ball").anchoredPosition().y, testkit::LevelOf<game::Prison3>().ballY, 0.5f)
        << "then it drops to the height it lay at, in 1 s";
    // The tick 2.5 s after the landing; the jump under way ends and he stands, smiling.
    h.Advance(1.25f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(Shown("Andy1"));
    EXPECT_TRUE(Shown("AndyFace2"));
    EXPECT_FALSE(Shown("Arm"));
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(Passed());
}

// The careless throw: at once, while he is low. The ball misses, the level is lost, and can
// then be won.
TEST_F(PrisonLevelTest, Prison3AThrowFromLowDownMisses) {
    Open(3);
    Play("drag Ball0 ballTrig\ntap Andy2\n");
    EXPECT_EQ(Played("prison3_miss"), 1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the cross after 1.5 s";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_NEAR((At("Ball") - At("BallTargetWrong")).magnitude(), 0.0f, 1.0f);
    EXPECT_FALSE(Shown("Guys2"));
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Andy1")) << "the jump under way has ended";
    EXPECT_FALSE(Shown("AndyFace2")) << "no smile for a miss";
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(8.0f));
}

// A throw counts from 50 below the top of the jump, that height included; one press only.
TEST_F(PrisonLevelTest, Prison3TheThrowCountsFromFiftyBelowTheTop) {
    struct Case {
        float belowTop;
        bool scores;
    };
    for (const Case c : {Case{0.0f, true}, Case{50.0f, true}, Case{50.1f, false}, Case{200.0f, false}}) {
        SCOPED_TRACE(c.belowTop);
        Open(3);
        Play("drag Ball0 ballTrig\n");
        auto& l = testkit::LevelOf<game::Prison3>();
        engine::Tweens::Kill(l.andy2.get());
        l.andy2->SetAnchoredPosition({l.andy2->anchoredPosition().x, l.andy2Y - c.belowTop});
        const int throws = Played("prison3_throw"), misses = Played("prison3_miss");
        Play("tap Andy2\n");
        // The ball has left the hand; the arm still goes with him.
        l.andy2->SetAnchoredPosition(l.andy2->anchoredPosition() + engine::Vector2{0, -30});
        h.Step();
        EXPECT_EQ(l.arm->anchoredPosition(), l.andy2->anchoredPosition() + l.armOffset);
        EXPECT_NE(l.ball->anchoredPosition(), l.andy2->anchoredPosition() + l.ballOffset);
        EXPECT_EQ(l.win, c.scores);
        EXPECT_FALSE(l.andyBtn->interactable);
        EXPECT_EQ(Played("prison3_throw") - throws, c.scores ? 1 : 0);
        EXPECT_EQ(Played("prison3_miss") - misses, c.scores ? 0 : 1);
        Play("tap Andy2\n");
        EXPECT_EQ(Played("prison3_throw") + Played("prison3_miss") - throws - misses, 1) << "no second throw";
        if (c.scores) EXPECT_TRUE(Passed(8.0f));
        else EXPECT_TRUE(Lost(0.1f));
    }
}

// The hints: the ball after 10 s; the throw blinks 0.4 s into the jumps that begin more than
// 4.6 s after the ball was given, for 1 s.
TEST_F(PrisonLevelTest, Prison3HintHands) {
    Open(3);
    h.Advance(9.9f);
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("Hand1"));
    Play("drag Ball0 ballTrig\n");
    EXPECT_FALSE(Shown("Hand1"));
    // Jumps start at 0, 2, 4 and 6 s: the fourth is the first to blink, at 6.4 s, for 1 s.
    EXPECT_FALSE(h.RunUntil([&] { return Shown("Hand2"); }, 6.1f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Hand2"); }, 0.5f));
    h.Advance(0.9f);
    EXPECT_TRUE(Shown("Hand2"));
    h.Advance(0.2f);
    EXPECT_FALSE(Shown("Hand2"));
    // The ball given before the 10 s are up: no hint for it.
    Open(3);
    Play("drag Ball0 ballTrig\n");
    h.Advance(10.2f);
    EXPECT_FALSE(Shown("Hand1"));
}

// ---- Prison4: the book and the barbell

// Book first or weights first, on the placed bar or on the loose one: every order wins; the
// half-done cell does not.
TEST_F(PrisonLevelTest, Prison4TheBookAndTheFullBarbellWinInAnyOrder) {
    const Moves cases[] = {
        {"the solution", nullptr},
        {"weights on the loose bar first", "drag Wheel1 wheelTrig1_2\ndrag Wheel2 wheelTrig2_2\n"
                                           "drag HorBar barTrig\ndrag Book bookSnapped\n"},
        {"one weight each way", "drag Wheel2 wheelTrig1_2\ndrag HorBar barTrig\nwaitfor White2\n"
                                "drag Book bookSnapped\ndrag Wheel1 wheelTrig2\n"},
    };
    for (const Moves& c : cases) {
        SCOPED_TRACE(c.name);
        Open(4);
        if (c.moves) Play(c.moves);
        else Solve();
        EXPECT_TRUE(Shown("BlackM2"));
        EXPECT_TRUE(Shown("WhiteM2"));
        EXPECT_TRUE(Shown("WeightOnBar1"));
        EXPECT_TRUE(Shown("WeightOnBar2"));
        EXPECT_TRUE(Shown("AndyM2"));
        EXPECT_FALSE(Shown("Book"));
        EXPECT_TRUE(testkit::LevelOf<game::Prison4>().bookSnapped->GetComponent<engine::Image>()->enabled());
        EXPECT_TRUE(Passed());
    }
}

TEST_F(PrisonLevelTest, Prison4AHalfDoneCellIsNoWin) {
    const Moves cases[] = {
        {"the book alone", "drag Book bookSnapped\n"},
        {"the bar with one weight", "drag Book bookSnapped\ndrag HorBar barTrig\nwaitfor White2\n"
                                    "drag Wheel1 wheelTrig1\n"},
        {"both weights on one end", "drag Book bookSnapped\ndrag HorBar barTrig\nwaitfor White2\n"
                                    "drag Wheel1 wheelTrig1\ndrag Wheel2 wheelTrig1\n"},
        {"the weights on the lifter", "drag Book bookSnapped\ndrag Wheel1 WhiteM1\ndrag Wheel2 BlackM2\n"},
        {"the window bar snapped", "drag Book bookSnapped\ntap Bar1\n"},
        {"the full barbell and the window bar, no book", "tap Bar1\ndrag HorBar barTrig\nwaitfor White2\n"
                                                         "drag Wheel1 wheelTrig1\ndrag Wheel2 wheelTrig2\n"},
    };
    for (const Moves& c : cases) {
        SCOPED_TRACE(c.name);
        Open(4);
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(2.0f));
        EXPECT_FALSE(Shown("AndyM2"));
    }
}

// The window bar breaks at a press and that is all; a weight on a taken end stays loose.
TEST_F(PrisonLevelTest, Prison4TheWindowBarBreaksAndAnEndTakesOneWeight) {
    Open(4);
    Play("tap Bar1\n");
    EXPECT_FALSE(Shown("Bar1"));
    EXPECT_TRUE(Shown("Bar2"));
    EXPECT_EQ(Played("prison4_break"), 1);
    Play("drag Wheel1 wheelTrig1_2\ndrag Wheel2 wheelTrig1_2\n");
    EXPECT_TRUE(Shown("Wheel2")) << "the end is taken";
    EXPECT_TRUE(testkit::LevelOf<game::Prison4>().wheel1IsTaken);
    EXPECT_FALSE(testkit::LevelOf<game::Prison4>().wheel2IsTaken);
    Play("drag HorBar barTrig\nwaitfor White2\n");
    EXPECT_TRUE(Shown("WeightOnBar1")) << "the weight came along";
    EXPECT_FALSE(Shown("WhiteM2"));
    Play("drag Wheel2 wheelTrig2\ndrag Book bookSnapped\n");
    EXPECT_TRUE(Passed());

    // The second end taken on the loose bar takes no weight on the placed one either.
    Open(4);
    Play("drag Wheel1 wheelTrig2_2\ndrag HorBar barTrig\nwaitfor White2\ndrag Wheel2 wheelTrig2\n");
    EXPECT_TRUE(Shown("Wheel2"));
    EXPECT_FALSE(Shown("WhiteM2"));
}

// ---- Prison5: the chisel in the loaf

TEST_F(PrisonLevelTest, Prison5TheLoafWithTheChiselGetsOut) {
    Open(5);
    Solve();
    EXPECT_TRUE(Shown("Kas2"));
    EXPECT_FALSE(Shown("Kas"));
    EXPECT_EQ(Played("prison5_hide"), 1);
    EXPECT_FALSE(Shown("bread"));
    EXPECT_TRUE(Shown("AndyFace2"));
    EXPECT_TRUE(Passed());

    // The tick 1.5 s after the loaf reaches Andy.
    Open(5);
    Play("drag Donuts donutTrig\nwaitfor bread\ndrag Chisel bread 0.9\n");
    PlaceOn("bread", "breadTrig");
    EXPECT_FALSE(Shown("bread"));
    h.Advance(1.35f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.2f));
}

// The careless answers: the loaf taken without the chisel in it, or the chisel carried past the
// cook. Neither wins; the loaf still goes out once the chisel is in.
TEST_F(PrisonLevelTest, Prison5TheLoafWithoutTheChiselIsNoWin) {
    Open(5);
    Play("drag Donuts Chisel\n");
    EXPECT_TRUE(Shown("Donuts")) << "the donuts are for the cook only";
    EXPECT_FALSE(Shown("bread"));
    // Past the cook, out of the loaf's way.
    Play("drag Chisel 1000,700\ndrag Chisel breadTrig\ndrag Chisel 1000,700\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_TRUE(Shown("Chisel"));
    EXPECT_TRUE(h.Get("Chisel").GetComponent<game::DraggableItem>()->enabled());
    const engine::Vector3 laid = Rect("bread").position();
    Play("drag Donuts donutTrig\nwaitfor bread\nwait 0.8\n");
    EXPECT_LE((Rect("bread").position() - laid).magnitude(), 100.01f) << "it comes out at most 100 away";
    Play("drag bread breadTrig\n");
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_TRUE(Shown("bread"));
    EXPECT_FALSE(testkit::LevelOf<game::Prison5>().isChiselHidden);
    Play("drag Chisel bread\n");
    EXPECT_FALSE(h.Get("Chisel").GetComponent<game::DraggableItem>()->enabled());
    const engine::Vector3 loaf = Rect("bread").position();
    h.Advance(0.8f);
    EXPECT_NEAR(Rect("Chisel").localScale().x, 0.0f, 0.001f);
    EXPECT_NEAR((Rect("Chisel").position() - loaf).magnitude(), 0.0f, 0.5f) << "it goes into the loaf";
    Play("drag bread 540,1000\ndrag bread breadTrig\n");
    EXPECT_TRUE(Passed());
    // It lands somewhere else every time it comes out, never further than 100.
    for (int more = 0; more < 5; ++more) {
        Open(5);
        Play("drag Donuts donutTrig\nwaitfor bread\nwait 0.8\n");
        EXPECT_LE((Rect("bread").position() - laid).magnitude(), 100.01f);
    }
}

}  // namespace
