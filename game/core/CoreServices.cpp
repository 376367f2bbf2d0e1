/*
 * Forwards the game's calls to platform services fetched through Services::Get at each call.
 * Parameters are converted to the platform's types on the way out, and completions and push
 * messages are brought to the main thread by OnMain on the way back. The two notification settings
 * are read straight from PlayerPrefs. Push handlers are the one piece of state kept here, from
 * RegisterPushHandlers until UnregisterPushHandlers.
 */
#include "game/core/CoreServices.h"

#include "base/Log.h"
#include "base/MainQueue.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/NativeBridge.h"
#include "platform/Services.h"
#include "platform/SocialAppEvents.h"

namespace game {

using platform::Services;

namespace {
std::vector<platform::HandlerId> g_pushHandlers;

// Completions of the platform may arrive on any thread; game state is touched on the main one.
void OnMain(std::function<void()> action) {
    // On the main thread the action runs before OnMain returns; from another thread it runs later,
    // from the queue.
    if (base::MainQueue::Instance().IsMainThread()) action();
    else base::MainQueue::Instance().Post(std::move(action));
}
}  // namespace

void CoreServices::AnalyticsEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    auto& analytics = Services::Get<platform::Analytics>();
    if (parameters.empty()) {
        analytics.LogEvent(name);
        return;
    }
    platform::Parameters converted;
    for (const auto& entry : parameters) {
        const auto& key = entry.first;  // named, not bound: the lambda captures it
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The cast is needed because long long and std::int64_t are distinct types on some
                // platforms. Strings and doubles pass unchanged.
                if constexpr (std::is_same_v<V, long long>) converted.push_back({key, static_cast<std::int64_t>(v)});
                else converted.push_back({key, v});
            },
            entry.second);
    }
    analytics.LogEvent(name, converted);
}

void CoreServices::FacebookLogEvent(const std::string& name) { Services::Get<platform::SocialAppEvents>().LogAppEvent(name); }

bool CoreServices::FacebookIsInitialized() { return Services::Get<platform::SocialAppEvents>().IsInitialized(); }

void CoreServices::FacebookInitialize(std::function<void()> onInitialized) {
    Services::Get<platform::SocialAppEvents>().Init(
        [done = std::move(onInitialized)] {
            if (done) OnMain(done);
        },
        [](bool) {});
}

void CoreServices::FacebookActivateApp() { Services::Get<platform::SocialAppEvents>().ActivateApp(); }

void CoreServices::AttributionEvent(const std::string& token,
                                    const std::vector<std::pair<std::string, std::string>>& partnerParameters) {
    platform::AttributionEvent event;
    event.token = token;
    event.partnerParameters = partnerParameters;
    Services::Get<platform::Attribution>().TrackEvent(event);
}

bool CoreServices::NotificationPermissionRequested() {
    // Defaults to 0, so a fresh install counts as not asked yet, while the switch below defaults
    // to 1, on until turned off.
    return engine::PlayerPrefs::GetInt("notification_permission_requested", 0) == 1;
}

bool CoreServices::NotificationsOn() { return engine::PlayerPrefs::GetInt("notifications_on", 1) == 1; }

void CoreServices::RegisterPushHandlers(GameManager* handler) {
    auto& push = Services::Get<platform::PushMessaging>();
    // The reference is tested only when the action runs on the main thread, so a manager destroyed
    // after the message was queued is skipped. Each call adds another pair of handlers, so calls
    // should be matched by UnregisterPushHandlers.
    Ref<GameManager> target = handler;
    g_pushHandlers.push_back(push.AddTokenReceived([target](const std::string& token) {
        OnMain([target, token] {
            if (target) target->OnTokenReceived("", token);
        });
    }));
    g_pushHandlers.push_back(push.AddMessageReceived([target](const PushMessage& message) {
        // The message is captured by copy, since a queued action can run after the platform's
        // callback has returned.
        OnMain([target, message] {
            if (target) target->OnMessageReceived(message.from, message);
        });
    }));
}

// Removes all stored handlers, whichever manager is passed. Clearing the list keeps a second call
// from removing the same ids again.
void CoreServices::UnregisterPushHandlers(GameManager*) {
    auto& push = Services::Get<platform::PushMessaging>();
    for (auto id : g_pushHandlers) push.RemoveHandler(id);
    g_pushHandlers.clear();
}

void CoreServices::RequestPushPermission(std::function<void()> onDone) {
    Services::Get<platform::PushMessaging>().RequestPermission([done = std::move(onDone)] {
        if (done) OnMain(done);
    });
}

void CoreServices::SubscribeTopic(const std::string& topic, std::function<void()> onDone) {
    // The optional string is ignored, so onDone means that the request has finished, not that it
    // succeeded.
    Services::Get<platform::PushMessaging>().Subscribe(topic, [done = std::move(onDone)](std::optional<std::string>) {
        if (done) OnMain(done);
    });
}

void CoreServices::UnsubscribeTopic(const std::string& topic) { Services::Get<platform::PushMessaging>().Unsubscribe(topic); }

void CoreServices::SendAppToBackground() { Services::Get<platform::NativeBridge>().MoveTaskToBack(true); }

}  // namespace game
