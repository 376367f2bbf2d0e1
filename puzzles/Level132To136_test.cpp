// The levels from Level132 to Level136: the numbered fruits, the target that grows into the
// arrow's way, the mouse in the pipes and the letter lock.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/Strings.h"
#include "puzzles/PuzzleTest.h"

namespace {

using game::Strings;
using puzzletest::PuzzleTest;


TEST_F(PuzzleTest, Level132TheOrderIsAppleCherryBananaGrape) {
    OpenScene("Level132");
    // Apple takes place 0, its second tap is refused and Banana takes 1, so two badges are out.
    // Cherry and Grapes are still at -1, which makes the Check below wrong.
    Play("tap Apple\ntap Apple\ntap Banana\n");
    EXPECT_TRUE(Shown("Badge1") && Shown("Badge2"));
    EXPECT_FALSE(Shown("Badge3")) << "a second press keeps the fruit's first place";
    EXPECT_EQ(h.Get("Badge2").transform()->position(), h.Get("Banana").transform()->position());
    Play("tap Check\n");
    EXPECT_TRUE(Shown("Wrong(Clone)")) << "too few fruits";
    EXPECT_FALSE(Shown("Badge1"));
    // All four get a place, but Banana has 1 and Cherry 2 where the level wants them the other way
    // round.
    Play("tap Apple\ntap Banana\ntap Cherry\ntap Grapes\n");  // the careless order
    EXPECT_TRUE(Shown("Badge4"));
    EXPECT_EQ(h.Get("Badge1").transform()->position(), h.Get("Apple").transform()->position()) << "counting from 1 again";
    Play("tap Check\n");
    EXPECT_FALSE(Shown("Badge4"));
    // A wrong order leaves the attempt undecided, so the right one can follow in the same scene.
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level134TheArrowOnlyHitsTheTargetHeldLarge) {
    OpenScene("Level134");
    // The shot is accepted only while the idle clip is current, so the second tap makes no sound
    // and the count below stays at 1.
    Play("tap Archer\ntap Archer\n");  // the second while it flies
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level134_twang"), 1);
    EXPECT_TRUE(StillUndecided(1.5f)) << "the arrow flies over the small target";
    // One finger on the target scales nothing; two pinching in cannot make it smaller.
    Play("drag Target 1060,1600 0.3\n");
    EXPECT_FLOAT_EQ(Rect("Target").localScale().x, 1.0f);
    // The press leaves one finger down on the target and the drag brings the second, which gives
    // the two touches that Update asks for.
    Play("press Target\ndrag 1000,1600 900,1480 0.3\nlift\n");
    EXPECT_FLOAT_EQ(Rect("Target").localScale().x, 1.0f);
    Play("press Target\ndrag 890,1440 1060,1600 0.3\n");
    // The fingers' ratio is clamped to scaleMax, so spreading them further changes nothing.
    EXPECT_FLOAT_EQ(Rect("Target").localScale().x, 2.0f) << "twice its size at most";
    EXPECT_FLOAT_EQ(Rect("Target").localScale().y, 2.0f);
    Play("lift\n");
    Solve();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level134TwoFingersOffTheTargetScaleNothing) {
    OpenScene("Level134");
    // Two touches are down and moving apart, but neither pressed the target, so isPressing stays
    // false and Update returns before it measures anything.
    const int first = h.input().Press(engine::Vector2(200, 300));
    h.input().Drag(engine::Vector2(300, 400), engine::Vector2(700, 800), 0.3f);
    h.input().Release(first);
    h.Steps(1);
    EXPECT_FLOAT_EQ(Rect("Target").localScale().x, 1.0f);
}

TEST_F(PuzzleTest, Level135TheBlocksChooseTheWay) {
    struct Case {
        const char* taps;
        bool won;
        const char* metAt;  // where a lost walk ends
    };
    // Point 1 leads to 2 only with blocks 0 and 1 both open; otherwise the walk goes by 8 into
    // Trap1. At point 5 a shut block 3 sends it by 9 into Trap2. Two taps on Block3 shut it again,
    // and Block8 is asked only at point 10, beyond that trap. The winning case stands last because
    // PassedOnce is asked after the loop.
    for (Case c : {Case{"", false, "Trap1"}, Case{"tap Block0\n", false, "Trap1"},
                   Case{"tap Block0\ntap Block1\n", false, "Trap2"},
                   Case{"tap Block0\ntap Block1\ntap Block3\ntap Block3\ntap Block8\n", false, "Trap2"},
                   Case{"tap Block0\ntap Block1\ntap Block3\n", true, ""}}) {
        SCOPED_TRACE(c.taps);
        OpenScene("Level135");
        Play(std::string(c.taps) + "tap Go\n");
        ASSERT_TRUE(EffectCame(12.0f));
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, c.won);
        if (!c.won) {
            // The mouse stops where it touches the trap's edge, not at its centre, hence the wide
            // tolerance.
            EXPECT_NEAR(Effect()->transform()->position().y, h.Get(c.metAt).transform()->position().y, 80.0f);
            // Fail puts the mouse back in a callback, so the test waits for the mark to go and
            // steps once more before it looks.
            ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
            h.Steps(1);
            EXPECT_EQ(h.Get("Mouse").transform()->position(), h.Get("Point0").transform()->position());
            // The first case taps nothing, so its Block0 is still shut; in the other lost cases
            // Turn has switched the collider off.
            if (*c.taps) {
                EXPECT_FALSE(h.Get("Block0").GetComponent<engine::BoxCollider2D>()->enabled()) << "blocks stay";
            }
        }
    }
    EXPECT_TRUE(PassedOnce());
}

// Past the cheese the walk goes on; a trap met after the win must not fail the level.
TEST_F(PuzzleTest, Level135NothingFailsAfterTheCheese) {
    OpenScene("Level135");
    // The trap has no tag, so touching it would count as a failure. It is small and sits at the
    // centre of the larger cheese, so the mouse meets the cheese first.
    content::scene::Target(h.Get("Canvas").transform(), "LateTrap", {0, 700}, {20, 20});
    Solve();
    ASSERT_EQ(AttemptOutcome(), Outcome::Won);
    int most = 0;
    bool crossed = false;
    // The marks come and go, so they are looked at on each poll until the pass is counted; a check
    // at the end alone could miss one.
    ASSERT_TRUE(h.RunUntil([&] {
        most = std::max(most, EffectCount("Correct(Clone)"));
        crossed = crossed || Shown("Wrong(Clone)");
        return Passes() > 0;
    }, 8.0f));
    EXPECT_FALSE(crossed);
    EXPECT_EQ(most, 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level136TheLetterFollowsTheLanguage) {
    struct Case {
        Strings::Language language;
        const char* key;  // the right one
    };
    // English, French and Japanese want LetterKey6, the other six languages LetterKey4.
    for (Case c : {Case{Strings::Language::EN, "LetterKey6"}, Case{Strings::Language::TR, "LetterKey4"},
                   Case{Strings::Language::RU, "LetterKey4"}, Case{Strings::Language::FR, "LetterKey6"},
                   Case{Strings::Language::ES, "LetterKey4"}, Case{Strings::Language::PT, "LetterKey4"},
                   Case{Strings::Language::DE, "LetterKey4"}, Case{Strings::Language::IT, "LetterKey4"},
                   Case{Strings::Language::JP, "LetterKey6"}}) {
        SCOPED_TRACE(std::string(Strings::Name(c.language)));
        // Each language starts from a new boot, and the language is set before the scene opens.
        h.Boot();
        Strings::SetCurLang(c.language);
        OpenScene("Level136");
        EXPECT_EQ(h.Get("LetterKey6").transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text(), "G");
        // The wrong key is the one that is right in other languages, so an answer that ignored the
        // language would be caught.
        const char* other = std::string(c.key) == "LetterKey6" ? "LetterKey4" : "LetterKey6";
        Play(std::string("tap ") + other + "\ntap EnterKey\n");
        EXPECT_TRUE(Shown("Wrong(Clone)"));
        EXPECT_FALSE(h.Get("LetterField").GetComponent<engine::Text>()->text().empty()) << "the letter stays";
        Play("tap ClearKey\ntap EnterKey\n");
        EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "nothing typed is wrong too";
        // LetterKey1 goes in first; a length of 1 and the win after it show that the later key
        // took its place.
        Play(std::string("tap LetterKey1\ntap ") + c.key + "\n");
        EXPECT_EQ(h.Get("LetterField").GetComponent<engine::Text>()->text().size(), 1u) << "one letter, replaced";
        Play("tap EnterKey\n");
        EXPECT_EQ(AttemptOutcome(), Outcome::Won);
        EXPECT_TRUE(PassedOnce());
    }
}

TEST_F(PuzzleTest, Level136TheAnswerIsTheLanguagesAtSubmit) {
    OpenScene("Level136");
    // This key is right in English but not in German, so changing the language between typing and
    // EnterKey shows which moment counts.
    Play("tap LetterKey6\n");
    Strings::SetCurLang(Strings::Language::DE);
    Play("tap EnterKey\n");
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// With the second trap taken off its pipe, the walk reaches point 10, where only block 8 decides:
// open, straight up to 14; shut, round by 11, 12 and 13. Both ways end at the cheese.
TEST_F(PuzzleTest, Level135BlockEightChoosesTheWayFromPointTen) {
    struct Case {
        const char* taps;
        std::vector<int> passed, missed;
    };
    // Block 3 is left shut in both cases, so the walk turns off at 5 towards 9 and 10, and block 8
    // is the one difference.
    const Case cases[] = {{"tap Block0\ntap Block1\n", {9, 10, 11, 12, 13, 14}, {}},
                          {"tap Block0\ntap Block1\ntap Block8\n", {9, 10, 14}, {11, 12, 13}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        OpenScene("Level135");
        // Trap2 lies between points 9 and 10 and would end the walk before block 8 is asked.
        h.Get("Trap2").SetActive(false);
        // Point 13 lifted off the line from 12 to 14, so that a walk leaving it out shows.
        Rect("Point13").SetAnchoredPosition({400.0f, 800.0f});
        engine::Transform* mouse = h.Get("Mouse").transform();
        // Ten canvas units turned into world units, since the positions compared below are world
        // positions.
        const float near = 10.0f * h.Get("Canvas").transform()->localScale().x;
        std::vector<float> closest(15, 1e9f);
        Play(std::string(c.taps) + "tap Go\n");
        // Keeps the smallest distance the mouse ever had to each point. A point on the route ends
        // near zero, and one left out stays above the limit.
        ASSERT_TRUE(h.RunUntil([&] {
            for (int i = 0; i < 15; ++i) {
                const engine::Vector3 d = mouse->position() - h.Get("Point" + std::to_string(i)).transform()->position();
                closest[i] = std::min(closest[i], std::sqrt(d.x * d.x + d.y * d.y));
            }
            return Effect() != nullptr;
        }, 20.0f));
        EXPECT_EQ(AttemptOutcome(), Outcome::Won);
        for (int i : c.passed) EXPECT_LT(closest[i], near) << "point " << i;
        for (int i : c.missed) EXPECT_GT(closest[i], near) << "point " << i;
        EXPECT_TRUE(PassedOnce());
    }
}

}  // namespace
