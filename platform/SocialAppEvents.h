#pragma once
// The social network's app events: initialisation, app activation and logged events.
#include <functional>
#include <memory>
#include <string>

#include "platform/Parameters.h"

namespace platform {

class SocialAppEvents {
public:
    virtual ~SocialAppEvents() = default;
    virtual bool IsInitialized() const = 0;
    // onInitComplete runs once the service has tried to start (IsInitialized tells how it went);
    // onVisibilityChanged hears whether the game is shown (true) or hidden behind the service's UI.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onVisibilityChanged) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const Parameters& parameters = {}) = 0;

    static std::shared_ptr<SocialAppEvents> MakeDefault();
};

}  // namespace platform
