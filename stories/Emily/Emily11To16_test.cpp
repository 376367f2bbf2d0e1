#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/Emily/Emily11.h"
#include "stories/Emily/Emily12.h"
#include "stories/Emily/Emily13.h"
#include "stories/Emily/Emily14.h"
#include "stories/Emily/Emily15.h"
#include "stories/Emily/Emily16.h"
#include "stories/Emily/EmilyImage.h"
#include "stories/Emily/EmilyKit.h"
#include "stories/Emily/EmilyLevelTest.h"
#include "testkit/core/InputDriver.h"

namespace {

using emilytest::EmilyLevelTest;

// ---- EmilyImage: the face

// Smile and cry switch the face back and forth; a switcher without a face does nothing.
TEST_F(EmilyLevelTest, EmilyImageSmilesAndCries) {
    Open(1);
    auto* parent = engine::GameObject::CreateUI("Faces");
    game::EmilyImage* face = game::emily::Face(parent->transform(), {0, 0}, {200, 240});
    h.Step();
    face->Smile();
    EXPECT_EQ(face->face->sprite().name(), "emily_happy");
    face->Cry();
    EXPECT_EQ(face->face->sprite().name(), "emily_sad");
    face->Smile();
    EXPECT_EQ(face->face->sprite().name(), "emily_happy");
    face->face = nullptr;
    face->Cry();
}

}  // namespace

namespace {

using emilytest::EmilyLevelTest;

// ---- Emily11: milking

TEST_F(EmilyLevelTest, Emily11RubbedCalmAndMilkedFillsTheBucket) {
    Open(11);
    Solve();
    auto& level = LevelOf<game::Emily11>();
    EXPECT_TRUE(level.cowIsCalm);
    EXPECT_EQ(SpriteOf("CowMood"), "emily11_cow_calm");
    EXPECT_FALSE(level.button->interactable);
    EXPECT_TRUE(Shown("BucketFull"));
    EXPECT_FALSE(Shown("Bucket"));
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_TRUE(Passed());
}

// Only two seconds of a moving finger (more than 3 pixels a frame) in one press calm her.
TEST_F(EmilyLevelTest, Emily11OnlyTwoSecondsOfRubbingInOnePressCalmTheCow) {
    struct Case {
        const char* name;
        const char* moves;
        bool calm;
    };
    const Case cases[] = {
        {"held still", "hold CowBack 3\n", false},
        {"too short", "drag CowBack 1040,1700 1.8\n", false},
        {"two short strokes", "drag CowBack 1040,1700 1.5\ndrag CowBack 1040,1700 1.5\n", false},
        {"too slow: 2 pixels a frame", "drag CowBack 790,1260 2.5\n", false},
        {"4.7 pixels a frame", "drag CowBack 1040,1700 2.5\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(11);
        Play(c.moves);
        h.Step();
        auto& level = LevelOf<game::Emily11>();
        EXPECT_EQ(level.cowIsCalm, c.calm);
        EXPECT_EQ(SpriteOf("CowMood"), c.calm ? "emily11_cow_calm" : "emily11_cow_restless");
        // Calm or let go, the rubbing sound stops.
        EXPECT_FALSE(level.gameObject()->GetComponent<engine::AudioSource>()->isPlaying());
        if (!c.calm) {
            EXPECT_EQ(level.buttonTimer, 0.0f) << "the release starts the count again";
        }
    }
}

// The finger must move more than 3 pixels in a frame: exactly 3 is holding still.
TEST_F(EmilyLevelTest, Emily11MoreThanThreePixelsAFrameRub) {
    struct Case {
        float gap;
        bool rubs;
    };
    const Case cases[] = {{3.0f, false}, {4.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Open(11);
        auto& level = LevelOf<game::Emily11>();
        auto& finger = h.input();
        const int p = finger.Press("CowBack");
        ASSERT_TRUE(level.buttonPressing);
        EXPECT_TRUE(level.gameObject()->GetComponent<engine::AudioSource>()->isPlaying());
        const engine::Vector3 at = engine::Input::mousePosition();
        // The press itself is a jump from wherever the finger was before.
        const float pressed = level.buttonTimer;
        for (int i = 0; i < 5; ++i) {
            level.lastMousePos = {at.x - c.gap, at.y};
            h.Step();
        }
        EXPECT_EQ(level.buttonTimer > pressed, c.rubs);
        finger.Release(p);
    }
}

// The hasty player milks at once: she kicks Emily over, the cross, the reload; then it is won.
TEST_F(EmilyLevelTest, Emily11MilkingARestlessCowKnocksEmilyOver) {
    Open(11);
    Play("swipe Udder down 200\n");
    h.Advance(0.8f);
    EXPECT_FALSE(Shown("EmilyFallen")) << "judged when the milking ends";
    ASSERT_TRUE(Lost(1.0f));
    EXPECT_TRUE(Shown("EmilyFallen"));
    EXPECT_FALSE(Shown("Emily"));
    EXPECT_FALSE(Shown("Teat1"));
    EXPECT_EQ(SpriteOf("Cow"), "emily11_cow_angry");
    EXPECT_FALSE(Shown("BucketFull"));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// A milking begun on a restless cow that is calmed before the milking's end counts as calm
// (here a cow tuned to calm after 0.3 s of rubbing).
TEST_F(EmilyLevelTest, Emily11AMilkingIsJudgedWhenItEnds) {
    Open(11);
    auto& level = LevelOf<game::Emily11>();
    level.timerMax = 0.3f;
    Play("swipe Udder down 200\ndrag CowBack 1040,1700 0.6\n");
    EXPECT_TRUE(level.cowIsCalm);
    EXPECT_FALSE(Shown("BucketFull"));
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("BucketFull"));
    EXPECT_FALSE(Shown("EmilyFallen"));
    EXPECT_TRUE(Passed());
}

// Milked twice while calm: one full bucket and one win.
TEST_F(EmilyLevelTest, Emily11TwoMilkingsWinOnce) {
    Open(11);
    Play("drag CowBack 1040,1700 2.5\nswipe Udder down 200\nwait 0.3\nswipe Udder down 200\nwait 1.5\n");
    EXPECT_EQ(Played("emily11_milk"), 1);
    EXPECT_TRUE(Passed());
}

// During a skip the level's own fail shows the cross and reloads nothing.
TEST_F(EmilyLevelTest, Emily11DuringASkipTheFailReloadsNothing) {
    Open(11);
    EXPECT_TRUE(CrossWithoutReloadDuringASkip<game::Emily11>([&] { Play("swipe Udder down 200\n"); }));
}

// ---- Emily12: the squirrel's hole

TEST_F(EmilyLevelTest, Emily12TheNutIntoTheRedHoleWins) {
    Open(12);
    Solve();
    EXPECT_TRUE(LevelOf<game::Emily12>().over);
    h.Advance(0.6f);
    EXPECT_NEAR(Rect("SquirrelHome").localScale().x, -1.0f, 0.01f);
    // The tick a second after the nut went in.
    EXPECT_FALSE(EffectCame(0.25f));
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_TRUE(Passed());
}

// An ordinary hole shows its dweller for a moment and is out of play meanwhile; the red hole
// still wins while it shows.
TEST_F(EmilyLevelTest, Emily12AnOrdinaryHolePeeksAndHides) {
    Open(12);
    Play("drag nut hole1 1\n");
    auto* hole = h.Get("hole1").GetComponent<engine::Collider2D>();
    EXPECT_FALSE(hole->enabled());
    EXPECT_EQ(Played("emily12_appear"), 1);
    // Away again, before the owl is out.
    Play("drag nut 540,1200 0.3\n");
    h.Advance(0.3f);
    EXPECT_NEAR(Rect("Owl").localScale().x, -1.0f, 0.01f);
    EXPECT_NEAR(Rect("Owl").localScale().y, 1.0f, 0.01f);
    h.Advance(0.6f);
    EXPECT_EQ(Played("emily12_disappear"), 0) << "out for a second";
    h.Advance(0.6f);
    EXPECT_EQ(Played("emily12_disappear"), 1);
    EXPECT_TRUE(StillUndecided(0.5f));
    EXPECT_NEAR(Rect("Owl").localScale().y, 0.0f, 0.01f);
    EXPECT_TRUE(hole->enabled());
    EXPECT_FALSE(LevelOf<game::Emily12>().over);
    // Peeking again, then on to the red hole before the owl has hidden.
    Play("drag nut 540,1200\ndrag nut hole1 0.5\n");
    EXPECT_FALSE(hole->enabled());
    Play("drag Tree2 460,1110 0.6\ndrag nut hole_red 1\n");
    EXPECT_TRUE(Passed());
}

// The nut starts in the squirrel's paws: holes ignore it until it has left them once.
TEST_F(EmilyLevelTest, Emily12HolesWaitUntilTheNutHasLeftThePaws) {
    Open(12);
    auto& level = LevelOf<game::Emily12>();
    // The left tree pushed over the paws by hand: its lower hole meets the nut there.
    Rect("Tree1").SetAnchoredPosition({30, -500});
    h.Steps(5);
    EXPECT_FALSE(level.isActive);
    EXPECT_EQ(Played("emily12_appear"), 0);
    EXPECT_EQ(Rect("Bat").localScale().y, 0.0f);
    Rect("Tree1").SetAnchoredPosition({-330, 200});
    Play("drag nut 540,1200\n");
    EXPECT_TRUE(level.isActive);
    Play("drag nut disableTrig\n");
    EXPECT_FALSE(level.isActive);
}

// ---- Emily13: lemonade

TEST_F(EmilyLevelTest, Emily13WaterThenThreeLemonsMakeLemonade) {
    Open(13);
    Play("drag Bucket bucketTrig\ntap Tap\nwait 1.2\ndrag Bucket pot\nshake\nwait 1.2\n");
    auto& level = LevelOf<game::Emily13>();
    Play("drag lemon1 pot\ndrag lemon2 pot\n");
    EXPECT_EQ(level.count, 2);
    Play("drag lemon3 pot 0.2\n");
    EXPECT_EQ(level.count, 3);
    // The third lemon sinks for 1 s; then the lemonade, and the tick 2 s later.
    h.Advance(0.6f);
    EXPECT_EQ(SpriteOf("pot"), "emily13_pot_water") << "not before the third lemon is in";
    ASSERT_TRUE(h.RunUntil([&] { return SpriteOf("pot") == "emily13_pot_lemonade"; }, 0.5f));
    EXPECT_NEAR(Rect("lemon3").localScale().x, 0.0f, 0.01f);
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_FALSE(EffectCame(1.9f));
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// The water fills the bucket only if it stands under the tap when the water stops.
TEST_F(EmilyLevelTest, Emily13TheBucketFillsOnlyUnderTheTapWhenTheWaterStops) {
    struct Case {
        const char* name;
        const char* moves;
        bool full;
    };
    const Case cases[] = {
        {"not there", "tap Tap\nwait 1.2\n", false},
        {"taken away too soon", "drag Bucket bucketTrig\ntap Tap\ndrag Bucket 540,300 0.3\nwait 1\n", false},
        {"brought while it runs", "tap Tap\ndrag Bucket bucketTrig 0.4\nwait 1\n", true},
        {"there", "drag Bucket bucketTrig\ntap Tap\nwait 1.2\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(13);
        Play(c.moves);
        EXPECT_FALSE(Shown("TapWater"));
        EXPECT_EQ(SpriteOf("Bucket"), c.full ? "emily13_bucket_full" : "emily13_bucket_empty");
    }
}

// Out of order: an empty bucket pours nothing, the lemons hang until the shake and sink only
// into water; the front of the bucket goes with it.
TEST_F(EmilyLevelTest, Emily13NothingHappensOutOfOrder) {
    Open(13);
    Play("drag lemon1 pot\ndrag Bucket pot\n");
    EXPECT_EQ(SpriteOf("pot"), "emily13_pot_empty");
    EXPECT_EQ(At("BucketFront"), At("Bucket"));
    EXPECT_NEAR(At("lemon1").y, 620.0f, 0.1f) << "not draggable before the shake";
    Play("shake\nwait 1.2\nshake\n");
    EXPECT_NEAR(At("lemon1").y, -800.0f, 0.1f);
    EXPECT_EQ(Played("emily13_lemons_fall"), 1) << "only the first shake";
    Play("drag lemon1 pot\n");
    auto& level = LevelOf<game::Emily13>();
    EXPECT_EQ(level.count, 0);
    EXPECT_NEAR(Rect("lemon1").localScale().x, 1.0f, 0.01f) << "stays where it was dropped";
    EXPECT_TRUE(StillUndecided(1.0f));
    // Now the water, and the lemon already lying on the pot goes in once it is moved again.
    Play("drag Bucket 540,300\ndrag Bucket bucketTrig\ntap Tap\nwait 1.2\ndrag Bucket pot\n");
    EXPECT_EQ(SpriteOf("pot"), "emily13_pot_water");
    Play("drag lemon2 pot\ndrag lemon3 pot\ndrag lemon4 pot\n");
    EXPECT_TRUE(Passed());
}

// Water goes only into the empty pot: a second bucket stays full.
TEST_F(EmilyLevelTest, Emily13APotWithWaterTakesNoMore) {
    Open(13);
    // A second press while the water runs does not start it again.
    Play("drag Bucket bucketTrig\ntap Tap\ntap Tap\nwait 1.2\ndrag Bucket pot\n");
    EXPECT_EQ(Played("emily13_fill"), 1);
    EXPECT_EQ(SpriteOf("Bucket"), "emily13_bucket_empty") << "poured";
    Play("drag Bucket 540,300\ndrag Bucket bucketTrig\ntap Tap\nwait 1.2\ndrag Bucket pot\n");
    EXPECT_EQ(SpriteOf("pot"), "emily13_pot_water");
    EXPECT_EQ(SpriteOf("Bucket"), "emily13_bucket_full");
    EXPECT_EQ(Played("emily13_pour"), 1);
    // The lemons can be taken only once they have landed, a second after the shake: a finger put
    // on one still falling holds nothing.
    Play("shake\nwait 0.4\ndrag lemon1 pot 1\n");
    EXPECT_EQ(LevelOf<game::Emily13>().count, 0);
    Play("drag lemon1 pot 0.2\n");
    EXPECT_EQ(LevelOf<game::Emily13>().count, 1);
}

// ---- Emily14: the rooster

TEST_F(EmilyLevelTest, Emily14TheSunTheCrowAndAnOpenWindowWakeEmily) {
    Open(14);
    Solve();
    EXPECT_TRUE(Shown("Emily"));
    EXPECT_EQ(SpriteOf("Horoz"), "emily14_rooster_crowing");
    EXPECT_EQ(Played("emily14_window_open"), 1);
    EXPECT_TRUE(Passed());
}

// The window opened while the rooster crows wins when the crow ends; the sun stays up.
TEST_F(EmilyLevelTest, Emily14AWindowOpenDuringTheCrowWinsWhenItEnds) {
    Open(14);
    Play("drag Sun sunTrig 1\n");
    auto& level = LevelOf<game::Emily14>();
    EXPECT_TRUE(level.isHorozPlaying);
    EXPECT_TRUE(Shown("Nota"));
    Play("drag Window 390,1350 0.3\n");
    EXPECT_TRUE(level.isWindowOpen);
    EXPECT_FALSE(level.over);
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 2.0f));
    EXPECT_FALSE(level.isHorozPlaying);
    const engine::Vector2 sun = At("Sun");
    Play("drag Sun 540,300\n");
    EXPECT_EQ(At("Sun"), sun);
    EXPECT_TRUE(Passed());
}

// Above 100 is open, below 20 shut again, and in between the window keeps its state; the win
// needs it above 100 when the crow is over.
TEST_F(EmilyLevelTest, Emily14TheWindowOpensAbove100AndShutsBelow20) {
    struct Step {
        float y;
        bool open;
    };
    const Step steps[] = {{100.0f, false}, {100.5f, true}, {60.0f, true}, {20.0f, true}, {19.5f, false},
                          {99.0f, false},  {150.0f, true}, {30.0f, true}};
    Open(14);
    auto& level = LevelOf<game::Emily14>();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.y);
        level.window->SetAnchoredPosition({0.0f, s.y});
        h.Step();
        EXPECT_EQ(level.isWindowOpen, s.open);
    }
    EXPECT_EQ(Played("emily14_window_open"), 2);
    EXPECT_EQ(Played("emily14_window_shut"), 1);
    // Open but below 100 when the crow ends: no win until it goes up again.
    Play("drag Sun sunTrig 1\nwait 2.5\n");
    EXPECT_TRUE(StillUndecided(0.5f));
    EXPECT_FALSE(level.over);
    level.window->SetAnchoredPosition({0.0f, 101.0f});
    h.Step();
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Passed());
}

// The crow's note flies to the first mark at 150 a second, then on to the second while it fades
// out; once Emily is awake a note that reaches the first mark is put away.
TEST_F(EmilyLevelTest, Emily14TheNoteFliesAtItsSpeedAndFades) {
    Open(14);
    Rect("Sun").SetAnchoredPosition(Rect("sunTrig").anchoredPosition());
    ASSERT_TRUE(h.RunUntil([] { return Shown("Nota"); }, 0.5f));
    const float leg1 = (At("NotaTarget1") - At("Nota")).magnitude() / 150.0f;
    const float leg2 = (At("NotaTarget2") - At("NotaTarget1")).magnitude() / 150.0f;
    h.Advance(leg1 - 0.1f);
    EXPECT_NEAR((At("NotaTarget1") - At("Nota")).magnitude(), 15.0f, 3.0f);
    h.Advance(0.1f + leg2 / 2.0f);
    auto* note = h.Get("Nota").GetComponent<engine::Image>();
    EXPECT_NEAR(note->color().a, 0.5f, 0.05f);
    EXPECT_NEAR((At("NotaTarget2") - At("Nota")).magnitude(), 75.0f * leg2, 5.0f);
    h.Advance(leg2 / 2.0f + 0.05f);
    EXPECT_NEAR(note->color().a, 0.0f, 0.01f);
    EXPECT_NEAR((At("NotaTarget2") - At("Nota")).magnitude(), 0.0f, 0.5f);

    Open(14);
    Rect("Sun").SetAnchoredPosition(Rect("sunTrig").anchoredPosition());
    ASSERT_TRUE(h.RunUntil([] { return Shown("Nota"); }, 0.5f));
    LevelOf<game::Emily14>().over = true;
    h.Advance(leg1 + 0.05f);
    EXPECT_FALSE(Shown("Nota"));
}

// The crow lasts two seconds from the sun's rise: a window open all along wins as it ends, and
// the tick comes a second and a half later.
TEST_F(EmilyLevelTest, Emily14TheCrowLastsTwoSeconds) {
    Open(14);
    auto& level = LevelOf<game::Emily14>();
    level.window->SetAnchoredPosition({0.0f, 150.0f});
    Rect("Sun").SetAnchoredPosition(Rect("sunTrig").anchoredPosition());
    ASSERT_TRUE(h.RunUntil([&] { return level.isHorozPlaying; }, 0.5f));
    h.Advance(1.9f);
    EXPECT_FALSE(level.over);
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 0.15f));
    EXPECT_TRUE(Shown("Emily"));
    EXPECT_FALSE(EffectCame(1.4f));
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// An open window without the sun wakes nobody.
TEST_F(EmilyLevelTest, Emily14AnOpenWindowWithoutTheCrowDoesNothing) {
    Open(14);
    Play("drag Window 390,1350\nwait 3\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_FALSE(Shown("Emily"));
}

// ---- Emily15: the field

TEST_F(EmilyLevelTest, Emily15TheNinthCleanPatchWins) {
    Open(15);
    Solve();
    auto& level = LevelOf<game::Emily15>();
    EXPECT_EQ(level.farmCount, 9);
    EXPECT_EQ(SpriteOf("Patch1"), "emily15_patch_clean");
    EXPECT_TRUE(Passed());
}

// The field stays tied until all three ropes are undone; a rope pressed twice counts once.
TEST_F(EmilyLevelTest, Emily15TheFieldMovesOnlyWhenAllRopesAreUndone) {
    Open(15);
    auto& level = LevelOf<game::Emily15>();
    const engine::Vector2 start = At("farm");
    Play("tap Rope1\ntap Rope1\ntap Rope2\ndrag farm 290,1310\n");
    EXPECT_EQ(level.ropeCount, 2);
    EXPECT_EQ(At("farm"), start);
    EXPECT_EQ(SpriteOf("Rope1"), "emily15_rope_undone");
    EXPECT_EQ(SpriteOf("Rope3"), "Rope3");
    Play("tap Rope3\ndrag farm 290,1310\n");
    EXPECT_EQ(level.ropeCount, 3);
    EXPECT_NE(At("farm"), start);
}

// The tractor works only over the field; eight clean patches are not yet enough.
TEST_F(EmilyLevelTest, Emily15TheTractorRunsOverTheFieldAndEightPatchesDoNotWin) {
    Open(15);
    auto* engineSound = LevelOf<game::Emily15>().gameObject()->GetComponent<engine::AudioSource>();
    Play("tap Rope1\ntap Rope2\ntap Rope3\n");
    EXPECT_FALSE(engineSound->isPlaying());
    Play("drag farm 290,1310 1\ndrag farm 790,1310 1\ndrag farm 790,1560 1\ndrag farm 290,1560 1\ndrag farm 290,1810 1\n");
    EXPECT_TRUE(engineSound->isPlaying());
    auto& level = LevelOf<game::Emily15>();
    EXPECT_EQ(level.farmCount, 7);
    // Under the last but one patch only (the tractor is 260 wide, the patches 250 apart).
    Play("drag farm 540,1810 0.5\n");
    EXPECT_EQ(level.farmCount, 8);
    EXPECT_TRUE(StillUndecided(1.5f));
    Play("drag farm 900,300 1\n");
    EXPECT_FALSE(engineSound->isPlaying());
    Play("drag farm 790,1810 1\nwait 0.2\n");
    EXPECT_EQ(level.farmCount, 9);
    EXPECT_TRUE(Passed());
}

// ---- Emily16: the cart race

TEST_F(EmilyLevelTest, Emily16AFedHorseAndTheArmUpRunOff) {
    Open(16);
    Play("drag 600,660 140,1160 1\n");
    auto& level = LevelOf<game::Emily16>();
    EXPECT_TRUE(level.armSnapped);
    EXPECT_NEAR(Rect("Arm").localEulerAngles().z, 73.0f, 0.01f);
    Play("drag Bale1 HorseMouth\ndrag Bale2 HorseMouth\ndrag Bale3 HorseMouth\ndrag Bale4 HorseMouth\n");
    EXPECT_EQ(SpriteOf("Horse"), "Horse");
    Play("drag Bale5 HorseMouth 0.2\n");
    EXPECT_EQ(SpriteOf("Horse"), "emily16_horse_fat");
    EXPECT_EQ(SpriteOf("HorseEye"), "HorseEye") << "when the last bale has gone in";
    h.Advance(0.6f);
    EXPECT_EQ(SpriteOf("HorseEye"), "emily16_eye_happy");
    EXPECT_LT((h.Get("Bale5").transform()->position() - h.Get("HorseMouth").transform()->position()).magnitude(), 0.5f) << "eaten";
    Play("tap StartButton\n");
    EXPECT_TRUE(Shown("HorseRuns"));
    EXPECT_FALSE(Shown("Normal"));
    EXPECT_FALSE(EffectCame(1.5f)) << "not before the run has ended";
    EXPECT_TRUE(Passed());
}

// Bales first, the arm last: the horse looks happy as the arm snaps.
TEST_F(EmilyLevelTest, Emily16TheOrderOfBalesAndArmDoesNotMatter) {
    Open(16);
    Play("drag Bale1 HorseMouth\ndrag Bale2 HorseMouth\ndrag Bale3 HorseMouth\ndrag Bale4 HorseMouth\ndrag Bale5 HorseMouth\nwait 0.6\n");
    EXPECT_EQ(SpriteOf("HorseEye"), "HorseEye");
    Play("drag 600,660 140,1160 1\n");
    EXPECT_EQ(SpriteOf("HorseEye"), "emily16_eye_happy");
    Play("tap StartButton\n");
    EXPECT_TRUE(Passed());
    // Only the horse eats: a bale dropped on another is no meal.
    Open(16);
    Play("drag Bale1 Bale2\n");
    EXPECT_EQ(LevelOf<game::Emily16>().balyaCount, 0);
}

// The arm snaps from 70 degrees on, to 73, and turns no more.
TEST_F(EmilyLevelTest, Emily16TheArmSnapsAt70) {
    const float angles[] = {69.9f, 70.0f, 120.0f};
    for (float angle : angles) {
        SCOPED_TRACE(angle);
        Open(16);
        auto& level = LevelOf<game::Emily16>();
        level.arm->SetAngle(angle);
        h.Step();
        EXPECT_EQ(level.armSnapped, angle >= 70.0f);
        EXPECT_EQ(level.arm->enabled(), angle < 70.0f);
        if (level.armSnapped) {
            EXPECT_NEAR(Rect("Arm").localEulerAngles().z, 73.0f, 0.01f);
            Play("drag 140,1160 600,660 1\n");
            EXPECT_NEAR(Rect("Arm").localEulerAngles().z, 73.0f, 0.01f);
        }
    }
}

// Started unready: the neigh, the fall, the cross once, the reload; then it can be won.
TEST_F(EmilyLevelTest, Emily16AStartBeforeTheHorseIsReadyFails) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"nothing done", ""},
        {"arm only", "drag 600,660 140,1160 1\n"},
        {"five bales, arm down", "drag Bale1 HorseMouth\ndrag Bale2 HorseMouth\ndrag Bale3 HorseMouth\ndrag Bale4 HorseMouth\n"
                                 "drag Bale5 HorseMouth\n"},
        {"four bales, arm up", "drag 600,660 140,1160 1\ndrag Bale1 HorseMouth\ndrag Bale2 HorseMouth\ndrag Bale3 HorseMouth\n"
                               "drag Bale4 HorseMouth\n"},
        {"arm short of 70", "drag 600,660 340,1160 1\ndrag Bale1 HorseMouth\ndrag Bale2 HorseMouth\ndrag Bale3 HorseMouth\n"
                            "drag Bale4 HorseMouth\ndrag Bale5 HorseMouth\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(16);
        const int neighs = Played("emily16_neigh");
        Play(std::string(c.moves) + "tap StartButton\ntap StartButton\n");
        EXPECT_TRUE(Shown("HorseFalls"));
        EXPECT_EQ(Played("emily16_neigh"), neighs + 1) << "the button works once";
        EXPECT_FALSE(EffectCame(1.5f)) << "not before the fall has ended";
        EXPECT_TRUE(Lost(1.0f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// During a skip the level's own fail shows the cross and reloads nothing.
TEST_F(EmilyLevelTest, Emily16DuringASkipTheFailReloadsNothing) {
    Open(16);
    EXPECT_TRUE(CrossWithoutReloadDuringASkip<game::Emily16>([&] { Play("tap StartButton\n"); }));
}

}  // namespace
