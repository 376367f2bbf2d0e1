/*
 * Runs one coroutine that decides whether the analytics start at all, then builds the controller's
 * hooks from the game's static events and singletons. The gates come in order: start delay, remote
 * configuration, remote switch, country. A closed gate ends the coroutine before Initialize, so
 * the controller component exists but has no handlers attached.
 */
#include "game/engagement/CleverTapAnalyticsInitializer.h"

#include <algorithm>
#include <string>

#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ads/MyAdManager.h"
#include "game/attribution/AdjustController.h"
#include "game/consent/DrovikGdprUtilities.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/core/LevelBase.h"
#include "game/core/Strings.h"
#include "game/engagement/CleverTapAnalyticsController.h"
#include "game/engagement/CleverTapConfig.h"
#include "game/engagement/HintEvents.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

namespace {

using RC = FirebaseRemoteConfigController;
using Controller = CleverTapAnalyticsController;

// A subscription to one of the game's static events.
template <class... A>
Controller::Subscription<A...> To(base::Event<A...>& (*event)(), std::string name = {}) {
    // The event is fetched through its accessor when the controller subscribes, not when the hook
    // is built. The returned function removes the listener by the id it got here, so other
    // listeners of the event stay.
    return [event, name](Controller::Handler<A...> handler) {
        base::ListenerId id = event().AddListener(std::move(handler), {.name = name});
        return std::function<void()>([event, id] { event().RemoveListener(id); });
    };
}

}  // namespace

void CleverTapAnalyticsInitializer::Awake() {
    Object::DontDestroyOnLoad(gameObject());
    // Added here so that it exists by the time Start runs the coroutine.
    _cleverTapAnalyticsController = gameObject()->AddComponent<CleverTapAnalyticsController>();
}

void CleverTapAnalyticsInitializer::Start() { StartCoroutine(Run()); }

Routine CleverTapAnalyticsInitializer::Run() {
    if (!_cleverTapAnalyticsController) {
        base::Log::Error("CleverTapAnalyticsController is not assigned in the CleverTapAnalyticsInitializer!");
        co_return;
    }
    co_await WaitForSeconds{kStartDelaySeconds};
    float remoteConfigWait = 0.0f;
    // Ends on whichever comes first. After a time-out the coroutine does not give up: it goes on
    // with what the configuration class answers at that point.
    while (!RC::isInited() && remoteConfigWait < kRemoteConfigWaitSeconds) {
        remoteConfigWait += Time::deltaTime();
        co_await NextFrame{};
    }
    if (!RC::GetCleverTapEnabled()) {
        base::Log::Info("[CleverTap] Disabled via Remote Config. Skipping CleverTap initialization.");
        co_return;
    }

    // The lookup gives up after its own time-out; the wait here is bounded the same way, and a
    // lookup that has not finished by then counts as an unknown country.
    base::Task<std::string> countryTask = DrovikGdprUtilities::GetCountryCodeAsync();
    float countryWait = 0.0f;
    while (!countryTask.IsCompleted() && countryWait < DrovikGdprUtilities::kLookupTimeoutSeconds) {
        // Unscaled time keeps this limit running even while the game's time scale is zero.
        countryWait += Time::unscaledDeltaTime();
        co_await NextFrame{};
    }
    // Result is read only from a lookup that succeeded; one that failed or is still pending leaves
    // the country empty.
    const std::string country = countryTask.IsCompletedSuccessfully() ? countryTask.Result() : std::string();

    const std::vector<std::string> allowed = RC::GetCleverTapAllowedCountries();
    // Stops only for a known country missing from a non-empty list. With the list US, GB: "us" is
    // upper-cased and passes, "fr" stops, and an unknown country passes. List entries are compared
    // as they stand, so they must be upper case.
    if (!allowed.empty() && !country.empty() &&
        std::find(allowed.begin(), allowed.end(), base::StringUtil::ToUpperInvariant(country)) == allowed.end()) {
        base::Log::Info("[CleverTap] Country '" + country + "' is not in the allowed list. Skipping CleverTap initialization.");
        co_return;
    }

    Controller::Hooks hooks;
    // The providers look the GameManager up on each call instead of capturing it, so they follow a
    // replaced instance and survive its absence, answering 0 bulbs, level 1 and an empty story.
    hooks.getBulbCount = [] {
        GameManager* gm = GameManager::instance();
        return gm && gm->coinOfficer ? gm->coinOfficer->coins() : 0;
    };
    hooks.getCurrentLevel = [] {
        GameManager* gm = GameManager::instance();
        return gm ? gm->totalLevelPlayedCounter() : 1;
    };
    hooks.getCurrentStory = [] {
        GameManager* gm = GameManager::instance();
        return gm ? std::string(StoryName(gm->currentStory)) : std::string();
    };
    hooks.hasAdjustInitialized = [] { return AdjustController::IsInitialized(); };
    hooks.adjustInitialized = To(&AdjustController::OnInitialized);
    hooks.adjustLogAttribution = To(&AdjustController::OnLogAttribution);
    hooks.gdprGetCountryInfo = To(&DrovikGdprUtilities::OnGetCountryInfo);
    hooks.levelStarted = To(&GameManager::OnLevelStarted);
    hooks.levelCompleted = To(&GameManager::OnLevelCompleted, "CleverTapAnalyticsController.OnLevelCompleted");
    hooks.levelFailed = To(&LevelBase::OnLevelFailed);
    hooks.hintUsed = To(&HintEvents::OnHintUsed);
    hooks.rewarded = To(&MyAdManager::OnRewardedWatched);
    _cleverTapAnalyticsController->Initialize(_cleverTapConfig, std::string(Strings::Name(Strings::curLang())),
                                              std::move(hooks));
    // Must come after Initialize, which launches the service. The country was looked up before the
    // controller's own country handler was attached, so it is handed over directly; PushCountry
    // ignores an empty one.
    _cleverTapAnalyticsController->PushCountry(country);
}

}  // namespace game
