#pragma once
// What the session's tests share: a fresh engine with a fixed calendar clock, a loopback backend
// that every session client is pointed at, a logger that keeps the login client's lines, and
// waits that let the network answer while simulated time stands still.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Task.h"
#include "engine/core/Engine.h"
#include "game/backend/BackendAddress.h"
#include "game/backend/ILogger.h"
#include "rest/core/JsonSettings.h"
#include "testkit/core/EngineHarness.h"
#include "testkit/net/FakeBackend.h"

namespace game::backendtest {

// 2030-01-01T00:00:00Z.
inline constexpr std::int64_t kNow = 1893456000;

struct LoggedLine {
    std::string level;  // "info", "warning", "error"
    std::string message;
};

class RecordingLogger final : public DrovikApiClient::ILogger {
public:
    void Log(const std::string& message) override { Add("info", message); }
    void LogWarning(const std::string& message) override { Add("warning", message); }
    void LogError(const std::string& message) override { Add("error", message); }

    std::vector<LoggedLine> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::string> Of(const std::string& level) const {
        std::vector<std::string> found;
        for (const auto& line : Lines())
            if (line.level == level) found.push_back(line.message);
        return found;
    }
    bool Contains(const std::string& text) const {
        for (const auto& line : Lines())
            if (line.message.find(text) != std::string::npos) return true;
        return false;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    void Add(const char* level, const std::string& message) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, message});
    }
    mutable std::mutex mutex_;
    std::vector<LoggedLine> lines_;
};

inline std::string ReadFile(const std::filesystem::path& path) { return base::Files::ReadAllText(path); }

inline unsigned ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 0777;
}

// The engine, the clock and the backend address of one test, undone at its end.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        clock_ = std::make_shared<base::FixedClock>(base::DateTime::FromUnixTimeSeconds(kNow));
        base::SetClock(clock_);
        rest::core::JsonDefaults::Set(nullptr);
        PointAtBackend(std::chrono::seconds(5));
    }
    ~SessionTest() override {
        BackendAddress::SetOverride(std::nullopt);
        rest::core::JsonDefaults::Set(nullptr);
        base::ResetClock();
    }

    void PointAtBackend(std::chrono::milliseconds timeout) {
        BackendAddress::SetOverride(BackendAddress{backend.Base(), base::TimeSpan::FromMilliseconds(static_cast<double>(timeout.count()))});
    }

    const std::filesystem::path& Data() const { return harness.dataPath(); }
    std::filesystem::path File(const std::string& name) const { return Data() / name; }

    // Frames without simulated time until the predicate holds (the network answers in real time).
    bool Settle(const std::function<bool()>& predicate, double realSeconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            harness.Step(0.0f);
            if (predicate()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return predicate();
    }
    // Lets whatever is in flight settle for a short real while, without simulated time.
    void Idle(double realSeconds = 0.15) {
        Settle([] { return false; }, realSeconds);
    }
    template <class T>
    bool Finish(const base::Task<T>& task, double realSeconds = 10.0) {
        return Settle([&] { return task.IsCompleted(); }, realSeconds);
    }
    // Simulated seconds, in one frame.
    void Elapse(double seconds) { harness.Step(static_cast<float>(seconds)); }
    double Now() { return harness.engine().time().realtimeSinceStartup; }

    testkit::EngineHarness harness;
    testkit::FakeBackend backend;
    std::shared_ptr<base::FixedClock> clock_;
};

}  // namespace game::backendtest
