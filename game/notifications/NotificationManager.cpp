/*
 * Keeps a list of the notifications planned in this run and hands them to the platform's service.
 * Scheduling adds an entry, registers its channel and sends it at once. Cancelling reaches only
 * the platform, so the list can be sent again afterwards, which happens when the player has just
 * allowed notifications and the caller gave no callback. The permission prompt is followed by a
 * routine that looks at the request once per frame.
 */
#include "game/notifications/NotificationManager.h"

#include <algorithm>
#include <memory>

#include "base/Log.h"
#include "engine/core/StaticState.h"
#include "game/services/CoroutineManager.h"
#include "platform/LocalNotifications.h"
#include "platform/Services.h"

namespace game {

namespace {

using platform::NotificationPermission;

std::vector<NotificationManager::Notification> s_notifications;
const engine::StaticState kResetNotificationManager{[] { s_notifications.clear(); }};

platform::LocalNotifications& Platform() { return platform::Services::Get<platform::LocalNotifications>(); }

void RegisterChannel(const std::string& channel) {
    platform::NotificationChannel c;
    c.id = channel;
    c.name = channel;
    c.description = channel;
    c.importance = platform::Importance::High;
    Platform().RegisterChannel(c);
}

void Send(const NotificationManager::Notification& n, bool withRepeat) {
    platform::LocalNotification out;
    out.title = n.Title;
    out.text = n.Text;
    out.smallIcon = n.SmallIcon;
    out.largeIcon = n.LargeIcon;
    out.fireTime = n.FireTime;
    if (withRepeat) out.repeatInterval = n.RepeatInterval;
    out.intentData = n.Data;
    out.showTimestamp = true;
    out.showInForeground = false;
    Platform().SendNotification(out, n.ChannelId);
}

// The callback is taken by value so that it lives in the routine's frame while the prompt is open.
Routine PermissionRoutine(std::function<void()> onPermissionGranted) {
    NotificationPermission status = Platform().PermissionStatus();
    if (status == NotificationPermission::Allowed) {
        if (onPermissionGranted) onPermissionGranted();
        co_return;
    }
    // A status that is neither allowed nor unasked ends here without a prompt, and the callback is
    // dropped.
    if (status != NotificationPermission::NotRequested) co_return;
    std::shared_ptr<const platform::PermissionRequest> request = Platform().RequestPermission();
    while (request->status() == NotificationPermission::RequestPending) co_await NextFrame{};
    if (request->status() == NotificationPermission::Allowed) {
        // Entries sent before the permission existed are sent again here, unless a callback takes
        // over that work.
        if (onPermissionGranted) onPermissionGranted();
        else NotificationManager::ScheduleAllNotifications();
    } else {
        base::Log::Info("[NotificationManager] Permission DENIED by user.");
    }
}

}  // namespace

const std::vector<NotificationManager::Notification>& NotificationManager::Notifications() { return s_notifications; }

NotificationManager::PermissionState NotificationManager::GetPermissionState() {
    switch (Platform().PermissionStatus()) {
        case NotificationPermission::Allowed: return PermissionState::Granted;
        case NotificationPermission::NotRequested: return PermissionState::CanRequest;
        // A request still pending also falls in here, not only a refusal.
        default: return PermissionState::Denied;
    }
}

bool NotificationManager::AreNotificationsEnabledOnDevice() { return GetPermissionState() == PermissionState::Granted; }

void NotificationManager::OpenNotificationSettings() {
    try {
        Platform().OpenSettings();
    } catch (...) {
    }
}

void NotificationManager::RequestPermission(std::function<void()> onPermissionGranted) {
    CoroutineManagerExtensions::StartCoroutine(PermissionRoutine(std::move(onPermissionGranted)));
}

bool NotificationManager::CheckIfUserCameFromNotification(platform::NotificationIntent& androidNotification) {
    std::optional<platform::NotificationIntent> intent = Platform().LastIntent();
    if (!intent) return false;
    androidNotification = std::move(*intent);
    return true;
}

void NotificationManager::CancelAllNotifications() {
    try {
        Platform().CancelAllScheduled();
        Platform().CancelAllDisplayed();
    } catch (...) {
    }
}

void NotificationManager::ClearNotification(const std::string& id) { Platform().DeleteChannel(id); }

void NotificationManager::ScheduleNotification(const std::string& channel, const std::string& title,
                                               const std::string& text, base::DateTime fireTime,
                                               const std::string& smallIcon, const std::string& largeIcon,
                                               std::optional<base::TimeSpan> repeatInterval, const std::string& data) {
    s_notifications.push_back({channel, title, text, smallIcon, largeIcon, fireTime, repeatInterval, data});
    // Android posts a notification only to a channel that exists, so the channel is registered
    // before the send.
    RegisterChannel(channel);
    Send(s_notifications.back(), false);
}

void NotificationManager::ScheduleAllNotifications() {
    // The cancel comes first because the entries are still in the list and may already be with the
    // platform; sending over them would leave two copies.
    CancelAllNotifications();
    std::vector<std::string> channels;
    // The search keeps the channels distinct in order of first use: entries on A, B, A register A
    // and B once.
    for (const Notification& n : s_notifications)
        if (std::find(channels.begin(), channels.end(), n.ChannelId) == channels.end()) channels.push_back(n.ChannelId);
    for (const std::string& channel : channels) RegisterChannel(channel);
    for (const Notification& n : s_notifications) Send(n, true);
}

base::DateTime NotificationManager::GetNextWeekday(base::DayOfWeek weekday) {
    base::DateTime today = base::DateTime::Today();
    // Adding 7 keeps the difference from going negative before the remainder: target 2 and today 5
    // give (2 - 5 + 7) % 7 = 4 days, and equal weekdays give 0.
    int days = (static_cast<int>(weekday) - static_cast<int>(today.DayOfWeek()) + 7) % 7;
    return today.AddDays(days);
}

}  // namespace game
