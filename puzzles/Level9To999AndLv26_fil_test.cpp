// The levels from Level9 to Level999 and the fridge companion Lv26_fil: the keypad, the stove's
// dial, the held button, the 8 on its side, the steered cat, the three counters, the cows, the
// candles, the closing screen and the kid who gets into the fridge.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "platform/Services.h"
#include "platform/standins/StandInLocalNotifications.h"
#include "puzzles/Level26.h"
#include "puzzles/Level9.h"
#include "puzzles/Level90_Akrep.h"
#include "puzzles/Level91.h"
#include "puzzles/Level92.h"
#include "puzzles/Level94.h"
#include "puzzles/Level95.h"
#include "puzzles/Level96.h"
#include "puzzles/Level99.h"
#include "puzzles/Level999.h"
#include "puzzles/Lv26_fil.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::Plays;
using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;

// Reads the answer as the player sees it, from the text on the screen.
std::string Typed() { return TextOf("InputField"); }

// Each wrong answer is played in a fresh scene; the right one is then entered in the scene that
// the last case leaves behind.
TEST_F(PuzzleTest, Level9OnlyFifteenConfirmedWins) {
    struct Case {
        const char* keys;
        const char* typed;
    };
    // "015" has the value of fifteen but must still lose, so the answer is compared as text. The
    // last case taps six digits and keeps five, 15151.
    for (Case c : {Case{"1", "1"}, Case{"015", "015"}, Case{"150", "150"}, Case{"51", "51"}, Case{"", ""},
                   Case{"151515", "15151"}}) {
        SCOPED_TRACE(c.keys);
        OpenScene("Level9");
        std::string script;
        // One tap per character: "51" becomes a tap on Key5 and then one on Key1.
        for (const char* k = c.keys; *k; ++k) script += std::string("tap Key") + *k + "\n";
        Play(script + "tap OK\n");
        EXPECT_EQ(Typed(), c.typed) << "a wrong answer keeps the text; a sixth digit is ignored";
        EXPECT_TRUE(Shown("WrongIcon(Clone)"));
        EXPECT_EQ(h.Get("WrongIcon(Clone)").transform()->position(), h.Get("InputField").transform()->position());
        // A wrong answer must leave OK usable, otherwise the player could not try again.
        EXPECT_TRUE(LevelOf<game::Level9>().okButton->interactable());
        EXPECT_EQ(EffectCount("CorrectIcon(Clone)"), 0);
        // Longer than the one second for which the kit's icon helpers wait, so a pass scheduled by
        // mistake would have arrived.
        h.Advance(1.2f);
        EXPECT_EQ(Passes(), 0);
    }
    // The field still holds 15151 from the last case. It has to be emptied first, since a full
    // field takes no more digits.
    Play("tap Clear\n");
    EXPECT_EQ(Typed(), "");
    Solve();
    // The button locks on the right answer, so a second tap cannot submit it again.
    EXPECT_FALSE(LevelOf<game::Level9>().okButton->interactable());
    EXPECT_TRUE(Shown("CorrectIcon(Clone)"));
    EXPECT_EQ(h.Get("CorrectIcon(Clone)").transform()->position(), h.Get("InputField").transform()->position());
    EXPECT_EQ(EffectCount("WrongIcon(Clone)"), 0);
    EXPECT_TRUE(PassedOnce());
}

// OK answers with an icon and makes no click of its own, unlike the digits and Clear.
TEST_F(PuzzleTest, Level9DigitsAndClearClickButOkIsSilent) {
    struct Case {
        const char* key;
        int clicks;
    };
    for (Case c : {Case{"Key1", 1}, Case{"Key0", 1}, Case{"Clear", 1}, Case{"OK", 0}}) {
        SCOPED_TRACE(c.key);
        OpenScene("Level9");
        // Counted after the scene has opened, so that only sounds caused by the tap enter the
        // difference.
        const int before = Plays(h, "button_click");
        Play(std::string("tap ") + c.key + "\n");
        EXPECT_EQ(Plays(h, "button_click") - before, c.clicks);
    }
}

// The dial's pivot on the screen, and a screen point at `degrees` from straight up around it.
engine::Vector2 Pivot() {
    // The simulated finger works in screen points while the dial has a world position, so the
    // pivot goes through the camera first.
    const engine::Vector3 p =
        engine::Camera::main()->WorldToScreenPoint(engine::GameObject::Find("Dial")->transform()->position());
    return {p.x, p.y};
}
engine::Vector2 Around(float degrees, float radius = 300.0f) {
    // For -90 degrees the sine is -1 and the cosine 0, which puts the point 300 to the right of
    // the pivot. Negative angles therefore lie on the right-hand side.
    const float r = degrees * 3.14159265f / 180.0f;
    // Counter-clockwise from up: (-sin, cos).
    return Pivot() + engine::Vector2{-std::sin(r), std::cos(r)} * radius;
}
float DialAngle() {
    // Euler angles may come back as a positive turn: 210 becomes 210 - 360 = -150, the form in
    // which the tests state their angles.
    float z = engine::GameObject::Find("Dial")->transform()->eulerAngles().z;
    while (z > 180.0f) z -= 360.0f;
    return z;
}
bool DialSounds() { return engine::GameObject::Find("Dial")->GetComponent<engine::AudioSource>()->isPlaying(); }

// Follows one dial through a whole attempt: held on the wrong side, released half way, taken up
// again and turned past the limit.
TEST_F(PuzzleTest, Level90TheDialFollowsOnlyToTheRightAndDecidesFromMinus45) {
    OpenScene("Level90_Akrep");
    auto& level = LevelOf<game::Level90_Akrep>();
    EXPECT_NEAR(DialAngle(), -150.0f, 0.01f);
    int finger = h.input().Press("Dial");
    EXPECT_TRUE(DialSounds()) << "it sounds while it is held";
    // Sixty degrees counter-clockwise from up lies left of the pivot, where the dial must not
    // follow.
    h.input().MoveTo(finger, Around(60.0f));
    h.Steps(3);
    EXPECT_NEAR(DialAngle(), -150.0f, 0.01f) << "left of the pivot the dial stays where it is";
    h.input().MoveTo(finger, Around(-90.0f));
    h.Steps(2);
    EXPECT_NEAR(DialAngle(), -90.0f, 0.1f);
    h.input().Release(finger);
    h.Steps(2);
    EXPECT_FALSE(DialSounds());
    EXPECT_NEAR(DialAngle(), -90.0f, 0.1f) << "released half way, the dial keeps its angle";
    // The point lies past -45, so a dial that still listened after the release would turn and
    // decide the level here.
    h.input().Tap(Around(-20.0f, 600.0f));
    h.Steps(2);
    EXPECT_NEAR(DialAngle(), -90.0f, 0.1f) << "a touch elsewhere after letting go turns nothing";
    EXPECT_FALSE(level.over);
    EXPECT_TRUE(StillUndecided(1.0f));
    finger = h.input().Press("Dial");
    // The two moves stop 0.3 degrees on either side of -45, which pins the limit down without
    // relying on exact floating-point equality.
    h.input().MoveTo(finger, Around(-45.3f));
    h.Steps(2);
    EXPECT_FALSE(level.over) << "short of -45";
    EXPECT_TRUE(Shown("Smoke"));
    h.input().MoveTo(finger, Around(-44.7f));
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(Shown("Smoke"));
    EXPECT_EQ(SpriteOf("Pan"), "PanNice");
    EXPECT_EQ(Plays(h, "level90_done"), 1);
    // The finger is still down and moves on, which shows that it is the decision and not a release
    // that freezes the dial.
    h.input().MoveTo(finger, Around(-10.0f));
    h.Steps(2);
    EXPECT_NEAR(DialAngle(), -44.7f, 0.1f) << "once decided the dial no longer follows";
    h.input().Release(finger);
    EXPECT_EQ(SpriteOf("Girl"), "Girl");
    h.Advance(1.0f);
    EXPECT_EQ(SpriteOf("Girl"), "GirlSmile");
    EXPECT_EQ(Plays(h, "level90_laugh"), 1);
    EXPECT_EQ(EffectCount(), 0) << "the tick comes 1.5 s after the decision";
    // One second has passed since the decision, so a window of 0.6 s reaches the tick at 1.5 s.
    ASSERT_TRUE(EffectCame(0.6f));
    EXPECT_EQ(Effect()->transform()->parent(), level.corrParent.get());
    EXPECT_TRUE(PassedOnce());
}

// Checks the angle function alone, without a scene, since the dial's limit depends on its sign and
// zero direction.
TEST_F(PuzzleTest, Level90TheAngleIsMeasuredFromUpCounterClockwise) {
    struct Case {
        engine::Vector2 pointer;
        float angle;
    };
    // Pointers are given relative to the pivot: right is -90, left is 90 and right-and-down is
    // -135. A pointer on the pivot itself has no direction and must give 0.
    for (Case c : {Case{{0, 10}, 0.0f}, Case{{10, 0}, -90.0f}, Case{{-10, 0}, 90.0f}, Case{{10, 10}, -45.0f},
                   Case{{0, 0}, 0.0f}, Case{{10, -10}, -135.0f}}) {
        SCOPED_TRACE(c.angle);
        // The pivot is away from the origin, so an implementation that ignored it and measured the
        // raw pointer would fail.
        EXPECT_NEAR(game::Level90_Akrep::AngleTo({5, 5}, engine::Vector2{5, 5} + c.pointer), c.angle, 0.01f);
    }
}

// The limit itself belongs to the winning side; the neighbouring test only shows what happens just
// before and just after it.
TEST_F(PuzzleTest, Level90ExactlyMinus45Decides) {
    OpenScene("Level90_Akrep");
    // A pointer whose angle is -45 to the last bit.
    const engine::Vector2 pivot = Pivot();
    engine::Vector2 pointer;
    bool found = false;
    // Rounding in the pivot and in the angle can miss -45 by a hair, so the search walks up the
    // diagonal in steps of 0.25, from 200 to 299.75 on both axes, until the result is exact.
    for (int i = 0; i < 400 && !found; ++i) {
        pointer = pivot + engine::Vector2{200.0f + static_cast<float>(i) * 0.25f, 200.0f + static_cast<float>(i) * 0.25f};
        found = game::Level90_Akrep::AngleTo(pivot, pointer) == -45.0f;
    }
    // Without an exact pointer the rest would prove nothing about the limit, so the test stops
    // here.
    ASSERT_TRUE(found);
    const int finger = h.input().Press("Dial");
    h.input().MoveTo(finger, pointer);
    h.Steps(2);
    EXPECT_TRUE(LevelOf<game::Level90_Akrep>().over);
    h.input().Release(finger);
}

// The hold must be unbroken: time gathered in one press may not be carried into the next.
TEST_F(PuzzleTest, Level91LettingGoStartsTheTwoSecondsAgain) {
    OpenScene("Level91");
    // Together the holds last 3 s, more than the 2 s needed, so a timer that was not reset would
    // have decided the level.
    Play("hold Button 1.5\nhold Button 1.5\n");
    EXPECT_FALSE(LevelOf<game::Level91>().over) << "two holds of 1.5 s are not one of 2 s";
    EXPECT_TRUE(Shown("FrogSitting"));
    EXPECT_TRUE(StillUndecided(0.5f));
    // 1.9 s is just short of the limit, and the further 0.15 s brings the hold to 2.05 s.
    Play("press Button\nwait 1.9\n");
    EXPECT_FALSE(Shown("FrogJumping"));
    Play("wait 0.15\n");
    EXPECT_TRUE(Shown("FrogJumping"));
    EXPECT_FALSE(Shown("FrogSitting"));
    Play("lift\n");
    // The jump came up to 0.05 s before the finger was lifted, so 1.3 s more still ends ahead of
    // the tick.
    EXPECT_TRUE(StillUndecided(1.3f)) << "the tick comes 1.5 s after the jump";
    EXPECT_TRUE(PassedOnce());
}

// The orientation is the only thing that changes between the cases; the tap is the same each time.
TEST_F(PuzzleTest, Level92TheEightIsRightOnlyInLandscape) {
    struct Case {
        const char* orientation;
        bool wins;
    };
    for (Case c : {Case{"Portrait", false}, Case{"PortraitUpsideDown", false}, Case{"FaceUp", false},
                   Case{"FaceDown", false}, Case{"LandscapeLeft", true}, Case{"LandscapeRight", true}}) {
        SCOPED_TRACE(c.orientation);
        OpenScene("Level92");
        // Read every frame: the click right after the turn counts the new orientation.
        Play(std::string("orientation ") + c.orientation + "\ntap Number8\n");
        ASSERT_TRUE(EffectCame(0.1f));
        EXPECT_EQ(Effect()->gameObject()->name(), c.wins ? "Correct(Clone)" : "Wrong(Clone)");
        // The mark belongs on the number that was tapped, whether it is right or wrong.
        EXPECT_EQ(Effect()->transform()->position(), h.Get("Number8").transform()->position());
        // Only the right answer locks the 8. After a wrong one it must stay tappable, as the
        // player still has to turn the device and try again.
        EXPECT_EQ(LevelOf<game::Level92>()._8->interactable(), !c.wins);
        if (c.wins) {
            EXPECT_TRUE(PassedOnce());
        } else {
            h.Advance(3.5f);
            EXPECT_EQ(Passes(), 0);
        }
        // Puts the device upright again so that the turn does not carry over into the next case.
        Play("orientation Portrait\n");
    }
}

// What counts is how the device is held at the moment of the tap, not whether it has ever been
// turned.
TEST_F(PuzzleTest, Level92TurnedBackUprightTheEightIsWrongAgain) {
    OpenScene("Level92");
    // Each string holds the rest of one orientation command and a complete second one, so the
    // script turns the device twice before the tap.
    for (const char* turn : {"LandscapeLeft\norientation Portrait", "LandscapeRight\norientation FaceUp"}) {
        SCOPED_TRACE(turn);
        Play(std::string("orientation ") + turn + "\ntap Number8\n");
        ASSERT_TRUE(EffectCame(0.1f));
        EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
        // Lets the mark run its course, so that the next EffectCame speaks about the next tap.
        h.Advance(3.1f);
    }
    Play("orientation LandscapeRight\ntap Number8\n");
    ASSERT_TRUE(EffectCame(0.1f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Correct(Clone)");
    EXPECT_TRUE(PassedOnce());
}

// The device lies in landscape throughout, the position in which the 8 would win, so the turn
// alone must not make other numbers right.
TEST_F(PuzzleTest, Level92EveryOtherNumberIsWrongInAnyOrientation) {
    OpenScene("Level92");
    Play("orientation LandscapeLeft\n");
    for (const char* n : {"Number99", "Number1000", "Number7", "Number100", "Number500"}) {
        SCOPED_TRACE(n);
        Play(std::string("tap ") + n + "\n");
        ASSERT_TRUE(EffectCame(0.1f));
        EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
        EXPECT_EQ(Effect()->transform()->position(), h.Get(n).transform()->position());
        h.Advance(3.1f);
    }
    EXPECT_EQ(Passes(), 0);
    // Solved in the same scene after five wrong taps, which shows that mistakes do not lock the
    // level.
    Solve();
    EXPECT_TRUE(PassedOnce());
}

// Covers how the pads combine, how far the cat goes in a given time, and what stops it: a release,
// a finger sliding off, or the catch.
TEST_F(PuzzleTest, Level94PadsAddUpAndStopAtTheMouse) {
    OpenScene("Level94");
    auto& level = LevelOf<game::Level94>();
    auto* steps = level.GetComponent<engine::AudioSource>();
    // 0.3 of a canvas 1080 wide is 324 canvas pixels a second.
    EXPECT_NEAR(level.speed, 0.3f * 1080.0f, 0.5f) << "canvas widths a second, in canvas pixels";
    const engine::Vector2 start = Rect("Cat").anchoredPosition();
    int left = h.input().Press("PadLeft");
    int right = h.input().Press("PadRight");
    // Measured only once both pads are down, because the cat may already have moved between the
    // two presses.
    const engine::Vector2 one = Rect("Cat").anchoredPosition();
    h.Advance(0.5f);
    EXPECT_NEAR((Rect("Cat").anchoredPosition() - one).magnitude(), 0.0f, 0.01f) << "left and right cancel out";
    EXPECT_TRUE(steps->isPlaying()) << "the steps sound while a pad is held";
    h.input().Release(left);
    h.input().Release(right);
    h.Steps(2);
    EXPECT_FALSE(steps->isPlaying());
    const engine::Vector2 rest = Rect("Cat").anchoredPosition();
    int up = h.input().Press("PadUp");
    h.Advance(0.5f);
    h.input().Release(up);
    const engine::Vector2 moved = Rect("Cat").anchoredPosition() - rest;
    EXPECT_NEAR(moved.x, 0.0f, 0.01f);
    // Half a second at 324 is 162. The bounds of about 130 and 178 leave room for the frames
    // around press and release.
    EXPECT_GT(moved.y, 0.4f * level.speed) << "about half a second of the speed";
    EXPECT_LT(moved.y, 0.55f * level.speed);
    // A finger that slides off a pad stops the cat, pressed or not.
    up = h.input().Press("PadUp");
    // The finger stays down but leaves the pad, so what is tested is the slide and not the
    // release.
    h.input().MoveTo(up, {540, 1500});
    const engine::Vector2 off = Rect("Cat").anchoredPosition();
    h.Advance(0.3f);
    EXPECT_EQ(Rect("Cat").anchoredPosition(), off);
    h.input().Release(up);
    // Guards against a cat that never moved at all, for which the check that it stands still would
    // pass as well.
    EXPECT_GT((Rect("Cat").anchoredPosition() - start).magnitude(), 1.0f);
    EXPECT_TRUE(StillUndecided(0.5f));
    // Two pads at right angles add up to a diagonal, which leads the cat to the mouse.
    up = h.input().Press("PadUp");
    right = h.input().Press("PadRight");
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 5.0f));
    ASSERT_TRUE(EffectCame(0.1f));
    EXPECT_EQ(Effect()->transform()->position(), h.Get("Mouse").transform()->position());
    const engine::Vector2 caught = Rect("Cat").anchoredPosition();
    h.Advance(0.5f);
    // Half a second of further steering would carry the cat at least 162 pixels, far more than the
    // 6 allowed here.
    EXPECT_NEAR((Rect("Cat").anchoredPosition() - caught).magnitude(), 0.0f, 6.0f)
        << "held pads no longer move the cat once it is decided";
    EXPECT_FALSE(steps->isPlaying());
    h.input().Release(up);
    h.input().Release(right);
    EXPECT_TRUE(PassedOnce());
}

// The cat takes the same way each time and only the mouse's tag differs, so the tag must be what
// decides.
TEST_F(PuzzleTest, Level94OnlyTheMouseTaggedEnemyStopsTheCat) {
    struct Case {
        const char* tag;
        bool decides;
    };
    for (Case c : {Case{"Untagged", false}, Case{"Player", false}, Case{"Enemy", true}}) {
        SCOPED_TRACE(c.tag);
        OpenScene("Level94");
        h.Get("Mouse").SetTag(c.tag);
        const int up = h.input().Press("PadUp");
        const int right = h.input().Press("PadRight");
        auto& level = LevelOf<game::Level94>();
        // Running out of the 3 s is the expected result for the other tags, so the outcome of the
        // wait is itself compared.
        EXPECT_EQ(h.RunUntil([&] { return level.over; }, 3.0f), c.decides) << "steered into the mouse";
        h.input().Release(up);
        h.input().Release(right);
        EXPECT_EQ(EffectCount(), c.decides ? 1 : 0);
    }
}

// The blue counter jumps over two values, so the number of taps and the number shown differ from
// the sixth tap on.
TEST_F(PuzzleTest, Level95BlueSkipsSixAndSevenAndOnlyTheResetUndoes) {
    OpenScene("Level95");
    std::vector<std::string> shown;
    for (int i = 0; i < 13; ++i) {
        Play("tap Blue\n");
        shown.push_back(TextOf("BlueCount"));
    }
    // The sixth tap goes from 5 to 8, so thirteen taps end at 15.
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4", "5", "8", "9", "10", "11", "12", "13", "14", "15"}));
    // Green 3 and red 5 are the right values, which leaves blue at 15 as the only thing wrong.
    Play("tap Green\ntap Green\ntap Green\ntap Red\ntap Red\ntap Red\ntap Red\ntap Red\n");
    EXPECT_TRUE(StillUndecided(1.0f)) << "blue past 12 has no way back but the reset";
    const int clicks = Plays(h, "button_click");
    Play("tap Reset\n");
    EXPECT_EQ(Plays(h, "button_click"), clicks + 1);
    for (const char* field : {"GreenCount", "BlueCount", "RedCount"})
        EXPECT_EQ(TextOf(field), "0") << field;
    // Red one short, then the last tap decides.
    Play("tap Green\ntap Green\ntap Green\ntap Red\ntap Red\ntap Red\ntap Red\n");
    // Ten taps give 12: five reach 5, the sixth jumps to 8 and four more complete it.
    for (int i = 0; i < 10; ++i) Play("tap Blue\n");
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("tap Red\n");
    ASSERT_TRUE(EffectCame(0.1f));
    auto& level = LevelOf<game::Level95>();
    // The reset has to lock too, or the counters could be cleared after the win.
    for (const auto& b : {level.green, level.blue, level.red, level.reset}) EXPECT_FALSE(b->interactable());
    EXPECT_TRUE(PassedOnce());
}

// Follows the level through its stages: the meeting, the growing heart, the run of the calves and
// the petting.
TEST_F(PuzzleTest, Level96TheCowsMeetAndTheFourthCalfWinsInAnyOrder) {
    OpenScene("Level96");
    auto& level = LevelOf<game::Level96>();
    const engine::Vector3 calf2 = h.Get("Calf2").transform()->position();
    std::vector<engine::Vector3> places;
    // Taken before the cows meet, while the calves still stand where the scene put them;
    // afterwards they start from the heart.
    for (const auto& kid : level.kids) places.push_back(kid->transform()->position());
    Play("drag Cow1 Cow2\n");
    EXPECT_FALSE(h.Get("Cow1").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(h.Get("Cow2").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(level.GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_FALSE(Shown("Calf1")) << "the calves come once the heart has grown";
    h.Advance(0.7f);
    EXPECT_FALSE(Shown("Calf1")) << "the heart takes a whole second";
    // With the 0.7 s already waited this window reaches 1.1 s, enough for a heart that takes one
    // second.
    ASSERT_TRUE(h.RunUntil([] { return Shown("Calf1"); }, 0.4f));
    const engine::Vector3 heart = h.Get("Heart").transform()->position();
    // A calf seen right after it appears must have covered less than a fifth of its way; one that
    // simply popped up at its place would fail.
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_LT((level.kids[i]->transform()->position() - heart).magnitude(), 0.2f * (places[i] - heart).magnitude())
            << i << ": the calves run out from the heart";
    EXPECT_NEAR(h.Get("Heart").transform()->localScale().x, 1.0f, 0.001f);
    h.Advance(0.9f);
    EXPECT_EQ(h.Get("Calf2").transform()->position(), calf2) << "each calf runs to its own place";
    EXPECT_EQ(Plays(h, "level96_calf"), 4);
    // The taps avoid the order of the list, and the calf left for last is not the last one in it.
    Play("tap Calf3\ntap Calf1\ntap Calf4\n");
    EXPECT_EQ(level.count, 3);
    EXPECT_FALSE(Shown("Calf3"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("tap Calf2\n");
    ASSERT_TRUE(EffectCame(0.1f));
    EXPECT_TRUE(PassedOnce());
}

// Plays the chain link by link and checks after each that nothing further has caught fire.
TEST_F(PuzzleTest, Level99TheMatchLightsOneCandleAndThatCandleTheNext) {
    OpenScene("Level99");
    auto& level = LevelOf<game::Level99>();
    EXPECT_FALSE(h.Get("Candle1").GetComponent<game::DraggableItem>()->enabled()) << "an unlit candle stays put";
    Play("drag Match Candle1\n");
    EXPECT_EQ(SpriteOf("Match"), "MatchBurnt");
    EXPECT_EQ(SpriteOf("Candle1"), "CandleBurning");
    EXPECT_TRUE(h.Get("Candle1").GetComponent<game::DraggableItem>()->enabled());
    // Set directly instead of dragged, so the contact happens whatever the burnt match's own
    // dragging allows.
    Rect("Match").SetAnchoredPosition(Rect("Candle3").anchoredPosition());  // under the candle
    h.Steps(3);
    EXPECT_EQ(SpriteOf("Candle3"), "Candle3") << "a burnt-out match lights nothing";
    // Takes the match away from the third candle, so that it plays no part in what follows.
    Rect("Match").SetAnchoredPosition({0, -650});
    h.Steps(3);
    EXPECT_EQ(level.count, 1);
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Candle1 Candle2\n");
    EXPECT_EQ(SpriteOf("Candle2"), "CandleBurning");
    EXPECT_TRUE(level.over) << "decided at the second candle, without the third";
    EXPECT_EQ(SpriteOf("Candle3"), "Candle3");
    for (const char* c : {"Candle1", "Candle2", "Candle3"})
        EXPECT_FALSE(h.Get(c).GetComponent<game::DraggableItem>()->enabled()) << c;
    // Just over the half second that the glide home takes.
    h.Advance(0.55f);
    EXPECT_EQ(h.Get("Candle1").transform()->position(), level.mum1StartPos) << "the candles go back to their places";
    EXPECT_EQ(EffectCount(), 0) << "the tick comes a second after the decision";
    // 0.55 s have passed, so the window reaches 1.05 s and takes in the tick at one second.
    ASSERT_TRUE(EffectCame(0.5f));
    EXPECT_TRUE(PassedOnce());
}

// The closing screen has effects outside its scene, on the stored key and on the device's
// reminders, so both are checked directly.
TEST_F(PuzzleTest, Level999EndsTheRemindersAndDecidesNothing) {
    h.Boot();
    auto& device =
        dynamic_cast<platform::StandInLocalNotifications&>(platform::Services::Get<platform::LocalNotifications>());
    // Puts a reminder in place first; an empty schedule at the end would otherwise show nothing.
    device.SendNotification(platform::LocalNotification{.title = "Come back", .text = "A new puzzle"}, "daily");
    ASSERT_FALSE(device.scheduled().empty());
    // The second round opens the screen with the key already set and no reminders left, which must
    // work just as well.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        OpenScene("Level999");
        EXPECT_EQ(engine::PlayerPrefs::GetInt("game_completed", 0), 1);
        EXPECT_TRUE(device.scheduled().empty());
        EXPECT_TRUE(StillUndecided(4.0f));
        EXPECT_EQ(Passes(), 0);
    }
}

// The kid is brought to the same spot twice, first with the door closed and then with it open.
TEST_F(PuzzleTest, Level26TheKidGetsIntoTheOpenFridgeOnly) {
    OpenScene("Level26");
    auto& fil = LevelOf<game::Lv26_fil>();
    const engine::Vector2 kid = Rect("Kid").anchoredPosition();
    Play("drag Kid FridgeInside\n");
    EXPECT_FALSE(fil.over) << "the closed fridge takes nothing";
    EXPECT_TRUE(StillUndecided(1.5f));
    // Moves the kid away before the door opens, so that the next contact is a new one.
    Rect("Kid").SetAnchoredPosition(kid);
    h.Steps(2);
    Play("tap FridgeDoor\n");
    Rect("Kid").SetAnchoredPosition(Rect("FridgeInside").anchoredPosition());
    ASSERT_TRUE(h.RunUntil([&] { return fil.over; }, 0.2f));
    EXPECT_FALSE(fil.GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(Plays(h, "level26_yum"), 1);
    EXPECT_TRUE(StillUndecided(0.9f)) << "the tick comes a second later";
    // The two waits make 1.1 s, so the tick must fall between 0.9 s and 1.1 s after the kid went
    // in.
    ASSERT_TRUE(EffectCame(0.2f));
    EXPECT_EQ(Effect()->transform()->position(), h.Get("Fridge").transform()->position());
    EXPECT_EQ(Effect()->transform()->parent(), fil.transform()->parent());
    // Out of the fridge's inside and in again: the second contact does nothing.
    auto* inside = LevelOf<game::Level26>().fridgeColl.get();
    // Switching the collider off and on again makes a fresh contact without moving the kid. The
    // sound and effect counts must stay at one.
    inside->SetEnabled(false);
    h.Steps(2);
    inside->SetEnabled(true);
    h.Steps(2);
    EXPECT_EQ(Plays(h, "level26_yum"), 1);
    EXPECT_EQ(EffectCount(), 1);
    EXPECT_TRUE(PassedOnce());
}

// The door is opened in every case, so a refusal can only come from the tag.
TEST_F(PuzzleTest, Level26OnlyTheInsideTaggedPlayerTakesTheKid) {
    struct Case {
        const char* tag;
        bool takes;
    };
    for (Case c : {Case{"Untagged", false}, Case{"Enemy", false}, Case{"Player", true}}) {
        SCOPED_TRACE(c.tag);
        OpenScene("Level26");
        Play("tap FridgeDoor\n");
        h.Get("FridgeInside").SetTag(c.tag);
        Rect("Kid").SetAnchoredPosition(Rect("FridgeInside").anchoredPosition());
        h.Steps(3);
        EXPECT_EQ(LevelOf<game::Lv26_fil>().over, c.takes);
        EXPECT_EQ(Plays(h, "level26_yum"), c.takes ? 1 : 0);
    }
}

}  // namespace
