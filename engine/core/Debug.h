#pragma once
// The script-facing log; lines go to the process log (base/Log.h).
#include <exception>
#include <string>

namespace engine::Debug {

void Log(std::string message);
void LogWarning(std::string message);
void LogError(std::string message);
void LogException(const std::exception& e);

}  // namespace engine::Debug
