// The levels from Level7 to Level79: the flying apples, the turned digit, the shooed
// mouse, the hidden word, the calmed baby, the minus sign, the pairs game and the quiz.
#include <cmath>
#include <string>
#include <vector>

#include "base/Format.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level7.h"
#include "puzzles/Level70_9.h"
#include "puzzles/Level73.h"
#include "puzzles/Level74.h"
#include "puzzles/Level76.h"
#include "puzzles/Level77.h"
#include "puzzles/Level7_Apple.h"
#include "puzzles/Level79.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::Plays;
using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;


// Falling apples count down, rising ones back up; the win comes exactly at 0, and apples caught
// after it only vanish.
TEST_F(PuzzleTest, Level7FallingApplesCountDownRisingOnesUpAndZeroWins) {
    OpenScene("Level7");
    auto& level = LevelOf<game::Level7>();
    // The expected text is built from the game's own string table, so a reworded question does not
    // break the test; 5 is the count the level starts with.
    const std::string* asked = game::Strings::TryGet("question_" + game::GameManager::instance()->currentLevelLocal());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(TextOf("Question"), base::Format(*asked, 5));
    // Waits up to 20 s for an apple of the wanted kind, as the other kind may come first, and
    // catches the first one found. A failed ASSERT in here leaves only the lambda, not the test.
    auto catchOne = [&](const char* kind) {
        ASSERT_TRUE(h.RunUntil([&] { return engine::GameObject::Find(kind) != nullptr; }, 20.0f)) << kind;
        for (auto* apple : engine::FindObjectsOfType<game::Level7_Apple>())
            if (apple->gameObject()->name() == kind) {
                // The sign of the speed gives the direction, negative for falling, and its size
                // must lie from 1000 up to but not including 1100.
                EXPECT_EQ(apple->speed < 0.0f, std::string(kind) == "FallingApple");
                EXPECT_GE(std::abs(apple->speed), 1000.0f);
                EXPECT_LT(std::abs(apple->speed), 1100.0f);
                // Calls the press handler directly, so no finger has to hit a moving apple.
                apple->GetComponent<game::ButtonExtended>()->onPress.Invoke();
                return;
            }
    };
    h.Get("Question").GetComponent<engine::Text>()->SetText("");  // so that a rewrite shows
    catchOne("RisingApple");
    EXPECT_EQ(level.catchReq(), 6) << "no upper bound";
    EXPECT_EQ(TextOf("Question"), base::Format(*asked, 6)) << "the question follows the count";
    EXPECT_EQ(Plays(h, "level7_catch"), 1);
    // Five catches take the count from 6 to 1, which leaves the level undecided one apple before
    // the end.
    for (int i = 0; i < 5; ++i) catchOne("FallingApple");
    EXPECT_EQ(level.catchReq(), 1);
    EXPECT_FALSE(level.gameOver);
    EXPECT_EQ(EffectCount(), 0);
    catchOne("FallingApple");
    EXPECT_EQ(level.catchReq(), 0);
    EXPECT_TRUE(level.gameOver);
    EXPECT_EQ(EffectCount("BasketFull(Clone)"), 1);
    // Apples on their way at the win may still leave, so the later number may be smaller but not
    // larger.
    const int apples = static_cast<int>(engine::FindObjectsOfType<game::Level7_Apple>().size());
    h.Advance(1.6f);
    EXPECT_LE(static_cast<int>(engine::FindObjectsOfType<game::Level7_Apple>().size()), apples) << "no new apples";
    // There may be no apple left by now, so this check runs only if one is found.
    if (auto* late = engine::FindObjectOfType<game::Level7_Apple>()) {
        late->GetComponent<game::ButtonExtended>()->onPress.Invoke();
        h.Steps(1);
        EXPECT_EQ(level.catchReq(), 0) << "counted no more";
    }
    EXPECT_TRUE(PassedOnce());
}

// A falling apple starts just above the level's top edge and a rising one just below its bottom
// edge, both at least 150 from the sides.
TEST_F(PuzzleTest, Level7ApplesComeInFromBeyondTheirEdge) {
    OpenScene("Level7");
    const auto area = LevelOf<game::Level7>().GetComponent<engine::RectTransform>()->rect();
    for (const char* kind : {"FallingApple", "RisingApple"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(h.RunUntil([&] { return engine::GameObject::Find(kind) != nullptr; }, 20.0f));
        const engine::Vector2 at = engine::GameObject::Find(kind)->rectTransform()->anchoredPosition();
        // With an area 1920 high the edge would be 960 + 150 = 1110. The tolerance of 20 below
        // covers about 18 ms of travel at the top speed of 1100.
        const float edge = area.height / 2.0f + 150.0f;
        // It has made at most one frame's way.
        EXPECT_NEAR(at.y, std::string(kind) == "FallingApple" ? edge : -edge, 20.0f);
        EXPECT_GE(at.x, 150.0f);
        EXPECT_LE(at.x, area.width - 150.0f);
    }
}

// The quarter the digit shows for each finger angle, and the turn over beyond 135 degrees.
TEST_F(PuzzleTest, Level70_9TheFingerAngleTurnsTheDigitByQuarters) {
    struct Case {
        float angle, quarter;  // -1: turned over
    };
    // Each limit belongs to the smaller turn: 45 still gives 0 and 45.5 gives 90, while 135 gives
    // 90 and 135.5 turns the digit over. Negative angles give 270, not -90.
    for (Case c : {Case{0, 0}, Case{45, 0}, Case{-45, 0}, Case{45.5f, 90}, Case{135, 90}, Case{-135, 270},
                   Case{-45.5f, 270}, Case{135.5f, -1}, Case{-135.5f, -1}, Case{180, -1}})
        EXPECT_FLOAT_EQ(game::Level70_9::QuarterFor(c.angle), c.quarter) << c.angle;
    OpenScene("Level70_9");
    auto z = [&] { return h.Get("Digit").transform()->localRotation().eulerAngles().z; };
    Play("press Digit 540,1260\nlift\n");  // straight up: 90
    EXPECT_NEAR(z(), 90.0f, 0.01f);
    EXPECT_TRUE(StillUndecided(1.5f)) << "the digit keeps its last quarter";
    EXPECT_NEAR(z(), 90.0f, 0.01f);
    Play("press Digit 540,660\nlift\n");  // straight down: 270
    EXPECT_NEAR(z(), 270.0f, 0.01f);
    Play("tap 100,960\n");  // far left of where the lifted finger pressed
    EXPECT_NEAR(z(), 270.0f, 0.01f) << "the lift ended the turn";
    // The angle is taken from where the finger pressed, not from the digit's centre.
    const engine::Vector2 centre = h.input().ScreenPositionOf("Digit");
    const int finger = h.input().Press(centre + engine::Vector2{150, 0});
    // Seen from the press this point is (-50, 100), an angle of about 117 degrees, which gives 90.
    // Seen from the centre it would be (100, 100), exactly 45 degrees, which gives 0, so the check
    // tells the two apart.
    h.input().MoveTo(finger, centre + engine::Vector2{100, 100}, 0.2f);
    EXPECT_NEAR(z(), 90.0f, 0.01f) << "up and a little left of the press";
    h.input().Release(finger);
    // The digit stands at 180 as soon as the solution has played, but the tick must come only
    // during the next 1.05 s.
    Solve();
    EXPECT_NEAR(z(), 180.0f, 0.01f);
    EXPECT_EQ(EffectCount(), 0);
    h.Advance(1.05f);
    ASSERT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_EQ(Effect()->transform()->parent(), LevelOf<game::Level70_9>().canvas.get()) << "inside the canvas";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level73TheFirstSwipeShoosTheMouseHome) {
    OpenScene("Level73");
    Play("swipe Mouse left\n");
    EXPECT_FALSE(Shown("CatWaiting"));
    EXPECT_TRUE(Shown("CatSurprised"));
    h.Advance(0.3f);
    Play("swipe Mouse left\n");
    // A run started afresh by the second swipe would need 1.25 s, so the mouse could not be home
    // after this wait.
    h.Advance(0.9f);
    EXPECT_EQ(Rect("Mouse").anchoredPosition(), engine::Vector2(-143, 223));
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1) << "a second swipe starts nothing";
    EXPECT_TRUE(PassedOnce());
}

// The mouse runs home in 1.25 s, easing in and out.
TEST_F(PuzzleTest, Level73TheMouseEasesHomeInOneAndAQuarterSeconds) {
    OpenScene("Level73");
    const engine::Vector2 from = Rect("Mouse").anchoredPosition(), home{-143, 223};
    // Invoking the swipe directly starts the run at once, so the times below include no finger
    // movement. An empty swipes list makes at() throw.
    LevelOf<game::Level73>().swipes.at(0)->onSwiped.Invoke();
    h.Advance(0.5f);
    // 0.5 s of 1.25 s is 0.4 of the time, and easing in gives 2 * 0.4 * 0.4 = 0.32 of the way. An
    // even pace would give 0.40, outside the tolerance.
    const float done = (Rect("Mouse").anchoredPosition() - from).magnitude() / (home - from).magnitude();
    EXPECT_NEAR(done, 0.32f, 0.03f) << "in-out quadratic at 0.4 of the way";
    // The two waits stand on either side of the arrival at 1.25 s: 0.5 + 0.7 = 1.2 is just before
    // it, and 0.1 more makes 1.3.
    h.Advance(0.7f);
    EXPECT_EQ(EffectCount(), 0) << "still on its way";
    h.Advance(0.1f);
    EXPECT_EQ(Rect("Mouse").anchoredPosition(), home);
    ASSERT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_EQ(Effect()->transform()->position(), h.Get("Mouse").transform()->position()) << "at the mouse";
}

TEST_F(PuzzleTest, Level74TheHiddenWordExplainsAndWins) {
    OpenScene("Level74");
    // Level74 listens to its one button only, so touching a glass must decide nothing.
    Play("tap Glass1\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("tap AllWord\n");
    EXPECT_TRUE(Shown("Explainer"));
    EXPECT_EQ(Effect()->transform()->position(), LevelOf<game::Level74>().transform()->position()) << "at the level";
    // The button is switched off by its own press, so the word cannot be tapped for a second win.
    EXPECT_FALSE(h.Get("AllWord").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(PassedOnce());
}

// Two comforts brought within a second both calm the baby, but the level is won once: one tick,
// one pass.
TEST_F(PuzzleTest, Level75TwoComfortsAtOnceWinOnlyOnce) {
    OpenScene("Level75");
    Play("drag Bottle Baby\n");
    EXPECT_EQ(EffectCount(), 0) << "the tick comes a second later";
    EXPECT_FALSE(Shown("BabyCrying"));
    EXPECT_TRUE(Shown("BabyHappy"));
    EXPECT_FALSE(Shown("Bottle"));
    // This arrives while the first win is still waiting out its delay of 1 s, so both listeners
    // ask for a win before any tick has shown.
    Play("drag Dummy Baby\n");
    EXPECT_FALSE(Shown("Dummy"));
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    // Leaves time for a second pass to turn up, if the second thing had started one.
    h.Advance(1.0f);
    EXPECT_EQ(Passes(), 1);
}

// Only "999" takes the minus; only "-999" is right; a fourth digit is ignored.
TEST_F(PuzzleTest, Level76TheMinusJoinsOnlyNineNineNine) {
    OpenScene("Level76");
    // Taken before any drag, as Clear must later bring the sign back to exactly this place.
    const engine::Vector3 start = h.Get("Minus").transform()->position();
    Play("tap Key9\ntap Key9\ntap Key9\ntap Key9\n");
    EXPECT_EQ(TextOf("InputField"), "999");
    Play("tap OK\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1) << "999 is not the smallest";
    EXPECT_EQ(TextOf("InputField"), "999");
    Play("tap Clear\ntap Key9\ntap Key9\ntap Key8\ndrag Minus InputField\n");
    EXPECT_EQ(TextOf("InputField"), "998");
    EXPECT_TRUE(Shown("Minus"));
    // Clear did not move the sign, because it was still showing. It is already on the field when
    // the text becomes 999, so joining depends on the stay event and not on a new entry.
    Play("tap Clear\ntap Key9\ntap Key9\ntap Key9\n");  // the minus still lies on the field
    h.Steps(2);
    EXPECT_EQ(TextOf("InputField"), "-999");
    EXPECT_FALSE(Shown("Minus"));
    EXPECT_EQ(Plays(h, "level76_snap"), 1);
    Play("tap Clear\n");
    EXPECT_TRUE(Shown("Minus"));
    EXPECT_EQ(h.Get("Minus").transform()->position(), start) << "back where it lay";
    EXPECT_EQ(TextOf("InputField"), "");
    // Clear has left an empty field and the sign at its start, which the registered solution
    // needs.
    Solve();
    EXPECT_TRUE(LevelOf<game::Level76>().over);
    ASSERT_NE(engine::GameObject::Find("Correct(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Correct(Clone)")->transform()->position(), h.Get("InputField").transform()->position());
    // Both counts are taken after the win, so the next OK must add neither a cross nor a click.
    const int crosses = EffectCount("Wrong(Clone)");
    const int clicks = Plays(h, "button_click");
    Play("tap OK\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), crosses) << "decided";
    EXPECT_EQ(Plays(h, "button_click"), clicks) << "a decided OK is dead";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level77PairsVanishTheWalletHasNoneAndOneStrokeSplitsIt) {
    OpenScene("Level77");
    auto interactable = [&](int i) {
        return h.Get("Card" + std::to_string(i)).GetComponent<engine::Button>()->interactable();
    };
    // The second tap finds the card disabled, so it is still the first choice and is not compared
    // with itself.
    Play("tap Card0\ntap Card0\n");
    EXPECT_FALSE(interactable(0)) << "a card cannot be chosen twice";
    Play("tap Card4\n");  // the wallet matches nothing
    EXPECT_EQ(SpriteOf("Card4"), "CardWallet");
    // These cards were not picked, so only the lock on the whole table can have disabled them.
    for (int i : {1, 2, 3}) EXPECT_FALSE(interactable(i)) << "locked while comparing";
    h.Advance(0.9f);
    EXPECT_EQ(SpriteOf("Card4"), "CardWallet") << "a second to look";
    EXPECT_FALSE(interactable(1));
    // Together with the 0.9 s before, this passes the 1 s that Level77 waits before comparing.
    h.Advance(0.15f);
    EXPECT_EQ(SpriteOf("Card0"), "CardBack");
    EXPECT_EQ(SpriteOf("Card4"), "CardBack");
    // Two cards turn back, but the sound plays once for both.
    EXPECT_EQ(Plays(h, "level77_flip_back"), 1);
    EXPECT_TRUE(interactable(0));
    // The wait outlasts the comparison; a tap made before it would fall on a locked table.
    Play("tap Card1\ntap Card6\nwait 1.1\n");
    EXPECT_FALSE(Shown("Card1"));
    EXPECT_FALSE(Shown("Card6"));
    EXPECT_EQ(Plays(h, "level77_pair"), 1);
    EXPECT_FALSE(Shown("SplitStart")) << "pairs are left";
    Play("tap Card0\ntap Card8\nwait 1.1\ntap Card2\ntap Card5\nwait 1.1\n");
    EXPECT_FALSE(Shown("SplitStart")) << "one pair is left";
    Play("tap Card3\ntap Card7\nwait 1.1\n");
    EXPECT_TRUE(Shown("SplitStart"));
    EXPECT_TRUE(Shown("SplitEnd"));
    EXPECT_EQ(SpriteOf("Card4"), "CardWallet");
    EXPECT_FALSE(interactable(4)) << "the cards stay locked";
    // Entering the far end without the stroke's press does nothing.
    Play("drag 900,960 SplitEnd\n");
    EXPECT_FALSE(LevelOf<game::Level77>().over);
    Play("press SplitStart\nlift\ndrag 900,960 SplitEnd\n");
    EXPECT_FALSE(LevelOf<game::Level77>().over) << "the stroke's press was lifted";
    // The finger reaches SplitEnd before it lifts, the only order that wins.
    Play("press SplitStart SplitEnd\nlift\n");
    EXPECT_TRUE(h.log().Contains("Split started"));
    EXPECT_TRUE(h.log().Contains("splitEndEntered"));
    EXPECT_FALSE(Shown("Cards"));
    EXPECT_TRUE(Shown("WalletTorn"));
    // Stops just short of the 1.5 s delay, so a tick that came too early would show.
    h.Advance(1.4f);
    EXPECT_EQ(EffectCount(), 0) << "1.5 s after the stroke";
    EXPECT_TRUE(PassedOnce());
}

// A wrong answer at any step restarts the quiz at the first question.
TEST_F(PuzzleTest, Level79AWrongAnswerAtAnyStepStartsTheQuizAgain) {
    // Questions are numbered from 1 and steps from 0, so key(2) is the text for Stage(1).
    const auto key = [](int n) {
        return *game::Strings::TryGet("custom" + std::to_string(n) + "_" + game::GameManager::instance()->currentLevelLocal());
    };
    struct Case {
        const char* taps;
    };
    // The six cases press each wrong button once: 1 and 2 on the first step, 3 and 4 on the
    // second, 7 and 8 on the third. Answers 0 and 5 only lead up to the later steps.
    for (Case c : {Case{"tap Answer1\n"}, Case{"tap Answer2\n"}, Case{"tap Answer0\ntap Answer3\n"},
                   Case{"tap Answer0\ntap Answer4\n"}, Case{"tap Answer0\ntap Answer5\ntap Answer7\n"},
                   Case{"tap Answer0\ntap Answer5\ntap Answer8\n"}}) {
        OpenScene("Level79");
        EXPECT_EQ(TextOf("Question"), key(1));
        Play(c.taps);
        ASSERT_EQ(EffectCount("Wrong(Clone)"), 1) << c.taps;
        EXPECT_EQ(Effect()->transform()->parent(), LevelOf<game::Level79>().transform()->parent()) << "under the level's parent";
        EXPECT_TRUE(Shown("Stage1"));
        EXPECT_FALSE(Shown("Stage2"));
        EXPECT_FALSE(Shown("Stage3"));
        EXPECT_EQ(TextOf("Question"), key(1));
        // Level79::Wrong gives the cross 0.5 s, so it must be gone after 0.6.
        h.Advance(0.6f);
        EXPECT_EQ(EffectCount(), 0) << "a short cross";
    }
    // The scene is not opened again: the last case was sent back to the first question, so this
    // also shows that a restarted quiz can still be won.
    Play("tap Answer0\n");
    EXPECT_EQ(TextOf("Question"), key(2));
    Play("tap Answer5\n");
    EXPECT_EQ(TextOf("Question"), key(3));
    Play("tap Answer6\n");
    ASSERT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_EQ(Effect()->transform()->position(), h.Get("Answer6").transform()->position());
    // Answers 7 and 8 must be locked as well as the right one, or a late tap could send a won quiz
    // back to the start.
    for (const char* b : {"Answer6", "Answer7", "Answer8"})
        EXPECT_FALSE(h.Get(b).GetComponent<engine::Button>()->interactable()) << b;
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
