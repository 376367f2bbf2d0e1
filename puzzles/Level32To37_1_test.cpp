// The levels from Level32 to Level37_1: the decoy button, the cloud on the screaming girl, the
// meowing cat, the two lift buttons, the counter of ten and the fogged mirror.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level32.h"
#include "puzzles/Level32_new_cloud.h"
#include "puzzles/Level33.h"
#include "puzzles/Level35.h"
#include "puzzles/Level36.h"
#include "puzzles/Level37_1.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using engine::DeviceOrientation;
using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;

TEST_F(PuzzleTest, Level32TheButtonIsWrongUntilThePhoneLiesFaceDown) {
    OpenScene("Level32");
    Play("tap RedButton\ntap RedButton\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2);
    for (auto o : {DeviceOrientation::PortraitUpsideDown, DeviceOrientation::FaceUp, DeviceOrientation::LandscapeLeft}) {
        h.input().SetOrientation(o);
        // Update polls the orientation, so frames have to run before the flag can be checked.
        h.Steps(2);
        EXPECT_FALSE(LevelOf<game::Level32>().over);
    }
    h.input().SetOrientation(DeviceOrientation::FaceDown);
    // One step is enough: the flag and the sprite are set in the same Update.
    h.Steps(1);
    EXPECT_TRUE(LevelOf<game::Level32>().over);
    EXPECT_EQ(SpriteOf("RedButton"), "RedButtonPressed");
    h.input().SetOrientation(DeviceOrientation::Portrait);
    Play("tap RedButton\n");  // after the turn the button does nothing
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2);
    h.Advance(1.0f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 0) << "the tick comes 1.5 s after the turn";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level32_new_cloudTheCloudOnTheGirlTurnsTheScreamIntoALaugh) {
    OpenScene("Level32_new_cloud");
    auto& cloud = LevelOf<game::Level32_new_cloud>();
    EXPECT_TRUE(cloud.ciglikSource->isPlaying());
    Solve();
    // The contact switches the box and the dragging off, so no second bump can restart the laugh.
    EXPECT_FALSE(cloud.GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(cloud.GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(cloud.ciglikSource->isPlaying()) << "the scream stops";
    EXPECT_EQ(cloud.anim->GetCurrentAnimatorStateInfo(0).name, "anim");
    // The laugh and the win share one delay of 1.3 s after the contact: nothing may happen in the
    // first 1.0 s, and the 0.4 s below takes the clock past it.
    EXPECT_TRUE(StillUndecided(1.0f));
    h.Advance(0.4f);
    EXPECT_TRUE(cloud.ciglikSource->isPlaying());
    EXPECT_EQ(cloud.ciglikSource->clip.name(), "level32_new_laugh");
    EXPECT_FALSE(cloud.ciglikSource->loop);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level33TheCatMeowsUntilTheDoorOpensAtLandscapeLeft) {
    OpenScene("Level33");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // Start plays the first meow itself, so one is counted before any time is advanced.
    EXPECT_EQ(audio.PlayCount("level33_meow"), 1);
    // Just over the 3 s between meows: the second has sounded and the third is not yet due.
    h.Advance(3.05f);
    EXPECT_EQ(audio.PlayCount("level33_meow"), 2);
    for (auto o : {DeviceOrientation::Portrait, DeviceOrientation::LandscapeRight, DeviceOrientation::FaceUp,
                   DeviceOrientation::FaceDown}) {
        // Two steps for each of the four orientations stay far below the 3 s to the next meow, so
        // the count of 2 still holds further down.
        h.input().SetOrientation(o);
        h.Steps(2);
        EXPECT_FALSE(LevelOf<game::Level33>().opened);
    }
    auto& level = LevelOf<game::Level33>();
    EXPECT_TRUE(level.miyavSource->outputAudioMixerGroup == h.game().soundMixer);
    h.input().SetOrientation(DeviceOrientation::LandscapeLeft);
    h.Steps(1);
    // Turned back before the checks: the door stays open because the step above has already set
    // the flag.
    h.input().SetOrientation(DeviceOrientation::Portrait);
    EXPECT_TRUE(level.opened);
    EXPECT_EQ(SpriteOf("Door"), "DoorOpen");
    EXPECT_EQ(SpriteOf("Cat"), "CatSmiling");
    // Level33 starts no win of its own. The doorway reacts to this collider, so the pass at the
    // end depends on it.
    EXPECT_TRUE(level.door->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(level.miyavSource->isPlaying());
    // Longer than the 3 s interval, so the call that was pending when the door opened has come due
    // and must have returned without a sound.
    h.Advance(3.5f);
    EXPECT_EQ(audio.PlayCount("level33_meow"), 2) << "no meow after the door opened";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level35OnlyBothButtonsHeldTogetherWin) {
    OpenScene("Level35");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // A baseline: the check below looks only at the clicks added by this test.
    const int clicks = audio.PlayCount("button_click");
    Play("tap Button1\ntap Button2\n");  // one after the other, never together
    EXPECT_EQ(LevelOf<game::Level35>().presses, 0);
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_EQ(audio.PlayCount("button_click"), clicks + 1) << "only the first button clicks";
    // The reverse of the order in the registered solution: Button2 held makes the count 1, the tap
    // on Button1 makes it 2.
    Play("press Button2\ntap Button1\nlift\n");
    EXPECT_TRUE(LevelOf<game::Level35>().gameOver);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level36TheAnswerIsTenAndTheTurnPlaysOnce) {
    for (auto language : {game::Strings::Language::EN, game::Strings::Language::TR}) {
        // Each language gets its own boot, so the one wrong mark and the one win are counted anew
        // in both passes.
        h.Boot();
        game::Strings::SetCurLang(language);
        OpenScene("Level36");
        auto& level = LevelOf<game::Level36>();
        // Minus at zero must leave the count at 0; otherwise the nine taps on plus would not end
        // at 9, one short of the answer.
        Play("tap Minus\n");
        EXPECT_EQ(level.currentCount(), 0);
        for (int i = 0; i < 9; ++i) Play("tap Plus\n");
        Play("tap Submit\n");
        EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
        h.input().SetOrientation(DeviceOrientation::PortraitUpsideDown);
        h.Steps(1);
        auto* anim = level.GetComponent<engine::Animator>();
        EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "level37");
        // Put back to idle by hand, so that a second start of the turn animation would show in the
        // state name.
        anim->Play("idle");
        // Through portrait and upside down again, which makes a second turn rather than the first
        // one still held.
        h.input().SetOrientation(DeviceOrientation::Portrait);
        h.Steps(1);
        h.input().SetOrientation(DeviceOrientation::PortraitUpsideDown);
        h.Steps(1);
        EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "idle") << "the animation plays the first time only";
        h.input().SetOrientation(DeviceOrientation::Portrait);
        // The wrong answer left the count at 9, so a single plus now makes 10.
        Play("tap Plus\ntap Submit\n");
        EXPECT_FALSE(h.Get("Submit").GetComponent<engine::Button>()->interactable());
        EXPECT_TRUE(PassedOnce());
    }
    // The language is set through a static call and would outlast this test, so the tests after it
    // do not run in TR.
    game::Strings::SetCurLang(game::Strings::Language::EN);
}

// Let go after 1.9 s: the fog is back and the next press starts over; only a full 2 s wins.
TEST_F(PuzzleTest, Level37_1OnlyAFullTwoSecondHoldClearsTheMirror) {
    OpenScene("Level37_1");
    auto& level = LevelOf<game::Level37_1>();
    // The win hangs on the end of the 2 s fade, so letting go at 1.9 s falls just short of it.
    Play("hold Mirror 1.9\n");
    EXPECT_EQ(h.Get("Fog").GetComponent<engine::Image>()->color().a, 1.0f);
    EXPECT_FALSE(level.AS->isPlaying());
    EXPECT_TRUE(StillUndecided(0.5f));
    // Pressed by hand instead of by script, so that the fog can be looked at while the finger is
    // still down.
    const int finger = h.input().Press("Mirror");
    h.Advance(1.0f);
    EXPECT_TRUE(level.AS->isPlaying());
    // Half of the 2 s fade has run. A fade that had carried on from the first hold would be
    // finished by now, with an alpha of 0.
    const float a = h.Get("Fog").GetComponent<engine::Image>()->color().a;
    EXPECT_GT(a, 0.15f) << "the fade started over (eased out: a quarter left halfway)";
    EXPECT_LT(a, 0.35f);
    // 1.0 s and 1.05 s make 2.05 s, just past the end of the fade, which hides the mirror and
    // starts the win.
    h.Advance(1.05f);
    EXPECT_FALSE(Shown("Mirror"));
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
    // Lifted only after the win has been seen, so the win cannot have come from the release.
    h.input().Release(finger);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
