// Levels 6 to 10 of the story Prison, played through the game's own level flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/LevelBase.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison10.h"
#include "stories/Prison/Prison6.h"
#include "stories/Prison/Prison7.h"
#include "stories/Prison/Prison8.h"
#include "stories/Prison/Prison9.h"
#include "stories/Prison/PrisonLevelTest.h"

namespace {

using prisontest::PrisonLevelTest;

// Puts the upper guard where his view covers Andy.
void CopSeesAndy(game::Prison8& l, const engine::RectTransform& andy) {
    const auto* view = l.cop1->GetComponent<engine::BoxCollider2D>();
    engine::Tweens::Kill(l.cop1.get());
    l.cop1->SetAnchoredPosition(andy.anchoredPosition() - view->offset());
}

// ---- Prison6: digging behind the poster

TEST_F(PrisonLevelTest, Prison6SixSecondsDugUnseenWin) {
    Open(6);
    Solve();
    auto& l = testkit::LevelOf<game::Prison6>();
    EXPECT_GE(l.curVal, l.maxVal);
    EXPECT_NEAR(Rect("Hole").localScale().x, 1.0f, 0.001f);
    EXPECT_TRUE(Shown("AndyFace2"));
    EXPECT_GE(Played("prison6_paper"), 2);
    EXPECT_FALSE(engine::Tweens::IsTweening(l.guard)) << "his walk ends with the level";
    EXPECT_TRUE(Passed());
}

// The careless dig: the button held from the start, while the guard walks past the door. He
// sees it, jumps and shows the sign; lost, and the level can then be won.
TEST_F(PrisonLevelTest, Prison6DiggingWhileTheGuardPassesIsLost) {
    Open(6);
    Play("hold DigButton 2\n");
    auto& l = testkit::LevelOf<game::Prison6>();
    EXPECT_TRUE(l.over);
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    EXPECT_LT(l.curVal, 1.0f);
    EXPECT_EQ(Rect("Disclamer").parent(), l.transform()) << "the sign is taken off the guard";
    h.Advance(0.8f);
    EXPECT_NEAR(Rect("Disclamer").localScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(EffectCame(1.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// With both bounds at 143 only a guard at exactly 143 sees the button held; released, the
// button is never seen.
TEST_F(PrisonLevelTest, Prison6TheGuardSeesWithinHisBoundsOnly) {
    struct Case {
        float x;
        bool held;
        bool seen;
    };
    const Case cases[] = {{143.0f, true, true},   {142.9f, true, false}, {143.1f, true, false},
                          {143.0f, false, false}, {0.0f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << (c.held ? " held" : " released"));
        Open(6);
        auto& l = testkit::LevelOf<game::Prison6>();
        l.guardXMin = 143.0f;
        l.guardXMax = 143.0f;
        engine::Tweens::Kill(l.guard);
        l.guard->SetAnchoredPosition({c.x, l.guard->anchoredPosition().y});
        const float y = l.guard->anchoredPosition().y;
        Play(c.held ? "hold DigButton 0.3\n" : "wait 0.3\n");
        EXPECT_EQ(l.over, c.seen);
        EXPECT_EQ(AttemptOutcome() == Outcome::Failed, c.seen);
        if (!c.seen) continue;
        // Seen at the first frame of the hold: he jumps 60 and back in 1 s, the cross comes
        // 1.5 s after.
        EXPECT_GT(l.guard->anchoredPosition().y, y + 20.0f);
        h.Advance(1.0f);
        EXPECT_NEAR(l.guard->anchoredPosition().y, y, 0.5f);
        EXPECT_EQ(Effect(), nullptr);
        EXPECT_TRUE(EffectCame(0.3f));
    }
}

// The frame that reaches six seconds wins while the button is still held; a press after the
// end lifts the poster but digs no further.
TEST_F(PrisonLevelTest, Prison6TheLastStrokeWinsAndNothingDigsAfter) {
    Open(6);
    auto& l = testkit::LevelOf<game::Prison6>();
    engine::Tweens::Kill(l.guard);
    l.curVal = 5.9f;
    Play("hold DigButton 1\n");
    EXPECT_TRUE(l.over);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_LT(l.curVal, 6.05f) << "no digging after the winning frame";
    const float dug = l.curVal;
    const int lifted = Played("prison6_paper");
    Play("hold DigButton 0.4\n");
    EXPECT_EQ(l.curVal, dug);
    EXPECT_EQ(Played("prison6_paper"), lifted + 1);
    EXPECT_TRUE(Shown("Poster1"));
    EXPECT_TRUE(Passed());

    // Six seconds dug exactly is enough, held or not.
    Open(6);
    auto& again = testkit::LevelOf<game::Prison6>();
    again.curVal = again.maxVal;
    h.Step();
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
}

// The guard walks 2 s, waits, faces back for the walk home, waits and faces on again.
TEST_F(PrisonLevelTest, Prison6TheGuardTurnsAtEachEnd) {
    Open(6);
    auto& l = testkit::LevelOf<game::Prison6>();
    const float home = l.guard->anchoredPosition().x, far = l.guardTarget->anchoredPosition().x;
    h.Advance(2.05f);
    EXPECT_NEAR(l.guard->anchoredPosition().x, far, 0.5f);
    EXPECT_EQ(Rect("Guard").localScale().x, 1.0f) << "he waits before he turns";
    h.Advance(l.guardWaitDur);
    EXPECT_EQ(Rect("Guard").localScale().x, -1.0f);
    h.Advance(2.0f);
    const float back = l.guard->anchoredPosition().x;
    EXPECT_LT(back, home) << "back where he started";
    EXPECT_EQ(Rect("Guard").localScale().x, -1.0f);
    h.Advance(l.guardWaitDur);
    EXPECT_EQ(Rect("Guard").localScale().x, 1.0f);
    EXPECT_GT(l.guard->anchoredPosition().x, back) << "and walks again";
}

// Held, the arm swings to and fro; every second swing strikes.
TEST_F(PrisonLevelTest, Prison6EverySecondSwingStrikes) {
    Open(6);
    auto& l = testkit::LevelOf<game::Prison6>();
    engine::Tweens::Kill(l.guard);
    // 0.5 s to raise the arm, then swings of 0.25 s: by 1.85 s five have ended, the second and
    // the fourth struck.
    Play("hold DigButton 1.85\n");
    EXPECT_EQ(Played("prison6_hit"), 2);
    EXPECT_NEAR(l.curVal, 1.85f, 0.05f);
    EXPECT_NEAR(Rect("Hole").localScale().x, 0.2f + 0.8f * l.curVal / l.maxVal, 0.001f) << "from a fifth to full size";
    h.Advance(0.6f);
    EXPECT_NEAR(Rect("Arm").localEulerAngles().z, 0.0f, 0.01f) << "released, the arm goes back down";

    // The count of swings runs on across holds: one swing, let go, one more strikes.
    Open(6);
    engine::Tweens::Kill(testkit::LevelOf<game::Prison6>().guard);
    const int hits = Played("prison6_hit");
    Play("hold DigButton 0.8\nwait 0.6\n");
    EXPECT_EQ(Played("prison6_hit"), hits);
    Play("hold DigButton 0.8\n");
    EXPECT_EQ(Played("prison6_hit"), hits + 1);

    // Held, the poster is up and the arm down at its digging angle.
    Open(6);
    auto& again = testkit::LevelOf<game::Prison6>();
    engine::Tweens::Kill(again.guard);
    Play("press DigButton\nwait 0.55\n");
    float z = Rect("Arm").localEulerAngles().z;
    if (z > 180.0f) z -= 360.0f;
    EXPECT_NEAR(z, again.armAngle, 11.0f);
    EXPECT_TRUE(Shown("Poster2"));
    EXPECT_FALSE(Shown("Poster1"));
}

// ---- Prison7: the chisel in the toilet

// The searchlight swings 105 degrees in lightSpeed seconds and back again.
TEST_F(PrisonLevelTest, Prison7TheLightSwingsAHundredAndFiveDegrees) {
    Open(7);
    auto& l = testkit::LevelOf<game::Prison7>();
    const float start = l.light->eulerAngles().z;
    float widest = 0.0f;
    h.RunUntil([&] {
        float d = l.light->eulerAngles().z - start;
        while (d < 0.0f) d += 360.0f;
        widest = std::max(widest, d);
        return false;
    }, l.lightSpeed + 0.2f);
    EXPECT_NEAR(widest, 105.0f, 1.0f);
    h.Advance(l.lightSpeed - 0.2f);
    float back = l.light->eulerAngles().z - start;
    while (back < -180.0f) back += 360.0f;
    while (back > 180.0f) back -= 360.0f;
    EXPECT_NEAR(back, 0.0f, 1.0f) << "and back where it started";
}

TEST_F(PrisonLevelTest, Prison7TheChiselShutInTheToiletWins) {
    Open(7);
    Solve();
    auto& l = testkit::LevelOf<game::Prison7>();
    EXPECT_EQ(l.toilet->sprite(), l.toiletClosed);
    EXPECT_FALSE(Shown("ChiselInToilet"));
    EXPECT_FALSE(l.btn->interactable);
    EXPECT_FALSE(l.chisel->enabled()) << "shut in, the light finds it no more";
    EXPECT_TRUE(Shown("AndyFace2"));
    EXPECT_EQ(Played("prison7_open"), 1);
    EXPECT_EQ(Played("prison7_close"), 1);
    EXPECT_TRUE(Passed());
}

// The careless carry: the chisel put down in the middle of the cell. The beam comes round onto
// it: the guard jumps, the sign shows, lost; the level can then be won.
TEST_F(PrisonLevelTest, Prison7TheChiselInTheLightIsLost) {
    Open(7);
    const float copY = At("Cop").y;
    Play("tap Toilet\ndrag Chisel 540,1260\n");
    auto& l = testkit::LevelOf<game::Prison7>();
    EXPECT_FALSE(l.over);
    ASSERT_TRUE(Lost(3.0f));
    h.Step();
    EXPECT_TRUE(l.over);
    EXPECT_FALSE(l.chisel->enabled());
    EXPECT_FALSE(h.Get("Chisel").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(Shown("ChiselInToilet"));
    EXPECT_FALSE(engine::Tweens::IsTweening(l.light)) << "the light stops on it";
    h.Advance(0.4f);
    EXPECT_GT(At("Cop").y, copY + 20.0f) << "the guard jumps";
    Play("tap Toilet\n");
    EXPECT_EQ(Played("prison7_close"), 0) << "the lid no longer moves";
    h.Advance(0.8f);
    EXPECT_EQ(Effect(), nullptr) << "the cross 1.5 s after";
    EXPECT_TRUE(EffectCame(1.6f));
    EXPECT_NEAR(Rect("Disclaimer").localScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The lid opens and shuts with each press; shut on nothing, it only shuts. The chisel goes in
// only while the lid is open, and then waits there for the lid.
TEST_F(PrisonLevelTest, Prison7TheChiselGoesInOnlyWhileTheLidIsOpen) {
    Open(7);
    auto& l = testkit::LevelOf<game::Prison7>();
    Play("tap Toilet\n");
    EXPECT_EQ(l.toilet->sprite(), l.toiletOpen);
    Play("tap Toilet\n");
    EXPECT_EQ(l.toilet->sprite(), l.toiletClosed);
    EXPECT_TRUE(StillUndecided(0.5f));
    // Round the far side of the cell, out of the beam's reach.
    Play("drag Chisel 1040,900\n");
    EXPECT_EQ(Rect("Chisel").GetSiblingIndex(), Rect("Chisel").parent()->childCount() - 1) << "taken, it is drawn on top";
    Play("drag Chisel chiselTrig\n");
    EXPECT_TRUE(Shown("Chisel"));
    EXPECT_FALSE(Shown("ChiselInToilet"));
    // The lid opened beside the chisel lying on it.
    Play("tap 140,260\n");
    EXPECT_EQ(l.toilet->sprite(), l.toiletOpen);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("ChiselInToilet"); }, 0.5f)) << "still over the bowl, it drops in";
    EXPECT_EQ(Rect("Chisel").position(), Rect("ChiselInToilet").position());
    EXPECT_FALSE(l.chisel->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(l.chisel->enabled()) << "the light could still find it";
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("tap Toilet\n");
    EXPECT_TRUE(Passed());
}

// In the open bowl the chisel can still be seen: a beam that reaches it before the lid shuts
// loses the level.
TEST_F(PrisonLevelTest, Prison7TheChiselInTheOpenBowlCanStillBeSeen) {
    Open(7);
    Play("tap Toilet\ndrag Chisel 1060,1600\ndrag Chisel 1060,900\ndrag Chisel chiselTrig\nwaitfor ChiselInToilet\n");
    auto& l = testkit::LevelOf<game::Prison7>();
    engine::Tweens::Kill(l.light);
    // The beam brought down over the bowl, hanging straight down.
    l.light->SetLocalEulerAngles({0, 0, 0});
    l.light->SetPosition(l.chisel->transform()->position() + engine::Vector3{0, 450, 0});
    EXPECT_TRUE(Lost(0.5f));
    Play("tap 140,260\n");
    EXPECT_EQ(l.toilet->sprite(), l.toiletOpen) << "the lid no longer shuts";
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- Prison8: the tunnel

TEST_F(PrisonLevelTest, Prison8ATunnelDugPastTheBlockedGuardsWins) {
    Open(8);
    Solve();
    auto& l = testkit::LevelOf<game::Prison8>();
    EXPECT_GE(l.tunnel->sizeDelta().x, l.tunnelMaxWidth);
    EXPECT_FALSE(Playing("prison8_dig"));
    EXPECT_TRUE(Passed());
}

// The careless dig: straight away, no box in the guards' way. The upper guard comes back to
// Andy: the dig sound stops, the patrols stop, the cross after 1 s; the level can then be won.
TEST_F(PrisonLevelTest, Prison8AGuardReachingAndyIsLost) {
    Open(8);
    Play("hold DigButton 4.5\n");
    ASSERT_TRUE(Lost(0.1f));
    auto& l = testkit::LevelOf<game::Prison8>();
    EXPECT_TRUE(l.over);
    h.Step();
    EXPECT_FALSE(Playing("prison8_dig"));
    const engine::Vector2 cop1 = At("Cop1"), cop2 = At("Cop2");
    const float width = l.tunnel->sizeDelta().x;
    h.Advance(0.5f);
    EXPECT_EQ(At("Cop1"), cop1);
    EXPECT_EQ(At("Cop2"), cop2);
    EXPECT_EQ(l.tunnel->sizeDelta().x, width) << "no digging once caught";
    EXPECT_TRUE(EffectCame(0.6f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Once the tunnel is through, the guards stop where they are; one that still reaches Andy
// catches nobody: no level-failed event, the win goes on.
TEST_F(PrisonLevelTest, Prison8NobodyIsCaughtOnceTheTunnelIsThrough) {
    Open(8);
    auto& l = testkit::LevelOf<game::Prison8>();
    l.tunnel->SetSizeDelta({l.tunnelMaxWidth - 5.0f, l.tunnel->sizeDelta().y});
    int failed = 0;
    const auto id = game::LevelBase::OnLevelFailed().AddListener([&failed](int) { ++failed; });
    Play("hold DigButton 0.3\n");
    ASSERT_EQ(AttemptOutcome(), Outcome::Won);
    const engine::Vector2 cop1 = At("Cop1");
    h.Advance(1.0f);
    EXPECT_EQ(At("Cop1"), cop1) << "the patrols stop at the win";
    // Brought to Andy anyway, his view right on him, he catches nobody.
    CopSeesAndy(l, Rect("andy"));
    h.Steps(3);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(Passed());
    game::LevelBase::OnLevelFailed().RemoveListener(id);

    // A tunnel exactly as wide as needed is through.
    Open(8);
    auto& again = testkit::LevelOf<game::Prison8>();
    again.tunnel->SetSizeDelta({again.tunnelMaxWidth, again.tunnel->sizeDelta().y});
    h.Step();
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
}

// Caught while the button is still held: the digging and its sound stop at once, the cross
// comes 1 s later.
TEST_F(PrisonLevelTest, Prison8CaughtTheDiggingStopsAndTheCrossComesASecondLater) {
    Open(8);
    auto& l = testkit::LevelOf<game::Prison8>();
    Play("press DigButton\nwait 0.3\n");
    ASSERT_TRUE(Playing("prison8_dig"));
    CopSeesAndy(l, Rect("andy"));
    ASSERT_TRUE(Lost(0.1f));
    const float width = l.tunnel->sizeDelta().x;
    h.Advance(0.85f);
    EXPECT_FALSE(Playing("prison8_dig"));
    EXPECT_EQ(l.tunnel->sizeDelta().x, width) << "held, but no more digging";
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.3f));
}

// The dig sound plays while the button is held and stops the moment it is let go; so does the
// digging. A guard held up by a box walks on when the box is taken away.
TEST_F(PrisonLevelTest, Prison8TheDigFollowsTheButtonAndABoxHoldsAGuard) {
    Open(8);
    auto& l = testkit::LevelOf<game::Prison8>();
    const int digs = Played("prison8_dig");
    Play("press DigButton\nwait 0.5\nlift\n");
    EXPECT_EQ(Played("prison8_dig"), digs + 1) << "it played while held";
    h.Step();
    EXPECT_NEAR(l.tunnel->sizeDelta().x, 28.0f, 4.0f) << "50 a second";
    EXPECT_EQ(l.tunnel->sizeDelta().y, 120.0f) << "it only grows longer";
    EXPECT_FALSE(Playing("prison8_dig"));
    const float width = l.tunnel->sizeDelta().x;
    h.Advance(0.3f);
    EXPECT_EQ(l.tunnel->sizeDelta().x, width);
    // A box in the upper guard's way up: his view meets it before he turns.
    Play("drag 790,1410 240,1810\n");
    h.Advance(0.8f);
    const engine::Vector2 held = At("Cop1");
    h.Advance(0.5f);
    EXPECT_EQ(At("Cop1"), held);
    Play("drag 240,1810 900,1810\n");
    h.Advance(0.3f);
    EXPECT_NE(At("Cop1"), held) << "the box gone, he walks on";
}

// ---- Prison9: the pins of the lock

// The pins set second, fourth, third and first open the door; they stay set while Andy walks
// out (switched off, their drags raise no more drops).
TEST_F(PrisonLevelTest, Prison9ThePinsInTheRightOrderOpenTheDoor) {
    Open(9);
    Solve();
    auto& l = testkit::LevelOf<game::Prison9>();
    EXPECT_EQ(l.snaps, (std::vector<bool>{true, true, true, true}));
    for (const auto& pin : l.pins) {
        EXPECT_EQ(pin->anchoredPosition().y, 150.0f);
        EXPECT_FALSE(pin->GetComponent<game::DraggableItem>()->enabled());
    }
    EXPECT_EQ(Played("prison9_pins_drop"), 0);
    EXPECT_EQ(Played("prison9_pin_set"), 4);
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Pop")) << "the close-up stays 0.75 s";
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Pop"); }, 0.3f));
    EXPECT_EQ(Played("prison9_steps"), 1);
    h.Advance(1.05f);
    EXPECT_NEAR((At("Andy") - At("AndyTarget")).magnitude(), 0.0f, 0.5f) << "a walk of 1 s";
    h.Advance(0.55f);
    EXPECT_FALSE(Shown("Door2")) << "then 0.75 s at the door";
    EXPECT_TRUE(h.RunUntil([&] { return Shown("Door2"); }, 0.3f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Door2"); }, 2.0f));
    EXPECT_NEAR((At("Andy") - At("AndyTarget")).magnitude(), 0.0f, 0.5f);
    EXPECT_TRUE(Shown("AndyFace2"));
    EXPECT_TRUE(Passed());
}

// Pins released in a row: a pin out of the order drops them all; a pin let go below the set
// line drops by itself and changes nothing else.
TEST_F(PrisonLevelTest, Prison9TheOrderOfThePins) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> releases;  // pin and the height it is let go at
        std::vector<bool> set;
        int drops;
    };
    const Case cases[] = {
        {"the fourth first", {{3, 200}}, {false, false, false, false}, 1},
        {"the first first", {{0, 200}}, {false, false, false, false}, 1},
        {"the second", {{1, 200}}, {false, true, false, false}, 0},
        {"second, fourth", {{1, 200}, {3, 200}}, {false, true, false, true}, 0},
        {"second, third", {{1, 200}, {2, 200}}, {false, false, false, false}, 1},
        {"second, fourth, first", {{1, 200}, {3, 200}, {0, 200}}, {false, false, false, false}, 1},
        {"second, fourth, third", {{1, 200}, {3, 200}, {2, 200}}, {false, true, true, true}, 0},
        {"set at 140 exactly", {{1, 140}}, {false, true, false, false}, 0},
        {"let go below the line", {{1, 139.9f}}, {false, false, false, false}, 0},
        {"the second set, then let down", {{1, 200}, {1, 100}}, {false, false, false, false}, 0},
        {"the fourth below the line", {{1, 200}, {3, 100}}, {false, true, false, false}, 0},
        {"the second lifted again", {{1, 200}, {1, 200}}, {false, true, false, false}, 0},
        {"the second again after the fourth", {{1, 200}, {3, 200}, {1, 200}}, {false, false, false, false}, 1},
        {"the fourth let down and set again", {{1, 200}, {3, 200}, {2, 200}, {3, 100}, {3, 200}},
         {false, false, false, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(9);
        Play("drag Chisel chiselTrig\nwaitfor Pin1\n");
        auto& l = testkit::LevelOf<game::Prison9>();
        const int drops = Played("prison9_pins_drop");
        for (const auto& [pin, y] : c.releases) {
            engine::RectTransform* p = l.pins[static_cast<size_t>(pin)].get();
            p->SetAnchoredPosition({p->anchoredPosition().x, y});
            Release(("Pin" + std::to_string(pin + 1)).c_str());
        }
        EXPECT_EQ(l.snaps, c.set);
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(l.pins[k]->anchoredPosition().y, c.set[k] ? 150.0f : -10.0f) << k;
        EXPECT_EQ(Played("prison9_pins_drop") - drops, c.drops);
        EXPECT_TRUE(StillUndecided(1.0f));
    }
}

// The springs stretch down to their pins; the close-up opens only with the pick at the lock.
TEST_F(PrisonLevelTest, Prison9TheCloseUpOpensWithThePick) {
    Open(9);
    Play("drag Chisel Andy\n");
    EXPECT_FALSE(Shown("Pop"));
    Play("drag Chisel chiselTrig\n");
    EXPECT_TRUE(Shown("Pop"));
    EXPECT_FALSE(Shown("Chisel"));
    // The big pick swings down to -5 degrees and back.
    h.Advance(1.0f);
    float swing = testkit::LevelOf<game::Prison9>().chiselBig->localEulerAngles().z;
    if (swing > 180.0f) swing -= 360.0f;
    EXPECT_LT(swing, -0.5f);
    EXPECT_GE(swing, -5.01f);
    EXPECT_EQ(Played("prison9_open_door"), 1);
    Play("drag Pin2 460,1180\n");
    h.Step();
    EXPECT_NEAR(Rect("Yay2").sizeDelta().y, 250.0f, 0.01f);
    EXPECT_NEAR(Rect("Yay1").sizeDelta().y, 410.0f, 0.01f);
}

// ---- Prison10: into the laundry van

TEST_F(PrisonLevelTest, Prison10AndyInTheBasketDrivesOut) {
    Open(10);
    Solve();
    auto& l = testkit::LevelOf<game::Prison10>();
    EXPECT_EQ(l.count, 4);
    EXPECT_EQ(Rect("Andy").parent(), &Rect("Van"));
    ASSERT_TRUE(h.RunUntil([&] { return (At("Guy") - At("GuyTarget")).magnitude() < 0.5f; }, 3.0f));
    EXPECT_EQ(Played("prison10_go_in"), 1);
    EXPECT_EQ(Played("prison10_lid_close"), 1);
    // The tick 2.5 s after the driver has arrived; the van leaves 0.75 s after his arrival.
    const engine::Vector3 van = Rect("Van").position();
    h.Advance(0.7f);
    EXPECT_EQ(Rect("Van").position(), van);
    // Half way after 0.75 s more: a drive of 1.5 s at an even pace.
    h.Advance(0.8f);
    EXPECT_NEAR(Rect("Van").position().x - van.x, (Rect("CarTarget").position().x - van.x) / 2.0f, 15.0f);
    h.Advance(0.8f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_GT(Rect("Van").position().x, 400.0f);
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(Passed());
}

// The careless answers: Andy into the basket under the lid, or with a towel left. He stays out;
// the fourth towel out lets him in where he stands.
TEST_F(PrisonLevelTest, Prison10AndyGoesInOnlyWithAllFourTowelsOut) {
    Open(10);
    auto& l = testkit::LevelOf<game::Prison10>();
    Play("swipe Towel1 left\ndrag Andy andyTrig\n");
    EXPECT_EQ(l.count, 0) << "the towels wait for the lid";
    EXPECT_TRUE(l.andy->enabled());
    Play("swipe Kapak up\nwait 1.1\nswipe Towel1 left\nswipe Towel1 left\nswipe Towel2 up\nswipe Towel3 right\n");
    EXPECT_EQ(l.count, 3) << "one swipe a towel";
    Play("drag Andy andyTrig\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_TRUE(l.andy->enabled());
    Play("swipe Towel4 down\n");
    h.Steps(2);
    EXPECT_FALSE(l.andy->enabled()) << "already over the basket, he goes in";
    EXPECT_TRUE(Passed(8.0f));

    // A fifth towel out (more than the four) keeps him out as well.
    Open(10);
    auto& more = testkit::LevelOf<game::Prison10>();
    Play("swipe Kapak up\nwait 1.1\nswipe Towel1 left\nswipe Towel2 up\nswipe Towel3 right\nswipe Towel4 down\n");
    more.count = 5;
    Play("drag Andy andyTrig\n");
    EXPECT_TRUE(more.andy->enabled());
    EXPECT_TRUE(StillUndecided(1.0f));
}

// Into the basket: he is drawn just below the lid, can no longer be dragged, shrinks to nothing
// in 1 s; the lid's thud comes 0.5 s after.
TEST_F(PrisonLevelTest, Prison10AndyGoesInUnderTheLid) {
    Open(10);
    Play("swipe Kapak up\nwait 1.1\nswipe Towel1 left\nswipe Towel2 up\nswipe Towel3 right\nswipe Towel4 down\n");
    const int thuds = Played("prison10_lid_close");
    auto& l = testkit::LevelOf<game::Prison10>();
    // A quick carry to the basket's right side: he goes in within the last 0.05 s of it.
    const engine::Vector3 basket = Rect("andyTrig").position();
    Play("drag Andy " + std::to_string(static_cast<int>(basket.x) + 80) + "," + std::to_string(static_cast<int>(basket.y)) +
         " 0.05\n");
    ASSERT_FALSE(l.andy->enabled());
    EXPECT_EQ(Played("prison10_go_in"), 1);
    EXPECT_EQ(Rect("Andy").GetSiblingIndex() + 1, Rect("Kapak").GetSiblingIndex());
    EXPECT_FALSE(h.Get("Andy").GetComponent<game::DraggableItem>()->enabled());
    h.Advance(0.4f);
    EXPECT_EQ(Played("prison10_lid_close"), thuds);
    h.Advance(0.2f);
    EXPECT_EQ(Played("prison10_lid_close"), thuds + 1);
    h.Advance(0.45f);
    EXPECT_NEAR(Rect("Andy").localScale().x, 0.0f, 0.001f);
    EXPECT_NEAR((Rect("Andy").position() - basket).magnitude(), 0.0f, 0.5f) << "into the middle of the basket";
    EXPECT_TRUE(Passed(8.0f));
}

// A towel flies 150 along its swipe and then lies behind everything; the lid rises once.
TEST_F(PrisonLevelTest, Prison10TheTowelsFlyTheWayTheyAreSwiped) {
    Open(10);
    Play("swipe Kapak up\nswipe Towel3 right\n");
    EXPECT_EQ(testkit::LevelOf<game::Prison10>().count, 0) << "not while the lid still rises";

    Open(10);
    const int opened = Played("prison10_lid_open"), towels = Played("prison10_towel");
    const engine::Vector3 lid = Rect("Kapak").position();
    Play("swipe Kapak up\nwait 1.1\nswipe Kapak up\nwait 1.1\n");
    EXPECT_FALSE(h.Get("Kapak").GetComponent<engine::Image>()->raycastTarget) << "the open lid takes no touch";
    EXPECT_NEAR(Rect("Kapak").position().y - lid.y, 150.0f, 0.5f);
    EXPECT_EQ(Played("prison10_lid_open"), opened + 1);
    const engine::Vector3 towel = Rect("Towel3").position();
    Play("swipe Towel3 right\nwait 0.8\n");
    EXPECT_NEAR(Rect("Towel3").position().x - towel.x, 150.0f, 0.5f);
    EXPECT_NEAR(Rect("Towel3").position().y, towel.y, 0.5f);
    EXPECT_EQ(Rect("Towel3").GetSiblingIndex(), 0);
    EXPECT_EQ(Played("prison10_towel"), towels + 1);
    EXPECT_FALSE(h.Get("Towel3").GetComponent<engine::Image>()->raycastTarget) << "out, it takes no touch";
    // A towel reacts to its first swipe only; the last one out lies behind the others.
    auto& l = testkit::LevelOf<game::Prison10>();
    l.pillows[0]->onSwiped.Invoke();
    l.pillows[0]->onSwiped.Invoke();
    EXPECT_EQ(l.count, 2);
    h.Advance(0.8f);
    EXPECT_EQ(Rect("Towel1").GetSiblingIndex(), 0);
    EXPECT_EQ(Rect("Towel3").GetSiblingIndex(), 1);
}

}  // namespace
