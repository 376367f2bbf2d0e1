#pragma once
// Local notifications: the permission to post, channels, scheduling, cancelling, the
// notification the app was last opened through, and the app's notification settings page.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"

namespace platform {

enum class NotificationPermission { NotRequested, Allowed, RequestPending, Denied, DeniedDontAskAgain };
const char* ToString(NotificationPermission permission);

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

// A channel; every option not listed here is off.
struct NotificationChannel {
    std::string id{};
    std::string name{};
    std::string description{};
    Importance importance = Importance::Default;
    std::string group{};
    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    std::string title{};
    std::string text{};
    std::string smallIcon{};
    std::string largeIcon{};
    base::DateTime fireTime{};
    std::optional<base::TimeSpan> repeatInterval{};
    std::string intentData{};
    bool showTimestamp = false;
    bool showInForeground = true;
};

struct NotificationIntent {
    int id = 0;
    std::string channel{};
    LocalNotification notification{};
};

// A permission prompt in progress: RequestPending until the user answers. Polled by the game;
// the answer may be written from any thread.
class PermissionRequest {
public:
    NotificationPermission status() const { return status_.load(); }
    void Answer(NotificationPermission status) { status_.store(status); }

private:
    std::atomic<NotificationPermission> status_{NotificationPermission::RequestPending};
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual NotificationPermission PermissionStatus() const = 0;
    virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;
    // Returns the notification's id.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual std::optional<NotificationIntent> LastIntent() const = 0;
    virtual void OpenSettings() = 0;

    static std::shared_ptr<LocalNotifications> MakeDefault();
};

}  // namespace platform
