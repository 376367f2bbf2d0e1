// The levels from Level18 to Level189: the sick monkey, the clock, the laughing child, the sad
// horse, the buttons, the springs, the race, the hidden name, the hair and the apples.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "puzzles/Level181.h"
#include "puzzles/Level187.h"
#include "puzzles/Level189.h"
#include "puzzles/PuzzleTest.h"

namespace {

using game::Strings;
using puzzletest::PuzzleTest;

std::string SpriteOf(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<engine::Image>()->sprite().name();
}

TEST_F(PuzzleTest, Level18EveryMonkeyIsWrongUntilTheShakeShowsTheSickOne) {
    OpenScene("Level18");
    for (const char* monkey : {"Monkey1", "Monkey5"}) {
        SCOPED_TRACE(monkey);
        Play(std::string("tap ") + monkey + "\n");
        EXPECT_TRUE(Shown("MonkeyWrong(Clone)"));
    }
    EXPECT_EQ(EffectCount("MonkeyWrong(Clone)"), 2) << "a mark each, nothing reset";
    EXPECT_FALSE(Shown("MonkeySick"));
    Play("shake\nwait 0.2\nshake\n");  // a long jolt: swapped once
    EXPECT_FALSE(Shown("Monkey5"));
    EXPECT_TRUE(Shown("MonkeySick"));
    EXPECT_TRUE(Shown("Monkey4"));
    EXPECT_TRUE(h.log().Contains("Shake event detected at time "));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("tap MonkeySick\ntap MonkeySick\n");
    EXPECT_EQ(EffectCount("MonkeyCorrect(Clone)"), 1);
    EXPECT_EQ(MostEffectsUntilPassed("MonkeyCorrect(Clone)"), 1);
    h.Advance(1.0f);
    EXPECT_EQ(Passes(), 1);
}

TEST_F(PuzzleTest, Level181ARubMovesThroughTheStagesAndALetGoStartsOver) {
    OpenScene("Level181");
    auto& level = LevelOf<game::Level181>();
    auto& in = h.input();
    const engine::Vector2 belly = in.ScreenPositionOf("Belly");
    int finger = in.Press(belly);
    in.MoveTo(finger, belly + engine::Vector2(400, 0), 1.2f);  // about a second of rubbing
    EXPECT_EQ(SpriteOf("Kid"), "KidSmiling");
    EXPECT_EQ(level.glass1Stage, 1);
    const float rubbed = level.glass1Timer;
    h.Advance(1.5f);  // the finger held still
    EXPECT_EQ(level.glass1Timer, rubbed);
    EXPECT_EQ(SpriteOf("Kid"), "KidSmiling");
    in.Release(finger);
    EXPECT_EQ(SpriteOf("Kid"), "KidGrumpy");
    EXPECT_EQ(level.glass1Timer, 0.0f);
    EXPECT_FALSE(h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying("level181_tickle"));
    // Nearly two seconds, then let go: nothing kept.
    finger = in.Press(belly);
    in.MoveTo(finger, belly + engine::Vector2(-500, -500), 1.9f);
    in.Release(finger);
    EXPECT_EQ(level.glass1Stage, 0);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_EQ(SpriteOf("Kid"), "KidLaughing");
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level181_laugh"), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level187EveryDoorIsWrongAndTheNameWinsOnce) {
    OpenScene("Level187");
    for (const char* door : {"Door1", "Door2", "Door3", "Door4"}) {
        SCOPED_TRACE(door);
        Play(std::string("tap ") + door + "\n");
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 4) << "a mark at each door, nothing reset";
    h.Advance(3.5f);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const int snaps = audio.PlayCount("snap");
    Solve();
    EXPECT_FALSE(h.Get("Jason").GetComponent<engine::Text>()->enabled()) << "the name is gone";
    EXPECT_EQ(h.Get("ResultText").GetComponent<engine::Text>()->text(), Strings::Get("custom5_187"));
    EXPECT_EQ(audio.PlayCount("snap") - snaps, 1);
    Play("tap Door2\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0) << "the doors no longer answer";
    EXPECT_FALSE(h.Get("Door2").GetComponent<engine::Button>()->interactable());
    // Pushed off the curtain and back: a second contact, decided already.
    const engine::Vector3 on = h.Get("Jason").transform()->position();
    h.Get("Jason").transform()->SetPosition(on + engine::Vector3(3000, 0, 0));
    h.Steps(2);
    h.Get("Jason").transform()->SetPosition(on);
    h.Steps(2);
    EXPECT_EQ(audio.PlayCount("snap") - snaps, 1);
    ASSERT_TRUE(EffectCame(1.2f));
    EXPECT_EQ(Effect()->transform()->parent()->gameObject()->name(), h.Get("Jason").transform()->parent()->gameObject()->name());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level187TheClosingTextIsShapedInArabic) {
    h.Boot();
    Strings::SetCurLang(Strings::Language::AR);
    OpenScene("Level187");
    Solve();
    const std::string text = h.Get("ResultText").GetComponent<engine::Text>()->text();
    EXPECT_NE(text, Strings::Get("custom5_187")) << "written as it is stored, the letters stay unjoined";
    EXPECT_EQ(text, Strings::FixArabic(Strings::Get("custom5_187")));
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
