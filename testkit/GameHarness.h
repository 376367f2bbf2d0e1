#pragma once
// A fresh game per test: the engine harness, the content's scenes, recording stand-ins for the
// platform services, the game's persistent objects built as start-up builds them, the level
// flow's own opening and the input driver.
#include <memory>
#include <string>
#include <vector>

#include "game/Story.h"
#include "testkit/core/EngineHarness.h"
#include "testkit/core/InputDriver.h"

namespace platform {
class StandInAnalytics;
class StandInAttribution;
class StandInSocialAppEvents;
class StandInRemoteConfig;
class StandInPushMessaging;
}  // namespace platform

namespace game {
class GameManager;
}

namespace testkit {

class GameHarness : public EngineHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness() override;

    // Builds GameManager, AudioManager and the start-up services (kept across loads) and runs
    // their first frame, as "InitializeScene" does, without the start-up waits.
    game::GameManager& Boot();
    game::GameManager& game();

    // Ad services that never fill: the game runs as if no ad network had any ad to offer, so no
    // interstitial holds the way to the next level and no ad button or offer appears. Call
    // before Boot.
    void RunWithoutAds();

    // Opens a level of a story through the game's own level opening and steps until its scene is
    // the active one; false when it did not load in time.
    bool OpenLevel(game::Story story, int index, const std::string& calledFrom = "Test");
    // Steps until a scene of this name is loaded (and active when `active`).
    bool WaitForScene(const std::string& name, float limitSeconds = 10.0f, bool active = true);

    InputDriver& input() { return *input_; }
    platform::StandInAnalytics& analytics() { return *analytics_; }
    platform::StandInSocialAppEvents& social() { return *social_; }
    platform::StandInAttribution& attribution() { return *attribution_; }
    platform::StandInRemoteConfig& remoteConfig() { return *remoteConfig_; }
    platform::StandInPushMessaging& push() { return *push_; }
    // The names of the analytics events sent so far, in order.
    std::vector<std::string> AnalyticsEvents() const;

private:
    void BindStandIns();
    std::unique_ptr<InputDriver> input_;
    platform::StandInAnalytics* analytics_ = nullptr;
    platform::StandInSocialAppEvents* social_ = nullptr;
    platform::StandInAttribution* attribution_ = nullptr;
    platform::StandInRemoteConfig* remoteConfig_ = nullptr;
    platform::StandInPushMessaging* push_ = nullptr;
};

}  // namespace testkit
