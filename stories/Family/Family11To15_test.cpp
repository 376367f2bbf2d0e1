#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/Family/Family11.h"
#include "stories/Family/Family12.h"
#include "stories/Family/Family13.h"
#include "stories/Family/Family14.h"
#include "stories/Family/Family15.h"
#include "stories/Family/FamilyLevelTest.h"

namespace {

using familytest::FamilyLevelTest;

// Every level's registered answer wins through the real input.
TEST_F(FamilyLevelTest, Family11To15TheirAnswersWin) {
    for (int level = 11; level <= 15; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        Solve();
        EXPECT_TRUE(Passed(15.0f));
    }
}

}  // namespace
