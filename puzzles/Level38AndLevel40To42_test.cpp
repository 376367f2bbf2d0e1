// Level38 and the levels from Level40 to Level42: the two launch keys, the balloon in the tree,
// the level's own number as the answer, and the seven balls pressed in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level38.h"
#include "puzzles/Level40.h"
#include "puzzles/Level41.h"
#include "puzzles/Level41_L.h"
#include "puzzles/Level42.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;

std::string Key(const std::string& prefix, testkit::GameHarness& h) {
    return *game::Strings::TryGet(prefix + h.game().currentLevelLocal());
}

TEST_F(PuzzleTest, Level38ALonePressIsWrongAQuarterSecondLater) {
    OpenScene("Level38");
    auto& level = LevelOf<game::Level38>();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const int clicks = audio.PlayCount("button_click");
    Play("tap RedButton\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1) << "the decoy, at once";
    int first = h.input().Press("Key1");
    h.Advance(0.2f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
    h.Advance(0.1f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2);
    h.input().Release(first);
    h.Steps(1);
    first = h.input().Press("Key1");  // pressed again: one at a time
    h.Steps(1);
    EXPECT_EQ(level.presses, 1);
    h.Advance(0.3f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 3);
    // The second key 0.3 s after the first: the first was marked wrong, and both held still win.
    const int second = h.input().Press("Key2");
    h.Steps(1);
    EXPECT_TRUE(level.gameOver);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 2) << "a tick on each key";
    h.Advance(0.3f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 3) << "no wrong mark after the win";
    h.input().Release(second);
    h.input().Release(first);
    EXPECT_EQ(audio.PlayCount("button_click"), clicks) << "no key clicks";
    EXPECT_TRUE(PassedOnce());
}

// The second key within a quarter second of the first: the win comes with no wrong mark.
TEST_F(PuzzleTest, Level38BothKeysTogetherShowNoWrongMark) {
    OpenScene("Level38");
    Solve();
    h.Advance(0.5f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level40ItemsFlyHomeAndTheBalloonPopsOnce) {
    OpenScene("Level40");
    const engine::Vector3 home = h.Get("Fork").transform()->position();
    Play("drag Fork 100,900\n");
    const float away = (h.Get("Fork").transform()->position() - home).magnitude();
    ASSERT_GT(away, 100.0f);
    h.Advance(away / game::Level40::kFlyBackSpeed + 0.2f);
    EXPECT_EQ(h.Get("Fork").transform()->position(), home) << "back at 100 units a second";
    // Caught again on its way home: it stays in the hand.
    Play("drag Fork 100,900\n");
    h.Advance(0.5f);
    const int finger = h.input().Press(h.input().ScreenPositionOf("Fork"));
    h.input().MoveTo(finger, h.input().ScreenPositionOf("Fork") + engine::Vector2{5, 0}, 0.1f);
    const engine::Vector3 held = h.Get("Fork").transform()->position();
    h.Advance(0.5f);
    EXPECT_EQ(h.Get("Fork").transform()->position(), held);
    h.input().Release(finger);
    h.Advance(away / game::Level40::kFlyBackSpeed + 0.2f);
    EXPECT_EQ(h.Get("Fork").transform()->position(), home);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Solve();
    EXPECT_EQ(SpriteOf("Balloon"), "BalloonPopped");
    EXPECT_EQ(audio.PlayCount("level40_pop"), 1);
    Play("drag Pencil Balloon\n");
    EXPECT_EQ(audio.PlayCount("level40_pop"), 1) << "it pops once";
    ASSERT_TRUE(h.RunUntil([] { return SpriteOf("Boy") == "BoySmiling"; }, 1.5f));
    EXPECT_FALSE(Shown("Tears"));
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("Heart")) << "the heart comes a second after the smile";
    EXPECT_EQ(audio.PlayCount("level40_giggle"), 1);
    ASSERT_TRUE(h.RunUntil([] { return Shown("Heart"); }, 1.5f));
    EXPECT_TRUE(StillUndecided(0.8f)) << "the tick comes a second after the heart";
    EXPECT_TRUE(EffectCame(1.2f));
    EXPECT_TRUE(PassedOnce());
}

// The number shown is the level being played, whichever that is.
TEST_F(PuzzleTest, Level41AndLevel42ShowTheCurrentLevelsNumber) {
    for (const char* scene : {"Level41", "Level42"}) {
        SCOPED_TRACE(scene);
        game::GameManager& gm = h.Boot();
        gm.currentStory = game::Story::Joe;
        gm.SetCurrentLevel(7);
        game::GameManager::LoadScene(scene);
        ASSERT_TRUE(h.RunUntil([&] { return h.ActiveSceneName() == scene; }, 10.0f));
        h.Steps(1);
        EXPECT_EQ(TextOf(std::string(scene) == "Level41" ? "TitleNumber" : "LevelNumber"), "7");
    }
    OpenScene("Level41");
    EXPECT_EQ(TextOf("TitleNumber"), "1");
}

TEST_F(PuzzleTest, Level41_LTheNumberInTheSlotChangesTheQuestionAndWins) {
    OpenScene("Level41");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const int snaps = audio.PlayCount("snap");
    Solve();
    EXPECT_EQ(TextOf("Question"), Key("custom1_", h));
    EXPECT_FALSE(h.Get("TitleNumber").GetComponent<engine::Text>()->enabled());
    EXPECT_EQ(EffectCount(), 0) << "the tick comes 1.5 s after the contact";
    // Out of the slot and in again (a hidden number no finger takes: moved by hand).
    const engine::Vector3 in = h.Get("TitleNumber").transform()->position();
    h.Get("TitleNumber").transform()->SetPosition(in + engine::Vector3{0, -900, 0});
    h.Steps(2);
    h.Get("TitleNumber").transform()->SetPosition(in);
    h.Steps(2);
    EXPECT_EQ(audio.PlayCount("snap"), snaps + 1) << "only the first contact counts";
    EXPECT_TRUE(StillUndecided(1.2f));
    EXPECT_TRUE(PassedOnce());
}

std::string Balls(const std::vector<int>& order) {
    std::string script;
    for (int b : order) script += "tap Ball" + std::to_string(b) + "\n";
    return script;
}

TEST_F(PuzzleTest, Level42TheOrderIsCheckedOnlyOnSubmit) {
    OpenScene("Level42");
    auto& level = LevelOf<game::Level42>();
    Play(Balls({5, 1, 5}));  // an already numbered ball changes only the question
    EXPECT_EQ(TextOf("Question"), Key("custom1_", h));
    EXPECT_EQ(level.lastNum, 2);
    EXPECT_EQ(level.sel[4], 0);
    EXPECT_EQ(h.Get("Order1").transform()->position(), h.Get("Ball5").transform()->position());
    Play("tap Submit\n");  // fewer than seven is wrong
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
    EXPECT_EQ(TextOf("Question"), Key("question_", h));
    EXPECT_EQ(level.sel, std::vector<int>(7, -1));
    EXPECT_FALSE(Shown("Order1"));
    Play(Balls({1, 5, 2, 6, 4, 3, 7}));  // two swapped
    Play(Balls({7}));  // after all seven, nothing more
    EXPECT_EQ(level.lastNum, 7);
    Play("tap Submit\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2);
    Solve();
    EXPECT_FALSE(h.Get("Submit").GetComponent<engine::Button>()->interactable());
    for (const char* marker : {"Order1", "Order7"}) EXPECT_FALSE(Shown(marker)) << "the numbers go with the check";
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
