/*
 * Stands in for the notification service with a permission state, a channel map and a list of
 * scheduled entries, all guarded by mutex_. RequestPermission moves the state from not requested
 * through pending to the scripted answer, which arrives through Deliver. Sending and cancelling
 * edit the list, and no timer ever fires an entry. The setters drive what a user or the system
 * would decide, and the readers return copies.
 */
#include "platform/standins/StandInLocalNotifications.h"

#include "base/Invariant.h"

namespace platform {

const char* ToString(NotificationPermission permission) {
    switch (permission) {
        case NotificationPermission::NotRequested: return "NotRequested";
        case NotificationPermission::Allowed: return "Allowed";
        case NotificationPermission::RequestPending: return "RequestPending";
        case NotificationPermission::Denied: return "Denied";
        case NotificationPermission::DeniedDontAskAgain: return "DeniedDontAskAgain";
    }
    return "Denied";
}

std::shared_ptr<LocalNotifications> LocalNotifications::MakeDefault() {
    return std::make_shared<StandInLocalNotifications>();
}

NotificationPermission StandInLocalNotifications::PermissionStatus() const {
    std::lock_guard lock(mutex_);
    return permission_;
}

// Prompts only from NotRequested. With the default script a first request sets RequestPending and
// later becomes Allowed; a second request made in between is answered at once with RequestPending
// and takes no reply from the script.
std::shared_ptr<const PermissionRequest> StandInLocalNotifications::RequestPermission() {
    Record("RequestPermission");
    auto request = std::make_shared<PermissionRequest>();
    NotificationPermission now;
    {
        std::lock_guard lock(mutex_);
        now = permission_;
        // The check and the change share one lock, so two threads asking together can't both start
        // a prompt.
        if (now == NotificationPermission::NotRequested) permission_ = NotificationPermission::RequestPending;
    }
    if (now != NotificationPermission::NotRequested) {
        // Already decided (or already asking): no dialog, the request reads the current state.
        request->Answer(now);
        return request;
    }
    auto reply = prompt_.Take();
    auto self = SelfAs(this);
    Deliver(reply.timing, [self, request, answer = reply.outcome] {
        {
            std::lock_guard lock(self->mutex_);
            // The state is stored before the request is answered, so code that reacts to the
            // answer reads the same value from PermissionStatus. The lock is released first
            // because mutex_ is not recursive.
            self->permission_ = answer;
        }
        request->Answer(answer);
    });
    return request;
}

void StandInLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Record("RegisterChannel", {channel.id, channel.name, channel.description,
                               base::Invariant::ToString(static_cast<int>(channel.importance))});
    std::lock_guard lock(mutex_);
    channels_[channel.id] = channel;
}

// An unknown id is ignored. Entries already scheduled on the channel stay in the list.
void StandInLocalNotifications::DeleteChannel(const std::string& id) {
    Record("DeleteChannel", {id});
    std::lock_guard lock(mutex_);
    channels_.erase(id);
}

// Ids start at 1 and aren't reused, even after CancelAllScheduled: two sends, a cancel and a third
// send give 1, 2 and 3. The channel need not be registered, and a fire time in the past is
// accepted.
int StandInLocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    Record("SendNotification", {channelId, notification.title, notification.text, notification.fireTime.ToString("o"),
                                notification.repeatInterval ? "every " + base::Invariant::ToString(notification.repeatInterval->TotalSeconds()) + " s" : std::string("once")});
    std::lock_guard lock(mutex_);
    const int id = nextId_++;
    scheduled_.push_back({id, channelId, notification});
    return id;
}

void StandInLocalNotifications::CancelAllScheduled() {
    Record("CancelAllScheduled");
    std::lock_guard lock(mutex_);
    scheduled_.clear();
}

void StandInLocalNotifications::CancelAllDisplayed() { Record("CancelAllDisplayed"); }

std::optional<NotificationIntent> StandInLocalNotifications::LastIntent() const {
    std::lock_guard lock(mutex_);
    return lastIntent_;
}

void StandInLocalNotifications::OpenSettings() { Record("OpenSettings"); }

// Overwrites the state without a prompt or a Record entry. Going back to NotRequested makes the
// next request prompt again, while a prompt still pending will overwrite the value set here when
// it answers.
void StandInLocalNotifications::SetPermission(NotificationPermission permission) {
    std::lock_guard lock(mutex_);
    permission_ = permission;
}

void StandInLocalNotifications::SetLastIntent(std::optional<NotificationIntent> intent) {
    std::lock_guard lock(mutex_);
    lastIntent_ = std::move(intent);
}

std::vector<ScheduledNotification> StandInLocalNotifications::scheduled() const {
    std::lock_guard lock(mutex_);
    return scheduled_;
}

std::map<std::string, NotificationChannel> StandInLocalNotifications::channels() const {
    std::lock_guard lock(mutex_);
    return channels_;
}

}  // namespace platform
