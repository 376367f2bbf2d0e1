#pragma once
// The attribution glue (kept across scene loads). It starts the attribution service once per
// run with its first session held back until the consent step has started the ads (or at most
// about 50 s), stores the install's cleaned network name for the level flow, and turns the
// attribution into analytics events and user properties, again at every start until remote
// configuration confirms that the user property arrived. Ready (ScriptIsReady) once started.
//
// The service's answers are handed to the main thread (ThreadDispatcher) before they touch
// anything, whichever thread they come on.
#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/core/IInitializable.h"

namespace game {

class AdjustController : public Behaviour, public IInitializable {
public:
    static constexpr const char* ADJUSTNETWORKNAME_PPKEY = "AdjustNetworkName";
    static constexpr const char* kIsUserPropertySetInClientKey = "IsUserPropertySetInClient";
    // This build's app token with the attribution service.
    static constexpr const char* kAppToken = "k3v8x2m9q4tz";
    // The first-session timer checks every 5 s of game time and ends the delay after ten checks.
    static constexpr float kFirstSessionCheckSeconds = 5.0f;
    static constexpr int kFirstSessionChecks = 10;

    static AdjustController* instance();

    // Ends the first-session delay; only the first call of a run acts.
    static void EndFirstSessionDelay();
    // The service was started in this run.
    static bool IsInitialized();
    static Event<>& OnInitialized();
    // Network name and campaign of each logged attribution.
    static Event<std::string, std::string>& OnLogAttribution();

    // Set once remote configuration has confirmed the user property; the logging stops then.
    static bool IsUserPropertySetInClient();
    static void SetIsUserPropertySetInClient(bool value);

    // The network with every "Installs" and every blank removed ("Google Ads Installs" -> "GoogleAds").
    static std::string CleanNetworkName(std::string_view network);

protected:
    void Awake() override;
    void Start() override;

private:
    void InitAdjust();
    Routine FirstSessionTimer();
};

}  // namespace game
