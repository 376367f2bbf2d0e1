// The levels from Level6 to Level69: the numbered animals, the dice, the cookie for two,
// the race, the button, the wallet pulled open, the word keypad and the dog's bone.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level6.h"
#include "puzzles/Level60.h"
#include "puzzles/Level61.h"
#include "puzzles/Level64.h"
#include "puzzles/Level66.h"
#include "puzzles/Level68.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using game::Strings;
using puzzletest::Plays;
using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;


// Mouse, lion, elephant in that order, and never the tree; a wrong order numbers again from 1.
TEST_F(PuzzleTest, Level6OnlyTheAnimalsFromSmallestToBiggestPass) {
    struct Case {
        std::vector<const char*> taps;
        bool right;
    };
    // The cases cover a right order, an extra wrong tap at the end, a swapped pair, a missing
    // animal and a wrong tap at the start.
    const std::vector<Case> cases{
        {{"Mouse", "Lion", "Elephant"}, true},
        {{"Mouse", "Lion", "Elephant", "Tree"}, false},
        {{"Lion", "Mouse", "Elephant"}, false},
        {{"Mouse", "Lion"}, false},
        {{"Tree", "Mouse", "Lion", "Elephant"}, false},
    };
    for (const Case& c : cases) {
        OpenScene("Level6");
        std::string script;
        for (const char* t : c.taps) script += std::string("tap ") + t + "\n";
        Play(script + "tap Submit\n");
        EXPECT_FALSE(Shown("Number1")) << "the markers go at every submit";
        // Each submit gives exactly one verdict, a tick or a cross, so both are counted to rule
        // out the other one.
        EXPECT_EQ(EffectCount("MeadowCross(Clone)"), c.right ? 0 : 1) << script;
        EXPECT_EQ(EffectCount("MeadowTick(Clone)"), c.right ? 1 : 0) << script;
    }
    // After a wrong order the numbering starts at 1 again, and a fifth tap or a second tap on a
    // numbered animal changes nothing.
    OpenScene("Level6");
    // From here on one scene is kept open, so the counters and effects carry over from step to
    // step.
    auto& level = LevelOf<game::Level6>();
    Play("tap Tree\ntap Lion\ntap Submit\n");
    EXPECT_EQ(level.lastNum, 0);
    Play("tap Mouse\ntap Mouse\n");
    // The selection fields hold the zero-based place of the tap while lastNum counts the taps:
    // Mouse tapped first gives 0 and 1, Tree tapped fourth gives 3 and 4.
    EXPECT_EQ(level.fareSel, 0);
    EXPECT_EQ(level.lastNum, 1);
    EXPECT_EQ(h.Get("Number1").transform()->position(), h.Get("Mouse").transform()->position());
    Play("tap Lion\ntap Elephant\ntap Tree\n");
    EXPECT_EQ(level.agacSel, 3);
    Play("tap Tree\n");
    EXPECT_EQ(level.lastNum, 4);
    Play("tap Submit\n");
    // One cross comes from Tree and Lion submitted above, the other from this submit; the first is
    // still on screen.
    EXPECT_EQ(EffectCount("MeadowCross(Clone)"), 2);
    Solve();
    ASSERT_NE(engine::GameObject::Find("MeadowTick(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("MeadowTick(Clone)")->transform()->position(), level.transform()->position()) << "at the level";
    EXPECT_FALSE(h.Get("Submit").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(PassedOnce());
}

// Checks the roll from both sides of its threshold, then that one long jolt gives one roll, one
// sound and one win.
TEST_F(PuzzleTest, Level60AStillPhoneNeverRollsAJoltRollsAllSixesOnce) {
    OpenScene("Level60");
    // A phone at rest still measures gravity, a vector of length 1, which must not count as a
    // jolt.
    Play("tilt 0 -1 0\n");
    h.Advance(2.0f);
    EXPECT_EQ(SpriteOf("Dice1"), "Die1");
    EXPECT_TRUE(StillUndecided(0.5f));
    // 2.5 lies between the resting 1 and the limit of 3, so this catches a threshold set too low.
    h.input().Shake(3, 2.5f);
    EXPECT_EQ(SpriteOf("Dice1"), "Die1") << "a jolt under 3 g";
    h.input().Shake(3);
    for (const char* die : {"Dice1", "Dice2", "Dice3"}) EXPECT_EQ(SpriteOf(die), "Die6") << die;
    h.input().Shake(20);
    EXPECT_EQ(Plays(h, "level60_rattle"), 1) << "a long jolt rolls once";
    // The two waits bracket the delay of the win: nothing yet after 0.5 s, exactly one effect
    // after 0.7 s.
    h.Advance(0.5f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 0);
    h.Advance(0.2f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

// One finger moves nothing; letting go of either half snaps both back and forgets them.
TEST_F(PuzzleTest, Level61OnlyBothHalvesHeldAndSlidApartPass) {
    OpenScene("Level61");
    auto& level = LevelOf<game::Level61>();
    // Kept as the resting place, to which the half must return after every failed try.
    const engine::Vector2 left = Rect("CookieLeft").anchoredPosition();
    const int finger = h.input().Press("CookieLeft");
    // The half is aimed right at its hand, so only the missing second finger can keep it from
    // moving.
    h.input().MoveTo(finger, h.input().ScreenPositionOf("LeftKidHand"), 0.3f);
    EXPECT_EQ(Rect("CookieLeft").anchoredPosition(), left) << "one finger";
    h.input().Release(finger);
    EXPECT_FALSE(level.over);
    // Both held and pulled apart, but not as far as the children, then let go.
    h.input().Pinch(h.input().ScreenPositionOf("Cookie"), 200.0f, 300.0f);
    // Either message will do: the pinch lifts both fingers, and the test does not depend on which
    // half is let go first.
    EXPECT_TRUE(h.log().Contains("Left released") || h.log().Contains("Right released"));
    EXPECT_EQ(Rect("CookieLeft").anchoredPosition(), left);
    EXPECT_FALSE(level.over);
    // The wait shows that the failed pull has not left a delayed win behind.
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(h.log().Contains("Left triggered"));
    EXPECT_TRUE(h.log().Contains("Right triggered"));
    EXPECT_EQ(SpriteOf("Kids"), "KidsHappy");
    EXPECT_TRUE(h.Get("Cookie").GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Level61_cookie"));
    EXPECT_FALSE(Shown("Anger"));
    EXPECT_EQ(Plays(h, "level61_crunch"), 1);
    EXPECT_TRUE(PassedOnce());
}

// A let-go forgets a half that had reached its hand; the win comes a second after both arrive.
TEST_F(PuzzleTest, Level61ALetGoForgetsTheArrivedHalfAndTheWinComesASecondLater) {
    // Brings the left half to its hand, lets go, then brings the right one alone. If the earlier
    // arrival were remembered, the level would be won too soon.
    OpenScene("Level61");
    auto& level = LevelOf<game::Level61>();
    auto& in = h.input();
    int left = in.Press("CookieLeft");
    int right = in.Press("CookieRight");
    in.MoveTo(left, in.ScreenPositionOf("LeftKidHand"), 0.3f);
    // An ASSERT, since the rest proves nothing unless the left half really arrived before it is
    // let go.
    ASSERT_TRUE(h.log().Contains("Left triggered"));
    in.Release(right);
    in.Release(left);
    // Both halves are pressed again before either is moved, because one finger alone moves
    // nothing.
    left = in.Press("CookieLeft");
    right = in.Press("CookieRight");
    in.MoveTo(right, in.ScreenPositionOf("RightKidHand"), 0.3f);
    EXPECT_FALSE(level.over) << "the left half was let go";
    in.MoveTo(left, in.ScreenPositionOf("LeftKidHand"), 0.3f);
    EXPECT_TRUE(level.over);
    h.Advance(0.6f);
    EXPECT_EQ(EffectCount(), 0) << "a second after the second half arrived";
    // 0.6 s and 0.45 s make 1.05 s since the second arrival, just past the one second the win
    // takes.
    h.Advance(0.45f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
    // The fingers stay down until the effect is up, so no let-go comes between the arrival and the
    // win.
    in.Release(right);
    in.Release(left);
    EXPECT_TRUE(PassedOnce());
}

// Plays a lost race to its end, waits for the reset and then wins in the same scene, which shows
// that nothing of the lost race is left over.
TEST_F(PuzzleTest, Level64WithoutNitroTheBlueCarLosesAndAllIsReset) {
    OpenScene("Level64");
    auto& level = LevelOf<game::Level64>();
    // The second tap comes while the race is on and must not disturb it.
    Play("tap GoButton\ntap GoButton\n");
    EXPECT_TRUE(level.raceStarted);
    // With its collider off the blue car cannot receive the can, which is why the drop below
    // leaves nitroed false and the can in view.
    EXPECT_FALSE(h.Get("BlueCar").GetComponent<engine::BoxCollider2D>()->enabled()) << "no nitro during the race";
    Play("drag Nitro BlueCar\n");
    EXPECT_FALSE(level.nitroed);
    EXPECT_TRUE(Shown("Nitro"));
    const int finger = h.input().Press("Nitro");
    h.input().MoveTo(finger, h.input().ScreenPositionOf("Nitro") + engine::Vector2{0, -80}, 0.2f);
    engine::Transform* can = h.Get("Nitro").transform();
    // Later siblings are drawn over earlier ones, so the top place is the last index, childCount()
    // - 1.
    EXPECT_EQ(can->GetSiblingIndex(), can->parent()->childCount() - 1) << "a dragged can is drawn on top";
    h.input().Release(finger);
    Play("drag Nitro 900,400\n");
    h.Advance(1.7f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0) << "the blue car takes 3 s";

    // Waits for the effect instead of a fixed time, as the drags above have already used up part
    // of the race.
    ASSERT_TRUE(h.RunUntil([&] { return EffectCount("Wrong(Clone)") == 1; }, 2.0f));
    EXPECT_NEAR(Rect("BlueCar").anchoredPosition().x, game::Level64::kBlueTo, 0.5f);
    // The reset is looked for only once the effect has gone; the extra step gives the level a
    // frame to put everything back.
    ASSERT_TRUE(h.RunUntil([&] { return EffectCount() == 0; }, 4.0f));
    h.Steps(1);
    EXPECT_FALSE(level.raceStarted);
    EXPECT_FLOAT_EQ(Rect("BlueCar").anchoredPosition().x, game::Level64::kBlueFrom);
    EXPECT_FLOAT_EQ(Rect("YellowCar").anchoredPosition().x, game::Level64::kYellowRedFrom);
    EXPECT_TRUE(h.Get("BlueCar").GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(h.Get("GoButton").GetComponent<engine::Button>()->interactable());
    // Played on the scene that was just reset, not on a new one, so a car, button or collider left
    // in its race state would show here.
    Solve();
    EXPECT_TRUE(level.nitroed);
    EXPECT_FALSE(Shown("Nitro"));
    h.Advance(1.55f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1) << "1.5 s with the nitro";
    EXPECT_TRUE(PassedOnce());
}

// Yellow and red race side by side and finish in 2 s, the blue car without nitro in 3 s.
TEST_F(PuzzleTest, Level64TheOtherCarsFinishInTwoSeconds) {
    OpenScene("Level64");
    Play("tap GoButton\n");
    h.Advance(1.0f);
    // The middle of the track is where a car should be after 1 of its 2 seconds; the tolerance of
    // 60 leaves room for uneven speed and frame steps.
    const float middle = (game::Level64::kYellowRedFrom + game::Level64::kYellowRedTo) / 2.0f;
    EXPECT_NEAR(Rect("YellowCar").anchoredPosition().x, middle, 60.0f) << "about half way at 1 s";
    // Compared exactly, not nearly: the two cars must move in step in every frame.
    EXPECT_EQ(Rect("RedCar").anchoredPosition().x, Rect("YellowCar").anchoredPosition().x);
    // Now 2.05 s into the race: yellow and red are home, while blue has used only about two thirds
    // of its 3 s.
    h.Advance(1.05f);
    for (const char* car : {"YellowCar", "RedCar"})
        EXPECT_NEAR(Rect(car).anchoredPosition().x, game::Level64::kYellowRedTo, 0.5f) << car;
    EXPECT_LT(Rect("BlueCar").anchoredPosition().x, game::Level64::kBlueTo - 50.0f) << "blue is behind";
}

// The circle and the locked button come with the tap itself; only the tick waits.
TEST_F(PuzzleTest, Level65_ButonTheCircleAtOnceTheTickASecondLater) {
    OpenScene("Level65_Buton");
    Play("tap RedButton\n");
    EXPECT_TRUE(Shown("Circle"));
    EXPECT_FALSE(h.Get("RedButton").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(EffectCount(), 0);
    h.Advance(1.05f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
    // The tick sits on the button and shares its parent, so it is placed in the same coordinates.
    EXPECT_EQ(Effect()->transform()->position(), h.Get("RedButton").transform()->position());
    EXPECT_EQ(Effect()->transform()->parent(), h.Get("RedButton").transform()->parent());
    EXPECT_TRUE(PassedOnce());
}

// The pull opens the wallet only strictly between straight left and 15 degrees left of up, and
// further than 0.07 of the screen; the tap before that does nothing.
TEST_F(PuzzleTest, Level66TheWalletOpensOnlyForAPullUpAndLeft) {
    struct Case {
        engine::Vector2 pull;  // in screen fractions
        bool opens;
    };
    // Angles are measured from straight up, left being negative, and in screen fractions, not
    // pixels. {-0.04, 0.2} gives atan(0.04 / 0.2), about 11 degrees, inside the closed 15. {-0.04,
    // 0.04} has a fitting angle of 45 but a length of about 0.057, under 0.07.
    const std::vector<Case> cases{
        {{0.0f, 0.2f}, false},                 // straight up
        {{-0.25f, 0.0f}, false},               // straight left
        {{-0.04f, 0.04f}, false},              // too short
        {{0.15f, 0.15f}, false},               // up and right
        {{-0.04f, 0.2f}, false},               // about -11 degrees

        {{-0.15f, 0.15f}, true},               // -45 degrees, let go off the wallet
    };
    for (const Case& c : cases) {
        OpenScene("Level66");
        Play("tap Wallet\n");
        EXPECT_TRUE(Shown("Wallet")) << "shut, the tap does nothing";
        const engine::Vector2 at = h.input().ScreenPositionOf("Wallet");
        const int finger = h.input().Press(at);
        // Turns fractions into pixels of a 1080 by 1920 screen: {-0.15, 0.15} becomes 162 to the
        // left and 288 up.
        h.input().MoveTo(finger, at + engine::Vector2{c.pull.x * 1080.0f, c.pull.y * 1920.0f}, 0.3f);
        // The finger rests for two frames, so the level sees its final position before the lift
        // ends the pull.
        h.Steps(2);

        h.input().Release(finger);
        EXPECT_EQ(LevelOf<game::Level66>().over, c.opens) << c.pull.x << "," << c.pull.y;
        // The button can be tapped only once the wallet is open, which is why the tap at the start
        // of each case does nothing.
        EXPECT_EQ(h.Get("Wallet").GetComponent<engine::Button>()->interactable(), c.opens);
    }
    // Goes on in the scene of the last case, so the case that opens the wallet must stay at the
    // end of the list.
    Play("tap Wallet\n");
    EXPECT_FALSE(Shown("Wallet"));
    EXPECT_TRUE(Shown("Banknotes"));
    // 1.9 s is just short of the 2 s the win takes after the tap.
    h.Advance(1.9f);
    EXPECT_EQ(EffectCount(), 0) << "2 s after the tap";
    EXPECT_TRUE(PassedOnce());
}

// Once the finger is lifted the wallet no longer follows it; a pull of 0.1 at -45 degrees opens it.
TEST_F(PuzzleTest, Level66ALiftedFingerPullsNothingAShortPullUpAndLeftOpens) {
    OpenScene("Level66");
    auto& level = LevelOf<game::Level66>();
    const engine::Vector2 at = h.input().ScreenPositionOf("Wallet");
    h.input().Tap(at);
    // This point lies far enough up and to the left to open the wallet, if the first tap still
    // counted as the start of a pull.
    h.input().Tap(at + engine::Vector2{-0.15f * 1080.0f, 0.15f * 1920.0f});
    h.Steps(2);
    EXPECT_FALSE(level.over) << "the pull ended with the lift";
    const int finger = h.input().Press(at);
    // 0.07 each way makes a length of about 0.099, just over the limit of 0.07, although neither
    // part exceeds it alone.
    h.input().MoveTo(finger, at + engine::Vector2{-0.07f * 1080.0f, 0.07f * 1920.0f}, 0.3f);
    h.Steps(2);
    // Checked before the finger is lifted: the wallet opens during the pull, not at its end.
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(h.Get("Wallet").GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("anim"));
    h.input().Release(finger);
}

// Each language's own answer; the languages without one take the English answer.
TEST_F(PuzzleTest, Level68EachLanguageTakesItsOwnAnswer) {
    // The decoy is a letter that is right in some other language, so taking the answer of the
    // wrong language fails the test.
    struct Case {
        Strings::Language language;
        const char* key;
        const char* decoy;
    };
    // Korean stands for the languages without an answer of their own and expects the English G.
    // Russian has its own keys and is tested separately.
    for (Case c : {Case{Strings::Language::EN, "KeyG", "KeyE"}, Case{Strings::Language::FR, "KeyE", "KeyG"},
                   Case{Strings::Language::VN, "KeyE", "KeyG"}, Case{Strings::Language::KR, "KeyG", "KeyE"},
                   Case{Strings::Language::PL, "KeyE", "KeyG"}, Case{Strings::Language::IN, "KeyE", "KeyG"}}) {
        SCOPED_TRACE(std::string(Strings::Name(c.language)));
        // A new boot for each language keeps effects and passes from adding up; the language is
        // set before the scene opens, so the level starts in it.
        h.Boot();
        Strings::SetCurLang(c.language);
        OpenScene("Level68");
        // Clear is needed between the two tries: letters append, so without it English would
        // submit "EG" instead of "G".
        Play(std::string("tap ") + c.decoy + "\ntap Submit\ntap Clear\ntap " + c.key + "\ntap Submit\n");
        EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
        EXPECT_TRUE(PassedOnce());
    }
}

TEST_F(PuzzleTest, Level68LettersAppendUpToTheLimitAndTheWordIsCompared) {
    OpenScene("Level68");
    // Seven letters for a field of six: the last one must be dropped, neither replacing a letter
    // nor pushing out the first.
    Play("tap KeyA\ntap KeyB\ntap KeyC\ntap KeyD\ntap KeyE\ntap KeyF\ntap KeyG\n");
    EXPECT_EQ(TextOf("InputField"), "ABCDEF") << "the seventh letter is refused";
    Play("tap Submit\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
    // A wrong answer stays in the field; only Clear empties it.
    EXPECT_EQ(TextOf("InputField"), "ABCDEF");
    // Taken as a base, since the taps before may have clicked too; only the one added by Clear
    // matters.
    const int clicks = Plays(h, "button_click");
    Play("tap Clear\n");
    EXPECT_EQ(TextOf("InputField"), "");
    EXPECT_EQ(Plays(h, "button_click"), clicks + 1) << "clear clicks";
    // The answer is contained in the typed word, so this catches a comparison that looks only at
    // the start or at a part.
    Play("tap KeyG\ntap KeyG\ntap Submit\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2) << "GG is not G";
    Play("tap Clear\ntap KeyG\ntap Submit\n");
    EXPECT_FALSE(h.Get("Submit").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(PassedOnce());
}

// In Russian the default answer is the Cyrillic letter, typed on the Cyrillic keys; an answer
// those keys cannot type is logged when the level starts.
TEST_F(PuzzleTest, Level68RussianTypesItsCyrillicAnswerAndAnUntypeableOneIsLogged) {
    h.Boot();
    Strings::SetCurLang(Strings::Language::RU);
    OpenScene("Level68");
    // The default answer must pass the check at the start, or the two error counts below would
    // mean little.
    EXPECT_EQ(puzzletest::ErrorsContaining(h, "cannot be typed"), 0);
    EXPECT_TRUE(Shown("RussianKeys"));
    EXPECT_FALSE(Shown("LatinKeys"));
    Play("tap KeyRuЁ\ntap KeyRuЯ\n");
    EXPECT_EQ(TextOf("InputField"), "ЁЯ");
    Play("tap Clear\ntap KeyRuЕ\ntap Submit\n");
    EXPECT_TRUE(PassedOnce());

    // The variant is the same level with another answer, set before the level starts and checks
    // whether it can be typed.
    puzzletest::RegisterVariant(h, "Level68LongAnswer", "Level68", [] {
        auto* level = engine::FindObjectOfType<game::Level68>();
        level->correctValue_ru = "ДОБРОЕУТРО";  // longer than the six letters the field takes
    });
    // Emptied so that the count below belongs to this variant alone.
    h.log().Clear();
    OpenScene("Level68LongAnswer");
    h.Advance(0.5f);
    EXPECT_EQ(puzzletest::ErrorsContaining(h, "cannot be typed"), 1);
    // The Latin E looks like the Cyrillic Е of the default answer but is another character, and
    // the Russian keys have no key for it.
    puzzletest::RegisterVariant(h, "Level68LatinAnswer", "Level68",
                                [] { engine::FindObjectOfType<game::Level68>()->correctValue_ru = "E"; });
    h.log().Clear();
    OpenScene("Level68LatinAnswer");
    h.Advance(0.5f);
    EXPECT_EQ(puzzletest::ErrorsContaining(h, "cannot be typed"), 1);
}

// The bone's first contact with the dog passes, dug or not; the shovel digs at the heap.
TEST_F(PuzzleTest, Level69TheShovelDigsTheBoneFeedsTheDogOnce) {
    OpenScene("Level69");
    // The dog carries the tag the shovel ignores, so this contact must leave the garden as it is.
    Play("drag Shovel Dog\n");
    EXPECT_FALSE(Shown("Hole")) << "only the heap is dug";
    Play("drag Shovel Heap\n");
    EXPECT_TRUE(Shown("Hole"));
    EXPECT_FALSE(Shown("Heap"));
    // The shovel is first taken off the hole, then the bone is dropped there: a hole is no dog, so
    // nothing is won.
    Play("drag Shovel 200,300\ndrag Bone Hole\n");
    EXPECT_TRUE(Shown("Dog")) << "the bone is the dog's";
    Play("drag Bone Dog\n");
    EXPECT_FALSE(Shown("Dog"));
    EXPECT_TRUE(Shown("HappyDog"));
    EXPECT_TRUE(Shown("BoySmiling"));
    EXPECT_FALSE(h.Get("Bone").GetComponent<engine::Image>()->enabled());
    h.Advance(0.5f);
    EXPECT_EQ(EffectCount(), 0) << "a second after the bone arrives";
    // 0.5 s and 0.55 s make 1.05 s, just past the delay of 1.0 that the bone hands to the win.
    h.Advance(0.55f);
    ASSERT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_EQ(Effect()->transform()->parent(), h.Get("Garden").transform()) << "inside the bone's grandparent";
    // The bone is unseen but still active, so it can be dragged to the dog again; the highest
    // number of ticks seen must stay at one.
    Play("drag Bone 300,300\ndrag Bone HappyDog\n");
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
}

}  // namespace
