// The real start-up scenes with the device services bound: the start screen is reached, the
// attribution glue is seen ready, achievements start and the services start themselves.
#include <gtest/gtest.h>

#include "game/achievements/AchievementEventHandler.h"
#include "game/achievements/AchievementManager.h"
#include "game/attribution/AdjustController.h"
#include "game/social/FacebookController.h"
#include "platform/Services.h"
#include "platform/standins/StandInAchievements.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInAttribution.h"
#include "platform/standins/StandInEngagementAnalytics.h"
#include "testkit/GameHarness.h"

namespace {

TEST(DeviceStartUpTest, TheStartScreenIsReachedWithTheServicesStarted) {
    testkit::GameHarness h;
    auto& achievements = platform::Services::Install<platform::StandInAchievements>();
    auto& engagement = platform::Services::Install<platform::StandInEngagementAnalytics>();
    h.LoadScene("SplashScene");
    ASSERT_TRUE(h.WaitForScene("StartScreen", 10.0f, false));
    EXPECT_TRUE(h.log().Contains("[GameInitializer] AdjustController hazir."));
    EXPECT_TRUE(h.attribution().started());
    EXPECT_TRUE(game::AdjustController::IsInitialized());
    EXPECT_TRUE(game::AchievementManager::IsInited());
    EXPECT_NE(game::AchievementEventHandler::instance(), nullptr);
    EXPECT_EQ(achievements.journal().Count("Authenticate"), 1u);

    // Long enough for the slowest start: the engagement gate waits 1.5 s and then at most 5 s for
    // the remote configuration, 6.5 s together.
    h.Advance(8.0f);
    EXPECT_EQ(h.social().journal().Count("Init"), 1u) << "the social network 2 s after its start";
    EXPECT_TRUE(engagement.launched()) << "remote configuration answered (offline): the defaults allow it";
    EXPECT_TRUE(h.attribution().firstSessionDelayEnded()) << "the consent step started the ads and ended it";
}

}  // namespace
