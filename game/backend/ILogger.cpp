/*
 * The console logger's three methods differ only in stream and prefix; one helper writes the line.
 */
#include "game/backend/ILogger.h"

#include <cstdio>

namespace game::DrovikApiClient {

namespace {
void Line(std::FILE* stream, const char* prefix, const std::string& message) {
    std::fprintf(stream, "%s%s\n", prefix, message.c_str());
    // Flushed per line, so a crash just after the call can't lose it.
    std::fflush(stream);
}
}  // namespace

void ConsoleLogger::Log(const std::string& message) { Line(stdout, "", message); }
void ConsoleLogger::LogWarning(const std::string& message) { Line(stdout, "WARNING: ", message); }
void ConsoleLogger::LogError(const std::string& message) { Line(stderr, "ERROR: ", message); }

}  // namespace game::DrovikApiClient
