/*
 * Follows start-up from the splash scene to the start screen and checks what it leaves behind,
 * both in the normal case and when a service is unset or the initializer is switched off midway.
 * Tests that need a special start register their own InitializeScene before loading it. The last
 * two tests cover saved progress across a restart and the arithmetic of the start-up delays.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/MyAdManager.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/startup/GameInitializer.h"
#include "game/startup/SmallStartupComponents.h"
#include "testkit/GameHarness.h"

using namespace engine;

namespace {

TEST(StartUpTest, TheSplashAndInitializeSceneHandOverToTheStartScreen) {
    testkit::GameHarness h;
    h.LoadScene("SplashScene");
    ASSERT_TRUE(h.WaitForScene("StartScreen", 10.0f, false));
    ASSERT_TRUE(h.RunUntil([&] { return !h.IsSceneLoaded("SplashScene"); }, 5.0f)) << "the splash unloads itself";
    EXPECT_FALSE(h.IsSceneLoaded("InitializeScene"));
    EXPECT_NE(game::GameManager::instance(), nullptr);
    EXPECT_TRUE(h.log().Contains("[GameInitializer] AudioManager hazir."));
    EXPECT_NE(game::MyAdManager::AdManager(), nullptr) << "the ad start made its mediation manager";
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

TEST(StartUpTest, AMissingServiceIsLoggedAndStartUpGoesOn) {
    testkit::GameHarness h;
    // This scene's initializer never gets its myAdManagerScript, which is what leads to the
    // warning checked below.
    h.scenes().Register("InitializeScene", [] { GameObject::Create("GameInitializer")->AddComponent<game::GameInitializer>(); });
    h.LoadScene("InitializeScene");
    ASSERT_TRUE(h.WaitForScene("StartScreen", 5.0f, false));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "[GameInitializer] MyAdManager atanmamis, atlaniyor."));
}

TEST(StartUpTest, ADeactivatedInitializerLeavesNoListenerOnTheServiceItWaitedFor) {
    testkit::GameHarness h;
    Ref<game::MyAdManager> ads;
    Ref<game::GameInitializer> init;
    h.scenes().Register("InitializeScene", [&] {
        ads = GameObject::Create("Ads")->AddComponent<game::MyAdManager>();
        init = GameObject::Create("GameInitializer")->AddComponent<game::GameInitializer>();
        init->myAdManagerScript = ads;
    });
    h.LoadScene("InitializeScene");
    // Waits until the initializer is listening; switching it off earlier would prove nothing. The
    // check of ads comes first because the Ref is empty until the scene is built.
    ASSERT_TRUE(h.RunUntil([&] { return ads && ads->ScriptIsReady().ListenerCount() == 1; }, 3.0f));
    init->gameObject()->SetActive(false);
    h.Step();
    // The service must still be alive, so that a count of 0 means the listener was removed.
    ASSERT_TRUE(ads);
    EXPECT_EQ(ads->ScriptIsReady().ListenerCount(), 0u) << "the wait's listener went with its routine";
}

TEST(StartUpTest, ProgressAndCoinsSurviveASecondRun) {
    testkit::GameHarness h;
    auto& gm = h.Boot();
    gm.SetLastUnlockedLevel(game::Story::Tom, 6);
    gm.coinOfficer->CoinAdditionAndSubstraction(25);
    h.engine().Quit();
    h.Restart();
    h.Boot();
    EXPECT_EQ(h.game().GetLastUnlockedLevel(game::Story::Tom), 6);
    // 50 coins of a first start plus the 25 added before the restart.
    EXPECT_EQ(h.game().coinOfficer->coins(), 75);
}

TEST(StartUpTest, NormalizedDelaysAreTheGapsBetweenTheDelays) {
    // The first delay stays as it is, then each is reduced by the one before: 1 - 0.5 = 0.5, 2 - 1
    // = 1, up to 14 - 10 = 4.
    EXPECT_EQ(game::SDKInitOfficer::NormalizedDelays({0.5f, 1, 2, 3, 5, 10, 14}),
              (std::vector<float>{0.5f, 0.5f, 1, 1, 2, 5, 4}));
}

}  // namespace
