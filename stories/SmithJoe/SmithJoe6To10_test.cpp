#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/SmithJoe/SmithJoe6.h"
#include "stories/SmithJoe/SmithJoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using smithjoetest::SmithJoeLevelTest;

// The object's world z angle in -180..180.
float AngleZ(testkit::GameHarness& h, const char* name) {
    float z = h.Get(name).transform()->eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// ---- SmithJoe6: over the roofs

TEST_F(SmithJoeLevelTest, SmithJoe6TheBrickFirstThenBothJumpsOnTime) {
    Open(6);
    Solve();
    EXPECT_TRUE(Shown("BadGuyFaceOut"));
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 8.0f));
    EXPECT_EQ(At("Smith"), At("WayPoint4"));
    EXPECT_FLOAT_EQ(Rect("AlarmMark").localScale().x, 0.0f);
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe6ASlideRunOutOrAJumpSeenLoses) {
    struct Case {
        const char* what;
        const char* moves;
        bool alarm;
    } cases[] = {{"no jump at all", "tap Smith\n", false},
                 {"a press far from the edge", "tap Smith\nwait 0.3\ntap Smith\n", false},
                 {"the first jump only", "tap Smith\nwaitfor Edge1Lit\ntap Smith\n", false},
                 {"both jumps with the bad guy awake", "tap Smith\nwaitfor Edge1Lit\ntap Smith\nwaitfor Edge2Lit\ntap Smith\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(6);
        Play(c.moves);
        ASSERT_TRUE(Lost(6.0f));
        if (c.alarm) {
            ASSERT_TRUE(h.RunUntil([&] { return Rect("AlarmMark").localScale().x == 1.0f; }, 1.5f));
            ASSERT_TRUE(h.RunUntil([&] { return At("Smith") == At("WayPoint3"); }, 1.0f)) << "the jump still lands";
            EXPECT_TRUE(StillUndecided(0.8f)) << "the cross comes a second after his hop";
        } else {
            EXPECT_NEAR(Rect("Smith").anchoredPosition().y, -377.0f, 200.0f);
        }
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed(10.0f));
}

// A press jumps only within 70 of the slide's end, the limit included.
TEST_F(SmithJoeLevelTest, SmithJoe6TheJumpDistanceIncludesItsLimit) {
    struct Case {
        float distance;
        bool jumps;
    } cases[] = {{0.0f, true}, {69.5f, true}, {70.0f, true}, {70.5f, false}, {150.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Open(6);
        auto& level = LevelOf<game::SmithJoe6>();
        Play("tap Smith\n");
        ASSERT_EQ(level.state, 1);
        engine::Tweens::Kill(level.smithRT);
        level.smithRT->SetAnchoredPosition(At("WayPoint0") - Vector2(c.distance, 0));
        h.Step();
        Play("tap Smith\n");
        EXPECT_EQ(level.state, c.jumps ? -1 : 1);
    }
}

// Once the level is decided the brick over the bad guy only drops to the street.
TEST_F(SmithJoeLevelTest, SmithJoe6TheBrickAfterTheFallOnlyDrops) {
    Open(6);
    auto& level = LevelOf<game::SmithJoe6>();
    Play("tap Smith\n");
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 4.0f));
    Play("drag Brick brickTrig1\n");
    ASSERT_TRUE(h.RunUntil([&] { return At("Brick").y == -377.0f; }, 2.0f));
    EXPECT_FALSE(Shown("BadGuyFaceOut"));
}

}  // namespace
