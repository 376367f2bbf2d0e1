// Every stand-in answer that a phone SDK may deliver on its own thread: scripted onto a worker
// thread, it reaches the game through ThreadDispatcher and runs on the main thread in the next
// frame.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "base/MainQueue.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"
#include "platform/standins/StandInAchievements.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInAttribution.h"
#include "platform/standins/StandInConsentPlatform.h"
#include "platform/standins/StandInDeviceServices.h"
#include "platform/standins/StandInPushMessaging.h"
#include "platform/standins/StandInRemoteConfig.h"
#include "testkit/core/EngineHarness.h"

using namespace platform;
using game::ThreadDispatcher;

namespace {

constexpr Timing kWorker{0.0f, CallbackThread::Worker};

// Makes one call whose answer comes on a worker thread; `answer` is what the game's glue does then.
using Call = std::function<void(std::function<void()> answer)>;

// One row of the table. `name` becomes the suffix of the test's name, so it has to be unique and
// made of letters, digits and underscores, as GoogleTest demands.
struct Case {
    const char* name;
    Call call;
};

std::vector<Case> Cases() {
    return {
        {"SocialInit",
         [](auto answer) {
             auto& s = Services::Install<StandInSocialAppEvents>();
             s.initScript().Always(true, kWorker);
             s.Init(answer, {});
         }},
        {"AttributionRecord",
         [](auto answer) {
             auto& s = Services::Install<StandInAttribution>();
             s.attributionScript().Always(AttributionRecord{.network = "Organic"}, kWorker);
             s.GetAttribution([answer](auto) { answer(); });
         }},
        {"AttributionAdid",
         [](auto answer) {
             auto& s = Services::Install<StandInAttribution>();
             s.adidScript().Always(std::string("adid-1"), kWorker);
             s.GetAdid([answer](auto) { answer(); });
         }},
        {"AttributionGoogleAdId",
         [](auto answer) {
             auto& s = Services::Install<StandInAttribution>();
             s.googleAdIdScript().Always(std::string("gaid"), kWorker);
             s.GetGoogleAdId([answer](auto) { answer(); });
         }},
        {"AttributionChanged",
         [](auto answer) {
             auto& s = Services::Install<StandInAttribution>();
             AttributionConfig config;
             // No request is made here: the callback goes in through the config, so Start has to
             // come before ChangeAttribution or there would be nobody to tell.
             config.attributionChanged = [answer](const AttributionRecord&) { answer(); };
             s.Start(config);
             s.ChangeAttribution({}, kWorker);
         }},
        {"RemoteConfigDependencies",
         [](auto answer) {
             auto& s = Services::Install<StandInRemoteConfig>();
             s.dependencyScript().Always({}, kWorker);
             s.CheckAndFixDependencies([answer](auto, auto) { answer(); });
         }},
        {"RemoteConfigFetch",
         [](auto answer) {
             auto& s = Services::Install<StandInRemoteConfig>();
             s.fetchScript().Always(FetchOutcome::Success(), kWorker);
             s.FetchAndActivate([answer](const FetchResult&) { answer(); });
         }},
        {"PushToken",
         [](auto answer) {
             auto& s = Services::Install<StandInPushMessaging>();
             // A token is delivered without being asked for, so the listener is added first.
             // PushMessage follows the same order.
             s.AddTokenReceived([answer](const std::string&) { answer(); });
             s.DeliverToken("t", kWorker);
         }},
        {"PushMessage",
         [](auto answer) {
             auto& s = Services::Install<StandInPushMessaging>();
             s.AddMessageReceived([answer](const PushMessage&) { answer(); });
             s.DeliverMessage({}, kWorker);
         }},
        {"PushSubscribe",
         [](auto answer) {
             auto& s = Services::Install<StandInPushMessaging>();
             s.subscribeScript().Always(std::nullopt, kWorker);
             s.Subscribe("main", [answer](auto) { answer(); });
         }},
        {"PushPermission",
         [](auto answer) {
             auto& s = Services::Install<StandInPushMessaging>();
             s.permissionScript().Always(true, kWorker);
             s.RequestPermission(answer);
         }},
        {"AchievementsSignIn",
         [](auto answer) {
             auto& s = Services::Install<StandInAchievements>();
             s.signInScript().Always(SignInStatus::Success, kWorker);
             s.Authenticate([answer](auto) { answer(); });
         }},
        {"AchievementsReport",
         [](auto answer) {
             auto& s = Services::Install<StandInAchievements>();
             s.reportScript().Always(true, kWorker);
             s.ReportProgress("id", 100.0, [answer](bool) { answer(); });
         }},
        {"ConsentUpdate",
         [](auto answer) {
             auto& s = Services::Install<StandInConsentPlatform>();
             s.updateScript().Always({}, kWorker);
             s.RequestConsentInfoUpdate({}, [answer](auto) { answer(); });
         }},
        {"ConsentForm",
         [](auto answer) {
             auto& s = Services::Install<StandInConsentPlatform>();
             // Sets the state in which a form is required. ConsentNoFormNeeded makes the same call
             // without this line, so both starting states have to give an answer from the worker.
             s.SetState(ConsentStatus::Required, true);
             s.formScript().Always({}, kWorker);
             s.LoadAndShowConsentFormIfRequired([answer](auto) { answer(); });
         }},
        {"ConsentNoFormNeeded",
         [](auto answer) {
             auto& s = Services::Install<StandInConsentPlatform>();
             s.formScript().Always({}, kWorker);
             s.LoadAndShowConsentFormIfRequired([answer](auto) { answer(); });
         }},
        {"ConsentPrivacyForm",
         [](auto answer) {
             auto& s = Services::Install<StandInConsentPlatform>();
             s.privacyFormScript().Always(std::nullopt, kWorker);
             s.ShowPrivacyOptionsForm([answer](auto) { answer(); });
         }},
        {"ReviewFlow",
         [](auto answer) {
             auto& s = Services::Install<StandInInAppReview>();
             s.requestScript().Always(ReviewErrorCode::NoError, kWorker);
             s.RequestReviewFlow([answer](auto, auto) { answer(); });
         }},
        {"ShareResult",
         [](auto answer) {
             auto& s = Services::Install<StandInShareSheet>();
             s.resultScript().Always({}, kWorker);
             s.Share({}, [answer](auto, const std::string&) { answer(); });
         }},
        {"GeoLookup",
         [](auto answer) {
             auto& s = Services::Install<StandInGeoLocation>();
             s.AnswerWithBody(R"({"country":"DE"})", kWorker);
             s.Lookup([answer](const GeoLookupResult&) { answer(); });
         }},
    };
}

// GoogleTest builds a new fixture for each test and case, so the harness is up before an entry
// installs its service and is torn down after the test body's locals.
class StandInCallbackTest : public testing::TestWithParam<Case> {
protected:
    testkit::EngineHarness h;
};

TEST_P(StandInCallbackTest, WorkerAnswerLandsOnTheMainThreadInTheNextFrame) {
    // Atomic because the worker writes them and the main thread reads them.
    std::atomic<int> answers{0};
    // Starts as true, so an answer that never came fails the check below just as one on the main
    // thread does.
    std::atomic<bool> answeredOnMain{true};
    int ranOnMain = 0;
    // The dispatcher is made on the main thread and given one frame before the call, so the steps
    // that follow have something to run the action.
    ThreadDispatcher::Init();
    h.Step();

    // Plays the part of the game's glue: it notes the thread it is on and passes the real work to
    // the dispatcher. It holds the locals by reference, so it must have finished before the test
    // ends.
    GetParam().call([&] {
        answeredOnMain = base::MainQueue::Instance().IsMainThread();
        ++answers;
        // The sum tells the outcomes apart: 0 means the action never ran, 1 that it ran once on
        // the main thread, 2 that it ran twice there, and 100 that it ran once elsewhere.
        ThreadDispatcher::AddAction([&] { ranOnMain += base::MainQueue::Instance().IsMainThread() ? 1 : 100; });
    });
    h.Step();
    // After this wait the action is certain to be queued. Without it the last step could come
    // before the answer, and `ranOnMain` would still be 0.
    WaitForWorkerCallbacks();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(answeredOnMain) << "the stand-in was scripted to answer on a worker thread";
    // The answer may come before or after the step above; either way the action runs in the main
    // thread's next frame step, once, and never on the worker (which would count 100).
    h.Step();
    EXPECT_EQ(ranOnMain, 1);
}

// The main thread stays inside one frame step until the answer is there.
TEST_P(StandInCallbackTest, AWorkerAnswerArrivesWhileTheMainThreadIsBusy) {
    std::atomic<bool> answered{false};
    ThreadDispatcher::Init();
    h.Step();
    // No step follows this call, so the answer cannot depend on the frame loop being run. The
    // callback sets only the flag and leaves the dispatcher alone.
    GetParam().call([&] { answered = true; });
    // The limit turns an answer that never comes into a failure after five seconds instead of a
    // hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!answered && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    EXPECT_TRUE(answered);
    // The flag is set from inside the callback, so the worker may still be busy in it here.
    // Waiting keeps `answered` alive until the worker is done, also when the loop above ran out of
    // time.
    WaitForWorkerCallbacks();
}

// Runs both tests for each entry and names them after it, as in
// Services/StandInCallbackTest.AWorkerAnswerArrivesWhileTheMainThreadIsBusy/GeoLookup, where a
// bare index would not tell which service failed.
INSTANTIATE_TEST_SUITE_P(Services, StandInCallbackTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
