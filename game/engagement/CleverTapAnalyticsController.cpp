/*
 * Connects the host's events to the engagement service. Initialize stores the value providers,
 * attaches a handler to each subscription it was given, launches the service and logs the user in;
 * from then on the handlers turn events into profile pushes or recorded events. A level start
 * leaves behind the time and bulb count that the matching completion subtracts from. The
 * attribution service's answers come back through the ThreadDispatcher, and its partner parameter
 * waits until both services are up. OnDestroy detaches what Initialize attached.
 */
#include "game/engagement/CleverTapAnalyticsController.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/engagement/CleverTapConfig.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Attribution.h"
#include "platform/EngagementAnalytics.h"
#include "platform/Services.h"

namespace game {

namespace {

using platform::EngagementValue;

platform::EngagementAnalytics& Engagement() { return platform::Services::Get<platform::EngagementAnalytics>(); }
platform::Attribution& Attribution() { return platform::Services::Get<platform::Attribution>(); }

EngagementValue Number(int value) { return static_cast<std::int64_t>(value); }

// An absent provider yields a default-constructed value, because calling an empty std::function
// would throw.
EngagementValue ValueOf(const std::function<int()>& provider) {
    return provider ? Number(provider()) : EngagementValue{};
}

const char* PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    }
    // A platform value without a case above is reported as Android.
    return "Android";
}

// Skips a subscription the host left empty, and keeps a detacher only when there is one, so
// OnDestroy can call each entry without checking it.
template <class Subscription, class Handler>
void Attach(const Subscription& subscribe, Handler handler, std::vector<std::function<void()>>& detachers) {
    if (!subscribe) return;
    if (std::function<void()> detach = subscribe(std::move(handler))) detachers.push_back(std::move(detach));
}

}  // namespace

void CleverTapAnalyticsController::Awake() { Object::DontDestroyOnLoad(gameObject()); }

void CleverTapAnalyticsController::OnDestroy() {
    // The handlers capture a raw this, so they must be detached before the object goes. The
    // exchange empties the member first: a second call finds nothing to do, and an action that
    // reaches the list cannot disturb this loop.
    for (auto& action : std::exchange(_unsubscribeActions, {})) action();
}

void CleverTapAnalyticsController::Initialize(std::shared_ptr<CleverTapConfig> config, std::string currentLanguage,
                                              Hooks hooks) {
    // Checked before anything is stored or attached, so this failure leaves the controller
    // untouched.
    if (!hooks.hasAdjustInitialized)
        throw std::invalid_argument("CleverTapAnalyticsController.Initialize: hasAdjustInitialized is required");
    _config = std::move(config);
    _currentLanguage = std::move(currentLanguage);
    // The providers must be in place before the first handler is attached, since the level
    // handlers and the login read them.
    _getBulbCount = hooks.getBulbCount;
    _getCurrentLevel = hooks.getCurrentLevel;
    _getCurrentStory = hooks.getCurrentStory;

    auto& detach = _unsubscribeActions;
    Attach(hooks.adjustInitialized, [this] { OnAdjustInitialized(); }, detach);
    // Subscribing first and asking afterwards covers both orders: Adjust may already be up, or may
    // come up later. If both paths fire, the flag in OnAdjustInitialized drops the second.
    if (hooks.hasAdjustInitialized()) OnAdjustInitialized();
    Attach(
        hooks.adjustLogAttribution, [this](std::string network, std::string campaign) { OnLogAttribution(network, campaign); },
        detach);
    Attach(hooks.gdprGetCountryInfo, [this](std::string country) { OnGetCountryInfo(country); }, detach);
    Attach(hooks.levelStarted, [this](int level) { OnLevelStarted(level); }, detach);
    Attach(hooks.levelCompleted, [this](int level) { OnLevelCompleted(level); }, detach);
    Attach(hooks.levelFailed, [this](int level) { OnLevelFailed(level); }, detach);
    Attach(hooks.hintUsed, [this](int level) { OnHintUsed(level); }, detach);
    Attach(hooks.rewarded, [this](std::string name) { OnRewardedWatched(name); }, detach);

    InitializeCleverTap();
    // When Adjust was already up, the call above ran before the launch and left the partner
    // parameter out, so it is set here. Otherwise the later event sets it.
    if (hooks.hasAdjustInitialized()) SetAdjustGlobalPartnerParameter();
}

void CleverTapAnalyticsController::InitializeCleverTap() {
    if (!_config) throw std::invalid_argument("CleverTap: no configuration");
    // All three credentials are read before Launch, so a getter that throws leaves the service
    // unlaunched and _initialized false.
    const std::string accountId = _config->AccountId();
    const std::string token = _config->Token();
    const std::string region = _config->Region();
    Engagement().Launch(accountId, token, region);
    _initialized = true;
    Engagement().EnableDeviceNetworkInfoReporting(true);
    LogUserProperties();
}

void CleverTapAnalyticsController::LogUserProperties() {
    // The level and bulb count are those at the moment of login; no handler in this class pushes
    // these two properties again.
    Engagement().OnUserLogin({{"AppVersion", Application::version()},
                              {"Language", _currentLanguage},
                              {"CurrentLevel", ValueOf(_getCurrentLevel)},
                              {"Bulbs", ValueOf(_getBulbCount)},
                              {"Platform", std::string(PlatformName(Application::platform()))},
                              {"Device", SystemInfo::deviceModel()}});
}

void CleverTapAnalyticsController::OnAdjustInitialized() {
    if (_hasAdjustInitializedFired) return;
    // Set before the requests go out, so the ids are asked for once per controller.
    _hasAdjustInitializedFired = true;
    // The attribution service answers on its own thread.
    Ref<CleverTapAnalyticsController> self = this;
    // The callbacks hold a Ref instead of this because the component may be destroyed before the
    // answer arrives; the dispatched action then finds no controller and does nothing. An answer
    // without an ad id is dropped.
    Attribution().GetAdid([self](std::optional<std::string> adId) {
        ThreadDispatcher::AddAction([self, adId] {
            if (auto* controller = self.get(); controller && adId) controller->OnAdjustGetAdId(*adId);
        });
    });
    // Unlike the ad id, a missing answer here is not dropped: value_or supplies a fallback and the
    // push happens all the same.
    Attribution().GetGoogleAdId([self](std::optional<std::string> answer) {
        ThreadDispatcher::AddAction([self, googleAdId = answer.value_or("")] {
            if (auto* controller = self.get()) controller->OnGetGoogleAdId(googleAdId);
        });
    });
    // Before the launch the user id is not asked for; Initialize makes up for it once the service
    // is running.
    if (_initialized) SetAdjustGlobalPartnerParameter();
}

void CleverTapAnalyticsController::SetAdjustGlobalPartnerParameter() {
    if (_hasSetAdjustGlobalParameterFired) return;
    _hasSetAdjustGlobalParameterFired = true;
    Attribution().AddGlobalPartnerParameter("clevertapId", Engagement().UserId());
}

void CleverTapAnalyticsController::PushCountry(const std::string& country) {
    // An empty country is how the initializer passes on a failed lookup; skipping it keeps a
    // country pushed earlier.
    if (country.empty()) return;
    Engagement().ProfilePush({{"Country", country}});
}

void CleverTapAnalyticsController::OnGetCountryInfo(const std::string& country) { PushCountry(country); }

void CleverTapAnalyticsController::OnLogAttribution(const std::string& networkName, const std::string& campaignName) {
    Engagement().ProfilePush({{"AcquisitionType", networkName}, {"Campaign", campaignName}});
}

void CleverTapAnalyticsController::OnAdjustGetAdId(const std::string& adId) {
    Engagement().ProfilePush({{"Identity", adId}, {"AdjustAdId", adId}});
}

void CleverTapAnalyticsController::OnGetGoogleAdId(const std::string& googleAdId) {
    Engagement().ProfilePush({{"GoogleAdId", googleAdId}});
}

void CleverTapAnalyticsController::OnGetIdfa(const std::string& idfa) { Engagement().ProfilePush({{"IDFA", idfa}}); }

CleverTapAnalyticsController::LevelKey CleverTapAnalyticsController::KeyOf(int levelNo) const {
    // Without a story provider the story part is the same for all keys, so levels are told apart
    // by number alone.
    return {_getCurrentStory ? _getCurrentStory() : std::string(), levelNo};
}

// Start 3, fail, start 3 records one start: the second call returns early. Start 3, fail, start 4
// records two, because the key differs.
void CleverTapAnalyticsController::OnLevelStarted(int levelNo) {
    const LevelKey key = KeyOf(levelNo);
    // The same level opened again after a failure is not a new start.
    if (_isLevelFailed && _lastStartedLevel == key) {
        // Clearing the flag lets just one reopening through per failure. The start time and bulb
        // count stay those of the first start, so the completion covers the failed attempt too.
        _isLevelFailed = false;
        return;
    }
    _isLevelFailed = false;
    _lastStartedLevel = key;
    // Left unset without a provider, so a completion can tell an unknown count from zero bulbs.
    _levelStartBulbCount = _getBulbCount ? std::optional<int>(_getBulbCount()) : std::nullopt;
    _levelStartTime = Time::time();
    Engagement().RecordEvent("c_level_start", {{"level_number", Number(levelNo)}});
}

void CleverTapAnalyticsController::OnLevelFailed(int) { _isLevelFailed = true; }

// Keys are not removed from this set, so a hint used once marks later completions of that story's
// level as well, for as long as the controller lives.
void CleverTapAnalyticsController::OnHintUsed(int levelNo) { _levelsWithHintsUsed.insert(KeyOf(levelNo)); }

void CleverTapAnalyticsController::OnLevelCompleted(int levelNo) {
    try {
        // Capped before the cast, which drops the fraction: started at 100 s and completed at
        // 142.9 s gives 42, while completed at 900 s gives 600 instead of 800.
        const float timeSpent = std::min(Time::time() - _levelStartTime, kMaxTimeSpentSeconds);
        EngagementValue bulbUsed;
        // Start minus now: 10 bulbs at the start and 7 left gives 3; a player who gained bulbs,
        // from 10 to 12, gives -2. Without both numbers the default value is sent.
        if (_levelStartBulbCount && _getBulbCount) bulbUsed = Number(*_levelStartBulbCount - _getBulbCount());
        Engagement().RecordEvent("c_level_complete", {{"level_number", Number(levelNo)},
                                                      {"time_spent", Number(static_cast<int>(timeSpent))},
                                                      {"hint_used", _levelsWithHintsUsed.contains(KeyOf(levelNo))},
                                                      {"bulb_used", bulbUsed}});
    } catch (const std::exception& e) {
        base::Log::Error(std::string("CleverTap RecordEvent failed (ignored so gameplay continues).") + e.what());
    }
}

// Records two events per reward: a common total without properties, then one under the name the
// host passed, with the current level.
void CleverTapAnalyticsController::OnRewardedWatched(const std::string& eventName) {
    Engagement().RecordEvent("c_Rewarded_Total");
    Engagement().RecordEvent(eventName, {{"level_number", ValueOf(_getCurrentLevel)}});
}

}  // namespace game
