#include "testkit/GameHarness.h"

#include <stdexcept>

#include "content/Content.h"
#include "content/core/CoreObjects.h"
#include "engine/core/World.h"
#include "game/backend/BackendAddress.h"
#include "game/core/GameManager.h"
#include "game/crosspromo/CrossPromoController.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdMob.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInAttribution.h"
#include "platform/standins/StandInMax.h"
#include "platform/standins/StandInPushMessaging.h"
#include "platform/standins/StandInRemoteConfig.h"
#include "stories/Stories.h"

namespace testkit {

GameHarness::GameHarness(HarnessOptions options) : EngineHarness(std::move(options)) {
    // Nothing leaves the machine: the cross-promotion list is read only where a test points the
    // controller at its own loopback server.
    game::CrossPromoController::SetContentServerOverride(std::string{});
    content::RegisterAll(scenes());
    stories::RegisterAll(scenes());
    BindStandIns();
    input_ = std::make_unique<InputDriver>(*this);
    // The app's first scene makes it (the start-up step after that load); the harness's tests
    // start as if that scene had loaded.
    game::ThreadDispatcher::Init();
    // The game's backend calls stay on this machine: a closed local port, unless a test points
    // them at its own loopback backend.
    game::BackendAddress::SetOverride(game::BackendAddress{"http://127.0.0.1:9", std::nullopt});
}

GameHarness::~GameHarness() { game::BackendAddress::SetOverride(std::nullopt); }

void GameHarness::BindStandIns() {
    platform::Services::BindDefaults();
    analytics_ = &platform::Services::Install<platform::StandInAnalytics>();
    social_ = &platform::Services::Install<platform::StandInSocialAppEvents>();
    attribution_ = &platform::Services::Install<platform::StandInAttribution>();
    remoteConfig_ = &platform::Services::Install<platform::StandInRemoteConfig>();
    push_ = &platform::Services::Install<platform::StandInPushMessaging>();
}

game::GameManager& GameHarness::Boot() {
    if (game::GameManager* gm = game::GameManager::instance()) return *gm;
    {
        engine::BuildScope build(engine().world());
        content::BuildCoreObjects();
    }
    Step();
    return game();
}

void GameHarness::RunWithoutAds() {
    auto& max = platform::Services::Install<platform::StandInMax>();
    for (auto format : {platform::MaxFormat::Banner, platform::MaxFormat::Interstitial, platform::MaxFormat::Rewarded})
        max.loadScript(format).Always(platform::MaxLoadOutcome::Failed(204, "no fill"));
    auto& admob = platform::Services::Install<platform::StandInAdMob>();
    for (auto format : {platform::AdFormat::Banner, platform::AdFormat::Interstitial, platform::AdFormat::Rewarded,
                        platform::AdFormat::AppOpen, platform::AdFormat::Immersive})
        admob.loadScript(format).Always(platform::AdLoadOutcome::Failed(3, "no fill"));
}

game::GameManager& GameHarness::game() {
    game::GameManager* gm = game::GameManager::instance();
    if (!gm) throw std::logic_error("The game has not been booted");
    return *gm;
}

bool GameHarness::OpenLevel(game::Story story, int index, const std::string& calledFrom) {
    game::GameManager& gm = Boot();
    gm.currentStory = story;
    gm.OpenLevel(index, calledFrom);
    return WaitForScene(gm.currentLevelLocal());
}

bool GameHarness::WaitForScene(const std::string& name, float limitSeconds, bool active) {
    return RunUntil([&] { return IsSceneLoaded(name) && (!active || ActiveSceneName() == name); }, limitSeconds);
}

std::vector<std::string> GameHarness::AnalyticsEvents() const { return analytics_->eventNames(); }

}  // namespace testkit
