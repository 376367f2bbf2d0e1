#include <algorithm>
#include <iterator>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Prison/Prison11.h"
#include "stories/Prison/Prison12.h"
#include "stories/Prison/Prison13.h"
#include "stories/Prison/Prison14.h"
#include "stories/Prison/Prison15.h"
#include "stories/Prison/PrisonLevelTest.h"

namespace {

using prisontest::PrisonLevelTest;

// ---- Prison11: the bone, the screw and the cuff

TEST_F(PrisonLevelTest, Prison11TheFedCellmateLetsTheBonePryTheScrew) {
    Open(11);
    Solve();
    EXPECT_TRUE(Shown("CellmateFull"));
    EXPECT_FALSE(Shown("CellmateHungry"));
    EXPECT_EQ(Played("prison11_eat"), 1);
    EXPECT_TRUE(Shown("BoneLever"));
    EXPECT_FALSE(Shown("bone"));
    EXPECT_TRUE(Shown("ScrewInCuff"));
    EXPECT_TRUE(Shown("FreeHand"));
    EXPECT_TRUE(Shown("PrisonerGrinning"));
    EXPECT_FALSE(EffectCame(1.4f)) << "the tick 1.5 s after the screw is in";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_EQ(Played("prison11_knock"), 2) << "the lever's four knocks sound every second time";
    EXPECT_TRUE(Passed());
}

// With the meat still on, the bone does nothing to the screw, and the screw in the plate cannot
// be taken; a second visit to the mouth eats nothing more.
TEST_F(PrisonLevelTest, Prison11TheMeatFirstAndTheScrewOnlyOnceLoose) {
    Open(11);
    const engine::Vector2 screw = At("screw");
    Play("drag bone screw\nwait 1\ndrag screw screwTrig\nwait 1\n");
    EXPECT_TRUE(Shown("bone"));
    EXPECT_FALSE(Shown("BoneLever"));
    EXPECT_EQ(At("screw"), screw) << "the screw sits fast";
    EXPECT_FALSE(Shown("ScrewInCuff"));
    Play("drag bone mouth\nwait 1\ndrag bone 540,200\ndrag bone mouth\nwait 1\n");
    EXPECT_EQ(Played("prison11_eat"), 1);
    EXPECT_TRUE(StillUndecided(1.0f));
    // Wherever the screw sits, it is pried to within 40 of its hole, not 40 from where it was.
    Rect("screw").SetAnchoredPosition({150.0f, 0.0f});
    Play("drag bone screw\nwaitfor ScrewGlint\n");
    EXPECT_LE((At("screw") - engine::Vector2(0, 0)).magnitude(), 40.0f) << "loosened within 40 of its hole";
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag screw screwTrig\n");
    EXPECT_TRUE(Passed());
}

TEST_F(PrisonLevelTest, Prison11EverySecondHitKnocks) {
    Open(11);
    auto& level = LevelOf<game::Prison11>();
    const int counts[] = {0, 1, 1, 2, 2};  // knocks after 1..5 calls
    for (int calls = 1; calls <= 5; ++calls) {
        level.PlayHit();
        EXPECT_EQ(Played("prison11_knock"), counts[calls - 1]) << calls << " calls";
    }
}

// ---- Prison12: the vent behind the toilet

TEST_F(PrisonLevelTest, Prison12FourScrewsWhileTheGuardLooksAway) {
    Open(12);
    Solve();
    auto& level = LevelOf<game::Prison12>();
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 3.0f));
    EXPECT_EQ(level.count, 4);
    EXPECT_TRUE(Shown("WallOpen"));
    EXPECT_TRUE(Shown("PrisonerFree"));
    EXPECT_EQ(Played("prison12_unscrew"), 4);
    EXPECT_FALSE(h.Get("ScrewDriver").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(Passed());
}

// The screwdriver on the lid with the toilet in place does nothing; a second swipe the same way
// moves nothing more.
TEST_F(PrisonLevelTest, Prison12TheLidOnlyBehindTheMovedToilet) {
    Open(12);
    Play("drag ScrewDriver airLid\nwait 0.6\n");
    auto& level = LevelOf<game::Prison12>();
    EXPECT_EQ(level.count, 0);
    EXPECT_FALSE(Shown("VentCloseUp"));
    Play("swipe Toilet left\n");
    EXPECT_EQ(Played("prison12_toilet_slide"), 0) << "already in place";
    Play("swipe Toilet right\nwait 0.2\nswipe Toilet right\n");
    EXPECT_EQ(Played("prison12_toilet_slide"), 1) << "already aside";
}

// Left aside, the toilet shows the vent to the guard passing the bars: caught, the cross, the
// reload, and the level can be won.
TEST_F(PrisonLevelTest, Prison12TheGuardSeesTheOpenVent) {
    Open(12);
    Play("swipe Toilet right\n");
    EXPECT_TRUE(Lost(1.0f));
    EXPECT_GE(At("Guard").x, -150.0f);
    EXPECT_FALSE(EffectCame(1.3f)) << "the cross 1.5 s after";
    EXPECT_NEAR(Rect("CaughtSign").localScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// He sees the uncovered vent from x -150 to 150, both ends included; swiped back, the toilet
// hides it at once, while it still slides.
TEST_F(PrisonLevelTest, Prison12TheGuardsSightIncludesItsBounds) {
    const struct {
        float x;
        const char* moves;
        bool caught;
    } cases[] = {
        {-150.01f, "swipe Toilet right\n", false}, {-150.0f, "swipe Toilet right\n", true},
        {0.0f, "swipe Toilet right\n", true},       {150.0f, "swipe Toilet right\n", true},
        {150.01f, "swipe Toilet right\n", false},   {0.0f, "swipe Toilet right\nswipe Toilet left\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " after " << c.moves);
        Open(12);
        engine::Tweens::Kill(&Rect("Guard"));
        Play(c.moves);
        Rect("Guard").SetAnchoredPosition({c.x, 600.0f});
        EXPECT_EQ(Lost(0.5f), c.caught);
    }
}

// The lid taken again after its last screw is out, before the wall falls: no fifth screw, the
// count stays at four and the wall still falls.
TEST_F(PrisonLevelTest, Prison12NoScrewPastTheLast) {
    Open(12);
    auto& level = LevelOf<game::Prison12>();
    level.count = 3;
    for (int i = 0; i < 3; ++i) level.vidas[static_cast<size_t>(i)]->gameObject()->SetActive(false);
    Play("waitfor GuardResting\n"
         "swipe Toilet right\n"
         "drag ScrewDriver airLid\n"
         "drag ScrewDriver Bed\n"
         "drag ScrewDriver airLid\n"
         "swipe Toilet left\n");
    EXPECT_EQ(level.count, 4);
    EXPECT_EQ(Played("prison12_pop"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 1.5f));
    EXPECT_TRUE(Shown("WallOpen"));
    EXPECT_TRUE(Passed());
}

// Held on the lid, the screwdriver is let go at once, though the finger stays down.
TEST_F(PrisonLevelTest, Prison12TheLidTakesTheScrewdriverFromTheFinger) {
    Open(12);
    Play("waitfor GuardResting\nswipe Toilet right\npress ScrewDriver airLid\nwait 0.1\n");
    EXPECT_EQ(LevelOf<game::Prison12>().count, 1);
    EXPECT_FALSE(h.Get("ScrewDriver").GetComponent<game::DraggableItem>()->dragging);
    Play("lift\n");
}

// The close-up waits half a second before the screw turns. Caught meanwhile, the close-up goes
// at once and the lid gives nothing more.
TEST_F(PrisonLevelTest, Prison12TheCloseUpAndTheCatch) {
    Open(12);
    auto& level = LevelOf<game::Prison12>();
    Play("waitfor GuardResting\nswipe Toilet right\ndrag ScrewDriver airLid 0.1\n");
    EXPECT_EQ(level.count, 1);
    h.Advance(0.2f);
    EXPECT_EQ(Played("prison12_unscrew"), 0) << "half a second after the lid";
    h.Advance(0.3f);
    EXPECT_EQ(Played("prison12_unscrew"), 1);
    engine::Tweens::Kill(&Rect("Guard"));
    Rect("Guard").SetAnchoredPosition({0.0f, 600.0f});
    ASSERT_TRUE(Lost(0.1f));
    EXPECT_FALSE(Shown("VentCloseUp")) << "gone when he sees the vent";
    // Back under the bed once the close-up would have closed, it is taken to the lid again.
    h.Advance(1.5f);
    const engine::Vector2 back = At("ScrewDriver");
    Play("drag ScrewDriver airLid\n");
    EXPECT_NE(At("ScrewDriver"), back);
    EXPECT_EQ(level.count, 1);
    EXPECT_EQ(Played("prison12_pop"), 1);
}

// ---- Prison13: Andy's walk

TEST_F(PrisonLevelTest, Prison13ThreeCratesOnTheLastPlatesLeadOut) {
    Open(13);
    Solve();
    auto& level = LevelOf<game::Prison13>();
    EXPECT_TRUE(level.AS->isPlaying());
    for (const auto& box : level.boxes) EXPECT_FALSE(box->enabled()) << "the crates stay put once he walks";
    const engine::Vector2 crate = At("box1");
    Play("drag box1 Plate0\n");
    EXPECT_EQ(At("box1"), crate);
    ASSERT_TRUE(h.RunUntil([&] { return At("Andy") == At("Way0"); }, 12.0f));
    EXPECT_GT(Rect("Andy").localScale().x, 0.0f);
    ASSERT_TRUE(h.RunUntil([&] { return At("Andy") == At("Way1"); }, 12.0f));
    EXPECT_LT(Rect("Andy").localScale().x, 0.0f) << "he turns at the second corner, before the third plate's way";
    ASSERT_TRUE(h.RunUntil([&] { return At("Andy") == At("Way3"); }, 12.0f));
    EXPECT_FALSE(level.AS->isPlaying());
    EXPECT_LT(Rect("Andy").localScale().x, 0.0f) << "turned round the third corner";
    EXPECT_TRUE(Passed());
}

// Each plate decides one turn: the first must be empty, the other three hold a crate. Where a
// plate is wrong he walks into that dead end and the level is lost at once there.
TEST_F(PrisonLevelTest, Prison13EachPlateDecidesOneTurn) {
    const struct {
        const char* moves;
        const char* deadEnd;
    } cases[] = {
        {"", "Way5"},
        {"drag box1 Plate0\ndrag box2 Plate1\ndrag box3 Plate2\n", "Way4"},
        {"drag box1 Plate1\n", "Way6"},
        {"drag box1 Plate1\ndrag box2 Plate2\n", "Way7"},
        {"drag box1 Plate1\ndrag box2 Plate3\n", "Way6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deadEnd);
        Open(13);
        Play(std::string(c.moves) + "tap Andy\n");
        ASSERT_TRUE(Lost(15.0f));
        EXPECT_EQ(At("Andy"), At(c.deadEnd));
        EXPECT_FALSE(LevelOf<game::Prison13>().AS->isPlaying());
        EXPECT_TRUE(EffectCame(0.1f)) << "the cross at once";
    }
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// A crate pushed onto Andy before he walks is the end too, 1.5 s later; his second press does
// not start him twice.
TEST_F(PrisonLevelTest, Prison13ACrateOnAndyFails) {
    Open(13);
    Play("drag box1 Andy\n");
    EXPECT_TRUE(Lost(0.2f));
    EXPECT_FALSE(EffectCame(1.3f));
    EXPECT_TRUE(Restarted());
    Play("drag box1 Plate1\ndrag box2 Plate2\ndrag box3 Plate3\ntap Andy\nwait 0.5\n");
    const engine::Vector2 at = At("Andy");
    Play("tap Andy\nwait 0.1\n");
    EXPECT_GT(At("Andy").y, at.y) << "he walks on";
    EXPECT_EQ(Played("prison13_steps"), 1) << "started once";
    EXPECT_TRUE(Passed(15.0f));
}

// A crate left in his way stops him where he meets it, his steps silent, and the level is lost.
TEST_F(PrisonLevelTest, Prison13ACrateInHisWayStopsHim) {
    Open(13);
    Rect("box1").SetAnchoredPosition({-300.0f, -640.0f});
    h.Steps(2);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("tap Andy\n");
    ASSERT_TRUE(Lost(1.0f));
    const engine::Vector2 at = At("Andy");
    EXPECT_LT(at.y, -550.0f) << "short of the first turn";
    h.Advance(0.5f);
    EXPECT_EQ(At("Andy"), at) << "he stops at the crate";
    EXPECT_FALSE(Playing("prison13_steps"));
}

// ---- Prison14: the switch panel

TEST_F(PrisonLevelTest, Prison14TheMouseThenOnOffOnOffOnOff) {
    Open(14);
    Solve();
    EXPECT_TRUE(Shown("CellDoorOpen"));
    EXPECT_TRUE(Shown("PrisonerOut"));
    EXPECT_TRUE(Shown("GuardScreaming"));
    EXPECT_EQ(Played("prison14_switch"), 3);
    EXPECT_EQ(Played("prison14_door"), 1);
    h.Advance(1.0f);
    EXPECT_LT(At("Guard").y, -150.0f) << "he runs off";
    EXPECT_TRUE(Passed());
}

// A switch before the guard has run: he turns his head, the cross comes 1 s later and the
// level reloads; the switches take no more presses meanwhile.
TEST_F(PrisonLevelTest, Prison14ASwitchUnderTheGuardsEyesFails) {
    Open(14);
    Play("tap Switch0\n");
    EXPECT_TRUE(Lost(0.1f));
    EXPECT_LT(h.Get("GuardHead").transform()->localScale().x, 0.0f);
    Play("tap Switch2\n");
    EXPECT_EQ(Played("prison14_switch"), 1);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Before the scream (at once, or in the 0.3 s between the mouse and the scream) a switch is
// caught: the panel locks and the cross comes 1 s later.
TEST_F(PrisonLevelTest, Prison14ASwitchBeforeTheScreamFails) {
    for (const char* opening : {"", "tap MouseHole\n"}) {
        SCOPED_TRACE(opening);
        Open(14);
        Play(std::string(opening) + "tap Switch0\n");
        ASSERT_TRUE(Lost(0.1f));
        for (const auto& btn : LevelOf<game::Prison14>().btns)
            EXPECT_FALSE(btn->GetComponent<game::ButtonExtended>()->interactable);
        EXPECT_FALSE(EffectCame(0.85f));
        EXPECT_TRUE(EffectCame(0.2f));
    }
}

// The mouse comes out once; the scared guard jumps up to y 50 (not 50 above where he stood).
TEST_F(PrisonLevelTest, Prison14TheMouseOnceAndTheGuardsJump) {
    Open(14);
    Play("tap MouseHole\ntap MouseHole\n");
    EXPECT_EQ(Played("prison14_squeak"), 1);
    float top = -1000.0f;
    h.RunUntil([&] {
        top = std::max(top, At("Guard").y);
        return Shown("GuardScreaming") && At("Guard").y < -300.0f;
    }, 3.0f);
    EXPECT_NEAR(top, 50.0f, 8.0f);
}

// After the scare any presses that end at the pattern win, at the press that completes it, and
// a switch pressed twice is off again.
TEST_F(PrisonLevelTest, Prison14ThePatternWinsAtTheCompletingPress) {
    Open(14);
    Play("tap MouseHole\nwaitfor GuardScreaming\n");
    // All six on, then 1, 3 and 5 off again: the last press completes the pattern.
    const int presses[] = {1, 0, 3, 2, 5, 4, 1, 3, 5};
    const size_t last = std::size(presses) - 1;
    for (size_t i = 0; i < std::size(presses); ++i) {
        Play("tap Switch" + std::to_string(presses[i]) + "\n");
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, i == last) << "press " << i;
    }
    EXPECT_EQ(SpriteOf("Switch1"), "prison14_switch_off") << "pressed twice";
    EXPECT_EQ(SpriteOf("Switch0"), "prison14_switch_on");
    Play("tap Switch5\n");
    EXPECT_EQ(SpriteOf("Switch5"), "prison14_switch_off") << "the panel takes no presses once open";
}

// ---- Prison15: the hall's two guards

TEST_F(PrisonLevelTest, Prison15TheBaitLocksAGuardInAndTheOthersGetOut) {
    Open(15);
    Solve();
    auto& level = LevelOf<game::Prison15>();
    EXPECT_NE(level.copInJail, -1);
    EXPECT_FALSE(level.jailDoors[2]->interactable) << "the third cell never opens again";
    EXPECT_EQ(SpriteOf("Cell2"), "prison15_cell_shut");
    EXPECT_EQ(At("Prisoner2"), engine::Vector2(330, 450)) << "the bait went back";
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 2.0f));
    EXPECT_FALSE(Shown("Prisoner0"));
    EXPECT_FALSE(Shown("Prisoner1"));
    EXPECT_TRUE(Passed());
}

// Let out in front of a guard, a prisoner is caught: the guard jumps, his sign grows, the cross
// 1.5 s later and the reload.
TEST_F(PrisonLevelTest, Prison15APrisonerSeenFails) {
    Open(15);
    Play("tap Cell1\n");
    ASSERT_TRUE(Lost(1.0f));
    auto& level = LevelOf<game::Prison15>();
    const float x = At("Guard0").x;
    EXPECT_FALSE(EffectCame(1.35f)) << "the cross 1.5 s after";
    EXPECT_EQ(At("Guard0").x, x) << "the patrols stop";
    EXPECT_TRUE(EffectCame(0.2f));
    h.Advance(0.8f);
    // Both guards pass the middle cell's way together: both jump and show their signs.
    for (const auto& s : level.copDisclaimer) EXPECT_NEAR(s->localScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The bait that reaches the exit unseen gives the break-out away: the cross 1 s after the exit
// door has shut behind him. He is seen below detectDistance only.
TEST_F(PrisonLevelTest, Prison15TheBaitMustBeSeen) {
    Open(15);
    LevelOf<game::Prison15>().detectDistance = 0.0f;
    Play("tap Cell2\n");
    ASSERT_TRUE(h.RunUntil([] { return !Shown("Prisoner2"); }, 2.0f));
    EXPECT_TRUE(Lost(0.1f));
    EXPECT_FALSE(EffectCame(0.85f)) << "the cross 1 s after";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Restarted());
}

class Prison15Test : public PrisonLevelTest {
protected:
    // Lets the bait reach the exit unseen, then guard 0, turned as given, see him there.
    bool BaitSeenAtTheDoorByGuard0(float facing) {
        Open(15);
        auto& level = LevelOf<game::Prison15>();
        level.detectDistance = 0.0f;
        Play("tap Cell2\n");
        if (!h.RunUntil([&] { return At("Prisoner2") == At("Way Out"); }, 2.0f)) return false;
        h.Steps(2);
        Rect("Guard0").SetLocalScale({facing, 1.0f, 1.0f});
        level.detectDistance = 5000.0f;
        h.Step();
        return true;
    }
};

// Seen at the exit door before it shuts behind him, the bait is still in time: the pending close
// is dropped, and of two guards who see him in the same frame the first is lured. He is flipped
// to face the cell, and from then on cell 2 takes no press, even once a prisoner is out.
TEST_F(Prison15Test, Prison15TheBaitSeenAtTheDoor) {
    ASSERT_TRUE(BaitSeenAtTheDoorByGuard0(1.0f));
    auto& level = LevelOf<game::Prison15>();
    EXPECT_EQ(level.copInJail, 0);
    EXPECT_LT(Rect("Guard0").localScale().x, 0.0f);
    EXPECT_TRUE(StillUndecided(1.2f)) << "the bait got back in";
    EXPECT_TRUE(Shown("Prisoner2"));
    level.detectDistance = 0.0f;
    Play("tap Cell0\n");
    ASSERT_TRUE(h.RunUntil([] { return !Shown("Prisoner0"); }, 2.0f));
    EXPECT_TRUE(level.jailDoors[1]->interactable);
    EXPECT_FALSE(level.jailDoors[2]->interactable);
}

// Lured, a guard ends up facing the cell: one facing away is turned round, one already facing
// it is left as he is.
TEST_F(Prison15Test, Prison15ALuredGuardTurnsOnlyIfHeFacesAway) {
    for (const float facing : {1.0f, -1.0f}) {
        SCOPED_TRACE(facing);
        ASSERT_TRUE(BaitSeenAtTheDoorByGuard0(facing));
        ASSERT_EQ(LevelOf<game::Prison15>().copInJail, 0);
        EXPECT_FLOAT_EQ(Rect("Guard0").localScale().x, -1.0f);
    }
}

// Caught at the exit door before it shut behind him, a prisoner stays caught: the pending close
// does nothing more, and no cell opens again.
TEST_F(PrisonLevelTest, Prison15CaughtAtTheDoor) {
    Open(15);
    auto& level = LevelOf<game::Prison15>();
    level.detectDistance = 0.0f;
    Play("tap Cell0\n");
    ASSERT_TRUE(h.RunUntil([&] { return At("Prisoner0") == At("Way Out"); }, 2.0f));
    level.detectDistance = 5000.0f;
    ASSERT_TRUE(Lost(0.1f));
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Prisoner0"));
    EXPECT_FALSE(level.jailDoors[1]->interactable);
}

// A guard sees a running prisoner below detectDistance only, and the guard locked in the cell
// sees nobody.
TEST_F(PrisonLevelTest, Prison15WhoSeesTheRun) {
    const struct {
        const char* name;
        bool jailed;
        float gap;
        bool caught;
    } cases[] = {
        {"at detectDistance", false, 200.0f, false},
        {"within detectDistance", false, 199.0f, true},
        {"the jailed guard beside the exit", true, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(15);
        auto& level = LevelOf<game::Prison15>();
        if (c.jailed) {
            Play("waitfor Signal2\ntap Cell2\n");
            ASSERT_TRUE(h.RunUntil([&] { return SpriteOf("Cell2") == "prison15_cell_shut"; }, 4.0f));
        }
        engine::Tweens::KillAll();
        // Guard 0 stands beside the exit, the other guard far off (unless he is the jailed one).
        const int watcher = c.jailed ? level.copInJail : 0;
        for (int i = 0; i < 2; ++i)
            level.cops[static_cast<size_t>(i)]->SetAnchoredPosition(i == watcher ? engine::Vector2(c.gap, -720.0f)
                                                                                  : engine::Vector2(-2000.0f, 2000.0f));
        Play("tap Cell0\n");
        EXPECT_EQ(Lost(1.4f), c.caught);
    }
}

}  // namespace
