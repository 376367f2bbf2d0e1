#pragma once
// The session driven through the real game: the start-up scenes, the game's level flow and a
// real level with its registered solution, against the loopback backend. The attribution
// service knows its ids at once; the network answers in real time while simulated time moves.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "content/Content.h"
#include "content/Solutions.h"
#include "game/backend/BackendAddress.h"
#include "game/core/GameManager.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Delivery.h"
#include "platform/standins/StandInAttribution.h"
#include "rest/core/JsonSettings.h"
#include "stories/Stories.h"
#include "testkit/GameHarness.h"
#include "testkit/core/ScriptRunner.h"
#include "testkit/net/FakeBackend.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace game::backendtest {

inline constexpr const char* kAdid = "adid-4711";
inline constexpr const char* kGaid = "gaid-0815";

class GameSessionTest : public ::testing::Test {
protected:
    GameSessionTest() {
        clock_ = std::make_shared<base::FixedClock>(base::DateTime::FromUnixTimeSeconds(kNow));
        base::SetClock(clock_);
        rest::core::JsonDefaults::Set(nullptr);
        BackendAddress::SetOverride(BackendAddress{backend.Base(), base::TimeSpan::FromSeconds(5)});
        h.attribution().adidScript().Always(std::string(kAdid));
        h.attribution().googleAdIdScript().Always(std::string(kGaid));
        platform::AttributionRecord record;
        record.network = "Google Ads Installs";
        record.campaign = "spring";
        record.trackerName = "tracker-9";
        h.attribution().attributionScript().Always(record);
    }
    ~GameSessionTest() override {
        BackendAddress::SetOverride(std::nullopt);
        rest::core::JsonDefaults::Set(nullptr);
        base::ResetClock();
    }

    // Frames of game time, with the network's answers let in between, until the predicate holds.
    bool Until(const std::function<bool()>& predicate, double realSeconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            platform::WaitForWorkerCallbacks();
            h.Step();
            if (predicate()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return predicate();
    }
    // Game time goes on for a while; nothing is expected to happen.
    void Idle(double realSeconds = 0.3) { Until([] { return false; }, realSeconds); }

    // Every request the backend got has been answered.
    bool Quiet() const { return backend.Answered() == backend.Count(); }

    // The game as a player starts it: splash, "InitializeScene", the start screen.
    void StartGame() {
        h.LoadScene("SplashScene");
        ASSERT_TRUE(Until([&] { return h.IsSceneLoaded("StartScreen"); })) << "the start screen did not come";
    }
    // A second run of the game on the same data folder.
    void RestartGame() {
        h.engine().Quit();
        h.Restart();
        content::RegisterAll(h.scenes());
        stories::RegisterAll(h.scenes());
        ThreadDispatcher::Init();
    }
    // Start-up's backend reads have been answered.
    bool ReadsAnswered() const {
        return backend.Count("GET", "/v1/profiles") >= 1 && backend.Count("GET", "/v1/user-tags") >= 1 && Quiet();
    }

    // Opens a level of SmithJoe (the small story the core's tests link) through the game's own
    // level opening, plays its solution and waits for the success screen.
    void WinLevel(int index) {
        const std::string scene = "SmithJoe" + std::to_string(index);
        ASSERT_TRUE(h.OpenLevel(Story::SmithJoe, index)) << scene;
        const std::string* solution = content::SolutionOf(scene);
        ASSERT_NE(solution, nullptr) << scene;
        std::string error;
        ASSERT_TRUE(testkit::PlayScript(h, *solution, 20.0f, &error)) << error;
        ASSERT_TRUE(Until([&] { return h.ActiveSceneName() == "NextLevel"; })) << scene << " was not passed";
    }

    // Log lines of this level that hold the text.
    std::size_t LogCount(base::LogLevel level, std::string_view text) {
        std::size_t found = 0;
        for (const auto& entry : h.log().Entries())
            if (entry.level == level && entry.message.find(text) != std::string::npos) ++found;
        return found;
    }

    std::size_t Posted() const { return backend.Count("POST", "/v2/progress"); }
    static nlohmann::json BodyOf(const testkit::RecordedRequest& request) { return nlohmann::json::parse(request.body); }
    static std::string BearerOf(const testkit::RecordedRequest& request) { return request.Header("Authorization").value_or(""); }

    // A session stored by an earlier run, whose tokens the backend knows.
    void StoreSession(const std::pair<std::string, std::string>& tokens) {
        base::Files::WriteAllText(h.dataPath() / "tokenData.dat",
                                  R"({"access_token":")" + tokens.first + R"(","refresh_token":")" + tokens.second + R"("})");
        base::Files::WriteAllText(h.dataPath() / "user.dat", std::string(R"({"id":")") + testkit::FakeBackend::kUserId +
                                                                R"(","username":"old","deviceId":"d","vendorAdId":"v"})");
    }

    testkit::GameHarness h;
    testkit::FakeBackend backend;
    std::shared_ptr<base::FixedClock> clock_;
};

}  // namespace game::backendtest
