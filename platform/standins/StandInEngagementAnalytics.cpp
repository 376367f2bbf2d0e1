/*
 * Keeps analytics calls in memory so that they can be read back later. The reporting calls first
 * pass their name and arguments as text to Record, then store the typed data under mutex_. The
 * lowercase readers return copies taken under the same lock, so a caller can walk a result while
 * other threads go on reporting.
 */
#include "platform/standins/StandInEngagementAnalytics.h"

namespace platform {

namespace {
std::vector<std::string> Args(const EngagementProperties& properties) {
    std::vector<std::string> args;
    for (const auto& [k, v] : properties) args.push_back(k + "=" + ToText(v));
    return args;
}
}  // namespace

std::shared_ptr<EngagementAnalytics> EngagementAnalytics::MakeDefault() {
    return std::make_shared<StandInEngagementAnalytics>();
}

// Sets launched_ for good, since nothing here clears it. The other calls don't look at it, so
// events and logins are stored in call order whether they come before or after the launch.
void StandInEngagementAnalytics::Launch(const std::string& accountId, const std::string& token, const std::string& region) {
    Record("Launch", {accountId, token, region});
    std::lock_guard lock(mutex_);
    launched_ = true;
}

void StandInEngagementAnalytics::EnableDeviceNetworkInfoReporting(bool enabled) {
    Record("EnableDeviceNetworkInfoReporting", {enabled ? "true" : "false"});
}

void StandInEngagementAnalytics::OnUserLogin(const EngagementProperties& profile) {
    Record("OnUserLogin", Args(profile));
    std::lock_guard lock(mutex_);
    logins_.push_back(profile);
}

// Pushes are appended, not merged: pushing the same key twice leaves two entries in pushes_.
void StandInEngagementAnalytics::ProfilePush(const KeyValues& profile) {
    std::vector<std::string> args;
    for (const auto& [k, v] : profile) args.push_back(k + "=" + v);
    Record("ProfilePush", std::move(args));
    std::lock_guard lock(mutex_);
    pushes_.push_back(profile);
}

void StandInEngagementAnalytics::RecordEvent(const std::string& name) {
    Record("RecordEvent", {name});
    std::lock_guard lock(mutex_);
    events_.push_back({name, {}, false});
}

// Stores the flag as true even when properties is empty. RecordEvent("x") and RecordEvent("x", {})
// therefore leave entries that compare unequal, though their names and properties match.
void StandInEngagementAnalytics::RecordEvent(const std::string& name, const EngagementProperties& properties) {
    std::vector<std::string> args{name};
    for (auto& a : Args(properties)) args.push_back(std::move(a));
    Record("RecordEvent", std::move(args));
    std::lock_guard lock(mutex_);
    events_.push_back({name, properties, true});
}

std::string StandInEngagementAnalytics::UserId() {
    Record("UserId");
    std::lock_guard lock(mutex_);
    return userId_;
}

void StandInEngagementAnalytics::SetUserId(std::string id) {
    std::lock_guard lock(mutex_);
    userId_ = std::move(id);
}

bool StandInEngagementAnalytics::launched() const {
    std::lock_guard lock(mutex_);
    return launched_;
}

std::vector<RecordedEngagementEvent> StandInEngagementAnalytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<EngagementProperties> StandInEngagementAnalytics::logins() const {
    std::lock_guard lock(mutex_);
    return logins_;
}

std::vector<KeyValues> StandInEngagementAnalytics::profilePushes() const {
    std::lock_guard lock(mutex_);
    return pushes_;
}

}  // namespace platform
