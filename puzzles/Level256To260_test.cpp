// The levels from Level256 to Level260: the bullies that fall upwards, the tissue, the plates,
// the arrow and the target, the fridge door and the two men on the pavement.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level256.h"
#include "puzzles/Level257.h"
#include "puzzles/Level258.h"
#include "puzzles/Level259.h"
#include "puzzles/Level26.h"
#include "puzzles/Level260.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::Plays;
using puzzletest::SpriteOf;

// Goes through five other orientations, then upside down. The undecided checks matter because
// Update polls every frame, so a wrong orientation would win without a touch.
TEST_F(PuzzleTest, Level256OnlyUpsideDownDropsTheBulliesAndOnlyOnce) {
    OpenScene("Level256");
    for (const char* o : {"LandscapeLeft", "LandscapeRight", "FaceUp", "FaceDown", "Portrait"}) {
        SCOPED_TRACE(o);
        Play(std::string("orientation ") + o + "\n");
        EXPECT_TRUE(StillUndecided(0.3f));
        EXPECT_FALSE(LevelOf<game::Level256>().over);
        EXPECT_EQ(SpriteOf("Bully1"), "Bully1");
    }
    const float y = Rect("Bully2").anchoredPosition().y;
    Play("orientation PortraitUpsideDown\n");
    EXPECT_EQ(SpriteOf("Hero"), "HeroHappy");
    EXPECT_EQ(SpriteOf("Bully2"), "BullySad");
    EXPECT_EQ(Rect("Bully2").sizeDelta(), engine::Vector2(280, 500)) << "the sad picture at its own size";
    // The win is delayed by 1.5 seconds: nothing at 1.3, and the 0.4 allowed further down reaches
    // 1.7.
    EXPECT_TRUE(StillUndecided(1.3f));
    // 400 units a second on average, eased out: faster than that at first, at most twice as fast.
    const float risen = Rect("Bully2").anchoredPosition().y - y;
    // The limits are 560 and 1120 units, both well short of the 4650 from the bully's start at 350
    // to the end at 5000.
    EXPECT_GT(risen, 400.0f * 1.4f);
    EXPECT_LT(risen, 800.0f * 1.4f);
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(Plays(h, "level256_fall"), 1) << "held upside down, they fall once";
    Play("orientation Portrait\n");
}

// Two separate guards are tried: isPlayed keeps the tissue sound to one play across drags, and
// switching off the emitter keeps a second touch from wiping again.
TEST_F(PuzzleTest, Level257OneTissueSoundAndOnlyTheFirstTouchWipes) {
    OpenScene("Level257");
    Play("drag Tissue 300,600\ndrag Tissue 700,400\n");  // nowhere near her face
    EXPECT_EQ(Plays(h, "level257_tissue"), 1) << "the second drag is silent";
    EXPECT_TRUE(StillUndecided(0.5f));
    Solve();
    auto& level = LevelOf<game::Level257>();
    EXPECT_FALSE(level.tissue->enabled());
    EXPECT_EQ(SpriteOf("Woman"), "WomanHappy");
    EXPECT_EQ(Plays(h, "level257_wipe"), 1);
    // The smile is put off by 0.4 seconds, so it is missing at 0.3 and has played by 0.5.
    h.Advance(0.3f);
    EXPECT_EQ(Plays(h, "level257_smile"), 0);
    h.Advance(0.2f);
    EXPECT_EQ(Plays(h, "level257_smile"), 1);
    EXPECT_TRUE(StillUndecided(0.7f));
    // The tissue can still be dragged, since it was the emitter that went off; moving it away
    // first makes the second drag a fresh entry into the tears.
    Play("drag Tissue 300,600\ndrag Tissue Tears\n");
    EXPECT_EQ(Plays(h, "level257_wipe"), 1) << "a later touch is not passed on";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level258ADirtyPlateNeedsACleanOneAwayFirst) {
    OpenScene("Level258");
    auto& level = LevelOf<game::Level258>();
    Play("tap CupboardDoor\ntap CounterDoor\n");
    EXPECT_FALSE(Shown("CupboardDoor"));
    EXPECT_FALSE(Shown("CounterClosed"));
    EXPECT_TRUE(Shown("CupboardShelf"));
    Play("drag DirtyPlate1 CounterRack\n");
    EXPECT_TRUE(Shown("DirtyPlate1")) << "no clean plate is away yet";
    EXPECT_EQ(level.placedDirtyPlateCount, 0);
    // The shelf is tagged Player and the rack Enemy, so here each plate enters a zone that its own
    // listener ignores.
    Play("drag CleanPlate1 CounterRack\ndrag DirtyPlate1 CupboardShelf\n");  // the wrong places
    EXPECT_TRUE(Shown("CleanPlate1"));
    EXPECT_TRUE(Shown("DirtyPlate1"));
    // A baseline, so that the later difference of 4 covers just two clean and two dirty plates.
    const int snaps = Plays(h, "snap");
    Play("drag CleanPlate1 CupboardShelf\ndrag CleanPlate2 CupboardShelf\n");
    EXPECT_TRUE(Shown("CleanStack2"));
    EXPECT_FALSE(Shown("CleanStack3"));
    // The dirty count goes 0, 1, 2 against two clean plates; at 2 against 2 DirtyDown returns and
    // leaves the third plate active.
    Play("drag DirtyPlate1 CounterRack\ndrag DirtyPlate2 CounterRack\ndrag DirtyPlate3 CounterRack\n");
    EXPECT_EQ(level.placedDirtyPlateCount, 2) << "the third waits for a third clean plate";
    EXPECT_TRUE(Shown("DirtyPlate3"));
    EXPECT_EQ(Plays(h, "snap") - snaps, 4);
    EXPECT_TRUE(StillUndecided(0.5f));
    // Left lying on the rack, the third plate must be lifted off and put down again.
    Play("drag CleanPlate3 CupboardShelf\ndrag DirtyPlate3 540,960\ndrag DirtyPlate3 CounterRack\n");
    EXPECT_EQ(SpriteOf("Woman"), "WomanHappy");
    EXPECT_EQ(Plays(h, "level258_smile"), 1);
    EXPECT_TRUE(StillUndecided(0.3f));
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level259AShotPastTheBareAimIsLostAndReArms) {
    OpenScene("Level259");
    auto& level = LevelOf<game::Level259>();
    // Counts by the clone's name, so an arrow already shot is included as long as it exists.
    auto arrows = [] {
        int n = 0;
        for (auto* rt : engine::FindObjectsOfType<engine::RectTransform>()) n += rt->gameObject()->name() == "Arrow(Clone)";
        return n;
    };
    EXPECT_EQ(arrows(), 1);
    const engine::Vector3 toAim = level.aim->position() - level.currentArrow->position();
    EXPECT_NEAR(level.currentArrow->right().x, toAim.normalized().x, 0.01f) << "the waiting arrow points at the aim";
    Play("tap Shoot\n");
    EXPECT_EQ(level.currentArrow, nullptr);
    EXPECT_FALSE(level.shootButton->interactable);
    EXPECT_EQ(Plays(h, "level259_twang"), 1);
    // A miss re-arms after one second: 0.8 still shows the single flying arrow, and another 0.4 is
    // room enough for the next.
    h.Advance(0.8f);
    EXPECT_EQ(arrows(), 1);
    EXPECT_TRUE(h.RunUntil([&] { return level.shootButton->interactable; }, 0.4f));
    EXPECT_EQ(arrows(), 2) << "the lost arrow stays, a new one waits";
    EXPECT_TRUE(level.targetCollider->GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(Effect(), nullptr);
    Solve();
    EXPECT_FALSE(level.targetCollider->GetComponent<game::DraggableItem>()->enabled());
    // The flight is speed based and its time depends on the distance, so the test waits for the
    // landing sound, after which the effect takes one more second.
    ASSERT_TRUE(h.RunUntil([&] { return Plays(h, "level259_thud") == 1; }, 4.0f));
    EXPECT_TRUE(StillUndecided(0.9f));
    EXPECT_TRUE(PassedOnce());
}

// Any collider under the board counts, and the arrow stops with its tip at the aim.
TEST_F(PuzzleTest, Level259TheBoardOnAnyColliderIsAHit) {
    OpenScene("Level259");
    auto& level = LevelOf<game::Level259>();
    h.Get("Target").transform()->SetPosition(h.Get("Shoot").transform()->position());
    Play("tap Shoot\n");
    h.Advance(1.1f);
    EXPECT_TRUE(level.shootButton->interactable) << "over the button alone: no collider, a miss";
    EXPECT_TRUE(level.targetCollider->GetComponent<game::DraggableItem>()->enabled());
    h.Get("Target").transform()->SetPosition(h.Get("ArrowPos").transform()->position());
    // Gives the board something to overlap at the arrow's place, since Shoot asks for any collider
    // and does not look at which one it is.
    engine::GameObject::Find("Bow")->AddComponent<engine::BoxCollider2D>()->SetSizeToRect(true);
    h.Steps(1);
    ASSERT_TRUE(level.currentArrow);
    // Shoot clears currentArrow, so the arrow must be fetched before the tap to be measured after
    // landing.
    engine::RectTransform* arrow = level.currentArrow.get();
    Play("tap Shoot\n");
    ASSERT_TRUE(h.RunUntil([&] { return Plays(h, "level259_thud") == 1; }, 5.0f));
    const engine::Vector2 d = (level.aim->anchoredPosition() - Rect("ArrowPos").anchoredPosition()).normalized();
    // Shoot ends the flight one arrow width before the aim, 180 units here, along the line from
    // the resting place.
    EXPECT_NEAR((arrow->anchoredPosition() - (level.aim->anchoredPosition() - d * 180.0f)).magnitude(), 0.0f, 1.0f);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level26TheDoorOpensOnceAndOnlyThenTheInsideTakesThings) {
    OpenScene("Level26");
    auto& level = LevelOf<game::Level26>();
    EXPECT_FALSE(level.fridgeColl->enabled());
    Play("tap FridgeDoor\n");
    EXPECT_TRUE(level.fridgeColl->enabled());
    EXPECT_EQ(SpriteOf("Fridge"), "FridgeOpen");
    EXPECT_FALSE(level.btn->interactable());
    EXPECT_EQ(Plays(h, "level26_door"), 1);
    // The first press has left the button not interactable, so this tap must add no second door
    // sound.
    Play("tap FridgeDoor\n");
    EXPECT_EQ(Plays(h, "level26_door"), 1);
}

TEST_F(PuzzleTest, Level260GoWhileHeLooksRightWinsLaterBumps) {
    OpenScene("Level260");
    auto& level = LevelOf<game::Level260>();
    auto* animator = level.GetComponent<engine::Animator>();
    Play("tap GuyRight\n");
    EXPECT_EQ(SpriteOf("GuyRight"), "GuyRightLookingRight");
    h.Advance(1.5f);
    Play("tap GuyRight\n");  // already looking: the two seconds run from the first press
    EXPECT_EQ(Plays(h, "level260_blink"), 1);
    // 1.5 plus 0.6 is 2.1 seconds since the first press. Had the second tap restarted the time,
    // just 0.6 would have passed and he would still be looking right.
    h.Advance(0.6f);
    EXPECT_FALSE(level.isLookingRight);
    EXPECT_EQ(SpriteOf("GuyRight"), "GuyRight");
    // He no longer looks right, so going now takes the losing animation, and both controls stay
    // locked until it is over.
    Play("tap Go\n");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("anim1"));
    EXPECT_FALSE(level.btnGo->interactable());
    EXPECT_FALSE(level.guyRight->interactable);
    ASSERT_TRUE(EffectCame(2.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    ASSERT_TRUE(h.RunUntil([&] { return level.btnGo->interactable(); }, 1.0f));
    EXPECT_TRUE(level.guyRight->interactable);
    Solve();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("anim2"));
    EXPECT_TRUE(PassedOnce());
}

// Looking right, he keeps the look whatever sets his picture meanwhile.
TEST_F(PuzzleTest, Level260TheLookOutlastsAnOtherPicture) {
    OpenScene("Level260");
    auto& level = LevelOf<game::Level260>();
    Play("tap GuyRight\n");
    // Sets another picture in the middle of the look; one step later the look must be back.
    level.guyRightImage->SetSprite(level.guyRightLookingLeftSprite);
    h.Steps(1);
    EXPECT_EQ(SpriteOf("GuyRight"), "GuyRightLookingRight");
    // Past the two seconds of the look, after which a picture set from outside has to stay.
    h.Advance(2.1f);
    level.guyRightImage->SetSprite(engine::Sprite::Named("Other"));
    h.Steps(1);
    EXPECT_EQ(SpriteOf("GuyRight"), "Other");
}

}  // namespace
