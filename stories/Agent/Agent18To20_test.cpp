#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/RotateableItem.h"
#include "stories/Agent/Agent18.h"
#include "stories/Agent/Agent19.h"
#include "stories/Agent/Agent20.h"
#include "stories/Agent/AgentLevelTest.h"

namespace {

using agenttest::AgentLevelTest;

TEST_F(AgentLevelTest, SmokeSolve18To20) {
    for (int n : {18, 19, 20}) {
        SCOPED_TRACE(n);
        Open(n);
        Solve();
        EXPECT_TRUE(Passed());
    }
}

}  // namespace
