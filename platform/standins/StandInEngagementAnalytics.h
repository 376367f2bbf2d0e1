#pragma once
// Engagement analytics offline: records launch, logins, pushes and events (also before the
// launch, as the real service queues them); its user id is a fixed local one unless scripted.
#include <mutex>
#include <string>
#include <vector>

#include "platform/EngagementAnalytics.h"
#include "platform/StandIn.h"

namespace platform {

struct RecordedEngagementEvent {
    std::string name{};
    EngagementProperties properties{};
    bool withProperties = false;
    bool operator==(const RecordedEngagementEvent&) const = default;
};

class StandInEngagementAnalytics final : public EngagementAnalytics, public StandIn {
public:
    using Interface = EngagementAnalytics;

    void Launch(const std::string& accountId, const std::string& token, const std::string& region) override;
    void EnableDeviceNetworkInfoReporting(bool enabled) override;
    void OnUserLogin(const EngagementProperties& profile) override;
    void ProfilePush(const KeyValues& profile) override;
    void RecordEvent(const std::string& name) override;
    void RecordEvent(const std::string& name, const EngagementProperties& properties) override;
    std::string UserId() override;

    void SetUserId(std::string id);
    bool launched() const;
    std::vector<RecordedEngagementEvent> events() const;
    std::vector<EngagementProperties> logins() const;
    std::vector<KeyValues> profilePushes() const;

private:
    mutable std::mutex mutex_;
    bool launched_ = false;
    std::string userId_ = "__local0000000000000000000000000000";
    std::vector<RecordedEngagementEvent> events_{};
    std::vector<EngagementProperties> logins_{};
    std::vector<KeyValues> pushes_{};
};

}  // namespace platform
