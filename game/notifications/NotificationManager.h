#pragma once
// A thin static layer over the device's local notifications: the permission to post (read and
// asked), the app's notification settings page, channels, one-off notifications and, once the
// permission has just been granted, sending everything planned so far again with its repeat.
// Main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace platform {
struct NotificationIntent;
}

namespace game {

class NotificationManager {
public:
    enum class PermissionState { Granted = 0, CanRequest = 1, Denied = 2 };

    struct Notification {
        std::string ChannelId;
        std::string Title;
        std::string Text;
        std::string SmallIcon;
        std::string LargeIcon;
        base::DateTime FireTime;
        std::optional<base::TimeSpan> RepeatInterval;
        std::string Data;
    };

    // Everything scheduled in this run, in call order; only ever added to.
    static const std::vector<Notification>& Notifications();

    static PermissionState GetPermissionState();
    static bool AreNotificationsEnabledOnDevice();
    // Errors of the platform are dropped.
    static void OpenNotificationSettings();
    // Starts the permission routine on the routine owner and returns at once. Already allowed:
    // the callback runs now. Denied earlier: nothing. Never asked: the prompt, polled each frame;
    // allowed then runs the callback, or without one sends every planned notification again
    // with its repeat.
    static void RequestPermission(std::function<void()> onPermissionGranted = {});
    // The notification the app was last opened through, when there is one.
    static bool CheckIfUserCameFromNotification(platform::NotificationIntent& androidNotification);
    // Cancels planned and shown notifications (errors dropped); the list stays.
    static void CancelAllNotifications();
    // Deletes the channel with this id.
    static void ClearNotification(const std::string& id);
    // Registers the channel (id, name and description all `channel`, high importance) and sends
    // one notification on it. The repeat is kept in the list but not given here: it fires once.
    static void ScheduleNotification(const std::string& channel, const std::string& title, const std::string& text,
                                     base::DateTime fireTime, const std::string& smallIcon = {},
                                     const std::string& largeIcon = {},
                                     std::optional<base::TimeSpan> repeatInterval = std::nullopt,
                                     const std::string& data = {});
    // Cancels everything, registers each channel once and sends every entry with its repeat.
    static void ScheduleAllNotifications();
    // Today at midnight, moved forward to that weekday (today when it is that day).
    static base::DateTime GetNextWeekday(base::DayOfWeek weekday);
};

}  // namespace game
