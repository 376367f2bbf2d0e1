#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Family/Family16.h"
#include "stories/Family/Family17.h"
#include "stories/Family/Family18.h"
#include "stories/Family/Family19.h"
#include "stories/Family/Family20.h"
#include "stories/Family/FamilyLevelTest.h"

namespace {

using familytest::FamilyLevelTest;

TEST_F(FamilyLevelTest, Family16To20TheirAnswersWin) {
    for (int level = 16; level <= 20; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        Solve();
        EXPECT_TRUE(Passed(15.0f));
    }
}

}  // namespace
