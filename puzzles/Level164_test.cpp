// Level164: the broccoli slipped in for the hamburger.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level164.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;

// The sprite's name shows which state Level164::Update has put the face in.
std::string Face() { return SpriteOf("Timmy"); }

// Places the hamburger directly, without a drag, to check the exact limits of the mouth opening.
TEST_F(PuzzleTest, Level164TheHamburgerOpensTheMouthWithinAHundred) {
    OpenScene("Level164");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const engine::Vector2 mouth = At("Mouth");
    struct Case {
        float away;
        const char* face;
    };
    // The order matters for the sound count: 100 is closed, 99 opens, 25 stays open and 300
    // closes, which makes one opening. With 300 in the middle there would be two.
    const Case cases[] = {{100.0f, "Timmy"}, {99.0f, "TimmyMouthOpen"}, {25.0f, "TimmyMouthOpen"}, {300.0f, "Timmy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Rect("Hamburger").SetAnchoredPosition(mouth - engine::Vector2(c.away, 0.0f));
        h.Steps(2);
        EXPECT_EQ(Face(), c.face);
    }
    EXPECT_EQ(audio.PlayCount("level164_yey"), 1) << "once a time the mouth opens";
    EXPECT_EQ(Effect(), nullptr) << "25 away is not eaten";
}

// The mouth open, the broccoli is eaten only nearer than 25.
TEST_F(PuzzleTest, Level164TheBroccoliIsEatenOnlyNearerThan25) {
    OpenScene("Level164");
    const engine::Vector2 mouth = At("Mouth");
    // At 50 the hamburger is inside the opening distance of 100 but outside the eating distance of
    // 25, so the mouth stays open with no wrong mark.
    Rect("Hamburger").SetAnchoredPosition(mouth - engine::Vector2(50.0f, 0.0f));
    Rect("Broccoli").SetAnchoredPosition(mouth + engine::Vector2(0.0f, 25.0f));
    h.Steps(2);
    EXPECT_EQ(Face(), "TimmyMouthOpen");
    EXPECT_FALSE(LevelOf<game::Level164>().over) << "25 away is not in the mouth";
    Rect("Broccoli").SetAnchoredPosition(mouth + engine::Vector2(0.0f, 24.0f));
    h.Steps(2);
    EXPECT_EQ(Face(), "TimmyAngry");
    // Still short of the 1.5 seconds that Level164 passes to WinByEffect.
    h.Advance(1.3f);
    EXPECT_EQ(Effect(), nullptr) << "the tick after a second and a half";
    EXPECT_TRUE(PassedOnce());
}

// Goes through the failures first, each food alone, and then solves the same scene, so it also
// shows that failed tries leave the level solvable.
TEST_F(PuzzleTest, Level164TheHamburgerEatenIsWrongAndFliesBack) {
    OpenScene("Level164");
    // Kept to check that the flight ends exactly where the hamburger began.
    const engine::Vector2 start = At("Hamburger");
    Play("drag Hamburger Mouth\n");
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_FALSE(LevelOf<game::Level164>().hamActive);
    Rect("Hamburger").SetAnchoredPosition(At("Mouth"));  // caught on its way back
    // Update now sees a distance of 0, and only the cleared hamActive keeps it from a second mark.
    h.Steps(2);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1) << "no food while it flies back";
    // Longer than the one-second flight, so the hamburger is home and counts as food again.
    h.Advance(1.2f);
    EXPECT_EQ(At("Hamburger"), start);
    // The broccoli alone: the mouth stays shut.
    const engine::Vector2 bro = At("Broccoli");
    // The hamburger is back at x -325, well over 100 from the mouth at 0, so the face never turns
    // happy and the broccoli is not eaten.
    Play("drag Broccoli Mouth\n");
    EXPECT_EQ(Face(), "Timmy");
    h.Advance(1.2f);
    EXPECT_EQ(At("Broccoli"), bro);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Solve();
    EXPECT_EQ(Face(), "TimmyAngry");
    // Winning switches off both drags, the unused hamburger's too.
    EXPECT_FALSE(h.Get("Broccoli").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(h.Get("Hamburger").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0);
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level164_grr"), 1);
}

}  // namespace
