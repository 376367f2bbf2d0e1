// The levels from Level205 to Level209: the hungry cat, the two cannons, the maze turned twice
// and the lunch box.
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "puzzles/Level205_cat.h"
#include "puzzles/Level207.h"
#include "puzzles/Level208.h"
#include "puzzles/PuzzleTest.h"

namespace {

using engine::DeviceOrientation;
using puzzletest::PuzzleTest;

// Jumping hungry plays the fall clip, whose Fail event comes at 1.0 and Res at 1.5, so the checks
// walk that timeline before feeding the cat and jumping again.
TEST_F(PuzzleTest, Level205CatAJumpBeforeEatingFallsAndGivesTheButtonBack) {
    OpenScene("Level205");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    auto* anim = h.Get("Cat").GetComponent<engine::Animator>();
    Play("tap Jump\n");
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("anim1"));
    EXPECT_EQ(audio.PlayCount("level205_fall"), 1);
    // The jump switches off the collider, so no fish can be eaten in mid-fall; Res must restore
    // it.
    EXPECT_FALSE(h.Get("Cat").GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(h.Get("Jump").GetComponent<engine::Button>()->interactable());
    ASSERT_TRUE(EffectCame(1.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    engine::Transform* const beside = h.Get("Cat").transform()->parent();
    EXPECT_EQ(Effect()->transform()->parent(), beside) << "beside the cat, not on it";
    // The mark came at about 1.0; another 0.6 gets past Res at 1.5.
    h.Advance(0.6f);
    EXPECT_TRUE(h.Get("Jump").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(h.Get("Cat").GetComponent<engine::BoxCollider2D>()->enabled());
    // Both contacts tween to the fixed scale 1.5 rather than multiplying, so the second changes
    // nothing: 1.5, not 2.25.
    Play("drag Fish1 Cat\ndrag Fish2 Cat\n");
    h.Advance(0.6f);
    EXPECT_FALSE(Shown("Fish1"));
    EXPECT_FALSE(Shown("Fish2"));
    EXPECT_NEAR(h.Get("Cat").transform()->localScale().x, 1.5f, 0.001f) << "a second fish grows it no more";
    // The old Wrong mark has to be gone first, or EffectCame below could be met by it instead of
    // by the win.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.0f));
    Play("tap Jump\n");
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("anim2"));
    EXPECT_EQ(audio.PlayCount("level205_jump"), 1);
    ASSERT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Correct(Clone)");
    EXPECT_EQ(Effect()->transform()->parent(), beside);
    EXPECT_EQ(MostEffectsUntilPassed("Wrong(Clone)"), 0);
}

TEST_F(PuzzleTest, Level207TheCannonsTurnThroughTheRowsAndMeetOnlyInTheMiddle) {
    OpenScene("Level207");
    auto& level = LevelOf<game::Level207>();
    // Three presses bring a cannon back to where it started; the right one passes 0 and 1.
    std::vector<int> right;
    // The right cannon's index runs 0, 1, 2, so it must have started on 2 and is left there for
    // the first shot.
    for (int i = 0; i < 3; ++i) {
        Play("tap CannonRight\n");
        right.push_back(level.curAngles[1]);
    }
    EXPECT_EQ(right, (std::vector<int>{0, 1, 2}));
    // Euler angles read back in 0 to 360 while realAngles may be negative: -30 would show as 330.
    EXPECT_NEAR(h.Get("CannonRight").transform()->localEulerAngles().z, level.realAngles[1] < 0 ? level.realAngles[1] + 360 : level.realAngles[1], 0.01f);
    // Only the left one on the middle row: the shots miss, and the button comes back.
    Play("tap CannonLeft\ntap Fire\n");
    EXPECT_FALSE(h.Get("Fire").GetComponent<engine::Button>()->interactable());
    // 0.6 plus 0.45 is 1.05, just past the one-second flight, so the two checks bracket the moment
    // of the miss.
    h.Advance(0.6f);
    EXPECT_EQ(EffectCount(), 0) << "the shots fly for a second";
    h.Advance(0.45f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
    EXPECT_EQ(h.Get("Shot(Clone)").transform()->position(), h.Get("MiddleRowRight").transform()->position());
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_FALSE(Shown("Shot(Clone)"));
    EXPECT_TRUE(h.Get("Fire").GetComponent<engine::Button>()->interactable());
    // From index 2 two presses pass 0 and stop at 1, the middle row, where the left cannon already
    // aims.
    Play("tap CannonRight\ntap CannonRight\ntap Fire\n");
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Fireworks"));
    EXPECT_FALSE(Shown("Shot(Clone)"));
    EXPECT_FALSE(h.Get("Fire").GetComponent<engine::Button>()->interactable()) << "never fired again";
    // By now 0.6 has gone, so this holds the result back until at least 1.4 after firing.
    EXPECT_TRUE(StillUndecided(0.8f)) << "the tick a second after the meeting";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level207AimAngleIsTheDirectionToTheMarker) {
    OpenScene("Level207");
    auto& level = LevelOf<game::Level207>();
    Play("tap CannonLeft\n");
    const engine::Vector3 from = h.Get("CannonLeft").transform()->position();
    const engine::Vector3 to = h.Get("MiddleRowRight").transform()->position();
    // atan2 takes y first and gives radians; 57.29578 is 180 / pi. A marker as far up as it is to
    // the right would give 45.
    EXPECT_NEAR(level.realAngles[0], std::atan2(to.y - from.y, to.x - from.x) * 57.29578f, 0.01f);
    EXPECT_GT(level.realAngles[0], 0.0f);
    EXPECT_LT(level.realAngles[0], 90.0f) << "up and to the right";
}

TEST_F(PuzzleTest, Level208RightThenUpsideDownOnly) {
    OpenScene("Level208");
    auto& level = LevelOf<game::Level208>();
    auto& in = h.input();
    // Upside down is the second step's turn, so it is tried here to show that it does not count
    // before the first.
    for (auto o : {DeviceOrientation::PortraitUpsideDown, DeviceOrientation::LandscapeLeft, DeviceOrientation::FaceDown}) {
        in.SetOrientation(o);
        h.Steps(2);
        EXPECT_EQ(level.state, 0) << static_cast<int>(o);
    }
    in.SetOrientation(DeviceOrientation::LandscapeRight);
    h.Steps(1);
    EXPECT_EQ(level.state, 1);
    EXPECT_TRUE(Shown("MazeStage2"));
    EXPECT_FALSE(Shown("MazeStage1"));
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level208_roll"), 1);
    EXPECT_EQ(audio.PlayCount("level208_drop"), 0);
    for (auto o : {DeviceOrientation::Portrait, DeviceOrientation::LandscapeLeft, DeviceOrientation::FaceUp}) {
        in.SetOrientation(o);
        h.Steps(2);
        EXPECT_EQ(level.state, 1) << "no way back";
    }
    in.SetOrientation(DeviceOrientation::PortraitUpsideDown);
    h.Steps(1);
    EXPECT_TRUE(Shown("MazeStage3"));
    EXPECT_EQ(audio.PlayCount("level208_drop"), 1);
    EXPECT_FALSE(Shown("MazeStage2"));
    EXPECT_TRUE(StillUndecided(1.4f));
    // Turning back after the last stage must neither cancel the win nor bring a second effect.
    in.SetOrientation(DeviceOrientation::Portrait);
    EXPECT_EQ(MostEffectsUntilPassed(), 1);
}

TEST_F(PuzzleTest, Level209TheShutLidKeepsTheDonutOut) {
    OpenScene("Level209");
    Play("drag Donut 540,700\n");  // onto the shut box
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_TRUE(Shown("BoxSad"));
    // The donut is taken off the box before the lid opens, so the opening is tried with nothing
    // dropped in.
    Play("drag Donut 900,1500\ntap Lid\n");
    EXPECT_FALSE(Shown("Lid"));
    EXPECT_TRUE(StillUndecided(1.0f)) << "opening alone is not enough";
    Play("drag Donut BoxInside\n");
    EXPECT_FALSE(Shown("Donut"));
    EXPECT_TRUE(Shown("BoxHappy"));
    EXPECT_FALSE(Shown("BoxSad"));
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
