// The levels from Level265 to Level267: lines from dots to pictures, the dots joined into a
// triangle, the marks on the bobbing animals and the call for the hero.
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/Line.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level265.h"
#include "puzzles/Level265_2.h"
#include "puzzles/Level266.h"
#include "puzzles/Level267.h"
#include "puzzles/PuzzleKit.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::Plays;
using puzzletest::SpriteOf;

// Ends with the four pictures taken by dots 0, 1, 3 and 4, so the set is full but dot 2 has no
// line and dot 4 has one.
TEST_F(PuzzleTest, Level265AFifthDotFailsAfterASecondAndClearsEveryLine) {
    OpenScene("Level265");
    auto& level = LevelOf<game::Level265>();
    Play("drag Dot0 Cat\ndrag Dot1 Ball\ndrag Dot4 Tree\n");
    // The index is the dot and the value is the picture's place in items: Cat 0, Ball 1, Tree 2.
    // Dot4 to Tree therefore puts a 2 in the fifth place.
    EXPECT_EQ(level.lineMatches, (std::vector<int>{0, 1, -1, -1, 2, -1}));
    // A reached picture is closed to the pointer, which is what makes the later drag from Dot2 to
    // Cat miss.
    EXPECT_FALSE(h.Get("Cat").GetComponent<engine::Image>()->raycastTarget);
    Play("drag Dot5 540,960\n");  // let go over nothing: a stub
    EXPECT_EQ(Rect("Line5").sizeDelta(), engine::Vector2(20, 20));
    Play("drag Dot2 Cat\n");  // taken: it no longer answers
    EXPECT_EQ(level.lineMatches[2], -1);
    EXPECT_EQ(Rect("Line2").sizeDelta(), engine::Vector2(20, 20));
    // Fish is the last of items 0 to 3, so this match is the one that brings Check to a verdict.
    Play("drag Dot3 Fish\n");
    EXPECT_TRUE(StillUndecided(0.8f)) << "decided now, shown a second later";
    // 0.8 seconds without an effect and up to 0.4 more bracket the one-second wait in Check.
    ASSERT_TRUE(EffectCame(0.4f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_EQ(level.lineMatches[0], 0) << "the lines stay until the cross has gone";
    // Reset is handed to the fail effect as a callback, so the lines are looked at only after the
    // effect has gone.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(level.lineMatches, std::vector<int>(6, -1));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Width 0 rather than the stub's 20: Reset draws each line to its own start after the
        // dot's release.
        EXPECT_EQ(Rect(("Line" + std::to_string(i)).c_str()).sizeDelta(), engine::Vector2(0, 20));
        EXPECT_EQ(Rect(("Line" + std::to_string(i)).c_str()).localEulerAngles().z, 0.0f);
    }
    // With the pictures open to the pointer again, the same scene can be solved below.
    for (const auto& item : level.items) EXPECT_TRUE(item->GetComponent<engine::Image>()->raycastTarget);
    Solve();
    // The dots lock with the tick, checked before the pass unloads the level.
    ASSERT_TRUE(EffectCame(1.5f));
    // The dots are closed in the same delayed step that starts the win effect.
    for (const auto& dot : level.dots) EXPECT_FALSE(dot->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_TRUE(PassedOnce());
}

// A fifth dot's line spoils even a full set of the four pictures.
TEST_F(PuzzleTest, Level265AnyLineFromTheFifthDotOnFails) {
    OpenScene("Level265");
    auto& level = LevelOf<game::Level265>();
    // Sun is item 4, which Check doesn't ask for. Tree makes the fourth match, but Fish is still
    // free, so no verdict falls yet.
    Play("drag Dot4 Sun\ndrag Dot0 Cat\ndrag Dot1 Ball\ndrag Dot2 Tree\n");
    EXPECT_EQ(Effect(), nullptr);
    Play("drag Dot3 Fish\n");
    EXPECT_EQ(level.lineMatches, (std::vector<int>{0, 1, 2, 3, 4, -1}));
    ASSERT_TRUE(EffectCame(1.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
}

// A held line runs from its dot to the finger, in canvas units, at the finger's angle.
TEST_F(PuzzleTest, Level265AHeldLineFollowsTheFinger) {
    OpenScene("Level265");
    const engine::Vector2 dot = h.input().ScreenPositionOf("Dot2");
    const int finger = h.input().Press(dot);
    // The finger moves in screen pixels while the line's size is in canvas units, so the expected
    // length is divided by this scale: (300, 300) is about 424 pixels, or 848 units at a scale of
    // 0.5.
    const float scale = h.Get("Canvas").transform()->localScale().x;
    struct Case {
        engine::Vector2 by;
        float angle;
    };
    // Up right, down right and straight left: a positive angle, a negative one and the half turn
    // where the sign flips.
    for (const Case& c : std::vector<Case>{{{300, 300}, 45.0f}, {{300, -300}, -45.0f}, {{-400, 0}, 180.0f}}) {
        h.input().MoveTo(finger, dot + c.by);
        h.Steps(1);
        EXPECT_NEAR(Rect("Line2").sizeDelta().x, c.by.magnitude() / scale, 2.0f);
        // Straight left may come out as -180, since DrawLine negates the angle when y isn't above
        // 0. DeltaAngle compares around the circle, so -180 and 180 count as equal.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(Rect("Line2").localEulerAngles().z, c.angle), 0.0f, 1.0f);
    }
    h.input().Release(finger);
    h.Steps(1);
    // Released over no picture, the line returns to its stub.
    EXPECT_EQ(Rect("Line2").sizeDelta(), engine::Vector2(20, 20));
}

// Counts the lines active in the scene, including one still being held; the bool adds 1 or 0.
int Lines() {
    int n = 0;
    for (auto* line : engine::FindObjectsOfType<game::Line>()) n += line->gameObject()->activeInHierarchy();
    return n;
}

TEST_F(PuzzleTest, Level265_2AFullDotStartsNoLineButTakesOneAndThenNeverWins) {
    OpenScene("Level265_2");
    auto& level = LevelOf<game::Level265_2>();
    Play("drag DotLeft 540,400\n");  // over nothing: no line is left
    h.Steps(1);
    EXPECT_EQ(Lines(), 0);
    EXPECT_FALSE(h.log().Contains("hovering DotMiddle"));
    // Two lines between the same pair are both accepted, and each adds one to both of its ends,
    // which gives {2, 2, 0}.
    Play("drag DotLeft DotMiddle\ndrag DotLeft DotMiddle\n");
    EXPECT_TRUE(h.log().Contains("hovering DotMiddle"));
    EXPECT_EQ(level.dotConnections, (std::vector<int>{2, 2, 0}));
    // Pressed returns early for a dot with two lines, so there is no current line for the release
    // to attach or destroy.
    Play("drag DotLeft DotRight\n");  // two already: no third from here
    EXPECT_EQ(Lines(), 2);
    Play("drag DotRight DotMiddle\n");  // but one may still end at the middle
    // The limit applies to the dot a line starts from. DotRight had none, so its line is allowed
    // and lifts the middle from 2 to 3.
    EXPECT_EQ(level.dotConnections, (std::vector<int>{2, 3, 1}));
    // The middle dot is pulled far out, but Update wants exactly two lines on each dot and the
    // middle has three.
    Play("drag DotMiddle 540,1400\n");
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_FALSE(level.over);
}

TEST_F(PuzzleTest, Level265_2PulledEarlyTheMiddleWinsOnceTheFigureIsDone) {
    OpenScene("Level265_2");
    auto& level = LevelOf<game::Level265_2>();
    // The middle dot is both a button and a draggable item. On release Released skips the dot the
    // line came from, finds no other one hovered and destroys the line.
    Play("drag DotMiddle 540,1200\n");  // the press also starts a line, dropped over nothing
    EXPECT_GE(level.midDot->anchoredPosition().y, level.midDotMinY);
    EXPECT_EQ(Lines(), 0);
    EXPECT_FALSE(level.over);
    // The counts are now {1, 2, 1}: the middle is full and already out, but the two ends lack a
    // line.
    Play("drag DotLeft DotMiddle\ndrag DotRight DotMiddle\n");
    EXPECT_FALSE(level.over);
    const int snaps = Plays(h, "snap");
    // This line makes {2, 2, 2}, and the next Update finds both conditions met without another
    // pull.
    Play("drag DotLeft DotRight\n");
    EXPECT_EQ(Plays(h, "snap"), snaps + 1);
    EXPECT_TRUE(level.over) << "far enough out already";
    EXPECT_FALSE(level.midDot->GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(StillUndecided(0.8f));
    EXPECT_TRUE(PassedOnce());
    // The lines hang on their dots: the middle one's two lines end where it stands.
    for (auto* line : engine::FindObjectsOfType<game::Line>()) {
        // Two of the three lines were pulled towards the middle dot; the one from left to right
        // ends elsewhere and is skipped.
        if (line->endTarget.get() != level.midDot->transform()) continue;
        EXPECT_NEAR((line->endPos - game::puzzles::WorldXY(level.midDot.get())).magnitude(), 0.0f, 0.01f);
    }
}

// Pulled down counts as well as up; within the bound it does not.
TEST_F(PuzzleTest, Level265_2TheMiddleMustBeAtLeastTheBoundOut) {
    // The bound is 100 and counts as far enough itself: -99 falls short, while -100 and 100 both
    // win because Update takes the absolute value.
    for (auto [y, wins] : std::vector<std::pair<float, bool>>{{-99.0f, false}, {-100.0f, true}, {100.0f, true}}) {
        SCOPED_TRACE(y);
        OpenScene("Level265_2");
        auto& level = LevelOf<game::Level265_2>();
        Play("drag DotLeft DotMiddle\ndrag DotRight DotMiddle\ndrag DotLeft DotRight\n");
        // Placed directly rather than dragged, so that y is exactly the value under test.
        level.midDot->SetAnchoredPosition({0, y});
        h.Steps(2);
        EXPECT_EQ(level.over, wins);
    }
}

TEST_F(PuzzleTest, Level266EachMarkCountsOnceAndTheAnimalsBob) {
    OpenScene("Level266");
    auto& level = LevelOf<game::Level266>();
    const float y = Rect("Duck1").anchoredPosition().y;
    EXPECT_TRUE(engine::Tweens::IsTweening(h.Get("Duck1").transform()));
    const auto [low, high] = puzzletest::RangeOver(h, 180, [&] { return Rect("Duck1").anchoredPosition().y; });
    // The tween rises 25 from the starting height and returns, so the start is also the lowest
    // point.
    EXPECT_EQ(low, y);
    EXPECT_NEAR(high, y + 25.0f, 0.5f);
    // The first tap makes Spot1 no longer interactable, so four taps give a count of 3.
    Play("tap Spot1\ntap Spot1\ntap Spot2\ntap Spot3\n");
    EXPECT_EQ(level.count, 3) << "a found mark is off";
    EXPECT_TRUE(Shown("Spot1Found"));
    EXPECT_FALSE(Shown("Spot4Found"));
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("tap Spot4\n");
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level267TheHeroComesCryingStopsAndASecondCallDoesNothing) {
    OpenScene("Level267");
    auto& level = LevelOf<game::Level267>();
    EXPECT_EQ(Plays(h, "level267_cry"), 1);
    // The first cry comes at the start and the next after a five-second wait: 4.9 seconds still
    // give one, 5.1 give two.
    h.Advance(4.9f);
    EXPECT_EQ(Plays(h, "level267_cry"), 1) << "not before five seconds";
    h.Advance(0.2f);
    EXPECT_EQ(Plays(h, "level267_cry"), 2) << "every five seconds";
    Solve();
    // The emitter and this text sit on the level's own object, and both are switched off at the
    // moment of the call.
    EXPECT_FALSE(level.GetComponent<game::TriggerEmitter>()->enabled());
    EXPECT_FALSE(level.GetComponent<engine::Text>()->enabled());
    EXPECT_TRUE(Shown("HelpText"));
    EXPECT_FALSE(Shown("Hero"));
    // 0.9 and then 1.1 seconds after the call bracket the one-second wait before the door opens.
    h.Advance(0.9f);
    EXPECT_FALSE(Shown("Hero")) << "the door opens a second after the call";
    EXPECT_EQ(Plays(h, "level267_door"), 0);
    h.Advance(0.2f);
    EXPECT_EQ(SpriteOf("Door"), "DoorOpen");
    EXPECT_TRUE(Shown("Hero"));
    EXPECT_EQ(Plays(h, "level267_door"), 1);
    // The hero's walk takes one second and over is set on arrival, so 1.2 leaves a little room.
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 1.2f));
    EXPECT_EQ(SpriteOf("Bully"), "BullyScared");
    EXPECT_EQ(SpriteOf("Kid"), "KidHappy");
    EXPECT_EQ(Plays(h, "level267_fanfare"), 1);
    EXPECT_EQ(Plays(h, "level267_happy"), 1);
    EXPECT_EQ(h.Get("HelpText").GetComponent<engine::Text>()->text(), game::Strings::Get("custom2_267"));
    EXPECT_TRUE(StillUndecided(0.9f));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level267TheCryingStopsAtTheRescue) {
    OpenScene("Level267");
    auto& level = LevelOf<game::Level267>();
    Solve();
    // The wait for the door and the walk take about two seconds together, within the limit of 3.
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 3.0f));
    EXPECT_FALSE(h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying("level267_cry"));
    const int cries = Plays(h, "level267_cry");
    // Called has disabled the emitter, so the event is raised by hand. That starts another
    // one-second wait, and the 0.9 seconds below end before it does.
    level.GetComponent<game::TriggerEmitter>()->OnTriggerEnter2d.Invoke(*h.Get("Whistle").GetComponent<engine::Collider2D>());
    h.Advance(0.9f);
    EXPECT_EQ(Plays(h, "level267_cry"), cries);
}

// The thanks are written in the language's shaping: Arabic joins its letters right to left.
TEST_F(PuzzleTest, Level267TheThanksAreShapedInArabic) {
    h.Boot();
    // Set before the scene opens, so the whole level runs in Arabic.
    game::Strings::SetCurLang(game::Strings::Language::AR);
    OpenScene("Level267");
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::Level267>().over; }, 3.0f));
    const std::string text = h.Get("HelpText").GetComponent<engine::Text>()->text();
    EXPECT_NE(text, game::Strings::Get("custom2_267")) << "written as stored, the letters stay unjoined";
    EXPECT_EQ(text, game::Strings::FixArabic(game::Strings::Get("custom2_267")));
    EXPECT_TRUE(PassedOnce());
    // The language is static state that outlives the scene, so it is put back for the tests that
    // follow.
    game::Strings::SetCurLang(game::Strings::Language::EN);
}

}  // namespace
