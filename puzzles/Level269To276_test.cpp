// The levels from Level269 to Level276: the sand timer, the lamps and switches, the button that
// must be pushed up, the kid's clothes, the fans, the calendar and the walk over two gaps.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level269.h"
#include "puzzles/Level27.h"
#include "puzzles/Level270.h"
#include "puzzles/Level271.h"
#include "puzzles/Level272.h"
#include "puzzles/Level273.h"
#include "puzzles/Level276.h"
#include "puzzles/Level27_lamba3.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::Plays;
using puzzletest::SpriteOf;

// Each hold lasts 1.3 of the 1.5 seconds needed, so a timer that merely paused on a turn away
// would win during the second hold.
TEST_F(PuzzleTest, Level269UpsideDownForOneAndAHalfSecondsAndAnyTurnStartsAgain) {
    OpenScene("Level269");
    auto& level = LevelOf<game::Level269>();
    Play("orientation PortraitUpsideDown\n");
    h.Advance(1.3f);
    for (const char* away : {"FaceUp", "FaceDown", "LandscapeLeft", "Portrait"}) {
        SCOPED_TRACE(away);
        Play(std::string("orientation ") + away + "\n");
        EXPECT_EQ(level.curTime, 0.0f);
        Play("orientation PortraitUpsideDown\n");
        h.Advance(1.3f);
        EXPECT_FALSE(level.over);
    }
    // The last hold already has 1.3 seconds on it, so 0.3 more takes it past 1.5 without a new
    // start.
    EXPECT_TRUE(h.RunUntil([&] { return level.over; }, 0.3f));
    // The winning frame leaves curTime as it is, since Update returns at once when over is set.
    EXPECT_GE(level.curTime, 1.5f);
    EXPECT_TRUE(PassedOnce());
    Play("orientation Portrait\n");
}

// One run of switch presses, each digit in taps naming a switch, with the lamp states expected
// after the last press.
struct LampCase {
    const char* taps;
    bool lamp1, lamp2, lamp3;
};

TEST_F(PuzzleTest, Level27TheSwitchesRules) {
    // Traced for "4413": 44 leaves only lamp 3 lit, 1 adds lamp 1, then 3 lights lamp 2 and so
    // puts lamp 3 out. In "443" lamp 1 is dark, so lamp 3 stays lit. No case moves lamp 3 away, so
    // lighting lamps 1 and 2 never wins here and the switches keep working.
    const std::vector<LampCase> cases = {
        {"4", true, true, false},     {"44", false, false, true}, {"1", true, false, false},
        {"13", true, true, false},    {"2", true, true, false},   {"22", false, false, false},
        {"442", true, true, false},   {"4421", false, true, false}, {"3", false, true, false},
        {"443", false, true, true},   {"4413", true, true, false},
    };
    for (const LampCase& c : cases) {
        SCOPED_TRACE(c.taps);
        // A fresh scene for each case, because the switches toggle and would carry their state
        // into the next one.
        OpenScene("Level27");
        auto& level = LevelOf<game::Level27>();
        std::string script;
        for (const char* t = c.taps; *t; ++t) script += std::string("tap Switch") + *t + "\n";
        Play(script);
        EXPECT_EQ(level.lamba1State, c.lamp1);
        EXPECT_EQ(level.lamba2State, c.lamp2);
        EXPECT_EQ(level.lamba3State, c.lamp3);
        EXPECT_EQ(SpriteOf("Lamp1"), c.lamp1 ? "LampOn" : "LampOff");
        EXPECT_EQ(SpriteOf("Lamp3"), c.lamp3 ? "LampOn" : "LampOff");
    }
}

TEST_F(PuzzleTest, Level27SwitchesShowTheirStateAndEveryTapClicks) {
    OpenScene("Level27");
    // Plays is compared with a count taken beforehand, so that only the three taps below are
    // measured.
    const int clicks = Plays(h, "button_click");
    Play("tap Switch2\ntap Switch2\ntap Switch3\n");
    // Two taps bring switch 2 back to off, while switch 3 has had one.
    EXPECT_EQ(SpriteOf("Switch2"), "SwitchOff");
    EXPECT_EQ(SpriteOf("Switch3"), "SwitchOn");
    EXPECT_EQ(Plays(h, "button_click") - clicks, 3);
}

// The lamp sent first and the lamps lit after win as well; a lamp dragged only partway stays.
TEST_F(PuzzleTest, Level27TheThirdLampAwayFirstThenTheSwitches) {
    OpenScene("Level27");
    auto& level = LevelOf<game::Level27>();
    auto& lamp = LevelOf<game::Level27_lamba3>();
    Play("drag Lamp3 950,1460\n");  // 80 of the 150 to the alcove's edge
    EXPECT_FALSE(lamp.moved);
    EXPECT_TRUE(h.Get("Lamp3").GetComponent<game::DraggableItem>()->enabled());
    // The lamp starts at 870 across, so 1040 is 170 away and beyond the edge at 150.
    Play("drag Lamp3 1040,1460\n");
    EXPECT_TRUE(lamp.moved);
    EXPECT_TRUE(level.lamba3Moved);
    EXPECT_FALSE(h.Get("Lamp3").GetComponent<game::DraggableItem>()->enabled());
    // At an average of 150 units a second a 500 unit trip takes about 3.3 seconds, so the lamp has
    // stopped by now.
    h.Advance(4.0f);
    const float x = Rect("Lamp3").anchoredPosition().x;
    EXPECT_GT(x, 500.0f);
    h.Advance(1.0f);
    EXPECT_EQ(Rect("Lamp3").anchoredPosition().x, x) << "at rest, sent once";
    // Moving the lamp is only half of the win; lamps 1 and 2 are still dark.
    EXPECT_TRUE(StillUndecided(0.3f));
    // Switch 1 lights lamp 1 and switch 3 lights lamp 2, which completes the win without switch 4.
    Play("tap Switch1\ntap Switch3\n");
    EXPECT_TRUE(level.over);
    EXPECT_FALSE(level.btn4->interactable());
    ASSERT_TRUE(EffectCame(0.2f));
    // The win effect is placed at the level's own transform, not at a lamp or a switch.
    EXPECT_EQ(Effect()->transform()->position(), level.transform()->position());
    EXPECT_TRUE(PassedOnce());
}

// The alcove is 300 by 320, so its edges lie 150 and 160 from the centre. Reaching an edge counts
// as crossing it, and the lamp then goes 500 further that way.
TEST(Level27Lamp, EachEdgeSendsItItsOwnWay) {
    struct Case {
        engine::Vector2 at, by;
    };
    // At the corner {150, 160} the sideways edge takes precedence over the upper one. {149, 159}
    // is one unit inside both edges, so the lamp stays put.
    const std::vector<Case> cases = {{{150, 0}, {500, 0}},   {{-150, 0}, {-500, 0}}, {{0, 160}, {0, 500}},
                                     {{0, -160}, {0, -500}}, {{150, 160}, {500, 0}}, {{149, 159}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        testkit::GameHarness h;
        h.Boot();
        h.LoadScene("Level27");
        h.Steps(1);
        auto& rt = *h.Get("Lamp3").rectTransform();
        // Placing the lamp directly gives exact edge values, which a simulated drag might miss.
        rt.SetAnchoredPosition(c.at);
        h.Advance(1.0f);
        // 150 units a second on average, eased out: between that and twice that in the first second.
        const float first = (rt.anchoredPosition() - c.at).magnitude();
        // The case that stays inside has no movement, so the speed bounds do not apply to it.
        if (c.by.magnitude() > 0.0f) {
            EXPECT_GT(first, 150.0f);
            EXPECT_LE(first, 300.0f);
        }
        // Five seconds in all, well over the 3.3 the trip needs, so the final position can be
        // compared exactly.
        h.Advance(4.0f);
        EXPECT_EQ(rt.anchoredPosition(), c.at + c.by);
    }
}

// The base starts at y -600 and the line is at maxY, 500. Below it a press is handed to the
// draggable; from it upwards a press wins.
TEST_F(PuzzleTest, Level270APressBelowTheLineDragsAndAtTheLineWins) {
    OpenScene("Level270");
    auto& level = LevelOf<game::Level270>();
    Play("tap RedButton\n");
    EXPECT_TRUE(StillUndecided(0.3f));
    EXPECT_FALSE(level.di->dragging) << "the release ends the drag the press began";
    // Screen y 1300 is 340 above the middle of the screen, still short of 500.
    Play("drag RedButton 540,1300\n");
    EXPECT_NEAR(Rect("ButtonBase").anchoredPosition().y, 340.0f, 5.0f) << "the press dragged it";
    EXPECT_FALSE(level.canClick);
    Play("tap RedButton\n");
    EXPECT_TRUE(StillUndecided(0.3f));
    // Set directly, since a drag lands only within a few units and the comparison at 500 itself is
    // wanted.
    Rect("ButtonBase").SetAnchoredPosition({0, 500});
    // canClick is worked out in Update, so the new position counts only after a frame.
    h.Steps(1);
    EXPECT_TRUE(level.canClick) << "exactly at the line";
    Play("tap RedButton\n");
    EXPECT_FALSE(level.btn->interactable);
    // Once won, the base can no longer be dragged.
    EXPECT_FALSE(level.di->enabled());
    ASSERT_TRUE(EffectCame(0.2f));
    // Here the effect sits on the button, not on the level object.
    EXPECT_EQ(Effect()->transform()->position(), h.Get("RedButton").transform()->position());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level271OutOfOrderFailsAndPutsEveryItemBack) {
    OpenScene("Level271");
    auto& level = LevelOf<game::Level271>();
    Play("drag Shirt KidHands\n");
    EXPECT_EQ(level.count, 1);
    // An accepted item is moved to its hook and can no longer be dragged.
    EXPECT_EQ(h.Get("Shirt").transform()->position(), h.Get("HookShirt").transform()->position());
    EXPECT_FALSE(h.Get("Shirt").GetComponent<game::DraggableItem>()->enabled());
    // Socks are item 2 while count is 1, so Trousers are wanted and this is a failure.
    Play("drag Socks KidHands\n");
    ASSERT_TRUE(EffectCame(0.3f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    // The trousers were never touched: a failure locks all the items until the reset.
    EXPECT_FALSE(h.Get("Trousers").GetComponent<game::DraggableItem>()->enabled());
    // The items are put back by the callback handed to the fail effect, so the checks wait until
    // the effect has gone.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(level.count, 0);
    // This includes the shirt, which had already been accepted and hung up.
    for (std::size_t j = 0; j < level.items.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(level.items[j]->gameObject()->rectTransform()->anchoredPosition(), level.startPoses[j]);
        EXPECT_TRUE(level.items[j]->GetComponent<game::DraggableItem>()->enabled());
    }
    // Solving from here shows that the reset leaves the level playable, not just looking the same.
    Solve();
    EXPECT_EQ(level.count, 4);
    // The kid changes half a second after the fourth item: nothing may happen by 0.4, and the
    // change must come within the next 0.3.
    EXPECT_TRUE(StillUndecided(0.4f));
    ASSERT_TRUE(h.RunUntil([] { return SpriteOf("Kid") == "KidDressed"; }, 0.3f));
    EXPECT_EQ(Plays(h, "level271_yay"), 1);
    // The win follows about a second after the change of picture, so 0.8 is still too early.
    EXPECT_TRUE(StillUndecided(0.8f));
    EXPECT_TRUE(PassedOnce());
}

// The umbrella always fails; a collider not tagged "Player" is nobody.
TEST_F(PuzzleTest, Level271TheDecoyFailsAndOtherTagsAreIgnored) {
    OpenScene("Level271");
    auto& level = LevelOf<game::Level271>();
    // Item 0 is the one wanted at count 0, so only the missing tag can make this contact be
    // ignored.
    level.items[0]->OnTriggerEnter2d.Invoke(*h.Get("Trousers").GetComponent<engine::Collider2D>());
    EXPECT_EQ(level.count, 0);
    EXPECT_EQ(Effect(), nullptr);
    Play("drag Shirt KidHands\ndrag Trousers KidHands\ndrag Socks KidHands\ndrag Shoes KidHands\n");
    ASSERT_EQ(level.count, 4);
    // After four accepted items every item is locked, so the umbrella needs a new scene.
    OpenScene("Level271");
    // The umbrella is item 4, outside the wanted 0 to 3, so it fails at whatever count it is
    // brought.
    Play("drag Umbrella KidHands\n");
    ASSERT_TRUE(EffectCame(0.3f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
}

TEST_F(PuzzleTest, Level272AFreedFanTurnsWhileTheOtherWaits) {
    OpenScene("Level272");
    auto& level = LevelOf<game::Level272>();
    // The counts come from the trigger contacts made as the scene starts: one thing in front of
    // the first fan, two in front of the second.
    EXPECT_EQ(level.fan1Touches, 1);
    EXPECT_EQ(level.fan2Touches, 2);
    Play("drag Books 200,300\n");
    EXPECT_TRUE(engine::Tweens::IsTweening("fan1"));
    EXPECT_FALSE(engine::Tweens::IsTweening("fan2"));
    const float angle = h.Get("Fan1Blades").transform()->localEulerAngles().z;
    // A full turn takes half a second, so a quarter of a second gives 180 degrees from wherever
    // the blades were.
    h.Advance(0.25f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(h.Get("Fan1Blades").transform()->localEulerAngles().z, angle + 180.0f), 0.0f, 10.0f);
    // This takes the second fan from two touches to one, which still blocks it.
    Play("drag Box 900,250\n");
    EXPECT_FALSE(level.over);
    Play("drag Books Fan1Air\n");  // back in front of the first fan: it stops
    EXPECT_FALSE(engine::Tweens::IsTweening("fan1"));
    EXPECT_TRUE(engine::Tweens::IsTweening("fan2") == false);
    // The last thing leaves the second fan, but the books are blocking the first again, so both
    // are not yet free together.
    Play("drag Plant 700,400\n");
    EXPECT_TRUE(engine::Tweens::IsTweening("fan2"));
    EXPECT_FALSE(level.over);
    Play("drag Books 200,300\n");
    EXPECT_TRUE(level.over);
    // The level's sound stops at the moment of winning, while the face changes only half a second
    // later.
    EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(Plays(h, "level272_ahh"), 1);
    EXPECT_TRUE(Shown("FaceSad"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("FaceHappy"); }, 0.6f));
    EXPECT_FALSE(Shown("FaceSad"));
    // The win effect comes about a second after the happy face.
    EXPECT_TRUE(StillUndecided(0.9f));
    EXPECT_TRUE(PassedOnce());
}

// The clock is a false trail: turning its hand works but decides nothing, and only torn pages
// count.
TEST_F(PuzzleTest, Level273TheClockNeverWinsAndOnlyTheSecondPageDoes) {
    OpenScene("Level273");
    auto& level = LevelOf<game::Level273>();
    const int finger = h.input().Press("MinuteHand");
    EXPECT_TRUE(level.pressing);
    EXPECT_TRUE(level.ses->isPlaying());
    const engine::Vector2 hand = h.input().ScreenPositionOf("Clock");
    // Straight above the middle of the clock corresponds to 90 degrees, the angle checked next.
    h.input().MoveTo(finger, hand + engine::Vector2{0, 300}, 0.3f);
    h.Steps(2);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(h.Get("MinuteHand").transform()->eulerAngles().z, 90.0f), 0.0f, 15.0f);
    h.input().Release(finger);
    h.Steps(1);
    EXPECT_FALSE(level.ses->isPlaying());
    // A hand still following would swing away from 90 towards this point on the right.
    h.input().Tap(hand + engine::Vector2{300, 0});  // let go, the hand no longer follows
    EXPECT_NEAR(engine::Mathf::DeltaAngle(h.Get("MinuteHand").transform()->eulerAngles().z, 90.0f), 0.0f, 15.0f);
    EXPECT_TRUE(StillUndecided(0.5f));
    // One page is not enough: it is counted and hidden, but the guy stays sad and no win follows.
    Play("swipe PageThursday up 250\n");
    EXPECT_EQ(level.count, 1);
    EXPECT_FALSE(Shown("PageThursday"));
    EXPECT_GT(level.pageRipped->color().a, 0.0f) << "the torn page flies off";
    EXPECT_TRUE(Shown("GuySad"));
    EXPECT_TRUE(StillUndecided(1.2f));
    Play("swipe PageFriday up 250\n");
    EXPECT_TRUE(Shown("GuyHappy"));
    EXPECT_EQ(Plays(h, "level273_rip"), 2);
    EXPECT_TRUE(PassedOnce());
}

// The win must belong to the second page alone, not to every page from the second on.
TEST_F(PuzzleTest, Level273AThirdPageStartsNoSecondWin) {
    OpenScene("Level273");
    auto& level = LevelOf<game::Level273>();
    Solve();
    // A torn page is hidden, so it is shown again and its swipe event raised by hand to get a
    // third count.
    level.pages[0]->gameObject()->SetActive(true);
    level.pages[0]->onSwiped.Invoke();
    EXPECT_EQ(level.count, 3);
    EXPECT_EQ(MostEffectsUntilPassed(), 1);
}

TEST_F(PuzzleTest, Level276TheKidFallsAtAGapAndWalksAgain) {
    struct Case {
        const char* script;
        const char* gap;
    };
    // Down from the start: the first gap; never lowered: the second.
    for (const Case& c : std::vector<Case>{{"drag Platform 490,470\n", "Gap0"}, {"wait 0.1\n", "Gap1"}}) {
        SCOPED_TRACE(c.gap);
        OpenScene("Level276");
        auto& level = LevelOf<game::Level276>();
        // Falls are measured against this count, so that a sound from an earlier case is not taken
        // for this one.
        const int falls = Plays(h, "level276_fall");
        Play(c.script);
        ASSERT_TRUE(h.RunUntil([&] { return Plays(h, "level276_fall") > falls; }, 3.0f));
        // While falling the kid has no collider, so he can touch no further triggers until he
        // walks again.
        EXPECT_FALSE(level.kid->GetComponent<engine::Collider2D>()->enabled());
        EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying());
        // Siblings are drawn in order, so being just before the gap puts the kid directly behind
        // its picture as he drops.
        EXPECT_EQ(level.kid->transform()->GetSiblingIndex() + 1, h.Get(c.gap).transform()->GetSiblingIndex());
        // The fail effect comes about one second after the fall: not by 0.9, but within the
        // following 0.2.
        EXPECT_TRUE(StillUndecided(0.9f));
        ASSERT_TRUE(EffectCame(0.2f));
        EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
        h.Advance(0.5f);
        EXPECT_TRUE(level.kid->GetComponent<engine::Collider2D>()->enabled()) << "walking again";
        // He has already set off again by now, hence the 60 units of slack around the first pose.
        EXPECT_NEAR((level.kid->transform()->position() - level.kidPoses[0]->position()).magnitude(), 0.0f, 60.0f);
        EXPECT_EQ(Passes(), 0);
    }
}

// The first gap wants the platform at 60 or higher, the second at 5 or lower.
TEST_F(PuzzleTest, Level276ThePlatformBoundsAreInclusive) {
    struct Case {
        float atFirst, atSecond;
        bool falls;
    };
    // One passing case at both bounds, then one that misses each bound by 0.1.
    for (const Case& c : std::vector<Case>{{60.0f, 5.0f, false}, {59.9f, 5.0f, true}, {60.0f, 5.1f, true}}) {
        SCOPED_TRACE(testing::Message() << c.atFirst << " " << c.atSecond);
        OpenScene("Level276");
        auto& level = LevelOf<game::Level276>();
        const int falls = Plays(h, "level276_fall");
        level.red2->SetAnchoredPosition({0, c.atFirst});
        // The kid is past the first gap by 1.4 seconds and not yet at the second, so the platform
        // can change in between. The two waits total 3.2 seconds, longer than the whole walk.
        h.Advance(1.4f);
        level.red2->SetAnchoredPosition({0, c.atSecond});
        h.Advance(1.8f);
        EXPECT_EQ(Plays(h, "level276_fall") > falls, c.falls);
        EXPECT_EQ(level.red1->anchoredPosition(), level.red2->anchoredPosition()) << "the plank follows the platform";
    }
}

TEST_F(PuzzleTest, Level276TheWalkTakesThreeSeconds) {
    OpenScene("Level276");
    auto& level = LevelOf<game::Level276>();
    // The sign of the x scale gives the side he faces, so a negative value below means he is
    // mirrored.
    EXPECT_EQ(level.kid->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 0.0f));
    Solve();
    EXPECT_LT(level.kid->transform()->localScale().x, 0.0f) << "turned for the ramp";
    // He must turn back again after the ramp, before the win effect comes.
    EXPECT_TRUE(h.RunUntil([&] { return level.kid->transform()->localScale().x > 0.0f; }, 1.0f));
    EXPECT_TRUE(EffectCame(1.2f));
    EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(Plays(h, "level276_fall"), 0);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
