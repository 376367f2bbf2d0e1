// How long each loss takes to show its cross, and the waits a level keeps before its way out, on
// the harness's clock.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe2LevelTest.h"
#include "stories/SmithJoe2/SmithJoe35.h"

namespace {

using smithjoe2test::SmithJoe2LevelTest;

TEST_F(SmithJoe2LevelTest, EachCrossComesOnTime) {
    const CrossRow cases[] = {
        {3, "into a vampire", "drag Agent vamp2\n", 0.0f},
        {5, "nothing done", "wait 0.1\n", 0.0f},
        {8, "the crowbar on the wrong one: three seconds to watch them go", "drag Crowbar vida\n", 3.0f},
        {10, "through a cone", "drag Agent radar1View\n", 0.5f},
        {11, "nothing done: shot", "wait 0.1\n", 2.0f},
        {12, "straight for the pool, into the trap", "drag Joe end\n", 0.0f},
        {12, "into a bat", "drag Joe LeftWay\ndrag Joe bat1\n", 0.0f},
        {13, "nothing done", "wait 0.1\n", 0.0f},
        {17, "the bomb kept by Smith", "wait 0.1\n", 0.0f},
        {18, "nobody jumps", "wait 0.1\n", 0.0f},
        {20, "nothing done", "wait 0.1\n", 1.5f},
    };
    ExpectCrossesOnTime(cases, 20.0f);
}

// SmithJoe35: the wrench on the lid, the lid slides open 0.75 s later and the way out is there.
TEST_F(SmithJoe2LevelTest, SmithJoe35TheHatchOpensThreeQuartersOfASecondAfterTheWrench) {
    Open(15);
    auto& level = LevelOf<game::SmithJoe35>();
    Rect("Wrench").SetAnchoredPosition(At("lid"));
    const float put = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return level.exitTrig->gameObject()->activeSelf(); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - put, 0.75f, 0.05f);
}

}  // namespace

