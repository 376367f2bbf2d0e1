#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "stories/SmithJoe/SmithJoe16.h"
#include "stories/SmithJoe/SmithJoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using smithjoetest::SmithJoeLevelTest;

// ---- SmithJoe16: the vampires and the door

TEST_F(SmithJoeLevelTest, SmithJoe16JoeLuresThemOffAndSmithSlipsThrough) {
    Open(16);
    auto& level = LevelOf<game::SmithJoe16>();
    Play("drag Joe LightEdge\n");
    EXPECT_TRUE(level.isFollowing);
    EXPECT_TRUE(h.Get("Smith").GetComponent<game::DraggableItem>()->enabled());
    Play("drag Joe 60,60\nwaitfor DoorLampGreen\n");
    EXPECT_TRUE(level.isVampFar());
    Play("drag Smith doorTrig\n");
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(StillUndecided(0.6f)) << "the tick a second after the door";
    ASSERT_TRUE(EffectCame(0.6f));
    EXPECT_EQ(At("Smith"), At("BeyondTheDoor"));
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe16CaughtOrSeen) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"Joe right into the light", "drag Joe Torchlight\n"},
                 {"Smith while they still guard the door", "drag Joe LightEdge\ndrag Smith doorTrig\n"},
                 {"Joe left standing", "drag Joe LightEdge\nwait 2\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(16);
        Play(c.moves);
        ASSERT_TRUE(Lost(3.0f));
        EXPECT_FALSE(h.Get("Joe").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_FALSE(h.Get("Smith").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// Smith cannot leave his crate before the chase; Joe back in the light once it has begun is caught.
TEST_F(SmithJoeLevelTest, SmithJoe16TheLightBeforeAndAfterTheChase) {
    Open(16);
    const Vector2 smith = At("Smith");
    Play("drag Smith doorTrig\n");
    EXPECT_EQ(At("Smith"), smith);
    EXPECT_TRUE(StillUndecided(0.5f));
    auto& level = LevelOf<game::SmithJoe16>();
    Play("drag Joe LightEdge\n");
    level.vampSpeed = 0.0f;
    Play("drag Joe 60,60\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag Joe LightEdge\n");
    EXPECT_TRUE(Lost(0.5f));
}

}  // namespace
