// The ad-event client: the one operation on the wire below the library's "/ad-events" address,
// the revenue decimals exact on the wire, the refusals, and the model.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rest/core/JsonSettings.h"
#include "rest/services/BAdEventService/Api/AdEventRestControllerApi.h"
#include "tests/rest/WireTable.h"

namespace rest {
namespace {

using namespace BAdEventService::Api;
using namespace BAdEventService::Model;
using Client = BAdEventService::Client;
using core::Decimal;
using testing::HasSubstr;
using wire::Line;

// The default adLoadedRevenue has 21 significant digits, more than a double can hold, so a
// conversion through floating point on the way to the wire would change the text and fail the
// comparison with BannerJson. Change a value here and BannerJson has to change with it.
AdEvent Banner(Decimal revenue = Decimal::Parse("0.1"), Decimal loaded = Decimal::Parse("0.000123456789012345678901")) {
    return AdEvent(7, "max", "banner", revenue, "USD", "admob", base::DateTime(2026, 3, 1, 12, 30, 5, base::DateTimeKind::Utc),
                   base::DateTime(2026, 3, 1, 12, 30, 9, base::DateTimeKind::Utc), 41, "menu", 2, "DE", "cmp-v2", 3, loaded, 1,
                   "unit/1");
}
// Compared as whole text, so the order of the members counts as well as their values. Both
// revenues are bare numbers, not quoted texts, and the two UTC times end in Z.
const std::string BannerJson =
    R"({"session":7,"mediationName":"max","adType":"banner","revenue":0.1,"currency":"USD","networkName":"admob",)"
    R"("adLoadTime":"2026-03-01T12:30:05Z","adWatchTime":"2026-03-01T12:30:09Z","timeSinceLastLoadedAd":41,"adPlacement":"menu",)"
    R"("campaignType":2,"country":"DE","cmp":"cmp-v2","att":3,"adLoadedRevenue":0.000123456789012345678901,"adUnitIdIndex":1,)"
    R"("adUnitId":"unit/1"})";
// What Bare() is written as. Its times are default ones without the UTC kind, so they carry no Z,
// and the zeros are written out rather than left out.
const std::string BareJson =
    R"({"session":0,"mediationName":"m","adType":"a","revenue":0,"currency":"c","networkName":"n",)"
    R"("adLoadTime":"0001-01-01T00:00:00","adWatchTime":"0001-01-01T00:00:00","timeSinceLastLoadedAd":0,"adPlacement":"p",)"
    R"("campaignType":0,"country":"co","cmp":"cm","att":0,"adLoadedRevenue":0,"adUnitIdIndex":0,"adUnitId":"u"})";
// The smallest event the full constructor accepts: the eight texts are given, and all the rest is
// zero or default.
AdEvent Bare() { return AdEvent(0, "m", "a", {}, "c", "n", {}, {}, 0, "p", 0, "co", "cm", 0, {}, 0, "u"); }

class AdEventTest : public ::testing::Test {
protected:
    // Has to stay above events, whose initialiser calls responder.Base(); members are built in the
    // order they are declared.
    wire::ScriptedResponder responder;
    AdEventRestControllerApi events{wire::SessionConfiguration<Client>(responder.Base() + "/ad-events")};
};

TEST_F(AdEventTest, SaveOnTheWireBelowTheAdEventsPath) {
    const std::vector<std::string> headers{"Accept: application/json", "X-GAME-ID: game-7 ", "Authorization: Bearer tok-1",
                                           "Content-Type: application/json; charset=utf-8"};
    // A row holds a label, the call in its several forms, the expected request line, headers and
    // body, and the answer to give back. The calls are lambdas over the fixture's client, so they
    // run when the table is checked and not while it is built.
    const std::vector<wire::WireRow> rows{
        {"Save", [&] { return EVERY_FORM(events, Save, Banner()); }, Line("POST", "/ad-events/v1"), headers, BannerJson, "stored"},
        {"Save from the eight texts", [&] { return EVERY_FORM(events, Save, Bare()); }, Line("POST", "/ad-events/v1"), headers, BareJson,
         "stored"},
    };
    wire::CheckWireTable(responder, rows);
    wire::CheckHeaderParameters<BAdEventService::Library>(rows, {&events});

    EXPECT_EQ(AdEventRestControllerApi().GetBasePath(), "https://api.drovik.example/ad-events");
    // The configured address replaces the library's own one whole. The operation adds just /v1, so
    // the /ad-events part has to come from the configuration, as it does in the fixture.
    AdEventRestControllerApi bareHost(wire::SessionConfiguration<Client>(responder.Base()));
    responder.Answer("ok");
    bareHost.Save(Bare());
    EXPECT_EQ(responder.Requests().back().line, Line("POST", "/v1")) << "a bare host's own /v1";
}

TEST_F(AdEventTest, RevenueIsExactOnTheWire) {
    // Text to parse, then text expected on the wire. Trailing zeros stay (1.50 does not become
    // 1.5), an exponent is written out (2.5E-2 becomes 0.025), and the two long rows are the
    // largest 96-bit whole number and a value with 28 decimal places.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"0.1", "0.1"},
        {"1.50", "1.50"},
        {"-0.30", "-0.30"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        {"2.5E-2", "0.025"},
    };
    for (const auto& [text, wire] : rows) {
        SCOPED_TRACE(text);
        const AdEvent event = Banner(Decimal::Parse(text), Decimal::Parse(text));
        responder.Answer("ok");
        events.Save(event);
        const std::string body = responder.Requests().back().body;
        // The comma closes the number. Without it an expected 0.1 would also be found in 0.10 or
        // 0.12.
        EXPECT_THAT(body, HasSubstr("\"revenue\":" + wire + ",")) << body;
        EXPECT_THAT(body, HasSubstr("\"adLoadedRevenue\":" + wire + ","));
        const auto back = core::FromJsonText<AdEvent>(body, core::ResolveJsonOptions(nullptr));
        // Compared as text because the text shows the scale: 1.5 read back in place of 1.50 fails
        // here.
        EXPECT_EQ(back.Revenue.ToString(), wire) << "read back with its scale";
    }
}

TEST_F(AdEventTest, RefusalsAndAnswers) {
    wire::ExpectMissingParameters<Client::ApiException>(
        {{EVERY_FORM(events, Save, std::nullopt), "adEvent' when calling AdEventRestControllerApi->Save"}});
    // Has to come before the first real call of this test, since it shows that the refused calls
    // put nothing on the wire.
    EXPECT_TRUE(responder.Raw().empty());

    responder.Answer(R"({"id": 5, "ok": true})");
    EXPECT_EQ(events.SaveAsync(Bare()).Result(), R"({"id": 5, "ok": true})") << "the document's text, unparsed";
    // The failure surfaces when the task is waited for, and the message names the operation, Save,
    // whichever of its forms was called.
    responder.Answer("bad event", "422 Unprocessable Entity");
    EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { events.SaveWithHttpInfoAsync(Bare()).Wait(); }),
              std::make_pair(422, std::string("Error calling Save: bad event")));

    // With an empty key and an empty token the X-GAME-ID and Authorization headers are left out
    // altogether, not sent without a value. The comparison of the whole header list below proves
    // it.
    AdEventRestControllerApi bare(wire::SessionConfiguration<Client>(responder.Base(), "", ""));
    responder.Answer("ok");
    EXPECT_EQ(bare.Save(Bare()), "ok");
    EXPECT_EQ(responder.Requests().back().headers,
              (std::vector<std::string>{"Accept: application/json", "Content-Type: application/json; charset=utf-8"}));
}

TEST(AdEventModelTest, FullConstructorRefusesTheFirstMissingText) {
    using T = AdEvent::Text;
    const T n = std::nullopt;
    // Where a row lacks several texts, the earliest in parameter order is reported: with adType
    // and currency both none, adType is named. Arguments left off the end count as missing too, as
    // in the adUnitId row. The last row shows that empty texts are accepted, so it is absence that
    // is refused.
    const std::vector<std::pair<std::function<void()>, std::string>> rows{
        {[] { (void)AdEvent(); }, "mediationName"},
        {[&] { (void)AdEvent(0, "m", n, {}, n); }, "adType"},
        {[&] { (void)AdEvent(0, "m", "a", {}, n, n); }, "currency"},
        {[&] { (void)AdEvent(0, "m", "a", {}, "c", n); }, "networkName"},
        {[&] { (void)AdEvent(0, "m", "a", {}, "c", "n", {}, {}, 0, n, 0, n); }, "adPlacement"},
        {[&] { (void)AdEvent(0, "m", "a", {}, "c", "n", {}, {}, 0, "p", 0, n, n); }, "country"},
        {[&] { (void)AdEvent(0, "m", "a", {}, "c", "n", {}, {}, 0, "p", 0, "co", n, 0, {}, 0, "u"); }, "cmp"},
        {[&] { (void)AdEvent(0, "m", "a", {}, "c", "n", {}, {}, 0, "p", 0, "co", "cm"); }, "adUnitId"},
        {[&] { (void)AdEvent(0, "", "", {}, "", "", {}, {}, 0, "", 0, "", "", 0, {}, 0, ""); }, ""},
    };
    for (const auto& [make, argument] : rows)
        EXPECT_EQ(wire::RefusalOf(make), argument.empty() ? "no error" : argument + " is a required property for AdEvent and cannot be null");
}

TEST(AdEventModelTest, JsonTextAndReading) {
    EXPECT_EQ(Bare().ToString(),
              "class AdEvent {\n  Session: 0\n  MediationName: m\n  AdType: a\n  Revenue: 0\n  Currency: c\n  NetworkName: n\n"
              "  AdLoadTime: 01/01/0001 00:00:00\n  AdWatchTime: 01/01/0001 00:00:00\n  TimeSinceLastLoadedAd: 0\n  AdPlacement: p\n"
              "  CampaignType: 0\n  Country: co\n  Cmp: cm\n  Att: 0\n  AdLoadedRevenue: 0\n  AdUnitIdIndex: 0\n  AdUnitId: u\n}\n");
    EXPECT_TRUE(Bare().Validate(core::ValidationContext{}).empty());
    wire::UnderBothNullDefaults([](const core::JsonOptions& options) {
        const AdEvent back = wire::RoundTrip(Banner(), options);
        EXPECT_EQ(core::ToJsonText(back, options), BannerJson);
        // Read through the reading constructor: a null text is taken, an absent member is not.
        std::string withNullCmp = BannerJson;
        // The 8 is the length of "cmp-v2" with its two quotes.
        withNullCmp.replace(withNullCmp.find("\"cmp-v2\""), 8, "null");
        EXPECT_FALSE(core::FromJsonText<AdEvent>(withNullCmp, options).Cmp);
        std::string withoutAtt = BannerJson;
        // The 8 takes in the member and its comma, so the text remains well-formed JSON and the
        // error can come just from the absent att.
        withoutAtt.erase(withoutAtt.find("\"att\":3,"), 8);
        EXPECT_THROW(core::FromJsonText<AdEvent>(withoutAtt, options), core::JsonError);
    });
    AdEvent filled = Bare();
    // The constructor refuses a missing cmp, so the text has to be cleared after construction to
    // reach this state.
    filled.Cmp.reset();
    wire::UnderBothNullDefaults([&](const core::JsonOptions& options) {
        // With Include the member goes out as null; with the other setting it must not appear, so
        // the search is expected to find nothing.
        const bool written = options.NullValues == core::NullValueHandling::Include;
        EXPECT_EQ(core::ToJsonText(filled, options).find("\"cmp\":null") != std::string::npos, written)
            << "a text set to none afterwards goes out as the null setting decides";
    });
}

}  // namespace
}  // namespace rest
