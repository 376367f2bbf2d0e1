#pragma once
// The session's loggers: DrovikLogger, with a level threshold, for the facade and its services;
// DrovikLoggerForApi, which hands the login client's lines to the engine's log unfiltered.
#include <string>
#include <string_view>

#include "game/backend/ILogger.h"

namespace game {

class DrovikLogger {
public:
    enum class LogLevel { None = 0, Error = 1, Warning = 2, Info = 3, Debug = 4 };

    DrovikLogger() = delete;

    // Warning from the start of the process; read without a lock.
    static LogLevel CurrentLevel();
    static void SetCurrentLevel(LogLevel level);

    // `caller` names the calling operation; it is not written out.
    static void Log(const std::string& message, std::string_view caller = {});
    static void LogWarning(const std::string& message, std::string_view caller = {});
    static void LogError(const std::string& message, std::string_view caller = {});
    // "[" level "] " message.
    static std::string Format(std::string_view level, const std::string& message, std::string_view caller = {});
};

class DrovikLoggerForApi final : public DrovikApiClient::ILogger {
public:
    void Log(const std::string& message) override;
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message) override;
};

}  // namespace game
