#pragma once
// In-process analytics: records every event and user property; sends nothing.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/Delivery.h"
#include "platform/SocialAppEvents.h"
#include "platform/StandIn.h"

namespace platform {

struct LoggedEvent {
    std::string name{};
    Parameters parameters{};
    bool withParameters = false;
    bool operator==(const LoggedEvent&) const = default;
};

class StandInAnalytics final : public Analytics, public StandIn {
public:
    using Interface = Analytics;

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    std::vector<LoggedEvent> events() const;
    std::vector<std::string> eventNames() const;
    std::map<std::string, std::string> userProperties() const;

private:
    mutable std::mutex mutex_;
    std::vector<LoggedEvent> events_{};
    std::map<std::string, std::string> userProperties_;
};

// The social network offline: initialisation succeeds (scriptable), events are recorded.
class StandInSocialAppEvents final : public SocialAppEvents, public StandIn {
public:
    using Interface = SocialAppEvents;

    bool IsInitialized() const override;
    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onVisibilityChanged) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, const Parameters& parameters = {}) override;

    // Whether initialisation succeeds, and when its completion arrives.
    Script<bool>& initScript() { return init_; }
    // The service's UI hides (false) or shows (true) the game: calls the visibility callback.
    void ChangeVisibility(bool isGameShown, Timing timing = {});
    void SetInitialized(bool initialized);
    std::vector<LoggedEvent> events() const;

private:
    mutable std::mutex mutex_;
    bool initialized_ = false;
    Script<bool> init_{true};
    std::function<void(bool)> visibility_{};
    std::vector<LoggedEvent> events_{};
};

}  // namespace platform
