#pragma once
// The core's view of the outside services it calls (analytics, the social network's app events,
// attribution, push messages, the native bridge), over the platform stand-ins.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/PushMessaging.h"

namespace game {

class GameManager;
using platform::PushMessage;

struct CoreServices {
    using Parameter = std::pair<std::string, std::variant<std::string, double, long long>>;
    static void AnalyticsEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void FacebookLogEvent(const std::string& name);
    static bool FacebookIsInitialized();
    static void FacebookInitialize(std::function<void()> onInitialized);
    static void FacebookActivateApp();
    static void AttributionEvent(const std::string& token,
                                 const std::vector<std::pair<std::string, std::string>>& partnerParameters);
    // The notification permission was asked before (settings "notification_permission_requested").
    static bool NotificationPermissionRequested();
    // The settings screen's notification switch (settings "notifications_on").
    static bool NotificationsOn();
    static void RegisterPushHandlers(GameManager* handler);
    static void UnregisterPushHandlers(GameManager* handler);
    static void RequestPushPermission(std::function<void()> onDone);
    static void SubscribeTopic(const std::string& topic, std::function<void()> onDone);
    static void UnsubscribeTopic(const std::string& topic);
    static void SendAppToBackground();
};

}  // namespace game
