#pragma once
// Local notifications in-process: nothing is ever shown. The permission starts not requested and
// a prompt is answered "allowed" (scriptable, with its delay and thread); scheduled
// notifications are kept until cancelled.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Delivery.h"
#include "platform/LocalNotifications.h"
#include "platform/StandIn.h"

namespace platform {

struct ScheduledNotification {
    int id = 0;
    std::string channelId{};
    LocalNotification notification{};
};

class StandInLocalNotifications final : public LocalNotifications, public StandIn {
public:
    using Interface = LocalNotifications;

    NotificationPermission PermissionStatus() const override;
    std::shared_ptr<const PermissionRequest> RequestPermission() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& id) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    std::optional<NotificationIntent> LastIntent() const override;
    void OpenSettings() override;

    void SetPermission(NotificationPermission permission);
    // What the user answers to the prompt (Allowed or a denial), and when.
    Script<NotificationPermission>& promptScript() { return prompt_; }
    void SetLastIntent(std::optional<NotificationIntent> intent);

    std::vector<ScheduledNotification> scheduled() const;
    std::map<std::string, NotificationChannel> channels() const;

private:
    mutable std::mutex mutex_;
    NotificationPermission permission_ = NotificationPermission::NotRequested;
    Script<NotificationPermission> prompt_{NotificationPermission::Allowed};
    std::map<std::string, NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_{};
    std::optional<NotificationIntent> lastIntent_{};
    int nextId_ = 1;
};

}  // namespace platform
