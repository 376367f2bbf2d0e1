#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/Fitness/Fitness10.h"
#include "stories/Fitness/Fitness5.h"
#include "stories/Fitness/Fitness6.h"
#include "stories/Fitness/Fitness7.h"
#include "stories/Fitness/Fitness8.h"
#include "stories/Fitness/Fitness9.h"
#include "stories/Fitness/FitnessLevelTest.h"

namespace {

using fitnesstest::FitnessLevelTest;

TEST_F(FitnessLevelTest, SolveAll) {
    for (int level = 5; level <= 10; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        Solve();
        EXPECT_TRUE(Passed(15.0f));
    }
}

}  // namespace
