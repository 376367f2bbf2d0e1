#pragma once
// Engagement analytics: launch, user login and profile pushes, events with properties, and the
// service's own user id.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Attribution.h"

namespace platform {

// An empty value (monostate) is sent as null.
using EngagementValue = std::variant<std::monostate, std::string, std::int64_t, double, bool>;
using EngagementProperties = std::vector<std::pair<std::string, EngagementValue>>;

class EngagementAnalytics {
public:
    virtual ~EngagementAnalytics() = default;
    virtual void Launch(const std::string& accountId, const std::string& token, const std::string& region) = 0;
    virtual void EnableDeviceNetworkInfoReporting(bool enabled) = 0;
    virtual void OnUserLogin(const EngagementProperties& profile) = 0;
    virtual void ProfilePush(const KeyValues& profile) = 0;
    virtual void RecordEvent(const std::string& name) = 0;
    virtual void RecordEvent(const std::string& name, const EngagementProperties& properties) = 0;
    virtual std::string UserId() = 0;

    static std::shared_ptr<EngagementAnalytics> MakeDefault();
};

std::string ToText(const EngagementValue& value);

}  // namespace platform
