#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "stories/AlienInvasion/AlienInvasion1_DogActor.h"
#include "stories/AlienInvasion/AlienInvasion1_MailBoxActor.h"
#include "stories/AlienInvasion/AlienInvasion2_EmilyActor.h"
#include "stories/AlienInvasion/AlienInvasion4_RopeActor.h"
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"

namespace {

using alientest::AlienInvasionLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Newspaper: 0.5 + 0.15 + 0.15 s; letter: 0.8 + 0.5 s.
constexpr float kPaperFlight = 0.8f;
constexpr float kLetterFlight = 1.3f;

TEST_F(AlienInvasionLevelTest, AlienInvasion1TheRegisteredSolutionWins) {
    Open(1);
    EXPECT_THAT(TaskList(), ElementsAre("ReadTheMessage"));
    EXPECT_EQ(h.Get("QuestionText").GetComponent<engine::Text>()->text(),
              game::Strings::Get("question_AlienInvasion1"));
    EXPECT_EQ(Played("alien1_snoring"), 1);
    Solve();
    EXPECT_TRUE(Passed());
}

// The careless first try: the post without the bone. The hungry dog eats the letter, the cross
// comes 0.2 s after the last chew, the yard is set again and the fed dog then lets Smith read.
TEST_F(AlienInvasionLevelTest, AlienInvasion1AHungryDogEatsTheLetterAndTheLevelStartsOver) {
    Open(1);
    Play("tap MailBox\nwait 0.9\ntap MailBox\n");
    h.Advance(kLetterFlight + 0.05f);
    EXPECT_EQ(Played("alien1_letter_destroy"), 1);
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("Letter")) << "the letter is in the dog's mouth";
    EXPECT_TRUE(Shown("DogLetterMouth"));
    EXPECT_TRUE(LostWithCrossAfter(0.2f, 1.5f));
    const auto& dog = LevelOf<game::AlienInvasion1_DogActor>();
    EXPECT_EQ(dog.letterPieceCounter, 4);
    for (const char* piece : {"LetterPiece1", "LetterPiece2", "LetterPiece3", "LetterPiece4"}) EXPECT_TRUE(Shown(piece));
    EXPECT_FALSE(Shown("SmithStanding"));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The mailbox takes no tap while the newspaper flies, and after the letter none at all.
TEST_F(AlienInvasionLevelTest, AlienInvasion1TheMailboxThrowsOnlyOnceTheNewspaperHasLanded) {
    Open(1);
    Play("drag Bone DogBoneSpot\ntap MailBox\nwait 0.3\ntap MailBox\n");
    EXPECT_EQ(LevelOf<game::AlienInvasion1_MailBoxActor>().throwCounter, 1);
    EXPECT_FALSE(Shown("Letter"));
    h.Advance(kPaperFlight);
    EXPECT_TRUE(Object("MailBox").interactable);
    EXPECT_LT(Apart("NewsPaper", "NewsPaperRef2"), 0.5f);
    Play("tap MailBox\n");
    EXPECT_TRUE(Shown("Letter"));
    EXPECT_FALSE(Object("MailBox").interactable);
    Play("wait 0.5\ntap MailBox\n");
    EXPECT_EQ(LevelOf<game::AlienInvasion1_MailBoxActor>().throwCounter, 2);
    EXPECT_EQ(Played("alien1_letter"), 1);
    EXPECT_EQ(Played("alien1_newspaper"), 1);
    EXPECT_TRUE(Passed());
}

// The outcome is taken when the letter lands: a bone brought while it flies still saves it.
// Smith then stands, walks to the letter in 1 s and reads it 1.45 s after it landed.
TEST_F(AlienInvasionLevelTest, AlienInvasion1ABoneBroughtWhileTheLetterFliesStillCounts) {
    Open(1);
    Play("tap MailBox\nwait 0.9\ntap MailBox\ndrag Bone DogBoneSpot 0.2\nwait 0.25\n");
    EXPECT_TRUE(Shown("DogBoneMouth"));
    EXPECT_FALSE(h.Get("Bone").GetComponent<engine::Image>()->enabled()) << "the bone is in the dog's mouth now";
    EXPECT_LT(Apart("Letter", "LetterRef1"), 500.0f) << "the letter is still on its way";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SmithStanding"); }, kLetterFlight));
    EXPECT_FALSE(Shown("ZzZ"));
    EXPECT_FALSE(Shown("SmithSleeping"));
    h.Advance(1.1f);
    EXPECT_THAT(TaskList(), ElementsAre("ReadTheMessage"));
    h.Advance(0.15f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Shown("SmithLetter"));
    EXPECT_TRUE(Shown("SmithLeftArm2"));
    EXPECT_FALSE(Shown("SmithLeftArm1"));
    EXPECT_FALSE(Shown("Letter"));
    EXPECT_EQ(Played("alien1_letter_destroy"), 0);
    EXPECT_FALSE(Lost(0.0f));
    EXPECT_TRUE(Passed());
}

// The dog is fed only once the bone is in its mouth, 0.2 s after it is dropped on him: dropped
// 0.15 s before the letter lands, it comes too late.
TEST_F(AlienInvasionLevelTest, AlienInvasion1ABoneStillOnItsWayWhenTheLetterLandsIsTooLate) {
    Open(1);
    Play("tap MailBox\nwait 0.9\ntap MailBox\nwait 0.95\ndrag Bone DogBoneSpot 0.2\n");
    EXPECT_FALSE(LevelOf<game::AlienInvasion1_DogActor>().wellFed);
    EXPECT_TRUE(LostWithCrossAfter(0.2f, 4.0f));
    EXPECT_FALSE(Shown("SmithStanding"));
}

// The dog wags from the start: the tail begins at its lower pose and swings on without end.
TEST_F(AlienInvasionLevelTest, AlienInvasion1TheDogWagsWithoutEnd) {
    Open(1);
    auto signedZ = [&](const char* name) { return std::remainder(Z(name), 360.0f); };
    EXPECT_LT(signedZ("DogTail"), -5.0f) << "the first swing starts from the lower pose";
    auto near = [&](const char* pose) { return std::fabs(std::remainder(Z("DogTail") - Z(pose), 360.0f)) < 1.0f; };
    h.Advance(3.0f);
    for (int swing = 0; swing < 3; ++swing) {
        SCOPED_TRACE(swing);
        EXPECT_TRUE(h.RunUntil([&] { return near("DogTailIdleRef1"); }, 0.35f));
        EXPECT_TRUE(h.RunUntil([&] { return near("DogTailIdleRef2"); }, 0.35f));
    }
}

// A bone dropped short of the dog goes back and feeds nobody.
TEST_F(AlienInvasionLevelTest, AlienInvasion1ABoneShortOfTheDogFeedsNobody) {
    Open(1);
    const engine::Vector2 start = At("Bone");
    Play("drag Bone MailBox\nwait 0.3\n");
    EXPECT_EQ(At("Bone"), start);
    EXPECT_FALSE(LevelOf<game::AlienInvasion1_DogActor>().wellFed);
    EXPECT_FALSE(Shown("DogBoneMouth"));
    EXPECT_TRUE(Object("Bone").interactable);
}

TEST_F(AlienInvasionLevelTest, AlienInvasion1IsSilentWithTheSoundOff) {
    SoundOff();
    Open(1);
    Solve();
    for (const char* clip : {"alien1_snoring", "alien1_bone", "alien1_newspaper", "alien1_letter"})
        EXPECT_EQ(Played(clip), 0) << clip;
    EXPECT_TRUE(Passed());
}

// ---- level 2

class AlienInvasion2Test : public AlienInvasionLevelTest {
protected:
    void SetUp() override { Open(2); }
    game::AlienInvasion2_EmilyActor& Emily() { return LevelOf<game::AlienInvasion2_EmilyActor>(); }
    float Width(const char* hair) { return Scale(hair).x; }
    engine::Vector2 Grip(const char* name) { return Flat(name); }
};

TEST_F(AlienInvasion2Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("NoHairLeft"));
    Solve();
    EXPECT_EQ(Played("alien2_hair_cut"), 2);
    EXPECT_EQ(Played("alien2_angry_alien"), 1);
    EXPECT_TRUE(Shown("EmilyAlienFace"));
    EXPECT_FALSE(Shown("EmilyFace2"));
    EXPECT_TRUE(Passed());
}

// What a careless finger tries first leaves both strands on: a pull towards her head, a pull
// up or down, and a pull let go of before the strand snaps, which springs back to its rest width.
TEST_F(AlienInvasion2Test, PullsThatDoNotSnapAStrandLeaveItAtRest) {
    struct Case {
        const char* grip;
        engine::Vector2 step;
        int frames;
        bool widens;  // while the finger is still down
    } cases[] = {
        {"LeftGrip", {12, 0}, 20, false},   // inwards
        {"RightGrip", {-12, 0}, 20, false}, // inwards
        {"LeftGrip", {0, 15}, 30, false},   // up
        {"RightGrip", {0, -15}, 30, false}, // down
        {"LeftGrip", {-8, 0}, 6, true},     // let go too soon
        {"RightGrip", {8, 0}, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grip);
        Slide(Grip(c.grip), c.step, c.frames, false);
        h.Advance(0.1f);
        const float held = std::fabs(Width(c.grip[0] == 'L' ? "HairLeft" : "HairRight"));
        if (c.widens) {
            EXPECT_GT(held, 0.45f);
        } else {
            EXPECT_NEAR(held, 0.4f, 1e-3f) << "no narrower than at rest";
        }
        engine::InputSystem::Current().ReleaseTouch(0);
        h.Steps(2);
        h.Advance(0.2f);
        EXPECT_NEAR(Width("HairLeft"), 0.4f, 1e-3f);
        EXPECT_NEAR(Width("HairRight"), -0.4f, 1e-3f);
    }
    EXPECT_EQ(Emily().hairAmount, 2);
    EXPECT_EQ(Played("alien2_hair_cut"), 0);
    EXPECT_TRUE(StillUndecided(2.0f));
}

// A pull widens only the strand on the side where the finger came down, the right one mirrored.
TEST_F(AlienInvasion2Test, APullActsOnTheStrandOfItsOwnSide) {
    Slide(Grip("RightGrip"), {8, 0}, 8, false);
    EXPECT_LT(Width("HairRight"), -0.45f);
    EXPECT_NEAR(Width("HairLeft"), 0.4f, 1e-3f);
    EXPECT_FALSE(Emily().selectedHairIsLeft);
    EXPECT_TRUE(Shown("EmilyFace2"));
    EXPECT_FALSE(Shown("EmilyFace1"));
    engine::InputSystem::Current().ReleaseTouch(0);
    h.Steps(2);
    EXPECT_FALSE(Emily().hairSelected);
}

// The strand snaps in the step that takes it past 95 % of its full width; the rest of that slide
// does nothing more, and the stretch sound does not start again.
TEST_F(AlienInvasion2Test, AStrandSnapsOnceAndTheSlideGoesOnSilently) {
    auto& emily = Emily();
    Slide(Grip("LeftGrip"), {-12, 0}, 60, false);
    EXPECT_EQ(emily.hairAmount, 1);
    EXPECT_FALSE(Shown("HairLeft"));
    EXPECT_TRUE(Shown("HitBoxLeft"));
    EXPECT_EQ(Played("alien2_hair_cut"), 1);
    EXPECT_EQ(Played("alien2_hair_stretch"), 1) << "the 0.6 s stretch sound ran out long before the finger stopped";
    EXPECT_NEAR(Width("HairRight"), -0.4f, 1e-3f);
    engine::InputSystem::Current().ReleaseTouch(0);
    h.Advance(0.3f);
    EXPECT_NEAR(Scale("HitBoxLeft").x, 0.0f, 1e-3f) << "the snap mark flashes up and away";
    EXPECT_THAT(TaskList(), ElementsAre("NoHairLeft"));
}

// The strand snaps in the step that takes it past 95 % of its full width (0.95 here): one step
// of 54 pixels widens it to 0.94 and no further, one of 56 to 0.96 and it snaps. The right
// strand is the mirror image.
TEST_F(AlienInvasion2Test, AStrandSnapsPastNinetyFivePerCent) {
    struct Case {
        const char* grip;
        float step;
        bool snaps;
    } cases[] = {{"LeftGrip", -54, false}, {"LeftGrip", -56, true}, {"RightGrip", 54, false}, {"RightGrip", 56, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Open(2);
        const int cuts = Played("alien2_hair_cut");
        Slide(Grip(c.grip), {c.step, 0}, 1, false);
        h.Advance(0.12f);
        const float mark = Scale(c.grip[0] == 'L' ? "HitBoxLeft" : "HitBoxRight").x;
        if (c.snaps) {
            EXPECT_GT(mark, 0.5f) << "the snap mark flashes up";
        }
        Slide(Grip(c.grip) + engine::Vector2(c.step, 0), {0, 0}, 10);
        EXPECT_EQ(Emily().hairAmount, c.snaps ? 1 : 2);
        EXPECT_EQ(Played("alien2_hair_cut") - cuts, c.snaps ? 1 : 0);
    }
}

// Once the left strand is gone, a pull on the left changes nothing, not even the right strand.
TEST_F(AlienInvasion2Test, APullWhereAStrandWasCutChangesNothing) {
    Play("drag LeftGrip LeftPulled 0.5\n");
    ASSERT_EQ(Emily().hairAmount, 1);
    Slide(Grip("LeftGrip"), {-12, 0}, 30, false);
    EXPECT_NEAR(Width("HairRight"), -0.4f, 1e-3f);
    Slide(Grip("LeftGrip"), {12, 0}, 30);
    EXPECT_NEAR(Width("HairRight"), -0.4f, 1e-3f);
    EXPECT_EQ(Emily().hairAmount, 1);
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag RightGrip RightPulled 0.5\n");
    EXPECT_TRUE(Passed());
}

// The count the scene may bind: the second hair counted off reports the task.
TEST_F(AlienInvasion2Test, CountingOffBothHairsReportsTheTask) {
    Emily().DeductHairAmount();
    EXPECT_THAT(TaskList(), ElementsAre("NoHairLeft"));
    Emily().DeductHairAmount();
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

// ---- level 3

TEST_F(AlienInvasionLevelTest, AlienInvasion3TheRegisteredSolutionWins) {
    Open(3);
    EXPECT_THAT(TaskList(), ElementsAre("EmilyDugOut"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The shovel stays under the rock until the rock is moved; the puffball only bursts.
TEST_F(AlienInvasionLevelTest, AlienInvasion3TheShovelIsPinnedAndThePuffballOnlyBursts) {
    Open(3);
    const engine::Vector2 shovel = At("Shovel");
    Play("drag Shovel DigSpot\nwait 0.3\ntap Mushroom\n");
    EXPECT_EQ(At("Shovel"), shovel);
    EXPECT_FALSE(Object("Shovel").interactable);
    EXPECT_TRUE(Shown("MushroomBurst"));
    EXPECT_FALSE(Shown("MushroomWhole"));
    EXPECT_EQ(Played("alien3_puff"), 1);
    Play("drag Rock Shovel\nwait 0.3\n");
    EXPECT_FALSE(Object("Shovel").interactable) << "a rock dropped back on the shovel frees nothing";
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag Rock RockAside\n");
    EXPECT_TRUE(Object("Shovel").interactable);
    h.Advance(0.25f);
    EXPECT_LT(Apart("Rock", "RockFinishPoint"), 0.5f);
    Play("drag Shovel DigSpot\n");
    EXPECT_TRUE(Passed(8.0f));
}

// Three strokes of 0.8 s, a dig sound in each; then the mounds go, Emily is out and Smith smiles.
TEST_F(AlienInvasionLevelTest, AlienInvasion3ThreeStrokesBringEmilyOut) {
    Open(3);
    Play("drag Rock RockAside\ndrag Shovel DigSpot\n");
    EXPECT_EQ(h.Get("Shovel").transform()->parent()->gameObject()->name(), "DigAnchor");
    h.Advance(2.3f);
    EXPECT_EQ(Played("alien3_dig"), 3);
    EXPECT_TRUE(Shown("Hill1"));
    EXPECT_THAT(TaskList(), ElementsAre("EmilyDugOut"));
    h.Advance(0.15f);
    EXPECT_FALSE(Shown("Hill1"));
    EXPECT_FALSE(Shown("Hill2"));
    EXPECT_TRUE(Shown("SmithFace2"));
    EXPECT_THAT(TaskList(), IsEmpty());
    h.Step();
    EXPECT_LT(Apart("Emily", "EmilyAppearRef"), 0.5f);
    h.Advance(0.35f);
    EXPECT_LT(Apart("Shovel", "ShovelDigRef4"), 0.5f);
    EXPECT_TRUE(Passed());
}

// ---- level 4

TEST_F(AlienInvasionLevelTest, AlienInvasion4TheRegisteredSolutionWins) {
    Open(4);
    EXPECT_THAT(TaskList(), ElementsAre("AlienHung"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The rope goes round the alien first: thrown at the hook, it comes back, and nothing hangs.
TEST_F(AlienInvasionLevelTest, AlienInvasion4TheFirstRopeTiesOnlyTheAlien) {
    Open(4);
    const engine::Vector2 start = At("Rope1");
    Play("drag Rope1 HookSpot\nwait 0.3\n");
    EXPECT_EQ(At("Rope1"), start);
    EXPECT_FALSE(Shown("Rope2"));
    EXPECT_TRUE(StillUndecided(2.0f));
}

// Tied up, the alien goes with the second rope; the first rope is gone for good.
TEST_F(AlienInvasionLevelTest, AlienInvasion4TheTiedAlienGoesWithTheSecondRope) {
    Open(4);
    Play("drag Rope1 AlienWaist\nwait 0.3\n");
    EXPECT_FALSE(Shown("Rope1"));
    ASSERT_TRUE(Shown("Rope2"));
    EXPECT_EQ(Played("alien4_rope_bind"), 1);
    EXPECT_EQ(LevelOf<game::AlienInvasion4_RopeActor>().step, 2);
    EXPECT_EQ(h.Get("Alien").transform()->parent()->gameObject()->name(), "AlienAnchor");
    EXPECT_TRUE(Shown("AlienEye2"));
    EXPECT_TRUE(Shown("AlienMouth2"));
    EXPECT_FALSE(Shown("AlienEye1"));
    // Dropped short of the hook, rope and alien come back to the barn floor.
    const engine::Vector3 alien = Position("Alien");
    Play("drag Rope2 Smith\nwait 0.3\n");
    EXPECT_LT(engine::Vector3::Distance(Position("Alien"), alien), 0.5f);
    EXPECT_FALSE(Shown("ShipButton"));
    Play("drag Rope2 HookSpot\n");
    h.Advance(0.45f);
    EXPECT_TRUE(Shown("Hook2"));
    EXPECT_TRUE(Shown("ShipButton"));
    EXPECT_EQ(Played("alien4_rope_hang"), 1);
    EXPECT_THAT(TaskList(), ElementsAre("AlienHung"));
    h.Advance(0.2f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Shown("SmithFace2"));
    EXPECT_TRUE(Shown("SmithLeftArm2"));
    EXPECT_TRUE(Shown("ShipButtonPlaced"));
    EXPECT_LT(Apart("ShipButton", "ShipButtonPlaced"), 0.5f);
    EXPECT_LT(Apart("Rope2", "HangRef"), 0.5f);
    EXPECT_TRUE(Passed());
}

}  // namespace
