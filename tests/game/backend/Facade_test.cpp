// The start-up component and the session facade: when the session starts, that it starts once,
// what an empty or blank game id does, and the services before and after the login.
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/backend/ApiUtil.h"
#include "game/backend/AuthService.h"
#include "game/backend/DrovikApi.h"
#include "game/backend/DrovikSdk.h"
#include "game/backend/LoggerService.h"
#include "game/backend/ProfileService.h"
#include "game/backend/ProgressService.h"
#include "game/backend/SampleDrovikApi.h"
#include "game/backend/UserTagService.h"
#include "rest/core/Errors.h"
#include "tests/game/backend/GameSessionSupport.h"

namespace game::backendtest {
namespace {

using engine::GameObject;
using testkit::Fault;

// Adds the start-up component to the game session fixture. The fixture starts nothing by itself: a
// test either loads a scene holding the component or calls h.Boot and then DrovikApi::Init, so it
// decides when the session begins.
class FacadeTest : public GameSessionTest {
protected:
    // A scene holding the start-up component with this game id.
    void RegisterStartScene(const std::string& scene, const std::string& gameId) {
        // The id is captured by copy because the scene is built later, when it is loaded. It is
        // set after AddComponent has returned, which is early enough since the component waits
        // before it uses the id.
        h.scenes().Register(scene, [gameId] { GameObject::Create("DrovikSdk")->AddComponent<DrovikSdk>()->gameId = gameId; });
    }
    float Now() const { return engine::Time::time(); }
    // Until the services are made and their first reads answered.
    bool SessionReady() {
        // Both conditions are needed: the flag says that the services exist, ReadsAnswered that
        // the profile and tag requests arrived and that no request is still open.
        return Until([&] { return DrovikApi::IsServicesCreated() && ReadsAnswered(); });
    }
};

TEST_F(FacadeTest, TheSessionStartsThreeSecondsAfterTheComponentAndOnlyOnce) {
    RegisterStartScene("First", "game-first");
    RegisterStartScene("Second", "game-second");
    // The login client is replaced when the session starts, so comparing this pointer later tells
    // whether the start has happened, without waiting for the network.
    const auto before = DrovikApiClient::ApiUtil::Authentication();
    h.LoadScene("First");
    // Taken after the scene is loaded. The checks at 2.9 s and 3.1 s leave a tenth of a second on
    // either side of the delay for the length of a frame.
    const float started = Now();
    while (Now() - started < 2.9f) h.Step();
    EXPECT_EQ(DrovikApiClient::ApiUtil::Authentication(), before) << "nothing before 3 s";
    EXPECT_EQ(backend.Count(), 0u);
    while (Now() - started < 3.1f) h.Step();
    EXPECT_NE(DrovikApiClient::ApiUtil::Authentication(), before) << "started at 3 s";
    EXPECT_EQ(DrovikApiClient::ApiUtil::GameId(), "game-first");

    // The second scene brings a component with another id. The first one must survive the change
    // of scene and the newcomer must go, or "game-second" could start a session of its own.
    h.LoadScene("Second");
    h.Step();
    EXPECT_EQ(h.Find("DrovikSdk"), DrovikSdk::Instance()->gameObject()) << "the later copy removed its own object";
    EXPECT_EQ(engine::FindObjectsOfType<DrovikSdk>(true).size(), 1u) << "the later copy removed its own object";
    // A direct call with a third id must be ignored as well, because the session is already
    // started.
    DrovikApi::Init("game-other");
    ASSERT_TRUE(SessionReady());
    // Four seconds exceed the component's delay of three, so a start by the later copy would have
    // come by now; Idle then gives its requests real time to arrive.
    h.Advance(4.0f);
    Idle();
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 1u) << "one start-up";
    // Only the beginning is compared, so anything that follows the id in the header does not
    // matter here.
    EXPECT_THAT(backend.RequestsTo("POST", "/v1/users").at(0).Header("X-GAME-ID").value_or(""), testing::StartsWith("game-first"));
    EXPECT_EQ(DrovikApiClient::ApiUtil::GameId(), "game-first");
}

TEST_F(FacadeTest, AMissingGameIdStartsNoSession) {
    RegisterStartScene("Empty", "");
    h.LoadScene("Empty");
    // Just short of the three seconds: the empty id is reported when the session would have
    // started, not when the component appears.
    h.Advance(2.9f);
    EXPECT_FALSE(h.log().Contains("GameId is required but was not set."));
    h.Advance(10.0f);
    // Ten more seconds have passed, so a count of one also shows that the error is not repeated by
    // later frames.
    EXPECT_EQ(LogCount(base::LogLevel::Error, "GameId is required but was not set."), 1u);
    EXPECT_EQ(LogCount(base::LogLevel::Exception, "GameId"), 0u) << "the component itself refuses the empty id";
    EXPECT_EQ(backend.Count(), 0u);

    // Here Init is called directly, without the component. It logs the same error and also throws,
    // so the caller learns of the refusal.
    for (const char* blank : {"   ", "\t"}) {
        try {
            DrovikApi::Init(std::string(blank));
            ADD_FAILURE() << "a blank id was taken";
        } catch (const rest::core::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "GameId is required");
            EXPECT_EQ(e.ParamName(), "GameId");
        }
    }
    // One line from the component's empty id and one for each of the two blank ids: 1 + 2 = 3.
    EXPECT_EQ(LogCount(base::LogLevel::Error, "GameId is required but was not set."), 3u);
    Idle();
    EXPECT_EQ(backend.Count(), 0u);
    EXPECT_FALSE(DrovikApi::IsServicesCreated());
}

// Boot without Init leaves the game running with no login. The services can be reached already,
// and each call must give up by itself with a warning that names the method.
TEST_F(FacadeTest, ServicesBeforeTheLoginOnlyWarn) {
    h.Boot();
    ProgressService& progress = *DrovikApi::ProgressService();
    struct Case {
        std::function<base::Task<>()> call;
        const char* warning;
    };
    const std::vector<Case> cases{
        {[&] { return progress.SendLevelCompleteEventAsync(3); }, "Cannot run SendLevelCompleteEventAsync. Authentication is not completed."},
        {[&] { return progress.SendExtraLevelCompleteEventAsync(3); },
         "Cannot run SendExtraLevelCompleteEventAsync. Authentication is not completed."},
        {[&] { return progress.SendRewardedWatchedInfoEventAsync(3); },
         "Cannot run SendRewardedWatchedInfoEventAsync. Authentication is not completed."},
        {[&] { return DrovikApi::LoggerService()->SendProfilerRecorderDataToServerAsync(std::vector<std::shared_ptr<PerformanceLogFile>>{},
                                                                                        [](bool) { ADD_FAILURE() << "no completion"; }); },
         "Cannot run SendProfilerRecorderDataToServerAsync. Authentication is not completed."},
        {[&] {
             // SetUserTag is called for its warning alone; the completed task just fits the call
             // into the table.
             DrovikApi::LoggerService()->SetUserTag("t", "c");
             return base::Task<>::CompletedTask();
         },
         "Cannot run SetUserTag. Authentication is not completed."},
    };
    for (const auto& c : cases) {
        const base::Task<> task = c.call();
        // No frame runs between the call and this check, so the task must be complete on return. A
        // call that waited for a login would fail here.
        EXPECT_TRUE(task.IsCompleted()) << c.warning;
        EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, c.warning));
    }
    Idle();
    EXPECT_EQ(backend.Count(), 0u);
    EXPECT_FALSE(DrovikApi::AuthenticationService()->IsAuthenticated());
    EXPECT_TRUE(DrovikApi::UserTagService()->Tag().empty());
    EXPECT_TRUE(DrovikApi::UserTagService()->Company().empty());
    EXPECT_FALSE(DrovikApi::UserTagService()->HasTag());
}

TEST_F(FacadeTest, LoginListenersRunOnceAndLateOnesAtOnce) {
    h.Boot();
    int early = 0, created = 0, late = 0, lateCreated = 0;
    bool loggedInSeen = false, createdSeen = false;
    // The flag is read inside the listener because a check after the login could not tell whether
    // it was set before or after the listeners ran.
    DrovikApi::AuthenticationService()->AddAuthenticated([&] {
        ++early;
        loggedInSeen = DrovikApi::AuthenticationService()->IsAuthenticated();
    });
    DrovikApi::ServicesCreated().AddListener(
        [&] {
            ++created;
            createdSeen = DrovikApi::IsServicesCreated();
        },
        base::ListenerOptions{.unowned = true});
    DrovikApi::Init("game-7");
    ASSERT_TRUE(SessionReady());
    EXPECT_EQ(early, 1);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(loggedInSeen) << "the login is set before its listeners hear of it";
    EXPECT_TRUE(createdSeen) << "the services are marked before their listeners hear of it";
    // A listener added after the login is called during AddAuthenticated itself. The id returned
    // tests false, so there is no subscription to remove later.
    const base::ListenerId id = DrovikApi::AuthenticationService()->AddAuthenticated([&] { ++late; });
    EXPECT_EQ(late, 1) << "called at once";
    EXPECT_FALSE(id) << "and not kept";
    // Unlike AddAuthenticated, this event does not call late subscribers. Code that may subscribe
    // late has to ask IsServicesCreated as well.
    DrovikApi::ServicesCreated().AddListener([&] { ++lateCreated; }, base::ListenerOptions{.unowned = true});
    EXPECT_EQ(lateCreated, 0) << "a subscriber after the event is never called";

    // The demonstration component, enabled after the login, hears of it at once; enabled again
    // it is subscribed once more, never twice.
    GameObject* go = GameObject::Create("Sample");
    go->AddComponent<SampleDrovikApi>();
    h.Step();
    EXPECT_EQ(LogCount(base::LogLevel::Info, "Player authenticated!"), 1u);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(LogCount(base::LogLevel::Info, "Player authenticated!"), 2u);
    // Two enablings with one disabling between them leave a single listener. A subscription left
    // behind by the disabling would make it 2, and each profile update would be handled twice.
    EXPECT_EQ(DrovikApi::ProfileService()->ProfileUpdated().ListenerCount(), 1u);
}

TEST_F(FacadeTest, TheDemonstrationEnabledBeforeTheLoginHearsOfItOnce) {
    h.Boot();
    GameObject* go = GameObject::Create("Sample");
    go->AddComponent<SampleDrovikApi>();
    h.Step();
    // Disabling has to drop the waiting login listener; otherwise the second enabling would leave
    // two and "Player authenticated!" would appear twice after the login.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(LogCount(base::LogLevel::Info, "Player authenticated!"), 0u);
    DrovikApi::Init("game-7");
    ASSERT_TRUE(SessionReady());
    // SessionReady tells that the backend has answered, not that the game has taken the answer in,
    // so the profile is awaited separately before its log line is counted.
    ASSERT_TRUE(Until([&] { return DrovikApi::ProfileService()->GetProfile().has_value(); }));
    Idle();
    EXPECT_EQ(LogCount(base::LogLevel::Info, "Player authenticated!"), 1u);
    EXPECT_EQ(LogCount(base::LogLevel::Info, "Profile updated: class Profile {"), 1u);
}

// Start-up's login keeps failing (the refresh answers 500): five attempts, 1, 2, 4 and 8 s
// apart, then start-up ends failed and logged, without services.
TEST_F(FacadeTest, ALoginThatFailsForGoodTriesFiveTimesAndCreatesNoServices) {
    // The expiry must be set before the tokens are issued. They end 60 s before the fixture's
    // fixed clock, so the login finds an expired access token and has to refresh.
    backend.SetAccessExpiry(kNow - 60);
    StoreSession(backend.IssueTokens());
    backend.ScriptAlways("POST /token/refresh", Fault::Status(500, "busy"));
    int created = 0;
    DrovikApi::ServicesCreated().AddListener([&] { ++created; }, base::ListenerOptions{.unowned = true});
    h.Boot();
    const auto refreshes = [&] { return backend.Count("POST", "/token/refresh"); };
    // An attempt begins on the main thread with its refresh and ends with its failure logged:
    // both are facts of the frame they happen in, whatever the network's speed.
    const auto begun = [&] { return LogCount(base::LogLevel::Warning, "Access Token expired, refreshing..."); };
    // The first four failures are logged as warnings and the last as an error of another wording.
    // Adding both counts lets the fifth attempt be seen as ended too.
    const auto ended = [&] {
        return LogCount(base::LogLevel::Warning, "EnsureAuthenticated attempt ") +
               LogCount(base::LogLevel::Error, "EnsureAuthenticated failed after");
    };
    // Frames without game time until the predicate holds; the wall-clock limit only guards
    // against a hang, the network answers long before it.
    const auto settle = [&](const std::function<bool()>& predicate) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end && !predicate()) {
            platform::WaitForWorkerCallbacks();
            h.Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Evaluated once more after the loop, so running into the limit still returns the state as
        // it is then.
        return predicate();
    };
    // Back-offs count unscaled seconds from the frame that logged the failure.
    const auto now = [&] { return h.engine().time().realtimeSinceStartup; };
    // Element n - 1 holds the time at which attempt n was seen to fail, the base for the wait that
    // follows it.
    std::vector<double> failedAt;
    // Game time in frames up to `until`; an attempt a frame begins is answered before game time
    // moves on, so each back-off starts at the frame its attempt began, on a slow machine as on
    // a fast one.
    const auto playUntil = [&](double until) {
        // The small tolerance keeps a clock that lands a rounding error below the target from
        // running one more frame, which could carry it past the next check.
        while (now() < until - 1e-6) {
            h.Step();
            if (!settle([&] { return ended() == begun(); })) return false;
            // At most one failure is added per frame. That is enough because the attempts are at
            // least a second apart.
            if (ended() > failedAt.size()) failedAt.push_back(now());
        }
        return true;
    };
    DrovikApi::Init("game-7");
    // The first attempt has no delay, so it is awaited with frames of zero length and its failure
    // gets the time at which Init was called.
    ASSERT_TRUE(settle([&] { return ended() == 1; }));
    failedAt.push_back(now());
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // The failed attempt is logged just before its wait begins.
        const std::string failed = "EnsureAuthenticated attempt " + std::to_string(attempt) + " failed.";
        ASSERT_EQ(LogCount(base::LogLevel::Warning, failed), 1u) << attempt;
        ASSERT_EQ(failedAt.size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(refreshes(), static_cast<std::size_t>(attempt));
        // The shift doubles the wait: attempts 1, 2, 3 and 4 give 1, 2, 4 and 8 s. After a failure
        // at t = 7 in attempt 4, the fifth is due at t = 15.
        const double due = failedAt.back() + static_cast<double>(1 << (attempt - 1));
        // The time is checked from both sides: 0.05 s before it is due the attempt must not have
        // begun, 0.05 s after it must have.
        ASSERT_TRUE(playUntil(due - 0.05)) << "attempt " << attempt + 1 << " was not answered";
        EXPECT_EQ(begun(), static_cast<std::size_t>(attempt)) << "attempt " << attempt + 1 << " came early";
        EXPECT_EQ(refreshes(), static_cast<std::size_t>(attempt)) << "attempt " << attempt + 1 << " came early";
        ASSERT_TRUE(playUntil(due + 0.05)) << "attempt " << attempt + 1 << " was not answered";
        ASSERT_EQ(begun(), static_cast<std::size_t>(attempt + 1)) << "attempt " << attempt + 1 << " came late";
    }
    // "busy" is the body of the scripted 500 answer, which ties the logged exception to the
    // refresh that failed.
    ASSERT_TRUE(settle([&] { return LogCount(base::LogLevel::Exception, "busy") > 0; }));
    // A further doubling would put a sixth attempt 16 s after the fifth, so 20 s of game time are
    // enough to show that none comes.
    ASSERT_TRUE(playUntil(now() + 20.0));
    Idle();
    EXPECT_EQ(refreshes(), 5u) << "five attempts in all";
    EXPECT_EQ(begun(), 5u) << "five attempts in all";
    EXPECT_FALSE(DrovikApi::IsServicesCreated());
    EXPECT_FALSE(DrovikApi::AuthenticationService()->IsAuthenticated());
    EXPECT_EQ(created, 0);
    EXPECT_EQ(LogCount(base::LogLevel::Exception, "busy"), 1u) << "start-up's failure is logged once";
    EXPECT_EQ(backend.Count("GET", "/v1/profiles"), 0u);
}

TEST_F(FacadeTest, TheDemonstrationSendsALevelAndSavesASampleTag) {
    h.Boot();
    DrovikApi::Init("game-7");
    ASSERT_TRUE(SessionReady());
    GameObject* go = GameObject::Create("Sample");
    auto* sample = go->AddComponent<SampleDrovikApi>();
    h.Step();
    const base::Task<> run = sample->SampleMethods();
    // The task's end alone is not enough: both posts must have arrived and been answered before
    // their contents and log lines are checked.
    ASSERT_TRUE(Until([&] { return run.IsCompleted() && Posted() == 1 && backend.Count("POST", "/v1/user-tags") == 1 && Quiet(); }));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // No level is played in this test, so the 11 is the demonstration's own value and not the
    // player's progress.
    EXPECT_EQ(BodyOf(backend.RequestsTo("POST", "/v2/progress").at(0))["level"], 11);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, "User Tag is : class UserTag {"));
    const auto save = backend.RequestsTo("POST", "/v1/user-tags").at(0);
    // The tag travels in the query of the request, not in its body.
    EXPECT_EQ(save.query.at("tag"), SampleDrovikApi::kSampleTag);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, std::string("User Tag Saved : ") + SampleDrovikApi::kSampleTag));
}

}  // namespace
}  // namespace game::backendtest
