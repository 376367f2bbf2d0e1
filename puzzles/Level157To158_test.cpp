// The levels Level157 and Level158: the frozen lake and the ropes to the animals.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level158.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::AlphaOf;
using puzzletest::PuzzleTest;


class Level157Test : public PuzzleTest {
protected:
    // Compares against the state names given to the car's controller: "idle", "anim" over water
    // and "anim_frozen" over ice.
    bool CarIn(const char* state) {
        return h.Get("Car").GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    engine::AudioSystem& audio() { return h.engine().GetSystem<engine::AudioSystem>(); }
};

TEST_F(Level157Test, TheCloudMustStayTheWholeFreeze) {
    OpenScene("Level157");
    Play("drag Cloud LakeArea\n");
    // With 0.8 of the 2 seconds gone, an even fade would stand near 0.4, inside the bounds of 0.3
    // and 1 checked below.
    h.Advance(0.8f);
    EXPECT_TRUE(audio().IsClipPlaying("level157_freeze"));
    Play("tap Car\n");  // ignored while it freezes
    EXPECT_TRUE(CarIn("idle"));
    EXPECT_GT(AlphaOf("LakeFrozen"), 0.3f);
    EXPECT_LT(AlphaOf("LakeFrozen"), 1.0f);
    h.Advance(0.8f);
    EXPECT_LT(AlphaOf("LakeFrozen"), 1.0f) << "still freezing well after a second and a half";
    Play("drag Cloud 540,1750\n");  // off the lake just before it froze
    EXPECT_FLOAT_EQ(AlphaOf("Lake"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf("LakeFrozen"), 0.0f);
    EXPECT_FALSE(audio().IsClipPlaying("level157_freeze"));
    // Longer than the whole two-second fade, so a tween that had not been killed would have
    // finished and shown the ice.
    h.Advance(2.5f);
    EXPECT_FLOAT_EQ(AlphaOf("LakeFrozen"), 0.0f) << "nothing froze on";
    // Over the open lake the car sinks: a wrong mark, and it can go again.
    Play("tap Car\n");
    EXPECT_TRUE(CarIn("anim"));
    EXPECT_FALSE(h.Get("Cloud").GetComponent<game::DraggableItem>()->enabled()) << "the cloud waits for the car";
    // The Lose event comes 2.0 seconds into the sinking clip, so 2.5 seconds are enough for the
    // mark to appear.
    ASSERT_TRUE(EffectCame(2.5f));
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_EQ(Effect()->transform()->parent()->gameObject()->name(), "Road");
    EXPECT_FALSE(audio().IsClipPlaying("level157_engine"));
    // Carries the clip past its Free event at 2.5 seconds, after which Update enables the cloud
    // again.
    h.Advance(1.5f);
    EXPECT_TRUE(h.Get("Cloud").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag Cloud LakeArea\n");
    // Just over the two seconds of the tween, so its completion has set isFrozen and the next
    // press picks the other animation.
    h.Advance(2.2f);
    EXPECT_FLOAT_EQ(AlphaOf("LakeFrozen"), 1.0f);
    Play("tap Car\n");
    EXPECT_TRUE(CarIn("anim_frozen"));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(Level157Test, OverTheIceTheCarCrossesAndWinsOnce) {
    OpenScene("Level157");
    Play("drag Cloud LakeArea\n");
    h.Advance(2.2f);
    EXPECT_FLOAT_EQ(AlphaOf("LakeFrozen"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf("Lake"), 0.0f);
    Play("drag Cloud 540,1750\n");  // frozen for good
    EXPECT_FLOAT_EQ(AlphaOf("LakeFrozen"), 1.0f);
    // Both trigger listeners return early once isFrozen is set, so neither the fade nor the sound
    // starts a second time.
    Play("drag Cloud LakeArea\ndrag Cloud 540,1750\n");  // over the ice again: nothing starts over
    EXPECT_FLOAT_EQ(AlphaOf("LakeFrozen"), 1.0f);
    EXPECT_EQ(audio().PlayCount("level157_freeze"), 1);
    Play("tap Car\n");
    EXPECT_TRUE(CarIn("anim_frozen"));
    EXPECT_TRUE(audio().IsClipPlaying("level157_engine"));
    // The press listener itself has no check for a running drive; the tap is stopped because Busy
    // has cleared the car's raycastTarget.
    Play("tap Car\n");  // a driving car takes no tap
    EXPECT_EQ(audio().PlayCount("level157_engine"), 1);
    EXPECT_EQ(MostEffectsUntilPassed(), 1);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level158OnlyTheFirstFourDotsInTheListWin) {
    struct Case {
        const char* moves;
        bool wins;
    };
    // The first two cases link all four animals but leave one of the first four dots free, Dot4
    // and then Dot1, and use a later dot in its place.
    const Case cases[] = {
        {"drag Dot1 Cow\ndrag Dot2 Sheep\ndrag Dot3 Pig\ndrag Dot5 Hen\n", false},  // a fifth dot, near the top
        {"drag Dot6 Cow\ndrag Dot2 Sheep\ndrag Dot3 Pig\ndrag Dot4 Hen\n", false},
        {"drag Dot4 Cow\ndrag Dot3 Sheep\ndrag Dot1 Pig\ndrag Dot2 Hen\n", true},  // any animal for each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        OpenScene("Level158");
        auto& level = LevelOf<game::Level158>();
        Play(c.moves);
        if (c.wins) {
            EXPECT_TRUE(PassedOnce());
            continue;
        }
        // CheckWin holds its verdict back for one second, so the wait has to be longer than that.
        ASSERT_TRUE(EffectCame(1.5f));
        EXPECT_TRUE(Shown("Wrong(Clone)"));
        ASSERT_TRUE(h.RunUntil([&] { return !Shown("Wrong(Clone)"); }, 5.0f));
        h.Steps(1);
        for (std::size_t i = 0; i < level.lines.size(); ++i) {
            EXPECT_EQ(level.lineMatches[i], -1);
            EXPECT_FALSE(level.isPressed[i]);
            // Fail aims each line at its own start, which gives length 0 and not the 8 it was
            // built with.
            EXPECT_FLOAT_EQ(level.lines[i]->sizeDelta().x, 0.0f);
        }
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
        // Solving in the same scene shows that the reset made the dots and animals usable again.
        Solve();
        EXPECT_TRUE(PassedOnce());
    }
}

TEST_F(PuzzleTest, Level158ALineFollowsTheFingerAndEachAnimalTakesOne) {
    OpenScene("Level158");
    auto& level = LevelOf<game::Level158>();
    const int finger = h.input().Press("Dot1");
    const engine::Vector2 dot = h.input().ScreenPositionOf("Dot1");
    // Straight down by 300: the arc cosine of 0 is 90 degrees, negated because y is negative, and
    // -90 reads back as 270.
    h.input().MoveTo(finger, dot + engine::Vector2(0, -300), 0.3f);
    h.Advance(0.1f);
    EXPECT_NEAR(level.lines[0]->sizeDelta().x, 300.0f, 2.0f);
    EXPECT_NEAR(level.lines[0]->localEulerAngles().z, 270.0f, 0.5f) << "pointing down";
    h.input().Release(finger);
    h.Steps(1);
    EXPECT_EQ(level.lines[0]->sizeDelta(), engine::Vector2(8, 8)) << "let go off every animal";
    Play("drag Dot1 Cow\ndrag Dot2 Cow\n");
    // The match also turned off the cow's raycastTarget, so the second drag cannot enter it and
    // Dot2 stays at -1.
    EXPECT_EQ(level.lineMatches[0], 0);
    EXPECT_EQ(level.lineMatches[1], -1) << "the cow has its line";
    Play("drag Dot2 Sheep\ndrag Dot3 Pig\n");
    // CheckWin returns at the first animal without a line, here the hen, so no delayed verdict is
    // started.
    EXPECT_TRUE(StillUndecided(2.0f)) << "three animals decide nothing";
    Play("drag Dot4 Hen\n");
    ASSERT_TRUE(EffectCame(1.5f));
    // Win has turned off the hits of the dots' pictures and marks, so this press reaches no
    // listener.
    const int late = h.input().Press("Dot5");  // after the win no dot takes a finger
    EXPECT_FALSE(level.isPressed[4]);
    h.input().Release(late);
    EXPECT_TRUE(PassedOnce());
}

// Two fingers on two dots: the animal one of them reaches takes both lines, so the four animals
// can be linked with a fifth dot connected too; that is not the answer.
TEST_F(PuzzleTest, Level158TwoHeldDotsBothTakeTheAnimalReached) {
    OpenScene("Level158");
    auto& level = LevelOf<game::Level158>();
    const int first = h.input().Press("Dot1");
    const int fifth = h.input().Press("Dot5");
    h.input().MoveTo(first, h.input().ScreenPositionOf("Cow"), 0.3f);
    // Reached goes through every pressed dot that is still free, not just the one whose finger
    // entered, so index 4 gets the cow too.
    EXPECT_EQ(level.lineMatches[0], 0);
    EXPECT_EQ(level.lineMatches[4], 0);
    h.input().Release(first);
    h.input().Release(fifth);
    // The matches are now 0, 1, 2, 3, 0, -1: every animal has a line, but the fifth dot is not
    // free, which makes the answer wrong.
    Play("drag Dot2 Sheep\ndrag Dot3 Pig\ndrag Dot4 Hen\n");
    ASSERT_TRUE(EffectCame(1.5f));
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

}  // namespace
