#pragma once
// App analytics: named events with typed parameters, and user properties.
#include <memory>
#include <string>

#include "platform/Parameters.h"

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    static std::shared_ptr<Analytics> MakeDefault();
};

}  // namespace platform
