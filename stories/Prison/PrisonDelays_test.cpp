// How long each level lets its outcome be seen before the tick or the cross, and the other waits
// the levels keep, on the harness's clock.
#include <cmath>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "stories/Prison/Prison20.h"
#include "stories/Prison/PrisonLevelTest.h"

namespace {

using prisontest::PrisonLevelTest;

using Delay = testkit::DelayRow;

// Every level's win, and each way a level is lost with its own wait.
constexpr Delay kDelays[] = {
    {1, "", 1.5f},  {1, "tap Camera\nwait 1\ntap Camera\n", 0.0f},
    {2, "", 1.5f},  {2, "wait 0.1\n", 0.0f},
    {3, "", 2.5f},  {3, "drag Ball0 ballTrig\ntap Andy2\n", 1.5f},
    {4, "", 1.5f},  {5, "", 1.5f},
    {6, "", 1.5f},  {6, "hold DigButton 2\n", 1.5f},
    {7, "", 1.5f},  {7, "tap Toilet\ndrag Chisel 540,1260\n", 1.5f},
    {8, "", 1.5f},  {8, "hold DigButton 4.5\n", 1.0f},
    {9, "", 1.5f},  {10, "", 2.5f}, {11, "", 1.5f},
    {12, "", 1.5f}, {12, "swipe Toilet right\n", 1.5f},
    {13, "", 1.5f}, {13, "tap Andy\n", 0.0f},          {13, "drag box1 Andy\n", 1.5f},
    {14, "", 1.5f}, {14, "tap Switch0\n", 1.0f},
    {15, "", 1.5f}, {15, "tap Cell1\n", 1.5f},
    {16, "", 1.5f}, {17, "", 1.5f}, {18, "", 1.5f}, {19, "", 1.5f},
    {20, "", 3.0f}, {20, "tap WalkButton\n", 1.5f},
};

TEST_F(PrisonLevelTest, EachOutcomeShowsItsEffectOnTime) {
    ExpectEffectDelays(kDelays);
}

// Level 20's guard stands 6 s, walks out facing right, turns at the far end, walks back facing
// left, and stands another 6 s before the next round.
TEST_F(PrisonLevelTest, Prison20TheGuardsRounds) {
    Open(20);
    auto& level = LevelOf<game::Prison20>();
    engine::RectTransform& guard = Rect("WallGuard");
    const float home = guard.anchoredPosition().x;
    const float far = level.guardTarget->anchoredPosition().x;
    const float start = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return guard.anchoredPosition().x != home; }, 10.0f));
    EXPECT_NEAR(engine::Time::time() - start, 6.0f, 0.05f) << "the first round waits";
    ASSERT_TRUE(h.RunUntil([&] { return std::fabs(guard.anchoredPosition().x - far) < 0.01f; }, 10.0f));
    h.Step();
    EXPECT_GT(guard.localScale().x, 0.0f) << "turned round at the far end";
    ASSERT_TRUE(h.RunUntil([&] { return std::fabs(guard.anchoredPosition().x - home) < 0.01f; }, 10.0f));
    h.Step();
    EXPECT_LT(guard.localScale().x, 0.0f) << "turned back at home";
    const float back = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return guard.anchoredPosition().x != home; }, 10.0f));
    EXPECT_NEAR(engine::Time::time() - back, 6.0f, 0.05f) << "between rounds";
    h.Advance(0.5f);
    EXPECT_LT(guard.localScale().x, 0.0f) << "still facing as he came back";
    EXPECT_GT(guard.anchoredPosition().x, home);
}

}  // namespace
