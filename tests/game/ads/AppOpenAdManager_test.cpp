/*
 * Exercises the app-open ad manager from its first load to shows at start and on resume, retries,
 * expiry and destruction. Two kinds of time are used: stepped frames move the engine's time, which
 * the resume gaps and retry waits follow, while a fixed clock gives the date for the start-ad gap
 * and the four-hour life of an ad. AppOpenRig sends ad answers and app-state changes from workers,
 * and its Settle carries them to the main thread. The fixture installs the clock before a rig is
 * built and removes it after the rig is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "base/Clock.h"
#include "engine/core/Find.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/core/AdFacade.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdMob.h"
#include "testkit/GameHarness.h"

using game::AppOpenAdManager;
using platform::AdFormat;
using platform::AdLoadOutcome;
using platform::CallbackThread;
using platform::Timing;

namespace {

// Used for loads, shows, closes and app-state changes alike, so each of them has to cross from a
// worker to the main thread before the manager handles it.
constexpr Timing kAppOpenWorker{0.0f, CallbackThread::Worker};

// The defaults allow ads on resume and no start ad, with no gaps at all, so a test names only what
// it changes. `startHours` is in hours; the other two gaps are in seconds.
struct Switches {
    bool master = true, onStart = false, onResume = true;
    int startHours = 0, resumeGap = 0, safeGap = 0;
};

// A fresh game with the AdMob stand-in answering every call from a worker thread.
struct AppOpenRig {
    // Comes first so that it is in place when the service below is installed.
    testkit::GameHarness h;
    platform::StandInAdMob* admob = &platform::Services::Install<platform::StandInAdMob>();
    std::vector<std::string> events;
    // Every answer the manager handles must reach it on this thread.
    std::thread::id mainThread = std::this_thread::get_id();
    // Counts events that arrived on any thread other than the one that built the rig; it should
    // stay 0.
    int offMainThread = 0;

    AppOpenRig() {
        admob->loadScript(AdFormat::AppOpen).Always(AdLoadOutcome::Filled(), kAppOpenWorker);
        admob->SetShowTiming(kAppOpenWorker);
    }
    // The switch getters hold their own copy of `s`, so they do not depend on the caller's object.
    // The event callback holds `this`, so the rig must live as long as the manager may report
    // events.
    void Init(const Switches& s) {
        AppOpenAdManager::Init([s] { return s.master; }, [s] { return s.onStart; }, [s] { return s.onResume; },
                               [s] { return s.startHours; }, [s] { return s.resumeGap; }, [s] { return s.safeGap; },
                               [this](const std::string& name) {
                                   if (std::this_thread::get_id() != mainThread) ++offMainThread;
                                   events.push_back(name);
                               });
        // By the time Init returns, the first load has been answered and handled. A test that
        // needs the moment before that has to call AppOpenAdManager::Init itself.
        Settle();
    }
    // Lets worker answers arrive and the main thread handle them.
    void Settle(int frames = 3) {
        // Each pass waits for the workers before it steps, so the frame finds their answers ready.
        // Handling one answer can start another request, which is why several frames are run; the
        // final wait lets the last answers arrive but does not handle them.
        for (int i = 0; i < frames; ++i) {
            platform::WaitForWorkerCallbacks();
            h.Step();
        }
        platform::WaitForWorkerCallbacks();
    }
    int Shows() const {
        int shows = 0;
        // Adds up attempts over all ads handed out so far, so a repeated show of an old ad is
        // counted, and so is an ad that failed to open.
        for (const auto& ad : admob->appOpenAds()) shows += ad->showCount();
        return shows;
    }
    std::shared_ptr<platform::StandInAppOpenAd> LastAd() const {
        auto ads = admob->appOpenAds();
        return ads.empty() ? nullptr : ads.back();
    }
    // The player leaves the app, stays away, and comes back.
    void LeaveAndReturn(float awaySeconds) {
        // The engine is paused before the Background report and resumed before the Foreground one.
        // Each report is settled, so the manager has handled the departure before time moves on
        // and the return before the caller checks anything.
        h.engine().SetPaused(true);
        admob->SetAppState(platform::AppState::Background, kAppOpenWorker);
        Settle();
        // Moves engine time only; the fixed clock stays where it is, so being away does not age
        // the ad by date.
        h.Advance(awaySeconds);
        h.engine().SetPaused(false);
        admob->SetAppState(platform::AppState::Foreground, kAppOpenWorker);
        Settle();
    }
    void CloseShownAd() {
        // Acts on the newest ad, so it has to be called before another load adds one. Once
        // settled, LastAd may already be the replacement.
        LastAd()->Close(kAppOpenWorker);
        Settle();
    }
    // Counts load requests, including the ones that failed.
    std::size_t Loads() const { return admob->journal().Count("LoadAppOpenAd"); }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
};

class AppOpenAdTest : public ::testing::Test {
protected:
    // Stands at noon and moves only when a test moves it, which makes the stored dates and ages
    // below exact to the second.
    std::shared_ptr<base::FixedClock> clock =
        std::make_shared<base::FixedClock>(base::DateTime(2025, 6, 1, 12, 0, 0, base::DateTimeKind::Utc));
    std::unique_ptr<AppOpenRig> rig;

    void SetUp() override {
        base::SetClock(clock);
        rig = std::make_unique<AppOpenRig>();
    }
    void TearDown() override {
        // The rig goes first, so nothing in it is still running when the fixed clock is removed.
        rig.reset();
        base::SetClock(nullptr);
    }
    // A new game for the next row of a table.
    AppOpenRig& Fresh() {
        // The old rig must be gone before the new one is built. Assignment alone would construct
        // the second while the first was still alive. A reference from an earlier Fresh is invalid
        // from here on.
        rig.reset();
        clock->Set(base::DateTime(2025, 6, 1, 12, 0, 0, base::DateTimeKind::Utc));
        rig = std::make_unique<AppOpenRig>();
        return *rig;
    }
};

TEST_F(AppOpenAdTest, ResumeDecisionTable) {
    // `away` is how long the player stays out of the game, and a null `log` means that no message
    // is expected for the row.
    struct Row {
        const char* name;
        Switches switches;
        bool watching, safeExit;
        float away;
        bool shown;
        const char* log;
        float playedBefore = 0.0f;  // seconds in the game before leaving
    };
    // With a 10 s gap, 5 s away is too short and 11 s is enough. Playing for 20 s beforehand does
    // not help, so that gap runs from the moment of leaving. The 30 s cooldown holds even though
    // no ad has been shown yet: 5 s is refused, 31 s passes.
    const Row rows[] = {
        {"all clear", {}, false, false, 5.0f, true, "Showing app open ad."},
        {"master off", {.master = false}, false, false, 5.0f, false, nullptr},
        {"resume off", {.onResume = false}, false, false, 5.0f, false, nullptr},
        {"watching an ad", {}, true, false, 5.0f, false, "Player is already watching ads, do not show the app open ad."},
        {"safe exit", {}, false, true, 5.0f, false, "Player previously exited safely, do not show the app open ad."},
        {"back too fast", {.safeGap = 10}, false, false, 5.0f, false, "Player returned very fast, do not show the app open ad."},
        {"back late enough", {.safeGap = 10}, false, false, 11.0f, true, "Showing app open ad."},
        {"back too fast after a long session", {.safeGap = 10}, false, false, 5.0f, false,
         "Player returned very fast, do not show the app open ad.", 20.0f},
        {"in cooldown", {.resumeGap = 30}, false, false, 5.0f, false, "Still in cooldown, do not show the app open ad."},
        {"cooldown over", {.resumeGap = 30}, false, false, 31.0f, true, "Showing app open ad."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppOpenRig& r = Fresh();
        r.Init(row.switches);
        // Set in every row, false included, so that a mark left by one row cannot decide the next.
        game::AdFacade::SetWatchingAdsStatus(row.watching);
        // Zero means no timer: the mark waits for the next return, which has to clear it even
        // though no ad is shown.
        if (row.safeExit) AppOpenAdManager::SetSafeExit(0);
        if (row.playedBefore > 0.0f) r.h.Advance(row.playedBefore);
        r.LeaveAndReturn(row.away);
        EXPECT_EQ(r.Shows(), row.shown ? 1 : 0);
        if (!row.switches.master) {
            EXPECT_EQ(r.Loads(), 0u) << "nothing is loaded while app-open ads are off";
        }
        if (row.log) {
            EXPECT_TRUE(r.h.log().Contains(row.log));
        }
        if (row.safeExit) {
            EXPECT_FALSE(AppOpenAdManager::IsSafeExit()) << "the return takes the mark";
        }
    }
}

TEST_F(AppOpenAdTest, SdkAnswersFromWorkerThreadsReachTheManagerOnlyOnTheMainThread) {
    AppOpenRig& r = *rig;
    // Calls the manager directly because the rig's Init would settle at once, and the state before
    // the first main-thread frame could not be seen.
    AppOpenAdManager::Init([] { return true; }, [] { return false; }, [] { return true; }, [] { return 0; },
                           [] { return 0; }, [] { return 0; }, [&r](const std::string& name) {
                               if (std::this_thread::get_id() != r.mainThread) ++r.offMainThread;
                               r.events.push_back(name);
                           });
    platform::WaitForWorkerCallbacks();
    EXPECT_FALSE(AppOpenAdManager::CanShowAd()) << "the worker's answer waits for the main thread";
    r.Settle();
    ASSERT_TRUE(AppOpenAdManager::CanShowAd());

    std::optional<bool> opened;
    bool openedOnMain = false;
    // The callback notes both the outcome and the thread it ran on. `opened` stays empty until it
    // is called, which tells "not yet" apart from "failed".
    AppOpenAdManager::ShowAd([&](bool result) {
        opened = result;
        openedOnMain = std::this_thread::get_id() == r.mainThread;
    });
    platform::WaitForWorkerCallbacks();
    EXPECT_FALSE(opened.has_value());
    r.Settle();
    EXPECT_EQ(opened, std::optional(true));
    EXPECT_TRUE(openedOnMain);

    // Click and close are sent without a frame between them, so both answers are waiting when the
    // main thread next runs.
    r.LastAd()->Click(kAppOpenWorker);
    r.LastAd()->Close(kAppOpenWorker);
    platform::WaitForWorkerCallbacks();
    EXPECT_TRUE(r.events.empty()) << "nothing handled on the worker";
    r.Settle();
    // Two answers from two worker tasks may come in either order; both count.
    std::sort(r.events.begin(), r.events.end());
    EXPECT_EQ(r.events, (std::vector<std::string>{"c_ad_openads_click_total", "c_ad_openads_impression_total"}));
    EXPECT_EQ(r.offMainThread, 0);
    // One load came from Init and one from the close.
    EXPECT_EQ(r.Loads(), 2u) << "a closed ad is followed by the next load";
}

TEST_F(AppOpenAdTest, AClosedAdIsDestroyedAndNeverShownAgain) {
    AppOpenRig& r = *rig;
    // The first load fills, every later one fails.
    r.admob->loadScript(AdFormat::AppOpen).Always(AdLoadOutcome::Failed(3, "no fill"), kAppOpenWorker);
    // The single Next answer is used up before the standing failure applies, so exactly one ad is
    // ever filled.
    r.admob->loadScript(AdFormat::AppOpen).Next(AdLoadOutcome::Filled(), kAppOpenWorker);
    r.Init({});
    r.LeaveAndReturn(5.0f);
    ASSERT_EQ(r.Shows(), 1);
    // Held in its own pointer so that the ad can still be examined after the manager has let go of
    // it.
    auto shown = r.LastAd();
    r.CloseShownAd();
    EXPECT_TRUE(shown->destroyed());
    EXPECT_FALSE(AppOpenAdManager::CanShowAd()) << "the next ad did not load";
    r.LeaveAndReturn(5.0f);
    // No second ad was filled, so a count above 1 could only come from showing the closed one
    // again.
    EXPECT_EQ(r.Shows(), 1);
}

TEST_F(AppOpenAdTest, AnAppStateChangeFromAWorkerIsHandledInTheNextFrame) {
    AppOpenRig& r = *rig;
    r.Init({});
    // Some game time passes first, then Foreground is reported with no Background before it; the
    // manager must still treat it as a return and show an ad.
    r.h.Advance(5.0f);
    r.admob->SetAppState(platform::AppState::Foreground, kAppOpenWorker);
    platform::WaitForWorkerCallbacks();
    EXPECT_FALSE(r.h.log().Contains("App State changed to : Foreground")) << "not on the worker";
    EXPECT_EQ(r.Shows(), 0);
    r.Settle();
    EXPECT_TRUE(r.h.log().Contains("App State changed to : Foreground"));
    EXPECT_EQ(r.Shows(), 1);
}

TEST_F(AppOpenAdTest, StartAdFollowsTheHourGapAndStoresWhenItOpened) {
    // An empty `stored` leaves the key unset, which stands for a player who has never seen a start
    // ad.
    struct Row {
        const char* name;
        std::optional<std::string> stored;
        bool onStart;
        int hours;
        bool shown;
    };
    // The clock reads 12:00:00. A date of 08:00:00 is exactly 4 hours old and meets a gap of 4,
    // while 08:00:01 is 3 h 59 min 59 s old and does not. A date that cannot be read is treated
    // like no date.
    const Row rows[] = {
        {"no earlier start ad", std::nullopt, true, 6, true},
        {"5 hours ago, gap 6", "06/01/2025 07:00:00", true, 6, false},
        {"5 hours ago, gap 4", "06/01/2025 07:00:00", true, 4, true},
        {"exactly 4 hours ago, gap 4", "06/01/2025 08:00:00", true, 4, true},
        {"a second short of 4 hours, gap 4", "06/01/2025 08:00:01", true, 4, false},
        {"gap 0 never stops it", "06/01/2025 11:59:59", true, 0, true},
        {"unreadable date counts as none", "yesterday", true, 6, true},
        {"start ads off", std::nullopt, false, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppOpenRig& r = Fresh();
        // Written before Init, since the start ad is decided during the frames that Init settles.
        if (row.stored) engine::PlayerPrefs::SetString(AppOpenAdManager::LAST_SHOWN_DATE_KEY, *row.stored);
        r.Init({.onStart = row.onStart, .startHours = row.hours});
        r.Settle();
        EXPECT_EQ(r.Shows(), row.shown ? 1 : 0);
        // A shown ad replaces the stored date with the clock's present time; a refused one must
        // leave the old text as it was, even when it is unreadable.
        const std::string now = engine::PlayerPrefs::GetString(AppOpenAdManager::LAST_SHOWN_DATE_KEY, "");
        if (row.shown) {
            EXPECT_EQ(now, "06/01/2025 12:00:00");
            EXPECT_EQ(r.events, std::vector<std::string>{"c_ad_openads_onstart_total"});
        } else {
            EXPECT_EQ(now, row.stored.value_or(""));
        }
    }
}

TEST_F(AppOpenAdTest, TheStoredDateReadsBack) {
    // Month, day and year come first, then a 24-hour time, each part padded to two digits.
    // December 9 keeps the order honest, as swapping 12 and 09 would change the text.
    const base::DateTime t(2031, 12, 9, 7, 5, 3, base::DateTimeKind::Local);
    EXPECT_EQ(AppOpenAdManager::FormatLastShownDate(t), "12/09/2031 07:05:03");
    EXPECT_EQ(AppOpenAdManager::ParseLastShownDate("12/09/2031 07:05:03"), std::optional(t));
    // Covers an empty text, a month 13, a 30 February, a missing time and extra characters at the
    // end. Each must give no date rather than a nearby one.
    for (const char* bad : {"", "13/01/2031 00:00:00", "02/30/2031 00:00:00", "12/09/2031", "12/09/2031 07:05:03 x"})
        EXPECT_FALSE(AppOpenAdManager::ParseLastShownDate(bad).has_value()) << bad;
}

TEST_F(AppOpenAdTest, FailedLoadsAreRetriedWithAGrowingBackOffUntilOneSucceeds) {
    AppOpenRig& r = *rig;
    r.admob->loadScript(AdFormat::AppOpen).Always(AdLoadOutcome::Failed(3, "no fill"), kAppOpenWorker);
    r.Init({});
    // The first load fails inside Init, and that failure is where the waits measured below begin.
    ASSERT_EQ(r.Loads(), 1u);
    EXPECT_TRUE(r.h.log().Contains(base::LogLevel::Error, "Failed to load the ad. (reason: no fill)"));
    std::vector<float> gaps;
    float lastLoad = engine::Time::realtimeSinceStartup();
    const float dt = 0.05f;
    while (gaps.size() < 7) {
        platform::WaitForWorkerCallbacks();
        r.h.Step(dt);
        // Load number one happened before the loop, so a new retry is there when the count exceeds
        // the gaps found so far by more than one.
        if (r.Loads() > gaps.size() + 1) {
            const float now = engine::Time::realtimeSinceStartup();
            gaps.push_back(now - lastLoad);
            lastLoad = now;
            // Six gaps mean that the seventh load has just gone out under the failing script.
            // Changing the script now lets the eighth succeed, after a seventh gap.
            if (gaps.size() == 6) r.admob->loadScript(AdFormat::AppOpen).Always(AdLoadOutcome::Filled(), kAppOpenWorker);
        }
        // The expected waits add up to 190 s, so reaching 400 s means the retries have stopped;
        // the loop would otherwise never end.
        ASSERT_LT(engine::Time::realtimeSinceStartup(), 400.0f);
    }
    // The wait doubles from 2 s up to 64 s and stays there, which the repeated last value shows.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 3 * dt) << "after failure " << i + 1;
    r.Settle();
    EXPECT_TRUE(AppOpenAdManager::CanShowAd());
    EXPECT_EQ(AppOpenAdManager::retryAttempt(), 0) << "a success resets the count";
    // Longer than the largest wait of 64 s, so a retry still pending after the success would have
    // fired. The total stays at 8: one first load and seven retries.
    r.h.Advance(70.0f);
    EXPECT_EQ(r.Loads(), 8u) << "no retry once an ad is held";
}

TEST_F(AppOpenAdTest, AnAdPastItsFourHoursIsReplacedAtTheNextShow) {
    AppOpenRig& r = *rig;
    r.Init({});
    ASSERT_TRUE(AppOpenAdManager::CanShowAd());
    // Only the calendar clock moves here. One second short of four hours the ad is still usable;
    // two seconds later, at 4 h 0 min 1 s, it is not.
    clock->Advance(base::TimeSpan::FromHours(4) - base::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(AppOpenAdManager::CanShowAd()) << "still good a second before its four hours";
    clock->Advance(base::TimeSpan::FromSeconds(2));
    EXPECT_FALSE(AppOpenAdManager::CanShowAd());
    // This return finds the expired ad, shows nothing and starts a new load. The fresh ad is not
    // shown for the same return; it waits for the next one.
    r.LeaveAndReturn(5.0f);
    EXPECT_TRUE(r.h.log().Contains(base::LogLevel::Error, "App open ad cannot be shown!"));
    EXPECT_EQ(r.Shows(), 0);
    EXPECT_EQ(r.Loads(), 2u) << "the stale ad makes way for a fresh one";
    EXPECT_TRUE(AppOpenAdManager::CanShowAd());
    r.LeaveAndReturn(5.0f);
    EXPECT_EQ(r.Shows(), 1);
    EXPECT_EQ(r.Count("c_ad_openads_onresume_total"), 1);
}

TEST_F(AppOpenAdTest, SafeExitIsConsumedByOneReturnAndATimedOneClearsItself) {
    AppOpenRig& r = *rig;
    r.Init({});
    // A mark without a timer lasts until a return uses it up, so the first return shows nothing
    // and the second shows an ad.
    AppOpenAdManager::SetSafeExit(0);
    r.LeaveAndReturn(5.0f);
    EXPECT_EQ(r.Shows(), 0);
    EXPECT_FALSE(AppOpenAdManager::IsSafeExit());
    r.LeaveAndReturn(5.0f);
    EXPECT_EQ(r.Shows(), 1) << "the following return shows again";
    // Closing the ad loads the next one, so the timed cases below are decided by the mark and not
    // by a missing ad.
    r.CloseShownAd();

    AppOpenAdManager::SetSafeExit(0.1f);
    r.LeaveAndReturn(0.01f);
    EXPECT_EQ(r.Shows(), 1) << "back within the tenth of a second";
    // The previous return already used its mark, so a new one is set. This time the player is away
    // for 0.5 s, past its 0.1 s life, and the return shows an ad.
    AppOpenAdManager::SetSafeExit(0.1f);
    r.LeaveAndReturn(0.5f);
    EXPECT_EQ(r.Shows(), 2) << "the mark had cleared itself";
}

TEST_F(AppOpenAdTest, ATimedSafeExitRunsOnRealTimeAndANewerMarkOutlivesItsTimer) {
    AppOpenRig& r = *rig;
    r.Init({});
    // With the time scale at 0, a timer on game time would never run out; the mark must clear all
    // the same.
    engine::Time::SetTimeScale(0.0f);
    AppOpenAdManager::SetSafeExit(0.1f);
    r.h.Advance(0.5f);
    EXPECT_FALSE(AppOpenAdManager::IsSafeExit()) << "cleared while game time stands still";
    // Put back to normal so that the rest of the test runs at ordinary speed.
    engine::Time::SetTimeScale(1.0f);

    AppOpenAdManager::SetSafeExit(0.1f);
    // The second call has to stop the timer of the first. Otherwise the old 0.1 s timer would
    // clear the new mark during the 0.5 s that follow.
    AppOpenAdManager::SetSafeExit(0);
    r.h.Advance(0.5f);
    EXPECT_TRUE(AppOpenAdManager::IsSafeExit()) << "the later mark cancelled the pending reset";
    r.LeaveAndReturn(5.0f);
    EXPECT_EQ(r.Shows(), 0);
    EXPECT_FALSE(AppOpenAdManager::IsSafeExit());
}

TEST_F(AppOpenAdTest, TheStartAdIgnoresSafeExitAndWatchingAndIsDatedOnlyWhenItOpened) {
    {
        // Kept in its own block, because the next Fresh destroys this rig and the reference with
        // it.
        AppOpenRig& r = Fresh();
        // Both marks are set before Init, since the start ad is decided there. Either one would
        // stop an ad on resume.
        AppOpenAdManager::SetSafeExit(0);
        game::AdFacade::SetWatchingAdsStatus(true);
        r.Init({.onStart = true});
        EXPECT_EQ(r.Shows(), 1);
        EXPECT_EQ(r.events, std::vector<std::string>{"c_ad_openads_onstart_total"});
        // The watching status belongs to the facade and not to the rig, so it is cleared by hand
        // before the next part.
        game::AdFacade::SetWatchingAdsStatus(false);
    }
    AppOpenRig& r = Fresh();
    // Only the next show fails, and the script is set before Init because the start ad is shown
    // during it.
    r.admob->showScript(AdFormat::AppOpen).Next(platform::AdShowOutcome{platform::AdError{1, "cannot open"}});
    r.Init({.onStart = true, .startHours = 6});
    // The attempt is counted although the ad did not open. The missing date is what keeps such a
    // failure from using up the six-hour gap.
    EXPECT_EQ(r.Shows(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(AppOpenAdManager::LAST_SHOWN_DATE_KEY, ""), "") << "it never opened";
    EXPECT_TRUE(r.events.empty());
}

TEST_F(AppOpenAdTest, ADestroyedManagerNoLongerHearsAppStateChanges) {
    AppOpenRig& r = *rig;
    r.Init({});
    // One listener shows that Init subscribed exactly once, so the 0 checked later proves the
    // subscription was removed.
    EXPECT_EQ(r.admob->AppStateChanged.Count(), 1u);
    engine::Object::Destroy(AppOpenAdManager::instance()->gameObject());
    r.Settle();
    EXPECT_EQ(r.admob->AppStateChanged.Count(), 0u);
    r.LeaveAndReturn(5.0f);
    EXPECT_EQ(r.Shows(), 0);
}

TEST_F(AppOpenAdTest, ResumeGapCountsFromTheLastCloseAndAFailedShowLoadsAgain) {
    AppOpenRig& r = *rig;
    r.Init({.resumeGap = 30});
    // Gets past the 30 s cooldown that applies from the start, so that one second away is enough
    // for the first ad.
    r.h.Advance(31.0f);
    r.LeaveAndReturn(1.0f);
    ASSERT_EQ(r.Shows(), 1);
    r.h.Advance(20.0f);  // the ad plays a while: the gap counts from its close, not its opening
    r.CloseShownAd();
    EXPECT_EQ(r.Count("c_ad_openads_impression_total"), 1);
    // About 30 s after the opening but only 10 s after the close. Counted from the opening, the
    // gap would be over and a second ad would appear.
    r.LeaveAndReturn(10.0f);
    EXPECT_EQ(r.Shows(), 1) << "10 s after the close";
    // Adds 25 s to the earlier 10 s, so about 35 s have passed since the close and the next ad may
    // be shown.
    r.LeaveAndReturn(25.0f);
    EXPECT_EQ(r.Shows(), 2);
    const std::size_t loads = r.Loads();
    // A failed show must also be followed by a load, exactly one, or the manager would be left
    // without an ad.
    r.LastAd()->FailToShow(platform::AdError{1, "boom"}, kAppOpenWorker);
    r.Settle();
    EXPECT_TRUE(r.h.log().Contains(base::LogLevel::Error, "App open ad failed to open full screen content with error : boom"));
    EXPECT_EQ(r.Loads(), loads + 1);
}

TEST_F(AppOpenAdTest, InitOnceAndAComponentBeforeInitShowsNothing) {
    AppOpenRig& r = *rig;
    // The component exists before Init has supplied any switches, so a return in this state must
    // log an error and load nothing.
    auto* early = engine::GameObject::Create("Early")->AddComponent<AppOpenAdManager>();
    ASSERT_NE(early, nullptr);
    r.admob->SetAppState(platform::AppState::Foreground, kAppOpenWorker);
    r.Settle();
    EXPECT_TRUE(r.h.log().Contains(base::LogLevel::Error, "AppOpenAdManager --> not initialized yet!"));
    r.Init({});
    // The second call may only log its error. A single load and the unchanged instance show that
    // it started nothing again, and that the first call used the component already there.
    r.Init({});
    EXPECT_TRUE(r.h.log().Contains(base::LogLevel::Error, "AppOpenAdManager --> already initialized!"));
    EXPECT_EQ(r.Loads(), 1u);
    EXPECT_EQ(AppOpenAdManager::instance(), early) << "the first component stays";
}

TEST_F(AppOpenAdTest, WithoutGettersNoStartAdButResumeAdsWithoutGap) {
    AppOpenRig& r = *rig;
    // Each getter is an empty function, so the manager must fall back to a default without calling
    // it: app-open ads on, start ads off, resume ads on, and no gaps, as the return after 0.1 s
    // shows.
    AppOpenAdManager::Init({}, {}, {}, {}, {}, {}, {});
    r.Settle();
    EXPECT_TRUE(AppOpenAdManager::ShouldShowAppOpenAd());
    EXPECT_EQ(r.Shows(), 0);
    r.LeaveAndReturn(0.1f);
    EXPECT_EQ(r.Shows(), 1);
}

}  // namespace
