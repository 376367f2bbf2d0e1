// The privacy region and country from the IP-geolocation lookup: the region rule, what is
// stored and when, failures, the time-out, and an answer on the service's own thread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/consent/DrovikGdprUtilities.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"
#include "platform/standins/StandInDeviceServices.h"
#include "testkit/GameHarness.h"
#include "tests/game/devices/DeviceTestSupport.h"

using engine::PlayerPrefs;
using game::DrovikGdprUtilities;
using platform::GeoLookupResult;
using platform::GeoLookupStatus;

namespace {

// The country list is declared before the harness and so is destroyed after it. The listener
// writes to that list, which therefore exists for as long as the harness runs.
class PrivacyRegionTest : public testing::Test {
protected:
    std::vector<std::string> countries;
    testkit::GameHarness h;
    platform::StandInGeoLocation& geo = platform::Services::Install<platform::StandInGeoLocation>();

    PrivacyRegionTest() {
        game::ThreadDispatcher::Init();
        DrovikGdprUtilities::OnGetCountryInfo().AddListener([this](std::string c) { countries.push_back(c); });
    }

    template <class T>
    T Await(base::Task<T> task, float limit = 15.0f) {
        // Runs frames until the task completes. The default limit of 15 seconds is longer than the
        // lookup's own ten-second time-out, so a lookup without an answer still finishes inside
        // it. EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, limit));
        return task.Result();
    }
};

// Both strings must match exactly. A wrong case in either one, a known region under another
// country, or two empty strings all count as not custom.
TEST(PrivacyRegionRuleTest, OnlyCaliforniaAndVirginiaInTheUsAreCustomAndCaseCounts) {
    struct Row {
        const char* country;
        const char* region;
        bool custom;
    };
    for (const Row& r : {Row{"US", "California", true}, Row{"US", "Virginia", true}, Row{"US", "Texas", false},
                         Row{"us", "California", false}, Row{"US", "california", false}, Row{"CA", "California", false},
                         Row{"", "", false}})
        EXPECT_EQ(DrovikGdprUtilities::IsCustomRegion(r.country, r.region), r.custom) << r.country << "/" << r.region;
}

TEST_F(PrivacyRegionTest, ASuccessfulLookupIsStoredFlushedAndAnnounced) {
    // The answer comes after 0.3 seconds, so the task has to be awaited. Of its fields, the
    // country and the region are what the checks below depend on.
    geo.AnswerWithBody(R"({"ip":"203.0.113.9","country":"US","region":"California","city":"Fresno"})", {0.3f});
    EXPECT_TRUE(Await(DrovikGdprUtilities::IsCustomGdprRegionAsync()));
    EXPECT_THAT(countries, testing::ElementsAre("US"));
    EXPECT_TRUE(DrovikGdprUtilities::IsCustomGdprRegion());

    h.Restart();  // nothing saved at the end: the lookup flushed the store itself
    auto& nextRun = platform::Services::Install<platform::StandInGeoLocation>();
    // The default of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(DrovikGdprUtilities::IsCustomGdprRegionKey, -1), 1);
    auto country = DrovikGdprUtilities::GetCountryCodeAsync();
    // No frame has been run since the call, so the task must have been complete when it was
    // returned.
    ASSERT_TRUE(country.IsCompleted());
    EXPECT_EQ(country.Result(), "US");
    auto custom = DrovikGdprUtilities::IsCustomGdprRegionAsync();
    ASSERT_TRUE(custom.IsCompleted()) << "a stored answer is never looked up again";
    EXPECT_TRUE(custom.Result());
    EXPECT_EQ(nextRun.journal().Count("Lookup"), 0u);
}

TEST_F(PrivacyRegionTest, AStoredNoNeedsNoLookupAndAnEmptyCountryIsLookedUpEachTime) {
    // A stored 0 is a full answer and not the same as no entry. Treating it as missing would start
    // a lookup in each run for players outside the custom regions.
    PlayerPrefs::SetInt(DrovikGdprUtilities::IsCustomGdprRegionKey, 0);
    auto custom = DrovikGdprUtilities::IsCustomGdprRegionAsync();
    ASSERT_TRUE(custom.IsCompleted());
    EXPECT_FALSE(custom.Result());
    EXPECT_EQ(geo.journal().Count("Lookup"), 0u);

    // Unlike a stored 0, a stored empty country counts as unknown. Two calls therefore give two
    // lookups.
    PlayerPrefs::SetString(DrovikGdprUtilities::CountryCodeKey, "");
    EXPECT_EQ(Await(DrovikGdprUtilities::GetCountryCodeAsync()), "") << "offline";
    EXPECT_EQ(Await(DrovikGdprUtilities::GetCountryCodeAsync()), "");
    EXPECT_EQ(geo.journal().Count("Lookup"), 2u);
}

TEST(PrivacyRegionFailureTest, FailedLookupsCountAsNotCustomAndStoreNothing) {
    const GeoLookupResult failures[] = {
        {GeoLookupStatus::ConnectionError, "Cannot resolve destination host", {}},
        {GeoLookupStatus::ProtocolError, "HTTP/1.1 503 Service Unavailable", {}},
    };
    for (const GeoLookupResult& failure : failures) {
        // A new harness for each failure, so the second one starts with an empty store and log.
        testkit::GameHarness h;
        auto& geo = platform::Services::Install<platform::StandInGeoLocation>();
        int announced = 0;
        DrovikGdprUtilities::OnGetCountryInfo().AddListener([&](std::string) { ++announced; });
        geo.answerScript().Always(failure, {0.2f});
        // The task completes normally with false, so a caller can't tell a failed lookup from a
        // real no by its result. The missing keys below are what marks the difference.
        auto custom = DrovikGdprUtilities::IsCustomGdprRegionAsync();
        ASSERT_TRUE(h.RunUntil([&] { return custom.IsCompleted(); }, 2.0f));
        EXPECT_FALSE(custom.Result());
        EXPECT_TRUE(h.log().Contains("Request Error: " + failure.error));
        EXPECT_FALSE(PlayerPrefs::HasKey(DrovikGdprUtilities::IsCustomGdprRegionKey)) << "looked up again next run";
        EXPECT_FALSE(PlayerPrefs::HasKey(DrovikGdprUtilities::CountryCodeKey));
        EXPECT_EQ(announced, 0);
    }
}

TEST_F(PrivacyRegionTest, ALookupThatDoesNotAnswerEndsAsFailedAfterTenSeconds) {
    // The answer is due after 30 seconds and would say custom. The checks fall at 9.5 and 10.5
    // seconds, either side of the ten-second limit, and the last advance reaches 35.5, past the
    // late answer. Had that answer been stored, the region would read as custom.
    geo.AnswerWithBody(R"({"country":"US","region":"California"})", {30.0f});
    auto custom = DrovikGdprUtilities::IsCustomGdprRegionAsync();
    h.Advance(9.5f);
    EXPECT_FALSE(custom.IsCompleted());
    h.Advance(1.0f);
    ASSERT_TRUE(custom.IsCompleted()) << "every wait on the lookup ends with it";
    EXPECT_FALSE(custom.Result());
    EXPECT_TRUE(h.log().Contains("Request Error: The IP-geolocation lookup timed out"));

    h.Advance(25.0f);  // the late answer changes nothing
    EXPECT_FALSE(PlayerPrefs::HasKey(DrovikGdprUtilities::IsCustomGdprRegionKey));
    EXPECT_TRUE(countries.empty());
    EXPECT_FALSE(DrovikGdprUtilities::IsCustomGdprRegion());
}

TEST_F(PrivacyRegionTest, AnUnreadableAnswerIsLoggedAndTheRegionStaysUnknown) {
    // Here the lookup itself succeeds but its body can't be parsed. The task ends faulted, unlike
    // a failed connection, which gives false, so its result is not read.
    geo.AnswerWithBody("<html>blocked</html>");
    auto custom = DrovikGdprUtilities::IsCustomGdprRegionAsync();
    ASSERT_TRUE(h.RunUntil([&] { return custom.IsCompleted(); }, 2.0f));
    EXPECT_TRUE(custom.IsFaulted());
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "Exception : "));
    EXPECT_EQ(Await(DrovikGdprUtilities::GetCountryCodeAsync()), "") << "the country stays empty";
}

TEST_F(PrivacyRegionTest, AnAnswerOnTheServicesThreadLandsOnTheMainThread) {
    // Starts as false and is set only by the listener, so it also stays false if nothing is
    // announced at all.
    bool announcedOnMain = false;
    DrovikGdprUtilities::OnGetCountryInfo().AddListener([&](std::string) { announcedOnMain = devices_test::OnMainThread(); });
    geo.AnswerWithBody(R"({"country":"DE","region":"Berlin"})", devices_test::kWorker);
    auto country = DrovikGdprUtilities::GetCountryCodeAsync();
    // The worker has delivered its answer by now but no frame has run, so the store must still be
    // empty. The await below runs the frames in which the answer is taken over on the main thread.
    platform::WaitForWorkerCallbacks();
    EXPECT_FALSE(PlayerPrefs::HasKey(DrovikGdprUtilities::CountryCodeKey)) << "nothing written from the worker";
    EXPECT_EQ(Await(country), "DE");
    EXPECT_TRUE(announcedOnMain);
    EXPECT_FALSE(DrovikGdprUtilities::IsCustomGdprRegion());
}

}  // namespace
