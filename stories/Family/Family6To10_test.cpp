#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family6.h"
#include "stories/Family/Family7.h"
#include "stories/Family/Family8.h"
#include "stories/Family/Family9.h"
#include "stories/Family/Family10.h"
#include "stories/Family/FamilyLevelTest.h"

namespace {

using familytest::FamilyLevelTest;

// ---- Family6: copy mum's swings

// Mum's swings right, left, right, right, left, each copied while she makes it.
TEST_F(FamilyLevelTest, Family6CopyingMumsFiveSwingsWins) {
    Open(6);
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    auto& level = LevelOf<game::Family6>();
    EXPECT_EQ(level.moves, (std::vector<int>{1, 0, 1, 1, 0}));
    EXPECT_TRUE(Shown("MomHappy"));
    EXPECT_FALSE(Shown("balon"));
    EXPECT_EQ(Played("family6_pop"), 1);
    h.Advance(1.2f);
    EXPECT_FALSE(h.Get("LeftArmButton").GetComponent<game::ButtonExtended>()->interactable) << "off after the win";
    EXPECT_FALSE(h.Get("RightArmButton").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_TRUE(Passed());
}

// Mum waits for the pop; her first check comes 3 s after it: with no copy the level is lost then,
// reloads, and can still be won.
TEST_F(FamilyLevelTest, Family6NoCopyLosesAtTheFirstCheck) {
    Open(6);
    h.Advance(4.0f);
    EXPECT_TRUE(StillUndecided(0.5f)) << "nothing before the pop";
    Play("drag Comb balon\n");
    EXPECT_TRUE(Shown("Boom"));
    h.Advance(2.8f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(Lost(0.4f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Each careless copy fails at the check of the move it spoils (the swishes then heard are dad's
// presses and mum's swings up to that check); presses before the pop count.
TEST_F(FamilyLevelTest, Family6AWrongCopyFailsItsCheck) {
    struct Case {
        const char* name;
        std::string script;
        int swishes;
    };
    const Case cases[] = {
        {"the wrong arm", "drag Comb balon\nwaitfor MomSwishRight\ntap LeftArmButton\n", 2},
        {"two presses before the first check", "tap RightArmButton\nwait 1.2\ntap RightArmButton\ndrag Comb balon\n", 3},
        {"one press short", "drag Comb balon\nwaitfor MomSwishRight\ntap RightArmButton\nwaitfor MomSwishLeft\n"
                            "tap LeftArmButton\nwaitfor MomSwishRight\ntap RightArmButton\n", 7},
        {"an extra press", "drag Comb balon\nwaitfor MomSwishRight\ntap RightArmButton\nwait 1.2\ntap RightArmButton\n", 3},
        {"the next move ahead of mum", "drag Comb balon\nwaitfor MomSwishRight\ntap RightArmButton\ntap LeftArmButton\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(6);
        const int before = Played("family6_swish");
        Play(c.script);
        EXPECT_TRUE(Lost(9.0f));
        EXPECT_EQ(Played("family6_swish") - before, c.swishes);
        EXPECT_TRUE(Restarted());
    }
}

// A right press before the pop is the first copy; a button takes no press while its arm swings.
TEST_F(FamilyLevelTest, Family6AnEarlyPressCountsAndASwingingArmTakesNone) {
    Open(6);
    Play("tap RightArmButton\nwait 0.3\ntap RightArmButton\n");
    auto& level = LevelOf<game::Family6>();
    EXPECT_EQ(level.moves, (std::vector<int>{1}));
    EXPECT_FALSE(h.Get("RightArmButton").GetComponent<game::ButtonExtended>()->interactable);
    h.Advance(0.8f);
    EXPECT_TRUE(h.Get("RightArmButton").GetComponent<game::ButtonExtended>()->interactable) << "the swing is over";
    Play("drag Comb balon\nwaitfor MomSwishLeft\ntap LeftArmButton\nwaitfor MomSwishRight\ntap RightArmButton\n"
         "waitfor MomRightDown\nwaitfor MomSwishRight\ntap RightArmButton\nwaitfor MomSwishLeft\ntap LeftArmButton\n");
    EXPECT_TRUE(Passed());
}

// The last copy made just before mum's check still wins; its arm comes down after the win and
// the buttons stay off.
TEST_F(FamilyLevelTest, Family6ALateLastCopyLeavesTheButtonsOff) {
    Open(6);
    Play("drag Comb balon\nwaitfor MomSwishRight\ntap RightArmButton\nwaitfor MomSwishLeft\ntap LeftArmButton\n"
         "waitfor MomSwishRight\ntap RightArmButton\nwaitfor MomRightDown\nwaitfor MomSwishRight\ntap RightArmButton\n"
         "waitfor MomSwishLeft\nwait 1.5\ntap LeftArmButton\n");
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::Family6>().over; }, 1.0f));
    EXPECT_FALSE(h.Get("LeftArmButton").GetComponent<game::ButtonExtended>()->interactable) << "still swinging";
    h.Advance(1.5f);
    EXPECT_FALSE(h.Get("LeftArmButton").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_FALSE(h.Get("RightArmButton").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_TRUE(Passed());
}

// ---- Family7: the vase and the tablecloth

TEST_F(FamilyLevelTest, Family7TheVaseOffFirstThenTheCloth) {
    Open(7);
    Solve();
    EXPECT_TRUE(Shown("BoyCaped"));
    EXPECT_EQ(Played("family7_cape"), 1);
    EXPECT_TRUE(Passed());
}

// The cloth pulled with the vase on it: the vase falls where it lies broken, the boy cries, the
// level reloads and can still be won.
TEST_F(FamilyLevelTest, Family7TheClothFirstKnocksTheVaseOver) {
    Open(7);
    Play("drag Tablecloth 80,840\n");
    ASSERT_TRUE(LevelOf<game::Family7>().over);
    EXPECT_TRUE(h.Get("Boy").GetComponent<engine::Animator>()->enabled());
    EXPECT_FALSE(h.Get("Vase").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(EffectCame(0.5f)) << "the cross waits for the fall";
    ASSERT_TRUE(EffectCame(0.6f));
    EXPECT_EQ(At("Vase"), At("VaseFallen"));
    EXPECT_NEAR(Rect("Vase").localEulerAngles().z, 90.0f, 0.01f);
    EXPECT_EQ(Played("family7_boy_cry"), 1);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The vase must be moved strictly more than 5 away, and the cloth pulled strictly more than 80.
TEST_F(FamilyLevelTest, Family7TheDistancesAreStrict) {
    struct Case {
        float vase;
        float cloth;
        Outcome outcome;
    };
    const Case cases[] = {{5.0f, 81.0f, Outcome::Failed},
                          {5.5f, 81.0f, Outcome::Won},
                          {200.0f, 80.0f, Outcome::Open},
                          {200.0f, 80.5f, Outcome::Won},
                          {0.0f, 80.0f, Outcome::Open}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vase << " " << c.cloth);
        Open(7);
        Rect("Vase").SetAnchoredPosition(At("Vase") + engine::Vector2{0.0f, c.vase});
        Rect("Tablecloth").SetAnchoredPosition(At("Tablecloth") + engine::Vector2{-c.cloth, 0.0f});
        h.Advance(1.2f);
        EXPECT_EQ(AttemptOutcome(), c.outcome);
    }
}

// ---- The own fails of levels 6 and 7 during a skip

// A fail while a skip runs shows the cross and loads nothing: the skip takes the player on.
TEST_F(FamilyLevelTest, Family6And7DuringASkipTheFailReloadsNothing) {
    Open(6);
    EXPECT_TRUE(FailDuringASkipStays<game::Family6>([&] { Play("drag Comb balon\n"); }, 4.0f)) << "level 6";
    Open(7);
    EXPECT_TRUE(FailDuringASkipStays<game::Family7>([&] { Play("drag Tablecloth 80,840\n"); }, 2.0f)) << "level 7";
}

// ---- Family8: the heads on the photo booth board

TEST_F(FamilyLevelTest, Family8TheRightHeadsOnTheBodiesWin) {
    Open(8);
    Play("drag DadHead redTrig\n");
    h.Advance(0.6f);  // mum's head has slid off the red body
    Play("drag MomHead blueTrig\ntap Lid\ndrag 640,260 540,360 0.5\ndrag 540,360 440,260 0.5\n");
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_TRUE(Shown("PhotographerSmiling"));
    EXPECT_EQ(Played("family8_head_drop"), 1);
    for (const char* head : {"DadHead", "BabyHead", "MomHead", "GirlHead"})
        EXPECT_FALSE(h.Get(head).GetComponent<game::DraggableItem>()->enabled()) << head;
    EXPECT_EQ(h.Get("BabyHead").transform()->parent(), LevelOf<game::Family8>().transform()) << "out of the box";
    EXPECT_TRUE(Passed());
}

// The pushed heads go off in a random direction: the solution wins whichever way they go.
TEST_F(FamilyLevelTest, Family8TheSolutionWinsWhereverThePushedHeadsGo) {
    for (int seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        Open(8);
        engine::Random::InitState(seed);
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// A head put on a taken body pushes the other head 150 away, off any body; a head taken off its
// body and let go anywhere else goes back to it.
TEST_F(FamilyLevelTest, Family8AHeadPushesTheOtherAway) {
    Open(8);
    const engine::Vector2 red = At("redTrig");
    Play("drag DadHead redTrig\nwait 0.6\n");
    auto& level = LevelOf<game::Family8>();
    EXPECT_EQ(At("DadHead"), red);
    EXPECT_NEAR((At("MomHead") - red).magnitude(), 150.0f, 0.5f);
    EXPECT_EQ(level.places[&h.Get("redTrig")].get(), &Rect("DadHead"));
    EXPECT_EQ(level.places[&h.Get("blueTrig")].get(), nullptr) << "dad's old body is free";
    EXPECT_EQ(Played("snap"), 1);
    Play("drag GirlHead 900,300\nwait 1.1\n");
    EXPECT_EQ(At("GirlHead"), At("greenTrig")) << "back on its body";
    EXPECT_TRUE(StillUndecided(0.5f));
}

// The box turns once its lid is off, and opens only strictly between 170 and 190 degrees.
TEST_F(FamilyLevelTest, Family8TheBoxOpensUpsideDown) {
    Open(8);
    Play("drag 640,260 540,360 0.5\ndrag 540,360 440,260 0.5\n");
    auto* box = h.Get("Box").GetComponent<game::RotateableItem>();
    EXPECT_EQ(box->angle(), 0.0f) << "the lid holds it";
    Play("tap Lid\nwait 1\n");
    EXPECT_EQ(At("Lid"), (engine::Vector2{0.0f, -340.0f}));
    struct Case {
        float angle;
        bool opens;
    };
    const Case cases[] = {{170.0f, false}, {190.0f, false}, {90.0f, false}, {-190.0f, false}, {530.0f, false}, {-185.0f, true}};
    auto& level = LevelOf<game::Family8>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        box->SetAngle(c.angle);
        h.Step();
        EXPECT_EQ(level.isBoxOpen, c.opens);
        if (level.isBoxOpen) break;
    }
    EXPECT_NEAR(h.Get("Box").transform()->localEulerAngles().z, 180.0f, 0.01f);
    EXPECT_FALSE(box->enabled());
}

// Mum and dad on the wrong bodies do not win, even with the baby in place.
TEST_F(FamilyLevelTest, Family8TheWrongHeadsDoNotWin) {
    Open(8);
    Play("tap Lid\ndrag 640,260 540,360 0.5\ndrag 540,360 440,260 0.5\nwait 1.2\n");
    EXPECT_EQ(LevelOf<game::Family8>().places[&h.Get("greenTrig")].get(), &Rect("BabyHead")) << "it fell onto its body";
    Play("drag GirlHead redTrig\nwait 0.6\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag MomHead blueTrig\ndrag DadHead redTrig\n");
    EXPECT_TRUE(Passed());
}

// ---- Family9: the six squares

TEST_F(FamilyLevelTest, Family9TheSixSquaresInOrderWin) {
    Open(9);
    EXPECT_TRUE(StillUndecided(1.0f)) << "the shuffled start is no win";
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(Played("family9_swap"), 4);
    for (const char* piece : {"Piece1", "Piece2", "Piece3", "Piece4", "Piece5", "Piece6"})
        EXPECT_FALSE(h.Get(piece).GetComponent<game::DraggableItem>()->enabled()) << piece;
    EXPECT_TRUE(Passed());
}

// Three of the four swaps leave two squares wrong: no win; a square moved into another without
// being held swaps nothing.
TEST_F(FamilyLevelTest, Family9TwoSquaresWrongIsNoWin) {
    Open(9);
    Play("drag Piece5 220,800\ndrag Piece6 860,1120\ndrag Piece5 540,800\nwait 0.6\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Rect("Piece3").SetAnchoredPosition(At("Piece2"));
    h.Advance(0.6f);
    EXPECT_EQ(Played("family9_swap"), 3);
    Rect("Piece3").SetAnchoredPosition({320.0f, -160.0f});
    Play("drag Piece6 860,800\n");
    EXPECT_TRUE(Passed());
}

// Four squares right and the last two swapped is no win.
TEST_F(FamilyLevelTest, Family9TheLastTwoSwappedIsNoWin) {
    Open(9);
    Play("drag Piece1 220,1120\nwait 0.6\ndrag Piece2 540,1120\nwait 0.6\ndrag Piece3 860,1120\nwait 0.6\n"
         "drag Piece6 220,800\nwait 0.6\ndrag Piece4 220,800\nwait 0.6\n");
    EXPECT_EQ(At("Piece5"), (engine::Vector2{320.0f, -160.0f}));
    EXPECT_EQ(At("Piece6"), (engine::Vector2{0.0f, -160.0f}));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// ---- Family10: the modem behind the sofa

TEST_F(FamilyLevelTest, Family10TheModemPressedUnderTheTippedSofa) {
    Open(10);
    EXPECT_TRUE(LevelOf<game::Family10>().GetComponent<engine::AudioSource>()->isPlaying());
    Solve();
    Play("press Sofa\nwait 0.2\ntap Modem\nlift\n");  // the modem takes one press
    EXPECT_TRUE(Shown("KidsOnline"));
    EXPECT_FALSE(Shown("KidsBored"));
    EXPECT_FALSE(LevelOf<game::Family10>().GetComponent<engine::AudioSource>()->isPlaying()) << "the moaning stops";
    EXPECT_EQ(Played("family10_click"), 1);
    EXPECT_EQ(Rect("Sofa").localEulerAngles().z, 0.0f) << "dropped back when let go";
    EXPECT_TRUE(Passed());
}

// The modem under the standing sofa cannot be reached: the tap lands on the sofa.
TEST_F(FamilyLevelTest, Family10TheStandingSofaHidesTheModem) {
    Open(10);
    Play("tap Modem\nhold Sofa 0.5\ntap Modem\n");
    EXPECT_EQ(Played("family10_click"), 0);
    EXPECT_EQ(Rect("Sofa").localEulerAngles().z, 0.0f);
    EXPECT_TRUE(StillUndecided(1.5f));
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace

