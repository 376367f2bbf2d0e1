/*
 * Writes the session's lines to the engine log, with a process-wide threshold for DrovikLogger and
 * none for DrovikLoggerForApi. The DrovikLogger methods test the threshold first and build the
 * tagged text only for a line that passes.
 */
#include "game/backend/DrovikLogger.h"

#include <atomic>

#include "base/Log.h"
#include "engine/core/StaticState.h"

namespace game {

namespace {
std::atomic<DrovikLogger::LogLevel> s_level{DrovikLogger::LogLevel::Warning};
// Like every script static, the threshold starts over with each engine run.
const engine::StaticState kResetDrovikLogger{[] { s_level.store(DrovikLogger::LogLevel::Warning); }};

// A lower number is more severe. With the threshold at Warning (2), Error (1) and Warning pass and
// Info (3) is dropped; at None (0) even Error is dropped.
bool AtLeast(DrovikLogger::LogLevel level) { return static_cast<int>(s_level.load()) >= static_cast<int>(level); }
}  // namespace

DrovikLogger::LogLevel DrovikLogger::CurrentLevel() { return s_level.load(); }
void DrovikLogger::SetCurrentLevel(LogLevel level) { s_level.store(level); }

void DrovikLogger::Log(const std::string& message, std::string_view caller) {
    if (AtLeast(LogLevel::Info)) base::Log::Info(Format("INFO", message, caller));
}

void DrovikLogger::LogWarning(const std::string& message, std::string_view caller) {
    if (AtLeast(LogLevel::Warning)) base::Log::Warning(Format("WARN", message, caller));
}

void DrovikLogger::LogError(const std::string& message, std::string_view caller) {
    if (AtLeast(LogLevel::Error)) base::Log::Error(Format("ERROR", message, caller));
}

// For example, WARN and "low disk" give "[WARN] low disk".
std::string DrovikLogger::Format(std::string_view level, const std::string& message, std::string_view) {
    std::string line = "[";
    line += level;
    line += "] ";
    line += message;
    return line;
}

void DrovikLoggerForApi::Log(const std::string& message) { base::Log::Info(message); }
void DrovikLoggerForApi::LogWarning(const std::string& message) { base::Log::Warning(message); }
void DrovikLoggerForApi::LogError(const std::string& message) { base::Log::Error(message); }

}  // namespace game
