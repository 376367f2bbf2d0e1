// The levels from Level114 to Level118: the keyboard's lost letter, the bald man who stays up,
// the walnut and the anvil, the food chain and the soup.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/Strings.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level115BaldMan.h"
#include "puzzles/PuzzleTest.h"

namespace {

using game::Strings;
using puzzletest::PuzzleTest;

TEST_F(PuzzleTest, Level114OnlyTheLanguagesOwnLetterFillsTheGap) {
    struct Case {
        Strings::Language language;
        const char* right;  // empty: no letter wins
    };
    const std::vector<std::string> letters{"LooseG", "LooseGBreve", "LooseUUmlaut"};
    // French and Russian have no case in Level114::Start, so there all three letters are tried and
    // must stay loose.
    for (Case c : {Case{Strings::Language::EN, "LooseG"}, Case{Strings::Language::TR, "LooseGBreve"},
                   Case{Strings::Language::DE, "LooseUUmlaut"}, Case{Strings::Language::FR, ""},
                   Case{Strings::Language::RU, ""}}) {
        SCOPED_TRACE(std::string(Strings::Name(c.language)));
        h.Boot();
        // The language is set before the scene opens because the level reads it in Start; a change
        // afterwards would not wire another letter.
        Strings::SetCurLang(c.language);
        OpenScene("Level114");
        engine::Transform* key = h.Get("KeyA").transform();
        // A hard stop here, since the next line uses the first child without checking it.
        ASSERT_GT(key->childCount(), 0);
        auto* label = key->GetChild(0)->gameObject()->GetComponent<engine::Text>();
        EXPECT_EQ(label->gameObject()->name(), "text");
        EXPECT_EQ(label->text(), "A") << "Latin letters in every language";
        EXPECT_FLOAT_EQ(label->fontSize(), 80.0f);
        EXPECT_EQ(label->color(), engine::Color(0, 0, 0, 1)) << "opaque black";
        EXPECT_EQ(h.Get("KeyZ").transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text(), "Z");
        // The wrong letters go first, while the gap is still empty, so that none of them is
        // refused merely because the level is already won.
        for (const std::string& letter : letters) {
            if (letter == c.right) continue;
            Play("drag " + letter + " KeyGap\n");
            EXPECT_TRUE(Shown(letter)) << letter;
        }
        EXPECT_TRUE(StillUndecided(1.0f));
        if (*c.right) {
            Play(std::string("drag ") + c.right + " KeyGap\n");
            EXPECT_FALSE(Shown(c.right));
            EXPECT_TRUE(PassedOnce());
        }
    }
}

TEST_F(PuzzleTest, Level115BaldManNeverGoesBelowWhereHeStood) {
    // No level script is added, so the man's own rules are tested alone.
    h.scenes().Register("BaldManScene", [] {
        content::scene::LevelScreen s = content::scene::BeginLevel("street");
        engine::GameObject* man = content::scene::Picture(s.root, "BaldMan", {0, -300}, {200, 400});
        content::scene::Draggable(man);
        man->AddComponent<game::Level115BaldMan>()->ses = content::scene::Sound("baldman_hey", 0.5f);
    });
    OpenScene("BaldManScene");
    const engine::Vector3 start = h.Get("BaldMan").transform()->position();
    // The target is both left of him and below him. The sideways part must be followed and the
    // downward part refused.
    Play("drag BaldMan 200,100\n");
    EXPECT_FLOAT_EQ(h.Get("BaldMan").transform()->position().y, start.y);
    EXPECT_LT(h.Get("BaldMan").transform()->position().x, start.x - 100.0f) << "sideways he goes";
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("baldman_hey"), 1);
    Play("drag BaldMan 540,1500\n");
    EXPECT_GT(h.Get("BaldMan").transform()->position().y, start.y + 500.0f);
    EXPECT_TRUE(StillUndecided(1.0f)) << "his scene decides, not he";
}

TEST_F(PuzzleTest, Level116TheAnvilCracksOnlyAWalnutLyingOnTheBoard) {
    OpenScene("Level116");
    // With the board empty the anvil must stay draggable, or the level could no longer be solved
    // after this early drop.
    Play("drag Anvil AboveBoard\n");
    EXPECT_TRUE(h.Get("Anvil").GetComponent<game::DraggableItem>()->enabled()) << "nothing to crack yet";
    EXPECT_TRUE(Shown("AnvilShadow"));
    Play("drag Walnut BoardSpot\ndrag Walnut -300,1500\n");  // on, and off again
    // The anvil is taken away first so that it arrives above the board anew, now with the walnut
    // gone again.
    Play("drag Anvil 800,1500\ndrag Anvil AboveBoard\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Walnut BoardSpot\n");
    EXPECT_NEAR(h.Get("Walnut").transform()->position().y, h.Get("WalnutOnBoard").transform()->position().y, 0.5f);
    Play("drag Anvil 800,1500\ndrag Anvil AboveBoard\n");
    EXPECT_FALSE(h.Get("Anvil").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(Shown("AnvilShadow"));
    // 2.8 s is just short of the 3 s wait, so an effect that comes too early is caught.
    h.Advance(2.8f);
    EXPECT_EQ(Effect(), nullptr) << "3 s after the drop";
    EXPECT_TRUE(PassedOnce());
}

// Only leaving its spot unsettles the walnut: the anvil passing over it does not.
TEST_F(PuzzleTest, Level116TheAnvilSweptOverTheWalnutStillCracksIt) {
    OpenScene("Level116");
    Play("drag Walnut BoardSpot\n");
    // The path bends through the walnut before it ends above the board, so the anvil crosses the
    // walnut on its way.
    h.input().DragAlong("Anvil", {h.input().ScreenPositionOf("Walnut"), h.input().ScreenPositionOf("AboveBoard")});
    EXPECT_FALSE(h.Get("Anvil").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level117FeedingOutOfOrderFailsAndStartsAgain) {
    // Feeding the mouse to the cat is the right last step played too early; it must fail like the
    // other wrong pairs.
    for (const char* wrong : {"drag mouse cat\n", "drag cekirge mouse\n", "drag cat leaf\n", "drag leaf mouse\n"}) {
        SCOPED_TRACE(wrong);
        OpenScene("Level117");
        const engine::Vector3 mouse = h.Get("mouse").transform()->position();
        Play(wrong);
        ASSERT_TRUE(EffectCame(0.5f));
        ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
        h.Steps(1);
        EXPECT_TRUE(Shown("leaf") && Shown("cekirge") && Shown("mouse") && Shown("cat")) << "everyone is back";
        EXPECT_EQ(h.Get("mouse").transform()->position(), mouse);
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
    // This runs in the scene of the last wrong pair, so it also shows that the level can still be
    // solved after a failed try.
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// Once the mouse is the cat's, a stray contact during the wait for the tick must not cross the
// win out and put everyone back.
TEST_F(PuzzleTest, Level117NothingFailsOnceTheCatIsFed) {
    OpenScene("Level117");
    // The bush is the test's own zone, added so that the cat has something to touch while the win
    // is pending.
    content::scene::Zone(h.Get("Canvas").transform(), "Bush", {-300, 700}, {200, 200});
    Solve();
    // The outcome is already won before the tick appears, and the stray contact below falls into
    // that wait.
    ASSERT_EQ(AttemptOutcome(), Outcome::Won);
    Play("drag cat Bush\n");
    EXPECT_FALSE(Shown("Wrong(Clone)"));
    EXPECT_EQ(MostEffectsUntilPassed({}, 6.0f), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level118TheSoupWinsOnceAndTheRobotTapsTheGlass) {
    OpenScene("Level118");
    Play("tap RobotButton\n");
    h.Advance(1.5f);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level118_buzz"), 1);
    EXPECT_EQ(audio.PlayCount("level118_glass"), 1) << "the animation's event";
    // The count runs on from the first tap, so a second buzz would make it 2.
    Play("tap RobotButton\n");
    EXPECT_EQ(audio.PlayCount("level118_buzz"), 1) << "the button works once";
    content::scene::Zone(h.Get("Canvas").transform(), "Spoon", {300, 150}, {120, 120});
    Solve();
    EXPECT_FALSE(h.Get("Soup").GetComponent<game::DraggableItem>()->enabled());
    // Dragging is off by now, so the soup is moved by its transform onto the spoon added by this
    // test, to offer another contact after the win.
    h.Get("Soup").transform()->SetPosition(h.Get("Spoon").transform()->position());
    h.Steps(3);
    EXPECT_EQ(MostEffectsUntilPassed({}, 5.0f), 1);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
