/*
 * Answers scripts' questions about the app, screen and device from the current engine's AppState,
 * and passes log lines and random draws on to the base library. Setters write straight into that
 * state, so the matching getter shows a change at once. The log and random calls don't look up the
 * engine, but they share the process-wide generator that the Engine constructor seeds.
 */
#include "engine/core/Application.h"

#include "base/Log.h"
#include "base/Random.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
// Throws std::logic_error when no engine exists. String references handed out below point into the
// engine's own state, so copy a value that must outlive the engine.
AppState& A() { return Engine::Current().app(); }
}  // namespace

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
const std::string& Application::persistentDataPath() { return A().info.persistentDataPath; }
const std::string& Application::temporaryCachePath() { return A().info.temporaryCachePath; }
const std::string& Application::identifier() { return A().info.identifier; }
const std::string& Application::version() { return A().info.version; }
const std::string& Application::productName() { return A().info.productName; }
RuntimePlatform Application::platform() { return A().device.platform; }
// Decided by the platform alone; deviceType is not consulted, so a profile must set both to agree.
bool Application::isMobilePlatform() {
    auto p = A().device.platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
SystemLanguage Application::systemLanguage() { return A().device.systemLanguage; }
bool Application::isFocused() { return A().focused; }
void Application::OpenURL(const std::string& url) {
    // The list keeps the full text while the log is cut: "page?id=7#top" is logged as "page". With
    // neither mark, find_first_of gives npos and substr keeps everything.
    A().openedUrls.push_back(url);
    // A query or fragment may carry a token or an address: the log keeps neither.
    base::Log::Info("[Application] OpenURL " + url.substr(0, url.find_first_of("?#")));
}
const std::vector<std::string>& Application::openedUrls() { return A().openedUrls; }
// Only raises a flag. Engine::Step reads it after its last phase, so the current frame still runs
// to its end.
void Application::Quit() { A().quitRequested = true; }

int Screen::width() { return A().device.screenWidth; }
int Screen::height() { return A().device.screenHeight; }
float Screen::dpi() { return A().device.dpi; }
int Screen::sleepTimeout() { return A().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { A().sleepTimeout = value; }

const std::string& SystemInfo::deviceModel() { return A().device.deviceModel; }
const std::string& SystemInfo::operatingSystem() { return A().device.operatingSystem; }
const std::string& SystemInfo::deviceUniqueIdentifier() { return A().device.deviceUniqueIdentifier; }
int SystemInfo::systemMemorySize() { return A().device.systemMemorySize; }
DeviceType SystemInfo::deviceType() { return A().device.deviceType; }

// ---- Debug

void Debug::Log(std::string message) { base::Log::Info(std::move(message)); }
void Debug::LogWarning(std::string message) { base::Log::Warning(std::move(message)); }
void Debug::LogError(std::string message) { base::Log::Error(std::move(message)); }
void Debug::LogException(const std::exception& e) { base::Log::Exception(e); }

// ---- Random

float Random::Range(float min, float max) { return base::Random::Default().Range(min, max); }
int Random::Range(int min, int max) { return base::Random::Default().Range(min, max); }
float Random::value() { return base::Random::Default().Value(); }
Vector2 Random::insideUnitCircle() {
    auto p = base::Random::Default().InsideUnitCircle();
    return {p.x, p.y};
}
// The step through 32 bits stops sign extension: seed -1 becomes 4294967295, not the largest
// 64-bit value.
void Random::InitState(int seed) { base::Random::Default().Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed))); }

}  // namespace engine
