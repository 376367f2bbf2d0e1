/*
 * Starts the attribution service from the first instance and carries its answers over the main
 * thread to the saved settings, the listeners and analytics. An accepted attribution has its
 * cleaned network name stored and announced at once; a background task then sends it to analytics
 * after a delay and polls remote configuration for the confirmation. The saved client flag closes
 * the loop: once it is set, later starts request no attribution and change notices are dropped.
 * The run's state lives in file statics, so the static calls need no instance.
 */
#include "game/attribution/AdjustController.h"

#include <optional>

#include "base/Cancellation.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Services.h"

namespace game {

namespace {

using platform::AttributionRecord;
using RC = FirebaseRemoteConfigController;

constexpr const char* kLog = "AdjustController --> ";

Ref<AdjustController> s_instance;
bool s_isEndFirstSessionDelayCalled = false;
bool s_isInitialized = false;
Event<> s_onInitialized;
Event<std::string, std::string> s_onLogAttribution;
// Puts the five statics above back to their first values and drops their listeners; a static added
// to them needs a line here too.
const engine::StaticState kResetAdjustController{[] {
    s_instance = nullptr;
    s_isEndFirstSessionDelayCalled = false;
    s_isInitialized = false;
    s_onInitialized.RemoveAllListeners();
    s_onLogAttribution.RemoveAllListeners();
}};

platform::Attribution& Service() { return platform::Services::Get<platform::Attribution>(); }

// Turns the service's callback into a task. The lambdas hold copies of the source because this
// function may have returned before the answer comes, and the result is set from a dispatched
// action, not on the thread that brought the answer.
base::Task<std::optional<std::string>> GetAdidAsync() {
    base::TaskCompletionSource<std::optional<std::string>> source;
    auto task = source.Task();
    Service().GetAdid([source](std::optional<std::string> adid) {
        ThreadDispatcher::AddAction([source, adid]() mutable { source.TrySetResult(adid); });
    });
    return task;
}

base::Task<> CheckUserPropertyFromCache() {
    co_await RC::WaitUntilReady();
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        // The waits double: 1000 shifted by 3, 4 and 5 gives 8, 16 and 32 s, so the last check
        // comes about 56 s after remote configuration is ready.
        co_await base::Delay(1000 << (round + 3));
        if (RC::IsUserPropertySet) {
            // Saved in the settings, so later starts skip the logging as well.
            AdjustController::SetIsUserPropertySetInClient(true);
            base::Log::Info(std::string(kLog) + "CheckUserPropertyFromCache() --> " +
                            base::Format("Completed in {0} retries.", round + 1));
            co_return;
        }
    }
    // The client flag stays unset, so the next start requests and sends the attribution again.
    base::Log::Warning(std::string(kLog) + "CheckUserPropertyFromCache() --> " +
                       base::Format("UserProperty not set after {0} retries.", kRounds));
}

// The parameters are taken by value because the coroutine goes on after its first wait, when
// references to a caller's data might no longer hold.
base::Task<> SetUserPropertyAsync(AttributionRecord attribution, std::string networkName, std::string campaignName) {
    try {
        // A network name of "GoogleAds" gives "c_adj_GoogleAds", used below both as an event name
        // and as the value of a user property.
        const std::string property = "c_adj_" + networkName;
        const std::optional<std::string> adid = co_await GetAdidAsync();
        auto text = [](const std::string& value) { return platform::ParameterValue(value); };
        // A missing cost is sent as empty text, not as 0; a missing adid is treated alike below.
        const std::string cost =
            attribution.costAmount ? base::Format("{0}", *attribution.costAmount) : std::string();
        platform::Parameters parameters{
            {"trackerToken", text(attribution.trackerToken)}, {"trackerName", text(attribution.trackerName)},
            {"network", text(attribution.network)},           {"campaign", text(attribution.campaign)},
            {"adgroup", text(attribution.adgroup)},           {"creative", text(attribution.creative)},
            {"clickLabel", text(attribution.clickLabel)},     {"adid", text(adid.value_or(""))},
            {"costType", text(attribution.costType)},         {"costAmount", text(cost)},
            {"costCurrency", text(attribution.costCurrency)}, {"fbInstallReferrer", text(attribution.fbInstallReferrer)}};
        auto& analytics = platform::Services::Get<platform::Analytics>();
        analytics.LogEvent(property);
        analytics.LogEvent("user_network", parameters);
        analytics.SetUserProperty("user_network", property);
        analytics.SetUserProperty("user_campaign", campaignName);
        base::Log::Info(std::string(kLog) + "SetUserPropertyAsync() --> " + networkName);
        co_await CheckUserPropertyFromCache();
    } catch (const base::OperationCanceledError&) {
        // Cancellation passes on to the awaiting task, while other standard exceptions end here as
        // a log line.
        throw;
    } catch (const std::exception& e) {
        base::Log::Error(base::Format("{0} --> {1}() --> {2}", "AdjustController", "SetUserPropertyAsync", e.what()));
    }
}

base::Task<> SendAfterDelay(AttributionRecord attribution, std::string networkName, std::string campaignName) {
    co_await base::Delay(3000);
    co_await SetUserPropertyAsync(std::move(attribution), std::move(networkName), std::move(campaignName));
}

// Main thread.
void LogAttribution(const std::optional<AttributionRecord>& attribution) {
    // Without a record or a network name nothing is stored, announced or sent.
    if (!attribution || attribution->network.empty()) return;
    const std::string networkName = AdjustController::CleanNetworkName(attribution->network);
    const std::string campaignName = attribution->campaign;
    // Stored before the event is raised, so a listener that reads the setting finds the new name.
    engine::PlayerPrefs::SetString(AdjustController::ADJUSTNETWORKNAME_PPKEY, networkName);
    engine::PlayerPrefs::Save();
    s_onLogAttribution.InvokeIsolated({}, networkName, campaignName);
    // The sending runs on by itself; the caller waits neither for the 3 s delay nor for the
    // polling.
    base::Forget(SendAfterDelay(*attribution, networkName, campaignName), "AdjustController.LogAttribution");
}

}  // namespace

AdjustController* AdjustController::instance() { return s_instance.get(); }

void AdjustController::Awake() {
    // The first instance stays; a later one removes itself and leaves the statics as they are.
    if (s_instance && s_instance.get() != this) {
        Object::Destroy(this);
        return;
    }
    s_instance = this;
    Object::DontDestroyOnLoad(gameObject());
}

void AdjustController::Start() {
    // A duplicate turned away in Awake must not start the service a second time.
    if (s_instance.get() != this) return;
    InitAdjust();
}

void AdjustController::InitAdjust() {
    platform::AttributionConfig config;
    config.appToken = kAppToken;
    config.environment = platform::AttributionEnvironment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = platform::AttributionLogLevel::Info;
    config.sendInBackground = true;
    config.preinstallTracking = true;
    config.firstSessionDelay = true;
    // The flag is read when the action runs on the main thread, not when the notice arrives, so a
    // confirmation in between still stops the logging.
    config.attributionChanged = [](const AttributionRecord& attribution) {
        ThreadDispatcher::AddAction([attribution] {
            if (!IsUserPropertySetInClient()) LogAttribution(attribution);
        });
    };
    Service().Start(std::move(config));
    // The first session is held back by the configuration above, so this timer is needed to
    // release it when no other call does.
    StartCoroutine(FirstSessionTimer());
    if (!IsUserPropertySetInClient()) {
        Service().GetAttribution([](std::optional<AttributionRecord> attribution) {
            ThreadDispatcher::AddAction([attribution] { LogAttribution(attribution); });
        });
    }
    // Set before the event, so a listener that asks IsInitialized gets true.
    s_isInitialized = true;
    s_onInitialized.InvokeIsolated({});
    RaiseScriptIsReady();
}

// If the delay is ended elsewhere at 12 s, the check at 15 s stops the timer. With no such call
// the tenth check passes at 50 s and the timer ends the delay itself.
Routine AdjustController::FirstSessionTimer() {
    for (int check = 0; check < kFirstSessionChecks; ++check) {
        co_await WaitForSeconds{kFirstSessionCheckSeconds};
        if (s_isEndFirstSessionDelayCalled) co_return;
    }
    EndFirstSessionDelay();
}

void AdjustController::EndFirstSessionDelay() {
    if (s_isEndFirstSessionDelayCalled) return;
    // Set before the service is called, so a call made from within it already returns above.
    s_isEndFirstSessionDelayCalled = true;
    Service().EndFirstSessionDelay();
    base::Log::Info("AdjustController --> EndFirstSessionDelay()");
}

bool AdjustController::IsInitialized() { return s_isInitialized; }
Event<>& AdjustController::OnInitialized() { return s_onInitialized; }
Event<std::string, std::string>& AdjustController::OnLogAttribution() { return s_onLogAttribution; }

// A missing key reads as 0, so a new install counts as not confirmed.
bool AdjustController::IsUserPropertySetInClient() {
    return engine::PlayerPrefs::GetInt(kIsUserPropertySetInClientKey, 0) == 1;
}

void AdjustController::SetIsUserPropertySetInClient(bool value) {
    engine::PlayerPrefs::SetInt(kIsUserPropertySetInClientKey, value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

// The inner call turns "Google Ads Installs" into "Google Ads " and the outer one then removes
// both blanks, the trailing one included.
std::string AdjustController::CleanNetworkName(std::string_view network) {
    return base::StringUtil::Replace(base::StringUtil::Replace(network, "Installs", ""), " ", "");
}

}  // namespace game
