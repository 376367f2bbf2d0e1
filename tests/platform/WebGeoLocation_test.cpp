// The geolocation lookup over real web requests to a loopback responder.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Services.h"
#include "platform/WebGeoLocation.h"
#include "testkit/core/EngineHarness.h"
#include "testkit/net/RawResponder.h"

using namespace platform;
using testkit::RawResponder;

namespace {

std::string Answer(const std::string& request) {
    if (request.find("\r\nAccept: application/json\r\n") == std::string::npos)
        return RawResponder::Response("406 Not Acceptable", "", "");
    if (request.starts_with("GET /json ")) {
        return RawResponder::Response("200 OK", "Content-Type: application/json\r\n",
                                      R"({"ip":"203.0.113.9","country":"US","region":"California","city":"Fresno"})");
    }
    if (request.starts_with("GET /html ")) return RawResponder::Response("200 OK", "", "<html>busy</html>");
    return RawResponder::Response("429 Too Many Requests", "", "slow down");
}

class WebGeoLocationTest : public testing::Test {
protected:
    RawResponder server{Answer};
    testkit::EngineHarness h;

    std::optional<GeoLookupResult> Lookup(const std::string& path) {
        WebGeoLocation geo(path.empty() ? std::string() : server.Url(path));
        std::optional<GeoLookupResult> result;
        geo.Lookup([&](const GeoLookupResult& r) { result = r; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!result && std::chrono::steady_clock::now() < deadline) {
            h.Step();
            std::this_thread::yield();
        }
        return result;
    }
};

TEST_F(WebGeoLocationTest, AnswerIsReadFromTheJsonBody) {
    auto result = Lookup("/json");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, GeoLookupStatus::Success);
    EXPECT_EQ(result->info, (GeoInfo{"203.0.113.9", "US", "California", "Fresno", ""}));
}

TEST_F(WebGeoLocationTest, HttpErrorAndUnreadableBodyAreTold) {
    auto limited = Lookup("/other");
    ASSERT_TRUE(limited.has_value());
    EXPECT_EQ(limited->status, GeoLookupStatus::ProtocolError);
    EXPECT_EQ(limited->error, "HTTP/1.1 429 Too Many Requests");

    auto html = Lookup("/html");
    ASSERT_TRUE(html.has_value());
    EXPECT_EQ(html->status, GeoLookupStatus::DataError);
}

TEST_F(WebGeoLocationTest, DefaultBindingWithoutAnAddressAnswersOffline) {
    std::optional<GeoLookupResult> result;
    Services::Get<GeoLocation>().Lookup([&](const GeoLookupResult& r) { result = r; });
    h.Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, GeoLookupStatus::ConnectionError);
    EXPECT_EQ(result->error, WebGeoLocation::kNoAddressError);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
