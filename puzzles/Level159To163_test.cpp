// The levels from Level159 to Level163: the stacked bricks, the pram's wheels, the
// sliding doors and the girl read upside down.
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level159.h"
#include "puzzles/Level160.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::AlphaOf;
using puzzletest::PuzzleTest;

const char* const kBricks[] = {"Brick1", "Brick2", "Brick3"};


TEST_F(PuzzleTest, Level159OnlyBricksRestingRightOnEachOtherWin) {
    struct Case {
        float gap1, gap2;
        bool wins;
        bool held = false;    // the middle brick still in a finger
        float speed = 0.0f;   // the top brick still sliding sideways
    };
    // The cases sit on the edges of each rule: gaps of 116 and 120 fail while 116.1 and 119.9
    // pass, and a speed of 3.0 fails while 2.9 passes.
    const Case cases[] = {{116.0f, 118.0f, false}, {118.0f, 120.0f, false},       {116.1f, 119.9f, true},
                          {118.0f, 300.0f, false}, {118.0f, 118.0f, true},        {118.0f, 118.0f, false, true},
                          {118.0f, 118.0f, false, false, 3.0f}, {118.0f, 118.0f, true, false, 2.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gap1 << " and " << c.gap2 << (c.held ? ", held" : "") << ", speed " << c.speed);
        OpenScene("Level159");
        // Held in the air where the case puts them, still.
        float y = 300.0f;
        // Each gap is taken off the height before it, so Brick1 is on top: gaps of 118 and 118 put
        // the bricks at 300, 182 and 64.
        const float gaps[] = {0.0f, c.gap1, c.gap2};
        for (int i = 0; i < 3; ++i) {
            // Static bodies stay where they are put. The sliding brick has to be kinematic, which
            // keeps its velocity but ignores gravity, so its height does not change.
            h.Get(kBricks[i]).GetComponent<engine::Rigidbody2D>()->SetBodyType(
                i == 0 && c.speed > 0.0f ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Static);
            y -= gaps[i];
            Rect(kBricks[i]).SetAnchoredPosition({0.0f, y});
        }
        h.Get(kBricks[1]).GetComponent<game::DraggableItem>()->dragging = c.held;
        if (c.speed > 0.0f) h.Get(kBricks[0]).GetComponent<engine::Rigidbody2D>()->SetVelocity({c.speed, 0.0f});
        h.Steps(3);
        EXPECT_EQ(LevelOf<game::Level159>().over, c.wins);
        if (c.wins) {
            // The level sets over at once but gives WinByEffect a delay of 1 second, so no effect
            // exists yet.
            EXPECT_EQ(Effect(), nullptr) << "the tick a second later";
            EXPECT_TRUE(PassedOnce());
        }
    }
}

TEST_F(PuzzleTest, Level159ABrickDroppedOnTheStackSettlesAndWins) {
    OpenScene("Level159");
    Play("drag Brick1 540,700\n");
    // Brick3 still lies on the ground level with Brick2, so the sorted gaps are about 118 and 0,
    // and the second one fails.
    EXPECT_TRUE(StillUndecided(1.5f)) << "two bricks are no stack";
    const int finger = h.input().Press("Brick3");
    h.input().MoveTo(finger, {540, 800}, 0.3f);
    h.Advance(0.5f);
    // Letting go clears one condition, but the brick still has to fall and slow to below 3 before
    // the stack counts.
    h.input().Release(finger);  // dropped from above the stack
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::Level159>().over; }, 3.0f));
    for (const char* b : kBricks)
        EXPECT_LT(h.Get(b).GetComponent<engine::Rigidbody2D>()->velocity().magnitude(), 3.0f) << b;
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level159AFallingBrickDoesNotCount) {
    OpenScene("Level159");
    Play("drag Brick1 540,700\n");
    h.Advance(1.0f);
    // The third brick sweeps down through its place on the stack.
    auto* body = h.Get("Brick3").GetComponent<engine::Rigidbody2D>();
    // Without gravity the falling brick holds its speed of 60, twenty times the limit of 3 in
    // Stacked.
    body->SetGravityScale(0.0f);
    Rect("Brick3").SetAnchoredPosition({0.0f, Rect("Brick1").anchoredPosition().y + 300.0f});
    body->SetVelocity({0.0f, -60.0f});
    EXPECT_TRUE(StillUndecided(2.5f));
    EXPECT_FALSE(LevelOf<game::Level159>().over);
}

TEST_F(PuzzleTest, Level160BothWheelsOnTheirSpotsCheerTheBaby) {
    OpenScene("Level160");
    auto& level = LevelOf<game::Level160>();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // Remembered before the drag, since the wheel is expected back at exactly this place after a
    // miss.
    const engine::Vector2 onCar = At("Wheel1");
    Play("drag Wheel1 540,1500\n");  // dropped off every spot
    h.Steps(1);
    EXPECT_EQ(At("Wheel1"), onCar) << "back on the car at once";
    const engine::Vector2 ball = At("Ball");
    Play("drag Ball WheelSpot1\n");  // a toy is no wheel
    EXPECT_FALSE(level.circle1Snapped);
    // The toy gets 1.1 seconds to return, where the wheel above was checked after a single step.
    h.Advance(1.1f);
    EXPECT_EQ(At("Ball"), ball);
    Play("drag Wheel1 WheelSpot1\n");
    EXPECT_TRUE(level.circle1Snapped);
    // The wheel takes the spot's exact position, not the place where the finger let go.
    EXPECT_EQ(h.Get("Wheel1").transform()->position(), h.Get("WheelSpot1").transform()->position());
    EXPECT_FALSE(h.Get("Wheel1").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(StillUndecided(1.5f)) << "one wheel alone";
    // A wheel brought to an occupied spot is refused: it goes back to its place on the car, and
    // the baby goes on crying.
    Play("drag Wheel2 WheelSpot1\n");  // the spot is taken
    EXPECT_FALSE(level.circle2Snapped);
    h.Steps(1);
    EXPECT_EQ(h.Get("Wheel2").transform()->position(), h.Get("WheelPlace2").transform()->position());
    EXPECT_TRUE(audio.IsClipPlaying("level160_cry"));
    // The second wheel changes everything together: the baby's picture, the tears, both sounds and
    // the father's rotation, all checked before the tick appears.
    Play("drag Wheel2 WheelSpot2\n");
    EXPECT_EQ(h.Get("Baby").GetComponent<engine::Image>()->sprite().name(), "BabyHappy");
    EXPECT_FALSE(Shown("Tears"));
    EXPECT_FALSE(audio.IsClipPlaying("level160_cry"));
    EXPECT_EQ(audio.PlayCount("level160_giggle"), 1);
    EXPECT_NEAR(h.Get("Father").transform()->localEulerAngles().z, 180.0f, 0.01f);
    EXPECT_EQ(Effect(), nullptr) << "a second later";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level162TheFrontPanelsFirstThenBothBigOnes) {
    OpenScene("Level162");
    const engine::Vector2 big = At("LeftBig");
    // The press lands where the small panel does not cover the big one, so an unmoved big panel
    // shows that it is locked and not merely hidden.
    Play("drag 140,860 20,860\n");  // the big panel's uncovered edge: locked still
    EXPECT_EQ(At("LeftBig"), big);
    const engine::Vector2 rightBig = At("RightBig");
    Play("drag 940,860 1060,860\n");  // and the right one's
    EXPECT_EQ(At("RightBig"), rightBig);
    // Script positions count from the left edge of a 1080-wide screen and panel positions from its
    // centre: 460 means -80, short of the -420 line, while the next drag to 60 means -480 and
    // crosses it.
    Play("drag LeftSmall 460,860\n");  // not far enough yet
    EXPECT_GT(At("LeftSmall").x, -420.0f);
    Play("drag LeftSmall 60,860\n");
    const float x = At("LeftSmall").x;
    // Crossing the line swaps the two panels: the small one stops being draggable and the big one
    // behind it starts.
    EXPECT_FALSE(h.Get("LeftSmall").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(h.Get("LeftBig").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_LT(x, -420.0f);
    EXPECT_GT(x, -460.0f) << "taken from the finger as it crossed";
    h.Advance(1.0f);
    // One second at that speed is a move of about 100, so 400 leaves ample room and still catches
    // a jump to the end.
    EXPECT_GT(At("LeftSmall").x, x - 400.0f) << "at a hundred a second";
    // Together with the second above this makes 5.2 seconds, enough for 500 units at a hundred a
    // second. The tolerance of 40 allows for the panel being taken anywhere between -420 and -460.
    h.Advance(4.2f);
    EXPECT_NEAR(At("LeftSmall").x, -420.0f - 500.0f, 40.0f) << "it slides away by itself";
    auto* anim = h.Get("Level").GetComponent<engine::Animator>();
    Play("drag LeftBig 60,860\n");
    EXPECT_FALSE(anim->GetCurrentAnimatorStateInfo(0).IsName("anim")) << "the right one is still in";
    Play("drag RightSmall 1020,860\ndrag RightBig 1020,860\n");
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("anim"));
    // One slide sound for each of the four panels.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level162_slide"), 4);
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level162_thanks"), 1);
}

TEST_F(PuzzleTest, Level163TheBlushNeedsTwoSecondsUpsideDown) {
    struct Case {
        const char* away;
    };
    // Lying flat, face up or face down, has to break the blush just as turning the phone upright
    // or sideways does.
    const Case cases[] = {{"Portrait"}, {"LandscapeLeft"}, {"FaceUp"}, {"FaceDown"}};
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        OpenScene("Level163");
        Play("orientation PortraitUpsideDown\n");
        // With 1.8 of the 2 seconds gone, an even fade would be near 0.9, so 0.8 is a loose lower
        // bound.
        h.Advance(1.8f);
        EXPECT_GT(AlphaOf("GirlBlushing"), 0.8f);
        EXPECT_TRUE(audio.IsClipPlaying("level163_blush"));
        Play(std::string("orientation ") + c.away + "\n");
        h.Steps(1);
        EXPECT_FLOAT_EQ(AlphaOf("GirlBlushing"), 0.0f);
        EXPECT_FALSE(audio.IsClipPlaying("level163_blush"));
        EXPECT_TRUE(StillUndecided(1.0f));
        Play("orientation PortraitUpsideDown\n");
        // If the first 1.8 seconds still counted, the total would be 3.6 by now and the bulb would
        // be showing.
        h.Advance(1.8f);
        EXPECT_FALSE(Shown("Bulb")) << "the two seconds start afresh";
        // Brings the second attempt to 2.1 seconds, just past the two it needs.
        h.Advance(0.3f);
        EXPECT_TRUE(Shown("Bulb"));
        EXPECT_EQ(Effect(), nullptr) << "the tick a second after the bulb";
        EXPECT_TRUE(Shown("GirlHappy"));
        EXPECT_FALSE(Shown("GirlBlushing"));
        EXPECT_FALSE(Shown("Question1"));
        // The same turn that reset the blush earlier is made after the bulb, where the level must
        // still pass.
        Play("orientation Portrait\n");  // decided: turning back changes nothing
        EXPECT_TRUE(PassedOnce());
    }
}

// The thanks play once both big panels are out, whichever of them leaves last.
TEST_F(PuzzleTest, Level162WhicheverBigPanelLeavesLastStartsTheThanks) {
    // The small panel comes first on each side because the big one is locked until it has gone.
    const char* left = "drag LeftSmall 60,860\ndrag LeftBig 60,860\n";
    const char* right = "drag RightSmall 1020,860\ndrag RightBig 1020,860\n";
    // Runs both orders, so a start tied to one particular side would fail in one of them.
    for (const auto& [first, last] : {std::pair{left, right}, std::pair{right, left}}) {
        SCOPED_TRACE(last);
        OpenScene("Level162");
        auto* anim = h.Get("Level").GetComponent<engine::Animator>();
        Play(first);
        // Gives the animation time to start wrongly if one side were enough.
        h.Advance(0.5f);
        EXPECT_FALSE(anim->GetCurrentAnimatorStateInfo(0).IsName("anim")) << "one side still in";
        Play(last);
        EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("anim"));
        EXPECT_TRUE(PassedOnce());
    }
}

}  // namespace
