#pragma once
// The login client's logger, and its default that writes to the console. The session hands the
// client its own logger (DrovikLoggerForApi), so the client's lines reach the engine's log.
#include <stdexcept>
#include <string>

namespace game::DrovikApiClient {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& message) = 0;
};

// Info and warnings ("WARNING: ") to standard output, errors ("ERROR: ") to standard error.
class ConsoleLogger final : public ILogger {
public:
    void Log(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message) override;
};

// A refused call with the answer's body and status.
class ApiError : public std::runtime_error {
public:
    ApiError(const std::string& message, std::string responseContent, int statusCode)
        : std::runtime_error(message), ResponseContent(std::move(responseContent)), StatusCode(statusCode) {}

    std::string ResponseContent;
    int StatusCode;
};

}  // namespace game::DrovikApiClient
