// The session's loggers, the attribution identifiers with their cache in the settings store, and
// the bridge that brings the attribution service's answers to the main thread.
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/MainQueue.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/backend/AdjustHelper.h"
#include "game/backend/DrovikLogger.h"
#include "game/backend/DrovikUtil.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Delivery.h"
#include "platform/Services.h"
#include "platform/standins/StandInAttribution.h"
#include "testkit/core/EngineHarness.h"

namespace game {
namespace {

using platform::AttributionRecord;
using testing::ElementsAre;
using testing::IsEmpty;
using Level = DrovikLogger::LogLevel;

// Runs the session's helpers inside the engine harness, with a scripted attribution service in
// place of the real one. A test queues answers in a script, starts a helper, and moves frames and
// game time forward until the returned task is done; the service's journal then tells how many
// queries were made, and the settings store what was kept. Answers may come on a worker thread,
// and they finish the main thread tasks only in a later dispatcher step, so nothing completes
// unless the harness is stepped. The harness is declared before the service and so exists when the
// service is installed, and the dispatcher is set up once both are there.
class SessionHelpersTest : public ::testing::Test {
protected:
    SessionHelpersTest() { ThreadDispatcher::Init(); }

    // Reduces the harness log to level and text, so that a whole run of lines can be compared in
    // order with one expectation.
    std::vector<std::pair<base::LogLevel, std::string>> Lines() {
        std::vector<std::pair<base::LogLevel, std::string>> lines;
        for (const auto& entry : harness.log().Entries()) lines.emplace_back(entry.level, entry.message);
        return lines;
    }
    // Steps the engine until the task is done, since the task needs frames to finish and a
    // blocking wait would hold up the thread that runs them. The limit is in seconds of the
    // harness's run.
    template <class T>
    T Await(const base::Task<T>& task, float limitSeconds = 60.0f) {
        // Answers handed to a worker have arrived before each next frame.
        EXPECT_TRUE(harness.RunUntil(
            [&] {
                platform::WaitForWorkerCallbacks();
                return task.IsCompleted();
            },
            limitSeconds));
        return task.Result();
    }

    testkit::EngineHarness harness;
    platform::StandInAttribution& adjust = platform::Services::Install<platform::StandInAttribution>();
};

// A line is written when its level is at or above the threshold in weight. Info and Debug give the
// same three lines here, as none of the three calls is weaker than info. The caller's name is
// accepted but doesn't appear in the text.
TEST_F(SessionHelpersTest, TheThresholdDecidesWhatTheSessionLoggerWrites) {
    using base::LogLevel;
    struct Case {
        Level threshold;
        std::vector<std::pair<LogLevel, std::string>> written;
    };
    const std::vector<Case> cases{
        {Level::None, {}},
        {Level::Error, {{LogLevel::Error, "[ERROR] e"}}},
        {Level::Warning, {{LogLevel::Warning, "[WARN] w"}, {LogLevel::Error, "[ERROR] e"}}},
        {Level::Info, {{LogLevel::Info, "[INFO] i"}, {LogLevel::Warning, "[WARN] w"}, {LogLevel::Error, "[ERROR] e"}}},
        {Level::Debug, {{LogLevel::Info, "[INFO] i"}, {LogLevel::Warning, "[WARN] w"}, {LogLevel::Error, "[ERROR] e"}}},
    };
    // Must be read before the loop, which changes the level for all later calls.
    EXPECT_EQ(DrovikLogger::CurrentLevel(), Level::Warning);
    for (const auto& c : cases) {
        harness.log().Clear();
        // The level belongs to the class and not to an object, so it stays until it is set again
        // or the game restarts.
        DrovikLogger::SetCurrentLevel(c.threshold);
        DrovikLogger::Log("i", "Caller");
        DrovikLogger::LogWarning("w", "Caller");
        DrovikLogger::LogError("e", "Caller");
        EXPECT_EQ(Lines(), c.written) << static_cast<int>(c.threshold);
    }
    EXPECT_EQ(DrovikLogger::Format("X", "m", "Caller"), "[X] m");

    // The login client's lines pass unchanged, whatever the threshold.
    harness.log().Clear();
    DrovikLogger::SetCurrentLevel(Level::None);
    DrovikLoggerForApi api;
    api.Log("a");
    api.LogWarning("b");
    api.LogError("c");
    EXPECT_EQ(Lines(), (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Info, "a"}, {LogLevel::Warning, "b"}, {LogLevel::Error, "c"}}));

    // Every run of the game starts at the default threshold again.
    DrovikLogger::SetCurrentLevel(Level::Info);
    // The level was set to Info just before, so finding Warning afterwards proves the reset and
    // not a value that never changed.
    harness.Restart();
    EXPECT_EQ(DrovikLogger::CurrentLevel(), Level::Warning);
}

TEST_F(SessionHelpersTest, TheBridgeFinishesOnTheMainThreadInTheNextDispatcherStep) {
    // Called back at once, on the main thread: still not done before the dispatcher's step.
    auto now = DrovikUtil::ConvertToTaskOnMainThread<int>([](std::function<void(int)> done) { done(7); });
    EXPECT_FALSE(now.IsCompleted());
    // One step is enough: the answer 7 was already handed to the dispatcher when the callback ran.
    harness.Step();
    ASSERT_TRUE(now.IsCompleted());
    EXPECT_EQ(now.Result(), 7);

    std::thread::id completedOn;
    std::thread worker;
    auto later = DrovikUtil::ConvertToTaskOnMainThread<std::string>([&](std::function<void(std::string)> done) {
        worker = std::thread([done] { done("from a worker"); });
    });
    // Joining first makes sure that the worker has called back, so the task is open only because
    // the dispatcher hasn't run. A thread still joinable at its destruction would also end the
    // program.
    worker.join();
    EXPECT_FALSE(later.IsCompleted());
    harness.Step();
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_EQ(later.Result(), "from a worker");
    (void)completedOn;

    // A query that throws ends the task with its failure.
    auto failing = DrovikUtil::ConvertToTaskOnMainThread<int>([](std::function<void(int)>) { throw std::runtime_error("no"); });
    // No step is made before this check: a failure to start the query shows at once, without
    // waiting for the dispatcher.
    EXPECT_TRUE(failing.IsFaulted());
    // The plain bridge completes on the thread that calls back.
    auto direct = DrovikUtil::ConvertToTask<int>([](std::function<void(int)> done) { done(3); });
    EXPECT_TRUE(direct.IsCompleted());
}

// Covers the three ways to an id: from the store without a query, from the service after retries,
// and none at all.
TEST_F(SessionHelpersTest, TheDeviceIdIsCachedOrFetchedWithRetries) {
    PlayerPrefs::SetString("AdjustAdId", "cached-id");
    EXPECT_EQ(Await(AdjustHelper::GetCachedOrFetchAdjustIdAsync()), "cached-id");
    EXPECT_EQ(adjust.journal().Count("GetAdid"), 0u);

    // Four empty answers, then one: five queries with a wait of 2 s after each empty one.
    PlayerPrefs::DeleteKey("AdjustAdId");
    // Even rounds give no value and odd rounds an empty string, so both kinds of empty answer must
    // lead to a retry.
    for (int i = 0; i < 4; ++i) adjust.adidScript().Next(i % 2 ? std::optional<std::string>("") : std::nullopt);
    adjust.adidScript().Next(std::string("adid-5"));
    const double start = harness.engine().time().realtimeSinceStartup;
    auto fetched = AdjustHelper::GetCachedOrFetchAdjustIdAsync();
    // The queries fall at about 0, 2, 4 and 6 s, and the fifth is due at 8 s. At 7.9 s there must
    // be four queries and no result.
    harness.Advance(7.9f);
    EXPECT_FALSE(fetched.IsCompleted());
    EXPECT_EQ(adjust.journal().Count("GetAdid"), 4u);
    EXPECT_EQ(Await(fetched), "adid-5");
    // Four waits of 2 s, and a few frames for each answer's way to the main thread.
    EXPECT_LT(harness.engine().time().realtimeSinceStartup - start, 8.5);
    EXPECT_EQ(adjust.journal().Count("GetAdid"), 5u);
    EXPECT_EQ(PlayerPrefs::GetString("AdjustAdId"), "adid-5");

    // Never an answer: ten queries, ten waits, the error line, nothing stored.
    PlayerPrefs::DeleteKey("AdjustAdId");
    // The journal still holds the five queries from above; without clearing it the count of ten
    // would be wrong.
    adjust.journal().Clear();
    adjust.adidScript().Always(std::nullopt);
    const double again = harness.engine().time().realtimeSinceStartup;
    auto never = AdjustHelper::GetCachedOrFetchAdjustIdAsync();
    // The tenth query comes at about 18 s and is followed by a wait like the others, so the task
    // is still open at 19.9 s and ends just after 20 s.
    harness.Advance(19.9f);
    EXPECT_FALSE(never.IsCompleted());
    EXPECT_EQ(Await(never), "");
    EXPECT_LT(harness.engine().time().realtimeSinceStartup - again, 21.0);
    EXPECT_EQ(adjust.journal().Count("GetAdid"), 10u);
    EXPECT_TRUE(harness.log().Contains(base::LogLevel::Error, "AdjustAdId could not be retrieved after retries."));
    // Leaving the key out matters: a stored empty id could pass for a cached one and stop later
    // attempts.
    EXPECT_FALSE(PlayerPrefs::HasKey("AdjustAdId"));
}

// No value and an empty value both come out as empty text, and an answer from a worker thread
// arrives like any other.
TEST_F(SessionHelpersTest, AMissingAdvertisingIdIsTheEmptyText) {
    adjust.googleAdIdScript().Next(std::nullopt);
    adjust.googleAdIdScript().Next(std::string(""));
    adjust.googleAdIdScript().Next(std::string("gaid-1"), {0.0f, platform::CallbackThread::Worker});
    EXPECT_EQ(Await(AdjustHelper::GetVendorIdAsync()), "");
    EXPECT_EQ(Await(AdjustHelper::GetVendorIdAsync()), "");
    EXPECT_EQ(Await(AdjustHelper::GetVendorIdAsync()), "gaid-1");
    // Three calls, three queries: this identifier is neither retried after an empty answer nor
    // answered from a cache.
    EXPECT_EQ(adjust.journal().Count("GetGoogleAdId"), 3u);
    EXPECT_EQ(Await(AdjustHelper::GetCachedOrFetchAdjustIdfvAsync()), "");
}

// The answer is always a list of three in the order network, campaign, tracker name. Only a record
// that was received is stored, even if its fields are empty; no record gives placeholders that are
// not kept.
TEST_F(SessionHelpersTest, TheAttributionIsCleanedStoredOnceAndThenAnsweredFromTheStore) {
    struct Case {
        std::optional<AttributionRecord> record;
        std::vector<std::string> infos;
        bool stored;
    };
    // "Unity Ads Network" loses its blanks and becomes "UnityAdsNetwork"; "InstallsInstalls" loses
    // both words and becomes empty. "In stalls Network" ends as "InstallsNetwork", because the
    // word only forms once the blanks are gone, after its removal was tried.
    const std::vector<Case> cases{
        {AttributionRecord{.trackerName = "t1", .network = "Organic Installs", .campaign = "c1"}, {"Organic", "c1", "t1"}, true},
        {AttributionRecord{.network = "Unity Ads Network"}, {"UnityAdsNetwork", "", ""}, true},
        {AttributionRecord{.network = "InstallsInstalls"}, {"", "", ""}, true},
        // "Installs" goes first and only as written; the blanks after.
        {AttributionRecord{.network = "Organic installs"}, {"Organicinstalls", "", ""}, true},
        {AttributionRecord{.network = "In stalls Network"}, {"InstallsNetwork", "", ""}, true},
        {AttributionRecord{}, {"", "", ""}, true},
        {std::nullopt, {"DrovikUnknownNetwork", "DrovikUnknownCampaign", "DrovikUnknownTrackerName"}, false},
    };
    for (const auto& c : cases) {
        // All three keys go, so that no row is answered from what the row before it stored.
        for (const char* key : {"Adj_Network_Info", "Adj_Campaign_Info", "Adj_TrackerName_Info"}) PlayerPrefs::DeleteKey(key);
        adjust.journal().Clear();
        adjust.attributionScript().Always(c.record);
        EXPECT_EQ(Await(AdjustHelper::GetNetworkInfos()), c.infos);
        // Tests for the key and not its value, since a row with an empty network is stored too and
        // must count as known.
        EXPECT_EQ(PlayerPrefs::HasKey("Adj_Network_Info"), c.stored);
        // A later call answers from the store without a query; without a record it asks again.
        adjust.attributionScript().Always(AttributionRecord{.network = "Other"});
        const auto later = Await(AdjustHelper::GetNetworkInfos());
        if (c.stored) {
            // The service would now say "Other", so getting the first answer again shows that the
            // store was used. The count of 1 is the query of the first call.
            EXPECT_EQ(later, c.infos);
            EXPECT_EQ(adjust.journal().Count("GetAttribution"), 1u);
        } else {
            EXPECT_EQ(later, (std::vector<std::string>{"Other", "", ""}));
            EXPECT_EQ(adjust.journal().Count("GetAttribution"), 2u);
        }
    }

    for (const char* key : {"Adj_Network_Info", "Adj_Campaign_Info", "Adj_TrackerName_Info"}) PlayerPrefs::DeleteKey(key);
    // The network key alone decides that the store answers; each of the other two falls back to
    // its own placeholder when missing.
    PlayerPrefs::SetString("Adj_Network_Info", "net");
    EXPECT_EQ(Await(AdjustHelper::GetNetworkInfos()),
              (std::vector<std::string>{"net", "DrovikUnknownCampaign", "DrovikUnknownTrackerName"}));

    // A failing query gives the error triple and stores nothing.
    PlayerPrefs::DeleteKey("Adj_Network_Info");
    // The message given here must turn up in the log line below, which ties the line to this
    // failure. The caller gets a normal result and no exception.
    adjust.FailCalls("service down", "GetAttribution");
    EXPECT_EQ(Await(AdjustHelper::GetNetworkInfos()),
              (std::vector<std::string>{"DrovikErrorNetwork", "DrovikErrorCampaign", "DrovikErrorTrackerName"}));
    EXPECT_TRUE(harness.log().Contains(base::LogLevel::Error, "GetNetworkInfos exception : service down"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Adj_Network_Info"));
}

// Blanks are taken out before the cut to five: "Ab cde" gives "Abcde", where cutting first would
// leave only "Abcd". Shorter names stay as they are, and punctuation counts as a character.
TEST_F(SessionHelpersTest, TheShortGameNameIsAtMostFiveCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Puzzle Stories Game", "Puzzl"}, {"Fun!", "Fun!"}, {"Abcdef", "Abcde"}, {"Ab cde", "Abcde"},
        {"A b c d e", "Abcde"},           {"", ""},         {" \t ", ""},
    };
    for (const auto& [name, shortened] : cases) EXPECT_EQ(DrovikUtil::ShortenedAndCleaned(name), shortened) << name;
    EXPECT_EQ(DrovikUtil::GetShortenedAndCleanedGameName(), "Puzzl");
    // Negating the whole "or" means that all three must be false in this test environment.
    EXPECT_FALSE(DrovikUtil::IsEditor() || DrovikUtil::IsIOS() || DrovikUtil::IsTestMode());
}

}  // namespace
}  // namespace game
