// Each stand-in: what it records, and how it answers by default and when scripted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "platform/Journal.h"
#include "platform/Services.h"
#include "platform/standins/StandInAchievements.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInAttribution.h"
#include "platform/standins/StandInConsentPlatform.h"
#include "platform/standins/StandInDeviceServices.h"
#include "platform/standins/StandInEngagementAnalytics.h"
#include "platform/standins/StandInLocalNotifications.h"
#include "platform/standins/StandInPushMessaging.h"
#include "testkit/core/EngineHarness.h"

using namespace platform;
using testing::ElementsAre;

namespace {

// Each test gets a new fixture object and with it its own harness, so bindings, scripts and
// journals do not carry over. Tests that wait for an answer call Step or Advance on h first.
class StandInTest : public testing::Test {
protected:
    testkit::EngineHarness h;
};

TEST_F(StandInTest, AnalyticsRecordsTypedEventsAndPropertiesInOrder) {
    auto& a = Services::Install<StandInAnalytics>();
    a.LogEvent("c_level_start_Joe_001");
    a.LogEvent("c_complete_level", {{"story", std::string("Joe")}, {"level", std::string("0001")}, {"duration", 12.5}});
    a.SetUserProperty("user_network", "c_adj_GoogleAds");
    a.LogEvent("c_deviceModel", {{"deviceRam", std::int64_t{6144}}});

    EXPECT_THAT(a.journal().lines(),
                ElementsAre("LogEvent(c_level_start_Joe_001)", "LogEvent(c_complete_level, story=Joe, level=0001, duration=12.5)",
                            "SetUserProperty(user_network, c_adj_GoogleAds)", "LogEvent(c_deviceModel, deviceRam=6144)"));
    const auto events = a.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(events[0].withParameters);
    // std::get throws if the variant holds another type, so these two reads also check that 12.5
    // stayed a double and 6144 a 64-bit integer.
    EXPECT_EQ(std::get<double>(events[1].parameters[2].value), 12.5);
    EXPECT_EQ(std::get<std::int64_t>(events[2].parameters[0].value), 6144);
    EXPECT_EQ(a.userProperties().at("user_network"), "c_adj_GoogleAds");
}

TEST_F(StandInTest, ScriptedFailureThrowsButTheCallIsStillRecorded) {
    auto& a = Services::Install<StandInAnalytics>();
    // The failure is tied to the method name, so SetUserProperty goes through while LogEvent
    // throws. Passing nullopt for the same name lifts it.
    a.FailCalls("analytics down", "LogEvent");
    EXPECT_THROW(a.LogEvent("c_x"), StandInError);
    EXPECT_NO_THROW(a.SetUserProperty("p", "v"));
    a.FailCalls(std::nullopt, "LogEvent");
    EXPECT_NO_THROW(a.LogEvent("c_y"));
    EXPECT_EQ(a.journal().Count("LogEvent"), 2u);
}

TEST(JournalTest, ABoundedJournalKeepsItsLatestCalls) {
    platform::Journal whole;
    platform::Journal::SetDefaultCapacity(3);
    platform::Journal bounded;
    // A journal takes the default capacity when it is constructed: whole was made before the 3 was
    // set, and bounded keeps its 3 after this line. The default is static, so leaving it at 3
    // would also bound journals made by later tests.
    platform::Journal::SetDefaultCapacity(0);
    for (int i = 0; i < 5; ++i) {
        whole.Record("Call", {std::to_string(i)});
        bounded.Record("Call", {std::to_string(i)});
    }
    EXPECT_EQ(whole.Count("Call"), 5u);
    // Calls 0 to 4 go in and three places remain, so 0 and 1 are dropped, oldest first.
    EXPECT_THAT(bounded.lines(), testing::ElementsAre("Call(2)", "Call(3)", "Call(4)"));
    bounded.SetCapacity(1);
    EXPECT_THAT(bounded.lines(), testing::ElementsAre("Call(4)"));
}

TEST_F(StandInTest, SocialNetworkInitialisesAfterItsDelayOrFailsWhenScripted) {
    auto& fb = Services::Install<StandInSocialAppEvents>();
    // A scripted false still calls the completion callback; a caller has to ask IsInitialized to
    // learn whether it worked.
    fb.initScript().Next(false);
    bool completed = false;
    fb.Init([&] { completed = true; }, {});
    h.Step();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(fb.IsInitialized());

    std::vector<bool> shown;
    fb.initScript().Always(true, {1.0f});
    fb.Init([] {}, [&](bool s) { shown.push_back(s); });
    // The delay is now 1 s: at 0.5 s Init is still open, at 0.5 + 0.6 = 1.1 s it is done.
    h.Advance(0.5f);
    EXPECT_FALSE(fb.IsInitialized());
    h.Advance(0.6f);
    EXPECT_TRUE(fb.IsInitialized());
    // Reaches the visibility callback passed to the second Init. It plays the network's part, so
    // it leaves no journal line.
    fb.ChangeVisibility(false);
    fb.ActivateApp();
    fb.LogAppEvent("Level_Started_EN_Joe_001");
    h.Step();
    EXPECT_THAT(shown, ElementsAre(false));
    EXPECT_THAT(fb.journal().lines(), ElementsAre("Init()", "Init()", "ActivateApp()", "LogAppEvent(Level_Started_EN_Joe_001)"));
}

TEST_F(StandInTest, AttributionAnswersEachQueryOnceAndRecordsEventsAndRevenue) {
    auto& adj = Services::Install<StandInAttribution>();
    std::vector<std::string> heard;
    AttributionConfig config;
    config.appToken = "abc123def456";
    config.firstSessionDelay = true;
    config.attributionChanged = [&](const AttributionRecord& r) { heard.push_back("changed " + r.network); };
    adj.Start(config);
    // Next holds for one query: the first GetAttribution hears this record and the second falls
    // back to the standing answer, none.
    adj.attributionScript().Next(AttributionRecord{.network = "Google Ads Installs", .campaign = "spring"});

    adj.GetAttribution([&](std::optional<AttributionRecord> r) { heard.push_back(r ? r->network : "none"); });
    adj.GetAttribution([&](std::optional<AttributionRecord> r) { heard.push_back(r ? r->network : "none"); });
    adj.GetAdid([&](std::optional<std::string> id) { heard.push_back(id ? *id : "no adid"); });
    // Set after the first GetAdid and before any Step, yet that query still answers kDeviceId: the
    // reply is taken from the script when the call is made, not when it is delivered.
    adj.adidScript().Always(std::nullopt);
    adj.GetAdid([&](std::optional<std::string> id) { heard.push_back(id ? *id : "no adid"); });
    adj.GetGoogleAdId([&](std::optional<std::string> id) { heard.push_back(id.value_or("none")); });
    // Calls attributionChanged from the config given to Start. It is heard after the replies to
    // the earlier queries because it queues behind them until the Step below.
    adj.ChangeAttribution(AttributionRecord{.network = "Organic"});
    // The journal names the partner parameters and leaves out the empty last list.
    adj.TrackEvent({"tok123", {{"level_complete", "0003"}}, {}});
    adj.TrackAdRevenue({"admob_sdk", 0.0125, "USD"});
    adj.EndFirstSessionDelay();
    h.Step();

    EXPECT_THAT(heard, ElementsAre("Google Ads Installs", "none", StandInAttribution::kDeviceId, "no adid",
                                   StandInAttribution::kZeroAdvertisingId,
                                   "changed Organic"));
    EXPECT_TRUE(adj.firstSessionDelayEnded());
    EXPECT_THAT(adj.journal().lines(),
                ElementsAre("Start(abc123def456, Production, firstSessionDelay)", "GetAttribution()", "GetAttribution()",
                            "GetAdid()", "GetAdid()", "GetGoogleAdId()", "TrackEvent(tok123, partner: level_complete=0003)",
                            "TrackAdRevenue(admob_sdk, 0.0125, USD)", "EndFirstSessionDelay()"));
}

TEST_F(StandInTest, EngagementRecordsEventsBeforeLaunchAndEmptyValuesAsNull) {
    auto& ct = Services::Install<StandInEngagementAnalytics>();
    // Recording does not depend on Launch: the event is kept and launched stays false.
    ct.RecordEvent("c_level_start", {{"level_number", std::int64_t{3}}});
    EXPECT_FALSE(ct.launched());
    ct.Launch("ACC", "TOK", "eu1");
    // std::monostate stands for a value that is present but empty; the journal writes it as null
    // and does not drop the key.
    ct.OnUserLogin({{"Language", std::string("EN")}, {"Bulbs", std::monostate{}}});
    ct.ProfilePush({{"Country", "US"}});
    // Plays the SDK's side by giving the id that UserId returns; only the read is journaled.
    ct.SetUserId("ct-1");
    EXPECT_EQ(ct.UserId(), "ct-1");
    EXPECT_TRUE(ct.launched());
    EXPECT_THAT(ct.journal().lines(),
                ElementsAre("RecordEvent(c_level_start, level_number=3)", "Launch(ACC, TOK, eu1)",
                            "OnUserLogin(Language=EN, Bulbs=null)", "ProfilePush(Country=US)", "UserId()"));
}

TEST_F(StandInTest, PushHandlersHearTokensAndMessagesUntilRemoved) {
    auto& push = Services::Install<StandInPushMessaging>();
    std::vector<std::string> heard;
    // The id is the handle for RemoveHandler; without that removal the t2 delivery below would be
    // heard too.
    auto tokenId = push.AddTokenReceived([&](const std::string& t) { heard.push_back("token " + t); });
    push.AddMessageReceived([&](const PushMessage& m) { heard.push_back("message " + m.from); });
    // Starts with a text so that nullopt at the end proves the callback ran and reported no error.
    std::optional<std::string> subscribeError{"unset"};
    push.Subscribe("main", [&](std::optional<std::string> e) { subscribeError = e; });
    push.DeliverToken("t1");
    push.DeliverMessage({.from = "/topics/main"});
    h.Step();
    push.RemoveHandler(tokenId);
    push.DeliverToken("t2");
    push.Unsubscribe("main");
    h.Step();

    EXPECT_THAT(heard, ElementsAre("token t1", "message /topics/main"));
    EXPECT_EQ(subscribeError, std::nullopt);
    EXPECT_TRUE(push.topics().empty());
    EXPECT_THAT(push.journal().lines(), ElementsAre("AddTokenReceived()", "AddMessageReceived()", "Subscribe(main)",
                                                    "RemoveHandler()", "Unsubscribe(main)"));
}

TEST_F(StandInTest, AchievementsSignInAndReportsAnswerAsScripted) {
    auto& gp = Services::Install<StandInAchievements>();
    gp.signInScript().Next(SignInStatus::Canceled);
    gp.reportScript().Next(false);
    std::vector<std::string> heard;
    gp.Activate();
    gp.Authenticate([&](SignInStatus s) { heard.push_back(ToString(s)); });
    gp.ReportProgress("ach_first", 100.0, [&](bool ok) { heard.push_back(ok ? "ok" : "failed"); });
    gp.ReportProgress("ach_second", 100.0, [&](bool ok) { heard.push_back(ok ? "ok" : "failed"); });
    // A null callback is allowed when the caller does not need the answer; the increment still
    // counts.
    gp.Increment("ach_third", 2, nullptr);
    gp.ShowAchievementsUI();
    h.Step();

    EXPECT_THAT(heard, ElementsAre("Canceled", "failed", "ok"));
    EXPECT_EQ(gp.progress().count("ach_first"), 0u) << "a failed report keeps nothing";
    EXPECT_EQ(gp.progress().at("ach_second"), 100.0);
    EXPECT_EQ(gp.increments().at("ach_third"), 2);
    EXPECT_THAT(gp.journal().lines(), ElementsAre("Activate()", "Authenticate()", "ReportProgress(ach_first, 100)",
                                                  "ReportProgress(ach_second, 100)", "Increment(ach_third, 2)",
                                                  "ShowAchievementsUI()"));
}

TEST_F(StandInTest, NotificationPromptIsPendingUntilTheUserAnswers) {
    auto& n = Services::Install<StandInLocalNotifications>();
    n.promptScript().Next(NotificationPermission::Denied, {2.0f});
    auto request = n.RequestPermission();
    EXPECT_EQ(request->status(), NotificationPermission::RequestPending);
    // The dialog answers after 2 s: at 1.9 s the request is still pending, at 1.9 + 0.2 = 2.1 s it
    // reads Denied. The caller polls the request object, as no callback is passed.
    h.Advance(1.9f);
    EXPECT_EQ(request->status(), NotificationPermission::RequestPending);
    h.Advance(0.2f);
    EXPECT_EQ(request->status(), NotificationPermission::Denied);
    EXPECT_EQ(n.PermissionStatus(), NotificationPermission::Denied);

    // Decided earlier: no dialog, the request reads the decision at once.
    auto again = n.RequestPermission();
    EXPECT_EQ(again->status(), NotificationPermission::Denied);
    h.Step();
    EXPECT_EQ(n.PermissionStatus(), NotificationPermission::Denied);
}

TEST_F(StandInTest, NotificationPromptAnsweredOnAWorkerIsSeenByTheMainThreadPoll) {
    auto& n = Services::Install<StandInLocalNotifications>();
    n.promptScript().Next(NotificationPermission::Allowed, {0.0f, CallbackThread::Worker});
    auto request = n.RequestPermission();
    h.Step();
    // Without this wait the reads below could come before the worker has answered.
    WaitForWorkerCallbacks();
    EXPECT_EQ(request->status(), NotificationPermission::Allowed);
    EXPECT_EQ(n.PermissionStatus(), NotificationPermission::Allowed);
}

TEST_F(StandInTest, NotificationsAreKeptUntilCancelled) {
    auto& n = Services::Install<StandInLocalNotifications>();
    n.RegisterChannel({"NotificationChannel.Tournament", "NotificationChannel.Tournament", "NotificationChannel.Tournament",
                       Importance::High, ""});
    LocalNotification note{.title = "Keep Climbing!", .text = "Smile", .fireTime = base::DateTime(2024, 3, 5, 9, 0, 0)};
    const int first = n.SendNotification(note, "NotificationChannel.Tournament");
    // Changes the local note after the first send. The first entry stays a one-off in the journal,
    // and the second repeats daily, written as 24 x 3600 = 86400 s.
    note.repeatInterval = base::TimeSpan::FromDays(1);
    const int second = n.SendNotification(note, "NotificationChannel.Tournament");
    EXPECT_NE(first, second);
    ASSERT_EQ(n.scheduled().size(), 2u);
    n.CancelAllScheduled();
    n.CancelAllDisplayed();
    EXPECT_TRUE(n.scheduled().empty());
    // Cancelling removes notifications, not channels, so the registration outlives both calls. The
    // journal writes High as its number, 4.
    EXPECT_EQ(n.channels().at("NotificationChannel.Tournament").importance, Importance::High);
    EXPECT_THAT(n.journal().lines(),
                ElementsAre("RegisterChannel(NotificationChannel.Tournament, NotificationChannel.Tournament, "
                            "NotificationChannel.Tournament, 4)",
                            "SendNotification(NotificationChannel.Tournament, Keep Climbing!, Smile, 2024-03-05T09:00:00.0000000, once)",
                            "SendNotification(NotificationChannel.Tournament, Keep Climbing!, Smile, 2024-03-05T09:00:00.0000000, every 86400 s)",
                            "CancelAllScheduled()", "CancelAllDisplayed()"));
}

TEST_F(StandInTest, ConsentByDefaultIsNotRequiredAndAdsMayBeRequested) {
    auto& ump = Services::Install<StandInConsentPlatform>();
    EXPECT_FALSE(ump.CanRequestAds()) << "nothing is known before the first update";
    // Starts filled with an error, so that nullopt after the Step shows the callback ran and
    // cleared it.
    std::optional<FormError> error{FormError{}};
    ump.RequestConsentInfoUpdate({}, [&](std::optional<FormError> e) { error = e; });
    h.Step();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(ump.consentStatus(), ConsentStatus::NotRequired);
    EXPECT_TRUE(ump.CanRequestAds());
    bool dismissed = false;
    ump.LoadAndShowConsentFormIfRequired([&](std::optional<FormError>) { dismissed = true; });
    h.Step();
    EXPECT_TRUE(dismissed) << "no form needed still answers";
    // The journal has no ShowConsentForm line, which is how the test tells that no form came up.
    EXPECT_THAT(ump.journal().lines(), ElementsAre("RequestConsentInfoUpdate()", "LoadAndShowConsentFormIfRequired()"));
}

// How the scripted form ends, and the state expected afterwards; error says whether the dismissal
// carries a FormError.
struct FormCase {
    const char* name;
    ConsentFormOutcome outcome;
    ConsentStatus status;
    bool canRequestAds;
    bool error;
};

// StandInTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class ConsentFormTest : public StandInTest, public testing::WithParamInterface<FormCase> {};

TEST_P(ConsentFormTest, RequiredFormEndsAsTheUserChose) {
    const FormCase& c = GetParam();
    auto& ump = Services::Install<StandInConsentPlatform>();
    ump.updateScript().Always({.status = ConsentStatus::Required, .formAvailable = true});
    ump.formScript().Always(c.outcome, {3.0f});
    // The update sets the status to Required, which blocks ad requests until consent is given. The
    // callback may be null here.
    ump.RequestConsentInfoUpdate({.debugGeography = DebugGeography::EEA}, nullptr);
    h.Step();
    EXPECT_FALSE(ump.CanRequestAds());
    // The outer optional tells whether the callback ran, the inner one whether it reported an
    // error; a single optional could not tell a dismissal without error from no dismissal.
    std::optional<std::optional<FormError>> dismissal;
    ump.LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { dismissal = e; });
    h.Advance(2.9f);
    EXPECT_FALSE(dismissal.has_value());
    h.Advance(0.2f);
    ASSERT_TRUE(dismissal.has_value());
    EXPECT_EQ(dismissal->has_value(), c.error);
    EXPECT_EQ(ump.consentStatus(), c.status);
    EXPECT_EQ(ump.CanRequestAds(), c.canRequestAds);
    EXPECT_EQ(ump.journal().Count("ShowConsentForm"), 1u);
}

// Closing the form leaves the status at Required, so ads stay blocked without an error. In the
// Error case the choice is Consent, yet the FormError wins and nothing is granted. The names
// become test name suffixes, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Choices, ConsentFormTest,
    testing::Values(FormCase{"Consent", {ConsentFormOutcome::Choice::Consent, {}}, ConsentStatus::Obtained, true, false},
                    FormCase{"Close", {ConsentFormOutcome::Choice::Close, {}}, ConsentStatus::Required, false, false},
                    FormCase{"Error", {ConsentFormOutcome::Choice::Consent, FormError{3, "form failed"}},
                             ConsentStatus::Required, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInTest, FailedConsentUpdateChangesNothing) {
    auto& ump = Services::Install<StandInConsentPlatform>();
    // Starts from a known status so the test can tell unchanged from reset: the failed update must
    // leave Obtained, and Reset then puts it back to Unknown.
    ump.SetState(ConsentStatus::Obtained);
    ump.updateScript().Next({.error = FormError{2, "offline"}});
    std::optional<FormError> error;
    ump.RequestConsentInfoUpdate({}, [&](std::optional<FormError> e) { error = e; });
    h.Step();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, "offline");
    EXPECT_EQ(ump.consentStatus(), ConsentStatus::Obtained);
    ump.Reset();
    EXPECT_EQ(ump.consentStatus(), ConsentStatus::Unknown);
}

TEST_F(StandInTest, ReviewPreparesThenLaunches) {
    auto& review = Services::Install<StandInInAppReview>();
    // Scripts one failure. The first request gets no ReviewInfo, and the second takes the default
    // reply, which carries one.
    review.requestScript().Next(ReviewErrorCode::ErrorRequestingFlow);
    std::vector<std::string> heard;
    std::optional<ReviewInfo> prepared;
    auto request = [&] {
        review.RequestReviewFlow([&](ReviewErrorCode code, std::optional<ReviewInfo> info) {
            heard.push_back(ToString(code));
            prepared = info;
        });
    };
    request();
    h.Step();
    EXPECT_FALSE(prepared.has_value());
    request();
    h.Step();
    ASSERT_TRUE(prepared.has_value());
    // LaunchReviewFlow needs the info handed out by a successful request, which is why the ASSERT
    // stands before the dereference.
    review.LaunchReviewFlow(*prepared, [&](ReviewErrorCode code) { heard.push_back(ToString(code)); });
    h.Step();
    EXPECT_THAT(heard, ElementsAre("ErrorRequestingFlow", "NoError", "NoError"));
    EXPECT_EQ(review.journal().Count("LaunchReviewFlow"), 1u);
}

// Notes pause and resume in a list shared with the test's share callback, so one list shows the
// order between them. heard has to point at a list before the first pause message arrives.
class PauseProbe : public engine::Behaviour {
public:
    std::vector<std::string>* heard = nullptr;
    void OnApplicationPause(bool paused) override { heard->push_back(paused ? "paused" : "resumed"); }
};

TEST_F(StandInTest, ShareSheetPausesTheAppUntilItClosesThenAnswers) {
    auto& share = Services::Install<StandInShareSheet>();
    std::vector<std::string> heard;
    engine::GameObject::Create("Probe")->AddComponent<PauseProbe>()->heard = &heard;
    share.resultScript().Next({ShareResult::Shared, "mail"}, {5.0f});
    share.Share({.text = "Try this", .url = "https://example.org/s", .title = "Puzzle Stories"},
                [&](ShareResult r, const std::string& target) { heard.push_back(std::string(ToString(r)) + " " + target); });
    h.Step();
    EXPECT_THAT(heard, ElementsAre("paused"));
    h.Advance(5.1f);
    // 5.1 s passes the 5 s delay. Resume comes before the answer, so by the time the callback runs
    // the app is active again.
    EXPECT_THAT(heard, ElementsAre("paused", "resumed", "Shared mail"));
    EXPECT_THAT(share.journal().lines(), ElementsAre("Share(Try this, , https://example.org/s, Puzzle Stories)"));
}

TEST_F(StandInTest, NativeBridgeRecordsTheTripToTheBackground) {
    auto& bridge = Services::Install<StandInNativeBridge>();
    bridge.MoveTaskToBack(true);
    EXPECT_THAT(bridge.journal().lines(), ElementsAre("MoveTaskToBack(true)"));
}

TEST_F(StandInTest, GeoLookupOfflineFailsAndAScriptedBodyIsRead) {
    auto& geo = Services::Install<StandInGeoLocation>();
    std::vector<GeoLookupResult> results;
    geo.Lookup([&](const GeoLookupResult& r) { results.push_back(r); });
    // Set after the first Lookup but before the Step, and it changes just the second result: a
    // lookup fixes its answer when it is called.
    geo.AnswerWithBody(R"({"ip":"1.2.3.4","country":"US","region":"Virginia"})");
    geo.Lookup([&](const GeoLookupResult& r) { results.push_back(r); });
    h.Step();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].status, GeoLookupStatus::ConnectionError);
    EXPECT_EQ(results[1].status, GeoLookupStatus::Success);
    EXPECT_EQ(results[1].info.region, "Virginia");
    EXPECT_EQ(geo.journal().Count("Lookup"), 2u);
}

// country and region are the texts expected after parsing; they are empty if the field is missing,
// not a string, or the body is refused.
struct BodyCase {
    const char* body;
    GeoLookupStatus status;
    const char* country;
    const char* region;
};

class GeoBodyTest : public testing::TestWithParam<BodyCase> {};

// A hostile server's answer nested past what any answer needs.
const std::string kDeepGeoBody = R"({"country":"US","region":)" + std::string(100, '[') + std::string(100, ']') + "}";

TEST_P(GeoBodyTest, ReadsStringFieldsOfAnObjectOnly) {
    const BodyCase& c = GetParam();
    const GeoLookupResult r = ParseGeoBody(c.body);
    EXPECT_EQ(r.status, c.status) << c.body;
    EXPECT_EQ(r.info.country, c.country);
    EXPECT_EQ(r.info.region, c.region);
    if (r.status == GeoLookupStatus::DataError) {
        EXPECT_FALSE(r.error.empty());
    }
}

// Country 7 and region null are skipped, and the body still counts as Success because it is an
// object. An array, HTML, empty text and 100 nested arrays give DataError. BodyCase holds a bare
// pointer, so the deep body lives in a namespace-scope string that outlasts the cases.
INSTANTIATE_TEST_SUITE_P(
    Bodies, GeoBodyTest,
    testing::Values(BodyCase{R"({"country":"US","region":"California","org":"x"})", GeoLookupStatus::Success, "US", "California"},
                    BodyCase{R"({"region":"Bavaria"})", GeoLookupStatus::Success, "", "Bavaria"},
                    BodyCase{R"({"country":7,"region":null})", GeoLookupStatus::Success, "", ""},
                    BodyCase{"[1,2]", GeoLookupStatus::DataError, "", ""},
                    BodyCase{"<html>rate limited</html>", GeoLookupStatus::DataError, "", ""},
                    BodyCase{"", GeoLookupStatus::DataError, "", ""},
                    BodyCase{kDeepGeoBody.c_str(), GeoLookupStatus::DataError, "", ""}));

}  // namespace
