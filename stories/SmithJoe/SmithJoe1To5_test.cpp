#include <string>

#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "stories/SmithJoe/SmithJoe1.h"
#include "stories/SmithJoe/SmithJoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using smithjoetest::SmithJoeLevelTest;

bool Draggable(GameObject& go) { return go.GetComponent<game::DraggableItem>()->enabled(); }

// ---- SmithJoe1: the crab and the hole

TEST_F(SmithJoeLevelTest, SmithJoe1TheCrabDownTheUncoveredHoleDrivesTheGuyOut) {
    Open(1);
    h.Steps(2);
    EXPECT_TRUE(Sent("c_start_story_smithjoe"));
    auto& level = LevelOf<game::SmithJoe1>();
    const Vector2 landing = At("Guy");
    EXPECT_EQ(level.guyTarget, landing);
    Solve();
    EXPECT_FALSE(h.Get("crab").GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(Draggable(h.Get("crab")));
    ASSERT_TRUE(h.RunUntil([&] { return Rect("crab").localScale().x == 0.0f; }, 1.5f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the guy is still to come out";
    ASSERT_TRUE(h.RunUntil([&] { return Rect("Guy").localScale().x > 0.0f; }, 1.2f)) << "a second in the hole";
    EXPECT_NEAR(At("Guy").x, At("Hole").x, 40.0f);
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 2.0f));
    EXPECT_EQ(At("Guy"), landing);
    EXPECT_FLOAT_EQ(Rect("Guy").localScale().x, 1.0f);
    EXPECT_TRUE(Passed());
}

// While the bush covers the hole the crab is turned away, and one lying there when the bush goes
// has to come out and go in again.
TEST_F(SmithJoeLevelTest, SmithJoe1TheBushOnTheHoleKeepsTheCrabOut) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"the crab straight to the hole", "drag crab Hole\n"},
                 {"the bush off and back on", "drag bush 900,1400\ndrag bush Hole\ndrag crab Hole\n"},
                 {"the crab first, then the bush off", "drag crab Hole\ndrag bush 900,1400\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(1);
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(3.0f));
        EXPECT_FLOAT_EQ(Rect("crab").localScale().x, 1.0f);
        EXPECT_TRUE(Draggable(h.Get("crab")));
        EXPECT_FLOAT_EQ(Rect("Guy").localScale().x, 0.0f);
    }
    Play("drag bush 900,1400\ndrag crab 300,300\ndrag crab Hole\n");
    EXPECT_TRUE(Passed());
}

}  // namespace
