// The levels from Level5 to Level58: the moon, the socks, the cracked bridge, the hot soup, the
// lamp grid, the letter keypad, the question mark, the dark room and the speed camera.
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "puzzles/Level51_car.h"
#include "puzzles/Level52_soup.h"
#include "puzzles/Level53.h"
#include "puzzles/Level54.h"
#include "puzzles/Level58.h"
#include "puzzles/PuzzleKit.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using game::Strings;
using puzzletest::Plays;
using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;


// Wrong taps leave the level open: three in a row show three crosses, none counts as a pass, and
// the moon still works afterwards. The winning tap then runs through timed stages, checked just
// before and just after each one is due.
TEST_F(PuzzleTest, Level5TheSunAndTheCloudAreWrongEveryTimeTheMoonWinsAfterItsThreeSeconds) {
    OpenScene("Level5");
    Play("tap Sun\ntap Cloud\ntap Sun\n");
    EXPECT_EQ(EffectCount("SkyCross(Clone)"), 3) << "the level's own cross, each time";
    // Enough time for all three crosses to go, so that the next effect found belongs to the moon.
    h.Advance(1.5f);
    EXPECT_EQ(EffectCount(), 0);
    EXPECT_EQ(Passes(), 0);
    Play("tap Moon\n");
    EXPECT_FALSE(h.Get("Moon").GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(Shown("Explainer"));
    // The waits of 0.4 s and 0.15 s fall on either side of the half second at which the explainer
    // appears.
    h.Advance(0.4f);
    EXPECT_FALSE(Shown("Explainer")) << "half a second after the tap";
    h.Advance(0.15f);
    EXPECT_TRUE(Shown("Explainer"));
    ASSERT_EQ(EffectCount("MoonTick(Clone)"), 1);
    EXPECT_EQ(engine::GameObject::Find("MoonTick(Clone)")->transform()->position(), h.Get("Moon").transform()->position());
    // In total 0.4 + 0.15 + 2.3 = 2.85 s after the tap: well past 1 s but short of 3 s, so the
    // tick must still be there and the pass must not have come.
    h.Advance(2.3f);
    EXPECT_EQ(EffectCount("MoonTick(Clone)"), 1) << "3 s, not the template's 1 s";
    EXPECT_EQ(Passes(), 0);
    EXPECT_TRUE(PassedOnce());
}

// Two fingers zoom the room between 0.3 and 1; one finger does nothing.
TEST_F(PuzzleTest, Level50TwoFingersZoomTheRoomWithinItsBounds) {
    OpenScene("Level50");
    // A lambda, so that every check reads the scale as it is at that moment.
    auto scale = [&] { return h.Get("Items").transform()->localScale(); };
    const engine::Vector2 centre = h.input().ScreenPositionOf("Items");
    h.input().Drag(centre, centre + engine::Vector2{200, 0});
    EXPECT_FLOAT_EQ(scale().x, 0.8f) << "one finger";
    // The fingers go from 200 to 400 apart, a factor of 2, and 0.8 * 2 = 1.6 is cut to 1.
    h.input().Pinch(centre, 200.0f, 400.0f);
    EXPECT_FLOAT_EQ(scale().x, 1.0f) << "twice as far from 0.8: clamped";
    EXPECT_FLOAT_EQ(scale().z, 0.0f);
    // A factor of 100 / 400 gives 0.25, which is raised to the lower bound of 0.3.
    h.input().Pinch(centre, 400.0f, 100.0f);
    EXPECT_FLOAT_EQ(scale().x, 0.3f) << "a quarter of 1: clamped";
    // 150 / 100 of 0.3 is 0.45. Had the zoom kept the value from before the clamp, 0.25, the
    // result would be 0.375, so this also proves that the next pinch starts from the clamped
    // scale.
    h.input().Pinch(centre, 100.0f, 150.0f);
    EXPECT_NEAR(scale().y, 0.45f, 1e-4f);
    // Zooming by itself neither wins nor loses; only the tap on the socks decides.
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("tap Socks\n");
    EXPECT_FALSE(h.Get("Socks").GetComponent<engine::Button>()->interactable());
    ASSERT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_EQ(Effect()->transform()->parent(), h.Get("Socks").transform()) << "under the socks themselves";
    EXPECT_TRUE(PassedOnce());
}

// The zoom counts from the moment the second finger lands; a third finger stops it.
TEST_F(PuzzleTest, Level50TheSecondFingerStartsTheZoomAndAThirdStopsIt) {
    OpenScene("Level50");
    auto scale = [&] { return h.Get("Items").transform()->localScale().x; };
    const engine::Vector2 c = h.input().ScreenPositionOf("Items");
    const int first = h.input().Press(c - engine::Vector2{100, 0});
    const int second = h.input().Press(c + engine::Vector2{100, 0});
    // The second finger moves from 100 to 50 right of the centre, so the gap shrinks from 200 to
    // 150 and the scale becomes 0.8 * 150 / 200 = 0.6.
    h.input().MoveTo(second, c + engine::Vector2{50, 0}, 0.2f);
    EXPECT_NEAR(scale(), 0.6f, 1e-3f) << "from 200 to 150 pixels apart";
    const int third = h.input().Press(c + engine::Vector2{0, 300});
    // With two fingers down this move, to a gap of 400, would push the scale up to its limit of 1.
    // The unchanged 0.6 shows that the third finger suspends the zoom.
    h.input().MoveTo(second, c + engine::Vector2{300, 0}, 0.2f);
    EXPECT_NEAR(scale(), 0.6f, 1e-3f) << "three fingers";
    for (int finger : {third, second, first}) h.input().Release(finger);
}

// Without the crack held the car breaks the bridge, and a fresh bridge comes after the cross.
TEST_F(PuzzleTest, Level51ACarOverTheOpenCrackBreaksTheBridgeAndAllComesBackFresh) {
    OpenScene("Level51");
    // Kept just to compare addresses with the later car; it is not dereferenced after the level
    // has been rebuilt.
    engine::GameObject* firstCar = &h.Get("Car");
    Play("tap Car\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BrokenBridge"); }, 3.0f));
    EXPECT_FALSE(Shown("Bridge"));
    EXPECT_FALSE(h.Get("Car").GetComponent<engine::Image>()->enabled()) << "the car falls";
    EXPECT_LT(Rect("Car").anchoredPosition().x, 0.0f) << "stopped at the crack";
    EXPECT_EQ(Plays(h, "level51_bridge_breaks"), 1);
    // 0.3 s and then 0.6 s after the break lie on either side of the half second at which the
    // cross is due.
    h.Advance(0.3f);
    EXPECT_EQ(EffectCount(), 0) << "half a second after the break";
    h.Advance(0.3f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return EffectCount() == 0; }, 5.0f));
    // A couple of steps more, so that the fresh copy is in place before its objects are looked up.
    h.Steps(2);
    EXPECT_NE(&h.Get("Car"), firstCar) << "a fresh copy";
    EXPECT_TRUE(Shown("Bridge"));
    EXPECT_FALSE(Shown("BrokenBridge"));
    EXPECT_TRUE(h.Get("Car").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(Passes(), 0);
    // Held shut, the crack lets the car over; let go too early, it does not.
    Play("press Crack\ntap Car\nwait 0.5\nlift\n");
    // Holding the crack as the car sets off is not enough: it was let go after 0.5 s, before the
    // car had passed, and the bridge breaks.
    EXPECT_TRUE(h.RunUntil([&] { return Shown("BrokenBridge"); }, 3.0f));
    // Waits for both the fresh bridge and the end of the cross, so that the next attempt starts
    // from a clean board.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Bridge") && EffectCount() == 0; }, 6.0f));
    h.Steps(2);
    // The hold of 3.2 s outlasts the 3 s crossing, so the finger lifts only after the car is over.
    Play("press Crack\ntap Car\nwait 3.2\nlift\n");
    EXPECT_NEAR(Rect("Car").anchoredPosition().x, game::Level51_car::kArrive, 0.5f);
    EXPECT_TRUE(PassedOnce());
}

// Held shut, the crack lets the car reach the far side in 3 s.
TEST_F(PuzzleTest, Level51TheCarCrossesTheHeldCrackInThreeSeconds) {
    OpenScene("Level51");
    // This finger stays down during the whole crossing, while the tap on the car is made by
    // another one.
    const int crack = h.input().Press("Crack");
    h.input().Tap("Car");
    // 2.5 s and then 3.1 s lie on either side of the 3 s crossing: at the first the car is more
    // than 5 units short of kArrive, at the second it has arrived.
    h.Advance(2.5f);
    EXPECT_LT(Rect("Car").anchoredPosition().x, game::Level51_car::kArrive - 5.0f) << "still on its way";
    EXPECT_EQ(EffectCount(), 0);
    h.Advance(0.6f);
    EXPECT_NEAR(Rect("Car").anchoredPosition().x, game::Level51_car::kArrive, 0.5f);
    ASSERT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_EQ(Effect()->transform()->parent(), h.Get("Car").transform()->parent()->parent()) << "inside the car's grandparent";
    // Released only after the win effect has been checked, so letting go cannot affect the
    // crossing.
    h.input().Release(crack);
    EXPECT_TRUE(PassedOnce());
}

// Served hot the soup angers Timmy; two coolings and a second later it pleases him.
TEST_F(PuzzleTest, Level52_soupOnlySoupCooledTwiceAndSettledPleasesTimmy) {
    OpenScene("Level52_soup");
    auto& soup = LevelOf<game::Level52_soup>();
    Play("drag Bowl Timmy\n");
    EXPECT_EQ(SpriteOf("Timmy"), "TimmyAngry");
    EXPECT_EQ(Plays(h, "level52_angry"), 1);
    // count is the number of coolings still needed. It starts at 2, and a serving that comes too
    // early must not use one up.
    EXPECT_EQ(soup.count, 2) << "serving changes nothing else";
    h.Advance(0.6f);
    EXPECT_NEAR(Rect("Bowl").anchoredPosition().y, -300.0f, 0.5f) << "back at its place in 0.5 s";
    // The bowl takes 0.5 s to glide home, so a wait of 0.7 s lets the second drag start from its
    // usual place.
    Play("drag Bowl Fan\nwait 0.7\ndrag Bowl Fan\n");
    Play("drag Bowl Timmy\n");  // within a second of the last cooling: still hot
    EXPECT_EQ(Plays(h, "level52_angry"), 2);
    // The steam is the visible sign that the soup still counts as hot, even though both coolings
    // have been made.
    EXPECT_TRUE(Shown("Steam"));
    // Longer than the one second the soup needs to settle after its last cooling.
    h.Advance(1.2f);
    EXPECT_EQ(soup.count, 0);
    EXPECT_FALSE(Shown("Steam"));
    Play("drag Bowl Timmy\n");
    EXPECT_TRUE(soup.over);
    EXPECT_EQ(SpriteOf("Timmy"), "TimmySmiling");
    EXPECT_EQ(Plays(h, "level52_yummy"), 1);
    // Once over is set, another serving is ignored, so the sound is not played a second time.
    Play("drag Bowl Timmy\n");
    EXPECT_EQ(Plays(h, "level52_yummy"), 1) << "decided";
    EXPECT_EQ(EffectCount("Correct(Clone)"), 0) << "a second after serving";
    EXPECT_TRUE(PassedOnce());
}

// Served while the finger still holds the bowl: the win ends the drag and the bowl goes home.
TEST_F(PuzzleTest, Level52_soupTheWinLetsGoOfTheHeldBowl) {
    OpenScene("Level52_soup");
    // Two coolings and 1.2 s of settling make the soup ready, so the first touch on Timmy wins.
    Play("drag Bowl Fan\nwait 0.7\ndrag Bowl Fan\nwait 1.2\n");
    const int finger = h.input().Press("Bowl");
    // The finger moves without lifting, so contact and win both happen in the middle of the drag.
    h.input().MoveTo(finger, h.input().ScreenPositionOf("Timmy"), 0.3f);
    EXPECT_TRUE(LevelOf<game::Level52_soup>().over);
    // Long enough for the 0.5 s glide home. The finger is still down over Timmy, so a drag that
    // had not ended would hold the bowl there.
    h.Advance(0.6f);
    EXPECT_NEAR(Rect("Bowl").anchoredPosition().y, -300.0f, 0.5f) << "back at its place";
    h.input().Release(finger);
    EXPECT_TRUE(PassedOnce());
}

// The salt is a distraction. Touching the fan or being dropped elsewhere pours nothing; touching
// the bowl swaps the shaker for the pouring salt, and the level still stays undecided.
TEST_F(PuzzleTest, Level52_soupTheSaltPoursOverTheBowlAndJudgesNothing) {
    OpenScene("Level52_soup");
    Play("drag SaltShaker Fan\n");
    EXPECT_FALSE(Shown("PouringSalt")) << "it pours only over the bowl";
    Play("drag SaltShaker 890,310\n");  // home, below the bowl's side
    Play("drag SaltShaker 900,1500\n");
    EXPECT_FALSE(Shown("ShakerShadow"));
    EXPECT_FALSE(Shown("PouringSalt"));
    Play("drag SaltShaker Bowl\n");
    EXPECT_TRUE(Shown("PouringSalt"));
    EXPECT_FALSE(Shown("SaltShaker"));
    EXPECT_TRUE(StillUndecided(1.5f));
}

// Any arrangement with the board's row and column counts is right.
TEST_F(PuzzleTest, Level53TheCountsOfEveryRowAndColumnDecide) {
    struct Case {
        std::vector<int> lit;
        bool right;
    };
    // The second right answer swaps lamps 1 and 12 for 2 and 11: rows 0 and 2 keep two lamps each,
    // and columns 1 and 2 keep four each. The last case puts lamp 0 in place of lamp 1, which
    // leaves the row totals alone but makes column 0 hold four and column 1 three.
    const std::vector<Case> cases{
        {{}, false},
        {{1, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21, 22}, true},
        {{2, 4, 5, 6, 7, 8, 11, 14, 15, 16, 17, 20, 21, 22}, true},
        {{1, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21}, false},       // one short
        {{1, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21, 22, 24}, false},  // one more
        {{0, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21, 22}, false},  // rows right, columns not
    };
    for (const Case& c : cases) {
        // Opened again for each case, because a click toggles a lamp and would turn off one left
        // lit by the case before.
        OpenScene("Level53");
        auto& level = LevelOf<game::Level53>();
        // Calls the listeners directly, with no simulated touch, so the case tests the counting
        // alone.
        for (int lamp : c.lit) level.buttons[lamp]->onClick.Invoke();
        EXPECT_EQ(level.CheckGameOver(), c.right) << c.lit.size() << " lamps";
    }
    OpenScene("Level53");
    // Taken as starting values, since the cases above have clicked lamps too; the checks below
    // look only at the difference.
    const int on = Plays(h, "level53_on"), off = Plays(h, "level53_off");
    Play("tap Lamp3\n");
    EXPECT_EQ(SpriteOf("Lamp3"), "LampOn");
    EXPECT_EQ(Plays(h, "level53_on"), on + 1) << "a lamp lit sounds its own clip";
    EXPECT_EQ(Plays(h, "level53_off"), off);
    // The second tap turns the lamp off again, so submit judges an empty board.
    Play("tap Lamp3\ntap Submit\n");
    EXPECT_EQ(SpriteOf("Lamp3"), "LampOff");
    EXPECT_EQ(Plays(h, "level53_on"), on + 1);
    EXPECT_EQ(Plays(h, "level53_off"), off + 1);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1) << "all off is wrong";
    EXPECT_TRUE(h.Get("Submit").GetComponent<engine::Button>()->interactable());
    // Relies on Lamp3 being off again: left lit, it would give row 0 three lamps and spoil the
    // right answer.
    Solve();
    ASSERT_NE(engine::GameObject::Find("Correct(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Correct(Clone)")->transform()->position(), h.Get("Submit").transform()->position());
    EXPECT_FALSE(h.Get("Submit").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(PassedOnce());
}

// The keypad of the language and its answer; in Russian the answer is the Cyrillic letter.
TEST_F(PuzzleTest, Level54EachLanguageTypesItsOwnAnswerOnItsOwnKeypad) {
    struct Case {
        Strings::Language language;
        const char* key;    // the key of the answer
        const char* decoy;  // a key a careless player tries first
    };
    // G and E trade places as answer and decoy from one language to the next, so an answer taken
    // from the wrong language fails. FR and VN have no answer of their own and check the fallback
    // to English.
    for (Case c : {Case{Strings::Language::EN, "KeyG", "KeyE"}, Case{Strings::Language::TR, "KeyE", "KeyG"},
                   Case{Strings::Language::FR, "KeyG", "KeyE"}, Case{Strings::Language::MS, "KeyE", "KeyG"},
                   Case{Strings::Language::DE, "KeyE", "KeyG"}, Case{Strings::Language::VN, "KeyG", "KeyE"},
                   Case{Strings::Language::PL, "KeyE", "KeyG"}, Case{Strings::Language::IN, "KeyE", "KeyG"},
                   Case{Strings::Language::ES, "KeyE", "KeyG"}, Case{Strings::Language::RU, "KeyRuЕ", "KeyRuГ"}}) {
        SCOPED_TRACE(std::string(Strings::Name(c.language)));
        h.Boot();
        // Set before the scene opens, because Start chooses the keyboard and the answer for it
        // from the current language.
        Strings::SetCurLang(c.language);
        // Cleared so that an error found below can only come from this language's run.
        h.log().Clear();
        OpenScene("Level54");
        const bool russian = c.language == Strings::Language::RU;
        EXPECT_EQ(Shown("RussianKeys"), russian);
        EXPECT_EQ(Shown("LatinKeys"), !russian);
        EXPECT_FALSE(h.log().Contains(base::LogLevel::Error, "cannot be typed")) << "the default answer fits";
        // Two letters in a row: if typing appended, the field would hold both.
        Play(std::string("tap ") + c.decoy + "\ntap " + c.key + "\n");
        // Compared with the label on the key and not with the key's name, so the check follows
        // what the player sees.
        EXPECT_EQ(TextOf("InputField"), h.Get(c.key).transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text())
            << "a letter replaces the one before";
        Play(std::string("tap Clear\ntap ") + c.decoy + "\ntap Submit\n");
        EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
        EXPECT_EQ(TextOf("InputField"), h.Get(c.decoy).transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text())
            << "a wrong answer stays typed";
        // Counted after the letters typed so far, so that only what follows is measured.
        const int clicks = Plays(h, "button_click");
        Play("tap Clear\n");
        EXPECT_EQ(TextOf("InputField"), "");
        EXPECT_EQ(Plays(h, "button_click"), clicks) << "clearing is silent";
        Play(std::string("tap ") + c.key + "\ntap Submit\n");
        // Of the two taps just made, the letter adds one click and submit adds none.
        EXPECT_EQ(Plays(h, "button_click"), clicks + 1) << "only the letter clicks";
        EXPECT_FALSE(h.Get("Submit").GetComponent<engine::Button>()->interactable());
        EXPECT_TRUE(PassedOnce());
    }
}

// Cyrillic and Latin capitals can look identical and still be different strings. The first and
// last letters of the Russian keyboard are checked, then that the expected answer is the Cyrillic
// one.
TEST_F(PuzzleTest, Level54TheRussianKeysAreCyrillicInTheBoldRussianFont) {
    h.Boot();
    Strings::SetCurLang(Strings::Language::RU);
    OpenScene("Level54");
    auto* label = h.Get("KeyRuА").transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->gameObject()->name(), "text");
    EXPECT_EQ(label->text(), "А");
    EXPECT_FLOAT_EQ(label->fontSize(), 80.0f);
    EXPECT_EQ(h.Get("KeyRuЯ").transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text(), "Я");
    EXPECT_EQ(LevelOf<game::Level54>().correctValue(), "Е");
    EXPECT_NE(LevelOf<game::Level54>().correctValue(), "E") << "not the Latin letter";
}

// An answer the shown keyboard cannot type is reported when the level starts, once: a Latin
// answer in Russian can never be matched.
TEST_F(PuzzleTest, Level54AnAnswerTheKeyboardCannotTypeIsLoggedOnce) {
    // The variant changes the answer before the level starts, since Start hands the answer to the
    // keyboard along with the keys.
    puzzletest::RegisterVariant(h, "Level54LatinAnswer", "Level54",
                                [] { engine::FindObjectOfType<game::Level54>()->correctValue_ru = "E"; });
    h.Boot();
    Strings::SetCurLang(Strings::Language::RU);
    OpenScene("Level54LatinAnswer");
    // A full second of running would expose an error logged at every step in place of once.
    h.Advance(1.0f);
    EXPECT_EQ(puzzletest::ErrorsContaining(h, "cannot be typed"), 1);
    // The key looks the same as the expected letter, yet the comparison with the Latin E fails.
    Play("tap KeyRuЕ\ntap Submit\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
    // Leaves time for a late win to show up before the passes are counted.
    h.Advance(3.5f);
    EXPECT_EQ(Passes(), 0);
    EXPECT_EQ(puzzletest::ErrorsContaining(h, "cannot be typed"), 1);
}

// The contact switches off the collider, so taking the glass away and bringing it back gives no
// second effect and no second pass.
TEST_F(PuzzleTest, Level55_QuestionTheFirstContactAnswersOnlyOnce) {
    OpenScene("Level55_Question");
    // Nothing is decided until the glass is moved: where it lies at first, it does not touch the
    // question mark.
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Magnifier QuestionMark\n");
    EXPECT_FALSE(h.Get("QuestionMark").GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(Effect()->transform()->parent(), h.Get("Question").transform()) << "inside the question's parent";
    Play("drag Magnifier 800,400\ndrag Magnifier QuestionMark\n");
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level57TheDarknessLiftsInThreeSecondsOnceAndThenTheLevelWins) {
    OpenScene("Level57");
    auto darkness = [&] { return h.Get("Darkness").GetComponent<engine::Image>()->color().a; };
    Play("drag Candle Lantern\n");
    EXPECT_EQ(Plays(h, "level57_light"), 1);
    // Halfway through the 3 s the alpha should be near 0.95 / 2 = 0.475. The limits of 0.3 and
    // 0.55 leave room for the time the drag itself takes after the contact.
    h.Advance(1.5f);
    EXPECT_GT(darkness(), 0.3f) << "linear";
    EXPECT_LT(darkness(), 0.55f);
    // Takes the candle away and back while the fade is still running, which would restart the
    // sound and the fade if contacts were not ignored.
    Play("drag Candle 800,400\ndrag Candle Lantern\n");
    EXPECT_EQ(Plays(h, "level57_light"), 1) << "a second contact does nothing";
    // About half the fade is left at most, so 2 s is ample; running out of time here means that
    // the fade did not finish.
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Darkness"); }, 2.0f));
    EXPECT_EQ(h.Get("Snore").GetComponent<engine::Text>()->color(), engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(h.Get("Lantern").GetComponent<engine::Image>()->enabled());
    // The effect belongs at the cat, which the darkness was hiding, and not at the lantern where
    // the contact took place.
    EXPECT_EQ(Effect()->transform()->position(), h.Get("Cat").transform()->position());
    EXPECT_EQ(Effect()->transform()->parent(), h.Get("Cat").transform()->parent());
    EXPECT_TRUE(PassedOnce());
}

// Two taps leave the camera whole: it stops the car at 3 s, and all is reset after the cross.
// Asking for the picture of a camera the level has hidden fails that one test: it must not take
// the rest of the test program down with it.
TEST_F(PuzzleTest, Level58TheBrokenCameraHasNoPictureToAskFor) {
    OpenScene("Level58");
    Play("tap SpeedCamera\ntap SpeedCamera\ntap SpeedCamera\n");
    // An assertion that ends the test, because the throw below means something only if the camera
    // really is hidden.
    ASSERT_FALSE(Shown("SpeedCamera"));
    EXPECT_THROW(SpriteOf("SpeedCamera"), std::runtime_error);
}

// Two rounds in one scene. In the first, two taps leave count at 1, so the trap is active at 3 s
// and stops the car. The second runs after the reset and breaks the trap in time, which also
// proves that the reset left nothing behind.
TEST_F(PuzzleTest, Level58TheCameraStopsTheCarUnlessBrokenByThreeTaps) {
    OpenScene("Level58");
    const engine::Vector3 start = h.Get("Car").transform()->position();
    Play("tap SpeedCamera\ntap SpeedCamera\ntap Car\n");
    EXPECT_FALSE(h.Get("Car").GetComponent<engine::Button>()->interactable()) << "the car goes once";
    EXPECT_TRUE(Shown("Crack1"));
    EXPECT_TRUE(Shown("Crack2"));
    // The extra 0.05 s puts each look just past a whole second, at 1.05, 2.05 and 3.05 s, so the
    // sprite due at that second is already showing.
    h.Advance(1.05f);
    EXPECT_EQ(SpriteOf("SpeedCamera"), "Counter2");
    h.Advance(1.0f);
    EXPECT_EQ(SpriteOf("SpeedCamera"), "Counter1");
    h.Advance(1.0f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1) << "3 s after the tap";
    // Remembered to be compared half a second later: a tween still running would have moved the
    // car on by then.
    const float stopped = Rect("Car").anchoredPosition().x;
    EXPECT_EQ(SpriteOf("SpeedCamera"), "Counter0") << "reset only when the cross has gone";
    EXPECT_TRUE(Shown("Crack2"));
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(Rect("Car").anchoredPosition().x, stopped) << "stopped";
    // The reset is called when the fail effect is over, so the checks after this must wait for the
    // cross to go.
    ASSERT_TRUE(h.RunUntil([&] { return EffectCount() == 0; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(SpriteOf("SpeedCamera"), "Counter3");
    EXPECT_FALSE(Shown("Crack1"));
    EXPECT_FALSE(Shown("Crack2"));
    EXPECT_EQ(h.Get("Car").transform()->position(), start);
    EXPECT_TRUE(h.Get("Car").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(LevelOf<game::Level58>().count, 3);
    // Broken within the 3 s: the car arrives at 4.5 s.
    Play("tap Car\ntap SpeedCamera\ntap SpeedCamera\ntap SpeedCamera\n");
    EXPECT_TRUE(Shown("BrokenCamera"));
    EXPECT_FALSE(Shown("SpeedCamera"));
    EXPECT_EQ(Plays(h, "level58_shatter"), 1);
    std::vector<float> xs;
    // Takes a position and then waits a second, three times over. Equal gaps between the positions
    // show a linear tween with no easing.
    for (int i = 0; i < 3; ++i, h.Advance(1.0f)) xs.push_back(Rect("Car").anchoredPosition().x);
    EXPECT_NEAR(xs[2] - xs[1], xs[1] - xs[0], 1.0f) << "the car drives at an even speed";
    // Some 1.5 s of the drive remain after three seconds of sampling, so the limit of 5 s is
    // generous.
    ASSERT_TRUE(h.RunUntil([&] { return EffectCount() > 0; }, 5.0f));
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1) << "the car was not stopped";
    EXPECT_EQ(Effect()->transform()->parent(), LevelOf<game::Level58>().transform()) << "at the car, under the level";
    EXPECT_EQ(Effect()->transform()->position(), h.Get("Car").transform()->position());
    EXPECT_NEAR(Rect("Car").anchoredPosition().x, game::Level58::kArrive, 0.5f);
    EXPECT_TRUE(PassedOnce());
}

// Each counter tap silences the level's own beep, should it sound.
TEST_F(PuzzleTest, Level58EveryCounterTapStopsTheBeep) {
    OpenScene("Level58");
    // This is the source on the level object, not the engine sound on the car.
    engine::AudioSource* beep = LevelOf<game::Level58>().GetComponent<engine::AudioSource>();
    ASSERT_NE(beep, nullptr);
    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE(tap);
        // Started again in each round, because the tap of the round before has stopped it.
        beep->Play();
        h.Steps(1);
        // Makes sure the beep was sounding before the tap; otherwise the check after it would pass
        // without proving anything.
        ASSERT_TRUE(beep->isPlaying());
        Play("tap SpeedCamera\n");
        EXPECT_FALSE(beep->isPlaying());
    }
}

}  // namespace
