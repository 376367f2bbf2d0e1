// The consent step: when the ads start (once, on the main thread, whatever thread the consent
// platform answers on), the consent type, the do-not-sell choice and the privacy-options form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/consent/DrovikGdprManager.h"
#include "game/consent/DrovikGdprUtilities.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"
#include "platform/standins/StandInAttribution.h"
#include "platform/standins/StandInConsentPlatform.h"
#include "platform/standins/StandInDeviceServices.h"
#include "testkit/GameHarness.h"
#include "tests/game/devices/DeviceTestSupport.h"

using devices_test::kWorker;
using devices_test::OnMainThread;
using devices_test::Settle;
using engine::PlayerPrefs;
using game::DrovikGdprManager;
using game::DrovikGdprType;
using game::DrovikGdprUtilities;
using platform::CallbackThread;
using platform::ConsentFormOutcome;
using platform::ConsentStatus;
using platform::ConsentUpdate;
using platform::FormError;

namespace {

// Each run builds a fresh harness, installs a scripted consent platform and counts in two
// callbacks how often the manager reported itself initialised and how often it started the ads.
// The decision tests script the platform's answers first, then call Start, then step frames so
// that answers given on a worker reach the main thread before the counts are read. The type tests
// set a status and a region and ask the manager's static functions instead. The do-not-sell test
// needs only the harness, since it restarts the game and reads the stored value back.
struct Consent {
    testkit::GameHarness h;
    platform::StandInConsentPlatform& platform = platform::Services::Install<platform::StandInConsentPlatform>();
    int adStarts = 0;
    int initialized = 0;
    // The attribution's first-session delay ends right after the ads start, never before.
    bool delayEndedBeforeAdStart = false;
    // Atomic because a callback run on the wrong thread would write it from there. Each callback
    // combines it with &&, so a single wrong thread leaves it false for the rest of the run.
    std::atomic<bool> allOnMain{true};

    // The dispatcher is set up and given one frame before any test starts the manager, because
    // worker answers reach the main thread through its queue.
    Consent() {
        game::ThreadDispatcher::Init();
        h.Step();
    }

    // Subscribes before calling Init, so an answer that arrives during Init is counted too. The
    // manager is returned so that a test can look at its state before any frame has passed.
    DrovikGdprManager* Start() {
        DrovikGdprManager* manager = DrovikGdprManager::Instance();
        manager->SubscribeOnInitialize([this] {
            allOnMain = allOnMain && OnMainThread();
            ++initialized;
        });
        manager->Init([this] {
            allOnMain = allOnMain && OnMainThread();
            delayEndedBeforeAdStart = delayEndedBeforeAdStart || h.attribution().firstSessionDelayEnded();
            ++adStarts;
        });
        return manager;
    }
};

struct DecisionCase {
    const char* name;
    ConsentUpdate update;
    ConsentFormOutcome form;
    bool adsStart;
};

// Every row runs once with main-thread answers and once with worker answers. An error, in the
// update or in the form, still starts the ads; the one row that keeps them off is a form closed
// without consent and without an error.
TEST(ConsentDecisionTest, TheAdsStartOnceExactlyWhenTheTableSays) {
    const ConsentUpdate required{std::nullopt, ConsentStatus::Required, true};
    const DecisionCase cases[] = {
        {"update fails", {FormError{2, "offline"}}, {}, true},
        {"consent not required", {std::nullopt, ConsentStatus::NotRequired}, {}, true},
        {"consent obtained earlier", {std::nullopt, ConsentStatus::Obtained}, {}, true},
        {"form answered with consent", required, {ConsentFormOutcome::Choice::Consent}, true},
        {"form closed without consent", required, {ConsentFormOutcome::Choice::Close}, false},
        {"form dismissed with an error", required, {ConsentFormOutcome::Choice::Close, FormError{3, "form failed"}}, true},
    };
    for (const DecisionCase& c : cases) {
        for (CallbackThread thread : {CallbackThread::Main, CallbackThread::Worker}) {
            SCOPED_TRACE(std::string(c.name) + (thread == CallbackThread::Worker ? " (worker)" : " (main)"));
            Consent run;
            // The answers take 0.2 s for the update and 1.0 s for the form, so even a run that
            // needs both is through after about 1.2 s, well within the 3 s that are settled below.
            run.platform.updateScript().Always(c.update, {0.2f, thread});
            run.platform.formScript().Always(c.form, {1.0f, thread});
            DrovikGdprManager* manager = run.Start();
            EXPECT_TRUE(manager->IsScriptReady()) << "ready without waiting for the update";

            Settle(run.h, 3.0f);
            // An exact count catches a missing start as well as a second one, which a plain flag
            // would not show.
            EXPECT_EQ(run.adStarts, c.adsStart ? 1 : 0);
            EXPECT_EQ(run.initialized, c.adsStart ? 1 : 0);
            EXPECT_EQ(DrovikGdprManager::isInitialized(), c.adsStart);
            EXPECT_EQ(run.h.attribution().firstSessionDelayEnded(), c.adsStart) << "ended right after the ad start";
            EXPECT_FALSE(run.delayEndedBeforeAdStart) << "the ads start first";
            EXPECT_TRUE(run.allOnMain);
        }
    }
}

TEST(ConsentDecisionTest, AWorkerAnswerChangesNothingUntilTheMainThreadTakesIt) {
    Consent run;
    run.platform.updateScript().Always({}, kWorker);
    run.Start();
    // Waits until the worker has run but steps no frame, so the checks that follow see the moment
    // when the answer is queued and not yet taken.
    platform::WaitForWorkerCallbacks();
    EXPECT_FALSE(DrovikGdprManager::isInitialized()) << "the answer is only queued on the worker";
    EXPECT_EQ(run.initialized, 0);
    run.h.Step();
    EXPECT_TRUE(DrovikGdprManager::isInitialized());
    EXPECT_EQ(run.initialized, 1);
    EXPECT_EQ(run.adStarts, 1) << "queued behind the initialised callbacks, in the same dispatcher step";
    EXPECT_TRUE(run.allOnMain);

    int late = 0;
    // A subscriber that comes after initialisation is called inside the subscribe call itself. The
    // second of settling below shows that the queue does not call it again.
    DrovikGdprManager::Instance()->SubscribeOnInitialize([&] { ++late; });
    EXPECT_EQ(late, 1) << "after the start: at once, once";
    Settle(run.h, 1.0f);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(run.adStarts, 1);
}

TEST(ConsentDecisionTest, TheRequestTagsNoMinorAndTheManagerIsMadeOnce) {
    Consent run;
    DrovikGdprManager* manager = run.Start();
    EXPECT_EQ(DrovikGdprManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject()->name(), "DrovikGdprManager");
    ASSERT_EQ(run.platform.requests().size(), 1u);
    const platform::ConsentRequest request = run.platform.requests()[0];
    EXPECT_FALSE(request.tagForUnderAgeOfConsent);
    EXPECT_EQ(request.debugGeography, platform::DebugGeography::EEA);
    // Stops the test here if the list is empty, because the next line indexes it.
    ASSERT_EQ(request.testDeviceHashedIds.size(), 1u);
    // Only the form of the id is checked. MatchesRegex must match the whole string, so 31 or 33
    // digits fail, and so do lower-case letters.
    EXPECT_THAT(request.testDeviceHashedIds[0], testing::MatchesRegex("[0-9A-F]{32}"));
}

// The region matters only for NotRequired, where 1 gives Custom and 0 gives None. Obtained gives
// Default with either region, while Unknown and Required give None even with region 1.
TEST(ConsentTypeTest, StatusAndRegionGiveTheType) {
    struct Row {
        ConsentStatus status;
        int storedRegion;
        DrovikGdprType type;
    };
    const Row rows[] = {
        {ConsentStatus::Obtained, 0, DrovikGdprType::Default},   {ConsentStatus::Obtained, 1, DrovikGdprType::Default},
        {ConsentStatus::NotRequired, 1, DrovikGdprType::Custom}, {ConsentStatus::NotRequired, 0, DrovikGdprType::None},
        {ConsentStatus::Unknown, 1, DrovikGdprType::None},       {ConsentStatus::Required, 1, DrovikGdprType::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(platform::ToString(row.status)) + " region " + std::to_string(row.storedRegion));
        Consent run;
        run.platform.SetState(row.status);
        // Has to be stored before the type is asked for, since a missing region would start a
        // lookup and leave the task unfinished at the assertion below.
        PlayerPrefs::SetInt(DrovikGdprUtilities::IsCustomGdprRegionKey, row.storedRegion);
        auto type = DrovikGdprManager::GetGdprTypeAsync();
        ASSERT_TRUE(type.IsCompleted()) << "a stored region needs no lookup";
        EXPECT_EQ(type.Result(), row.type);
        // The synchronous call comes second on purpose: it does not look the region up, and relies
        // on the asynchronous call having made it known.
        EXPECT_EQ(DrovikGdprManager::GetGdprType(), row.type) << "the region is now known in this run";
    }
}

TEST(ConsentTypeTest, AnUnknownRegionReadsAsNotCustomUntilTheLookupTellsIt) {
    Consent run;
    run.platform.SetState(ConsentStatus::NotRequired);
    auto& geo = platform::Services::Install<platform::StandInGeoLocation>();
    // The lookup answers after 0.5 s, so the synchronous call below runs while the region is still
    // unknown, gets None and logs an error.
    geo.AnswerWithBody(R"({"country":"US","region":"Virginia"})", {0.5f});
    EXPECT_EQ(DrovikGdprManager::GetGdprType(), DrovikGdprType::None);
    EXPECT_TRUE(run.h.log().Contains(base::LogLevel::Error, "If You see this log then you should control the codes"));

    auto type = DrovikGdprManager::GetGdprTypeAsync();
    ASSERT_TRUE(run.h.RunUntil([&] { return type.IsCompleted(); }, 2.0f));
    EXPECT_EQ(type.Result(), DrovikGdprType::Custom);
    EXPECT_EQ(DrovikGdprManager::GetGdprType(), DrovikGdprType::Custom);
}

TEST(DoNotSellTest, AChoiceIsSavedAtOnceAndAnUnchangedOneIsNotWritten) {
    testkit::GameHarness h;
    EXPECT_FALSE(DrovikGdprManager::IsDoNotSell());
    DrovikGdprManager::SetIsDoNotSell(true);
    // Reading true after this restart proves that the setter itself saved the choice.
    h.Restart();  // a crash: nothing saved at the end of the run
    EXPECT_TRUE(DrovikGdprManager::IsDoNotSell()) << "stored as 1 before the crash";
    EXPECT_EQ(PlayerPrefs::GetInt(DrovikGdprManager::DO_NOT_SELL_KEY), 1);

    // The setter stores only 1 or 0, so 7 works as a marker: if setting true again wrote anything,
    // 1 would be read. Setting false then differs from the cached choice and does replace the 7
    // with 0.
    PlayerPrefs::SetInt(DrovikGdprManager::DO_NOT_SELL_KEY, 7);  // what an untouched store would keep
    DrovikGdprManager::SetIsDoNotSell(true);
    EXPECT_EQ(PlayerPrefs::GetInt(DrovikGdprManager::DO_NOT_SELL_KEY), 7) << "the cached choice is the same";
    DrovikGdprManager::SetIsDoNotSell(false);
    EXPECT_EQ(PlayerPrefs::GetInt(DrovikGdprManager::DO_NOT_SELL_KEY), 0);
}

TEST(PrivacyOptionsFormTest, TheFormIsLoadedFirstWhenNeededAndErrorsAreLogged) {
    for (CallbackThread thread : {CallbackThread::Main, CallbackThread::Worker}) {
        SCOPED_TRACE(thread == CallbackThread::Worker ? "worker" : "main");
        Consent run;
        run.platform.SetState(ConsentStatus::Obtained, true);
        DrovikGdprManager::ShowPrivacyOptionsForm();
        EXPECT_EQ(run.platform.journal().Count("LoadConsentForm"), 0u);
        EXPECT_EQ(run.platform.journal().Count("ShowPrivacyOptionsForm"), 1u);

        // With false as the second argument the form has to be loaded before it can be shown. Each
        // Next scripts one answer, so the load succeeds and the form shown after it closes with an
        // error.
        run.platform.SetState(ConsentStatus::Obtained, false);
        run.platform.loadFormScript().Next(std::nullopt, {0.0f, thread});
        run.platform.privacyFormScript().Next(FormError{5, "dismissed badly"}, {0.0f, thread});
        DrovikGdprManager::ShowPrivacyOptionsForm();
        Settle(run.h, 0.5f);
        EXPECT_EQ(run.platform.journal().Count("ShowPrivacyOptionsForm"), 2u) << "shown once loaded";
        EXPECT_TRUE(run.h.log().Contains(base::LogLevel::Error, "Show privacy options form with error: dismissed badly"));

        // A failed load must end the attempt, so the number of forms shown stays at 2 and only the
        // load error is logged.
        run.platform.loadFormScript().Next(FormError{4, "no form"}, {0.0f, thread});
        DrovikGdprManager::ShowPrivacyOptionsForm();
        Settle(run.h, 0.5f);
        EXPECT_EQ(run.platform.journal().Count("ShowPrivacyOptionsForm"), 2u);
        EXPECT_TRUE(run.h.log().Contains(base::LogLevel::Error, "Loading consent form with error: no form"));
    }
}

}  // namespace
