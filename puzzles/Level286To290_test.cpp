// The levels from Level286 to Level290: the line and the two faces, the noughts and crosses
// with the hidden cell, the coffee, the stretched log and the television.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level286.h"
#include "puzzles/Level287.h"
#include "puzzles/Level288.h"
#include "puzzles/Level289.h"
#include "puzzles/Level290.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;

// Checks the two-to-one rule twice: at a free spot where nothing is decided, and again after the
// winning contact.
TEST_F(PuzzleTest, Level286TheRightFaceMovesTwiceAsFarAsTheLine) {
    OpenScene("Level286");
    auto& level = LevelOf<game::Level286>();
    const engine::Vector2 start = Rect("FaceRight").anchoredPosition();
    Play("drag Line 700,700\n");  // down and to the right, touching nothing
    h.Steps(1);
    const engine::Vector2 line = Rect("Line").anchoredPosition();
    // Without a real displacement the next check would pass trivially, since twice zero is still
    // zero.
    ASSERT_GT(line.magnitude(), 100.0f);
    EXPECT_NEAR((Rect("FaceRight").anchoredPosition() - (start + line * 2.0f)).magnitude(), 0.0f, 0.5f);
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    h.Steps(2);
    const engine::Vector2 faceL = Rect("FaceLeft").anchoredPosition();
    // Exact equality holds because the contact handler copies the left face's position to the line
    // and switches its dragging off.
    EXPECT_EQ(Rect("Line").anchoredPosition(), faceL);
    // With the faces at (-300, 250) and (300, 250), the right one is expected at (300 - 600, 250 +
    // 500) = (-300, 750), not on top of the left one.
    EXPECT_NEAR((Rect("FaceRight").anchoredPosition() - (start + faceL * 2.0f)).magnitude(), 0.0f, 0.5f)
        << "the rule keeps running after the contact";
    EXPECT_FALSE(level.line->GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(level.line->GetComponent<game::TriggerEmitter>()->enabled());
    EXPECT_TRUE(PassedOnce());
}

// Every free cell loses: the O answers on the line it completes, and the board is reset.
TEST_F(PuzzleTest, Level287EveryFreeCellLosesAndResets) {
    struct Case {
        const char* cell;
        const char* oAt;
        const char* line;
    };
    // Each row names the cell tapped, the cell where the O answers and the line that O completes.
    // Only the centre leads to the left column, because an X there blocks the middle row.
    for (const Case& c : std::vector<Case>{{"CellCentre", "CellBottomLeft", "LineLeftColumn"},
                                           {"CellBottom", "CellCentre", "LineMiddleRow"},
                                           {"CellBottomLeft", "CellCentre", "LineMiddleRow"}}) {
        SCOPED_TRACE(c.cell);
        OpenScene("Level287");
        auto& level = LevelOf<game::Level287>();
        const engine::Vector2 corner = Rect("CornerO").anchoredPosition();
        Play("drag CornerO 540,250\n");  // the O moved away first: it comes back with the loss
        Play(std::string("tap ") + c.cell + "\n");
        EXPECT_TRUE(Shown(c.line));
        // World positions are compared, since PlaceX moves the marks by copying the transform
        // position of the cells.
        EXPECT_EQ(h.Get("PlacedX").transform()->position(), h.Get(c.cell).transform()->position());
        EXPECT_EQ(h.Get("PlacedO").transform()->position(), h.Get(c.oAt).transform()->position());
        EXPECT_EQ(Rect("CornerO").anchoredPosition(), corner);
        // The cells stay locked from the tap until the reset, so a second move cannot start while
        // the loss is pending.
        for (const auto& b : level.btns) EXPECT_FALSE(b->interactable);
        // The failure is due 1 s after the tap: nothing may show during the first 0.9 s, and the
        // effect must arrive within the next 0.5 s.
        EXPECT_TRUE(StillUndecided(0.9f));
        ASSERT_TRUE(EffectCame(0.5f));
        EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
        // The board is cleared by the callback handed to the fail effect, so the test waits for
        // the effect to go before looking at the marks.
        ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
        h.Steps(1);
        for (const char* gone : {"PlacedX", "PlacedO", "LineLeftColumn", "LineMiddleRow", "LineTopRow"})
            EXPECT_FALSE(Shown(gone)) << gone;
        for (const auto& b : level.btns) EXPECT_TRUE(b->interactable);
        EXPECT_EQ(Passes(), 0);
    }
}

// Follows the hidden cell through covered, uncovered, covered again and uncovered, then wins on
// it.
TEST_F(PuzzleTest, Level287TheHiddenCellWorksOnlyWhileTheOIsOffIt) {
    OpenScene("Level287");
    auto& level = LevelOf<game::Level287>();
    EXPECT_FALSE(level.specialBtn->interactable) << "the O lies on it";
    // The pointer events go straight to the button, so this tests the interactable flag itself and
    // not merely the O lying in the way.
    level.specialBtn->OnPointerDown(nullptr);
    level.specialBtn->OnPointerUp(nullptr);
    EXPECT_FALSE(Shown("PlacedX"));
    Play("drag CornerO 540,250\n");
    EXPECT_TRUE(level.specialBtn->interactable);
    Play("drag CornerO HiddenCell\n");
    EXPECT_FALSE(level.specialBtn->interactable) << "laid back on it";
    Play("drag CornerO 540,250\ntap HiddenCell\n");
    EXPECT_TRUE(Shown("LineTopRow"));
    EXPECT_EQ(h.Get("PlacedX").transform()->position(), h.Get("HiddenCell").transform()->position());
    // A centre tap would normally bring up the left column, so both losing lines staying hidden
    // shows that the win locked the cells.
    Play("tap CellCentre\n");  // after the winning move no cell reacts
    EXPECT_FALSE(Shown("LineMiddleRow"));
    EXPECT_FALSE(Shown("LineLeftColumn"));
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0);
}

// Runs the whole recipe in both orders, because the full cup must appear on the second ingredient
// whichever one that is.
TEST_F(PuzzleTest, Level288WaterFirstOrCoffeeFirstBothFillTheCup) {
    for (bool waterFirst : {true, false}) {
        SCOPED_TRACE(waterFirst);
        OpenScene("Level288");
        auto& level = LevelOf<game::Level288>();
        // Taken as a baseline for each pass, so the check at the end counts just this pass's sip.
        const int sips = h.engine().GetSystem<engine::AudioSystem>().PlayCount("level288_sip");
        EXPECT_FALSE(Shown("Coffee"));
        Play("tap ClosetClosed\ntap KettleCold\n");
        EXPECT_TRUE(Shown("Coffee"));
        EXPECT_FALSE(level.cattleOff->interactable);
        // The swap is due 2 s after the press: 1.9 s is still too early, and the 0.2 s that follow
        // carry the clock past it.
        EXPECT_TRUE(StillUndecided(1.9f));
        EXPECT_FALSE(Shown("KettleHot")) << "the kettle takes 2 s to heat";
        h.Advance(0.2f);
        EXPECT_TRUE(Shown("KettleHot"));
        EXPECT_FALSE(Shown("KettleCold"));
        Play(waterFirst ? "drag KettleHot Cup\n" : "drag Coffee Cup\n");
        EXPECT_TRUE(waterFirst ? level.waterAdded : level.coffeeAdded);
        EXPECT_FALSE(Shown("CupFull")) << "one ingredient is not a cup of coffee";
        // Outlasts the 1 s pour and the cup's pulse of two 0.5 s halves, so the second ingredient
        // meets a cup at rest.
        h.Advance(1.2f);
        Play(waterFirst ? "drag Coffee Cup\n" : "drag KettleHot Cup\n");
        EXPECT_TRUE(Shown("CupFull"));
        EXPECT_FALSE(Shown("Cup"));
        h.Advance(1.2f);
        Play("drag CupFull ClosetOpen\n");  // untagged: the cup is not drunk there
        // Drink switches this emitter off, so finding it enabled proves that the drinking has not
        // begun.
        EXPECT_TRUE(level.cupFull->enabled());
        Play("drag CupFull FaceSad\n");
        EXPECT_FALSE(level.cupFull->enabled());
        // The yawning stops as soon as the cup touches the face, before the 1 s shrink has run.
        EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying());
        // The happy face and the sip come from the completion of that 1 s shrink, so the test has
        // to run just past it.
        h.Advance(1.1f);
        EXPECT_TRUE(Shown("FaceHappy"));
        EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level288_sip"), sips + 1);
        EXPECT_TRUE(PassedOnce());
    }
}

// The cold kettle is pressed once: a second press neither clicks nor heats again.
TEST_F(PuzzleTest, Level288TheKettleSwitchesOnOnce) {
    OpenScene("Level288");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const int clicks = audio.PlayCount("button_click");
    Play("tap KettleCold\ntap KettleCold\n");
    // The click is played in the same handler that makes the button non-interactable, so one extra
    // click means the handler ran once.
    EXPECT_EQ(audio.PlayCount("button_click"), clicks + 1);
    h.Advance(2.2f);
    EXPECT_TRUE(Shown("KettleHot"));
}

// A log dragged over the gap while shorter than 1.4 touches nothing; long enough it bridges.
TEST_F(PuzzleTest, Level289OnlyALongLogBridgesTheGap) {
    // The values sit on both sides of the limit: 1.39 must fail, while exactly 1.4 must pass
    // because the comparison is >=.
    for (auto [scale, bridges] : std::vector<std::pair<float, bool>>{{1.0f, false}, {1.39f, false}, {1.4f, true}}) {
        SCOPED_TRACE(scale);
        OpenScene("Level289");
        auto& level = LevelOf<game::Level289>();
        // Scaled directly instead of pinched, to hit the limit exactly.
        h.Get("Log").transform()->SetLocalScale({scale, scale, 1.0f});
        Play("drag Log Gap\n");
        if (!bridges) {
            EXPECT_TRUE(StillUndecided(2.0f));
            // A log that is too short can still be dragged, so the player may stretch it and try
            // again.
            EXPECT_TRUE(level.log->GetComponent<game::DraggableItem>()->enabled());
            continue;
        }
        EXPECT_FALSE(level.log->enabled());
        EXPECT_FALSE(level.log->GetComponent<game::DraggableItem>()->enabled());
        EXPECT_FALSE(level.log->GetComponent<game::PinchableItem>()->enabled());
        // The log is laid exactly on the gap's centre, wherever within the gap the contact
        // happened.
        EXPECT_EQ(h.Get("Log").transform()->position(), h.Get("Gap").transform()->position());
        // The walk takes 1 s, and the happy sprites, the heart and the win wait for the girl's
        // move to complete.
        h.Advance(1.1f);
        EXPECT_EQ(h.Get("Girl").transform()->position(), level.girlEndPos->position());
        EXPECT_EQ(SpriteOf("Girl"), "GirlHappy");
        EXPECT_EQ(SpriteOf("Boy"), "BoyHappy");
        EXPECT_TRUE(Shown("Heart"));
        EXPECT_TRUE(PassedOnce());
    }
}

TEST_F(PuzzleTest, Level290TheFirstZapGoesToSportTheSecondWins) {
    OpenScene("Level290");
    Play("tap Remote\n");  // from the news
    EXPECT_EQ(SpriteOf("Tv"), "SportChannel");
    EXPECT_TRUE(LevelOf<game::Level290>().remote->interactable);
    OpenScene("Level290");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // The channel is set by hand to show that the first press depends on the press count and not
    // on the picture on screen.
    h.Get("Tv").GetComponent<engine::Image>()->SetSprite(LevelOf<game::Level290>().childChannelSPrite);
    Play("tap Remote\n");  // from the children's channel too, the first press goes to sport
    EXPECT_EQ(SpriteOf("Tv"), "SportChannel");
    // The count runs on across both openings of the scene: one first press in each makes two.
    EXPECT_EQ(audio.PlayCount("level290_zap"), 2);
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("tap Remote\n");
    EXPECT_EQ(SpriteOf("Tv"), "ChildChannel");
    EXPECT_EQ(audio.PlayCount("level290_zap2"), 1) << "neither first press won";
    EXPECT_FALSE(LevelOf<game::Level290>().remote->interactable);
    EXPECT_TRUE(Shown("BabyCrying"));
    // The crying baby is still there right after the winning press, and the happy one has to
    // follow within 0.6 s.
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("BabyHappy"));
    EXPECT_FALSE(LevelOf<game::Level290>().GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_TRUE(PassedOnce());
}

}  // namespace
