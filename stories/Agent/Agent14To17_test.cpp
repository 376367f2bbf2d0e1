#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Agent/Agent14.h"
#include "stories/Agent/Agent15.h"
#include "stories/Agent/Agent16.h"
#include "stories/Agent/Agent17.h"
#include "stories/Agent/AgentLevelTest.h"

namespace {

using agenttest::AgentLevelTest;

TEST_F(AgentLevelTest, SmokeSolve14To17) {
    for (int n : {14, 15, 16, 17}) {
        SCOPED_TRACE(n);
        Open(n);
        Solve();
        EXPECT_TRUE(Passed());
    }
}

}  // namespace
