// Achievements: thresholds, the once-per-install backfill, the coin deltas, the hint-less
// count, and a grant that holds only once the platform has confirmed it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/storage/PlayerPrefs.h"
#include "game/achievements/AchievementEventHandler.h"
#include "game/achievements/AchievementManager.h"
#include "game/achievements/AndroidAchievementService.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/engagement/HintEvents.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"
#include "platform/standins/StandInAchievements.h"
#include "testkit/GameHarness.h"
#include "tests/game/devices/DeviceTestSupport.h"

using devices_test::Settle;
using engine::PlayerPrefs;
using game::AchievementEventHandler;
using game::AchievementManager;
using game::AchievementType;
using game::GameManager;
using Handler = game::AchievementEventHandler;

namespace {

using T = AchievementType;

// The achievements the platform was told about (a progress of 100).
std::set<AchievementType> Reported(const platform::StandInAchievements& platformAchievements) {
    std::set<AchievementType> out;
    for (const auto& [type, id] : game::AndroidAchievementService::GpgsIdsMap())
        if (platformAchievements.progress().contains(id)) out.insert(type);
    return out;
}

// Reads the stored grant, which is separate from what Reported sees: a report that was sent but
// not confirmed appears in the platform's journal while this stays false.
bool Granted(AchievementType type) {
    return PlayerPrefs::GetInt(std::string(Handler::GrantedPrefix) + std::string(game::AchievementName(type))) == 1;
}

class AchievementsTest : public testing::Test {
protected:
    testkit::GameHarness h;
    platform::StandInAchievements* platformAchievements = nullptr;

    AchievementsTest() { Fresh(); }

    // Binds the platform stand-in of this run and boots the game (not yet the achievements).
    GameManager& Fresh() {
        platformAchievements = &platform::Services::Install<platform::StandInAchievements>();
        game::ThreadDispatcher::Init();
        return h.Boot();
    }
    // Settling lets the answers to the first reports come in, so callers can check grants straight
    // away.
    void Start() {
        AchievementManager::Init();
        Settle(h, 0.1f);
    }
    std::set<AchievementType> Reported() const { return ::Reported(*platformAchievements); }
    void CompleteLevels(int n) {
        // Raises the completion event directly; no level is played and the current level stays the
        // same.
        for (int i = 0; i < n; ++i) GameManager::OnLevelCompleted().Invoke(1);
        Settle(h, 0.05f);
    }
    void BuyHints(int n) {
        // Alternates between the two purchase events, starting with OnNewHintPurchased, so a call
        // with 1 raises only that one.
        for (int i = 0; i < n; ++i) (i % 2 ? game::HintEvents::OnNewHint2Purchased() : game::HintEvents::OnNewHintPurchased()).Invoke();
        Settle(h, 0.05f);
    }
};

TEST_F(AchievementsTest, TheFirstStartBackfillsPlayedLevelsAndCoinsOnce) {
    GameManager& gm = h.game();
    gm.SetTotalLevelPlayedCounter(12);
    gm.coinOfficer->SetCoins(300);
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt(Handler::LevelsDoneKey), 12);
    EXPECT_EQ(PlayerPrefs::GetInt(Handler::CoinsCollectedKey), 300);
    EXPECT_EQ(PlayerPrefs::GetInt(Handler::CoinLastSeenKey), 300);
    EXPECT_EQ(PlayerPrefs::GetInt(Handler::BackfillDoneKey), 1);
    // Twelve levels pass the marks at 1, 5 and 10 but not the later ones, and 300 coins are below
    // the 500 for CoinSaver. HintlessHero is missing although five levels were played: backfilled
    // levels do not count as hint-less.
    EXPECT_EQ(Reported(), (std::set<T>{T::FirstStep, T::FirstChapterDone, T::HalfwayThere}));
    EXPECT_TRUE(h.log().Contains("[Achievements] Init edildi. service=AndroidAchievementService"));
    EXPECT_EQ(platformAchievements->journal().Count("Authenticate"), 1u);

    // Raised far above 12, so a second backfill would show up both in the stored count and in new
    // reports.
    gm.SetTotalLevelPlayedCounter(40);
    h.engine().Quit();
    h.Restart();
    Fresh();
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt(Handler::LevelsDoneKey), 12) << "the backfill ran once per install";
    EXPECT_TRUE(Reported().empty()) << "nothing left to send";
}

TEST(AchievementThresholdTest, EachThresholdGrantsItsAchievement) {
    struct Row {
        int levels, hints, collected;  // collected includes the 50 coins of a first start
        std::set<T> granted;
    };
    // Rows two and three sit on both sides of a limit: 4 levels against 5 and 499 coins against
    // 500. The hints bought here do not spoil HintlessHero, because only the purchase event is
    // raised and no level is marked as having its hint.
    const Row rows[] = {
        {1, 0, 50, {T::FirstStep}},
        {4, 1, 499, {T::FirstStep, T::FirstHint}},
        {5, 5, 500, {T::FirstStep, T::FirstChapterDone, T::HintlessHero, T::FirstHint, T::HintCurious, T::CoinSaver}},
        {10, 10, 1000, {T::FirstStep, T::FirstChapterDone, T::HalfwayThere, T::HintlessHero, T::FirstHint, T::HintCurious,
                        T::HintAddict, T::CoinSaver, T::CoinCollector}},
        {20, 50, 2000, {T::FirstStep, T::FirstChapterDone, T::HalfwayThere, T::AdventureContinues, T::ChapterHunter,
                        T::HintlessHero, T::FirstHint, T::HintCurious, T::HintAddict, T::HintMaster, T::HintCollector,
                        T::HintGatherer, T::CoinSaver, T::CoinCollector, T::CoinRich}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.levels);
        // A new harness for each row, so levels, hints and coins are counted from the start again.
        testkit::GameHarness h;
        auto& platformAchievements = platform::Services::Install<platform::StandInAchievements>();
        game::ThreadDispatcher::Init();
        GameManager& gm = h.Boot();
        AchievementManager::Init();
        Settle(h, 0.05f);
        for (int i = 0; i < row.levels; ++i) GameManager::OnLevelCompleted().Invoke(1);
        for (int i = 0; i < row.hints; ++i) game::HintEvents::OnNewHintPurchased().Invoke();
        // The 50 starting coins were counted at Init, so only the rest is added. For 499 the
        // balance goes from 50 to 499, an increase of 449, and 50 + 449 = 499.
        gm.coinOfficer->SetCoins(gm.coinOfficer->coins() + row.collected - 50);
        Settle(h, 0.05f);
        EXPECT_EQ(PlayerPrefs::GetInt(Handler::CoinsCollectedKey), row.collected);
        EXPECT_EQ(Reported(platformAchievements), row.granted);
        for (T type : row.granted) EXPECT_TRUE(Granted(type)) << game::AchievementName(type);
    }
}

TEST_F(AchievementsTest, CoinsCountOnlyIncreasesOfTheBalance) {
    GameManager& gm = h.game();
    gm.coinOfficer->SetCoins(100);
    Start();
    const int before = PlayerPrefs::GetInt(Handler::CoinsCollectedKey);
    gm.coinOfficer->SetCoins(80);
    gm.coinOfficer->SetCoins(130);
    // The drop to 80 adds nothing but becomes the last balance seen, so the rise to 130 counts as
    // 50. Measured from the old 100 it would have been only 30.
    EXPECT_EQ(PlayerPrefs::GetInt(Handler::CoinsCollectedKey) - before, 50);
    EXPECT_EQ(PlayerPrefs::GetInt(Handler::CoinLastSeenKey), 130);
    gm.DataChangedEvent.Invoke("lang");
    EXPECT_EQ(PlayerPrefs::GetInt(Handler::CoinsCollectedKey) - before, 50) << "other fields are not coins";
}

TEST_F(AchievementsTest, ALevelWhoseHintWasBoughtNeverCountsAsHintless) {
    Start();
    // Marks the hint of the current level as bought. The completions below all look at this one
    // key, because the current level does not change between them.
    PlayerPrefs::SetInt(h.game().currentLevelLocal() + "hint1", 1);
    CompleteLevels(6);
    EXPECT_EQ(PlayerPrefs::GetInt(Handler::HintlessLevelsKey), 0);
    EXPECT_FALSE(Granted(T::HintlessHero));

    PlayerPrefs::DeleteKey(h.game().currentLevelLocal() + "hint1");
    // The six earlier completions left the count at 0, so these four bring it to 4, one short of
    // the grant.
    CompleteLevels(4);
    EXPECT_FALSE(Granted(T::HintlessHero));
    CompleteLevels(1);
    EXPECT_TRUE(Granted(T::HintlessHero)) << "the fifth hint-less level";
}

TEST_F(AchievementsTest, BoughtHintsOfBothPopUpsCountTogether) {
    Start();
    BuyHints(1);
    EXPECT_TRUE(Granted(T::FirstHint));
    // One hint before and 48 now make 49, just below the mark of 50.
    BuyHints(48);
    EXPECT_FALSE(Granted(T::HintGatherer));
    BuyHints(1);
    EXPECT_EQ(PlayerPrefs::GetInt(Handler::TotalHintsKey), 50);
    EXPECT_TRUE(Granted(T::HintGatherer));
}

TEST_F(AchievementsTest, CompletedStoriesCount) {
    GameManager& gm = h.game();
    const game::Story stories[] = {game::Story::Joe, game::Story::Tom, game::Story::Betty};
    for (game::Story story : stories) {
        // Checked at the top of each round, so it also shows that one and then two completed
        // stories are not enough; the third, Betty, brings the grant.
        EXPECT_FALSE(Granted(T::StoryBegins));
        const int count = static_cast<int>(gm.currentLanguageLevelList().at(story).size());
        gm.SetLastUnlockedLevel(story, count - 1);
        ASSERT_TRUE(gm.IsStoryCompleted(story));
        // Joe's story is already complete when the achievements start, while the other two are
        // completed with the handler running.
        if (story == game::Story::Joe) Start();
        CompleteLevels(1);
    }
    EXPECT_TRUE(Granted(T::StoryBegins));
    EXPECT_FALSE(Granted(T::StoryFollower));
}

TEST_F(AchievementsTest, AnUnconfirmedUnlockIsNotGrantedAndIsSentAgainAtTheNextStart) {
    // Every report is answered with a refusal, from a worker thread. It is set before Start so
    // that no report gets the default answer.
    platformAchievements->reportScript().Always(false, devices_test::kWorker);
    Start();
    CompleteLevels(1);
    EXPECT_EQ(platformAchievements->journal().Count("ReportProgress"), 1u);
    EXPECT_FALSE(Granted(T::FirstStep));
    EXPECT_TRUE(h.log().Contains("[Achievements][Android] Unlock FirstStep -> False"));

    h.engine().Quit();
    h.Restart();
    Fresh();
    platformAchievements->reportScript().Always(true, devices_test::kWorker);
    Start();
    EXPECT_EQ(Reported(), std::set<T>{T::FirstStep}) << "sent again without a new completion";
    EXPECT_TRUE(Granted(T::FirstStep));
    CompleteLevels(1);
    // The journal is new in this run, so the single entry is the report sent at start; the second
    // completion added none.
    EXPECT_EQ(platformAchievements->journal().Count("ReportProgress"), 1u) << "granted ones are not sent again";
}

TEST_F(AchievementsTest, AConfirmationFromTheServicesThreadIsStoredOnTheMainThreadAndNothingIsSentTwiceMeanwhile) {
    platformAchievements->reportScript().Always(true, devices_test::kWorker);
    Start();
    // Raised directly and not through CompleteLevels, which settles afterwards and would let the
    // answer arrive before the second completion.
    GameManager::OnLevelCompleted().Invoke(1);
    GameManager::OnLevelCompleted().Invoke(1);
    EXPECT_EQ(platformAchievements->journal().Count("ReportProgress"), 1u) << "awaiting its answer";
    // Waits for the worker without stepping a frame. That separates the two halves: the answer has
    // arrived, but the main thread has not yet handled it.
    platform::WaitForWorkerCallbacks();
    EXPECT_FALSE(Granted(T::FirstStep)) << "the worker only queues the answer";
    h.Step();
    EXPECT_TRUE(Granted(T::FirstStep));
}

TEST_F(AchievementsTest, APlatformFailureIsLoggedAndAnUnlockBeforeInitStartsTheFacade) {
    platformAchievements->FailCalls("gpgs down", "ReportProgress");
    EXPECT_FALSE(AchievementManager::IsInited());
    // Init is deliberately not called first; Unlock has to do it and must also keep the platform's
    // failure from reaching the caller.
    AchievementManager::Unlock(T::CoinRich);
    EXPECT_TRUE(AchievementManager::IsInited());
    EXPECT_NE(AchievementEventHandler::instance(), nullptr) << "the facade made the handler";
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "[Achievements] Unlock(CoinRich) hatasi: gpgs down"));

    // Passing no message ends the scripted failure for this call.
    platformAchievements->FailCalls(std::nullopt, "ReportProgress");
    AchievementManager::Increment(T::HintMaster, 3);
    AchievementManager::ShowAchievementsUI();
    Settle(h, 0.05f);
    EXPECT_EQ(platformAchievements->increments().at(game::AndroidAchievementService::GpgsIdsMap().at(T::HintMaster)), 3);
    EXPECT_EQ(platformAchievements->journal().Count("ShowAchievementsUI"), 1u);
}

TEST(AchievementIdsTest, EveryAchievementHasItsOwnId) {
    std::set<std::string> ids;
    for (const auto& [type, id] : game::AndroidAchievementService::GpgsIdsMap()) ids.insert(id);
    EXPECT_EQ(game::AndroidAchievementService::GpgsIdsMap().size(), static_cast<std::size_t>(game::kAchievementCount));
    // The set drops duplicates, so two achievements sharing an id would make it smaller than the
    // count even though the table itself is complete.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(game::kAchievementCount));
}

TEST_F(AchievementsTest, AFailedSignInIsLoggedAndUnlocksAreStillSent) {
    platformAchievements->signInScript().Always(platform::SignInStatus::Canceled);
    Start();
    EXPECT_TRUE(h.log().Contains("[Achievements][Android] GPGS auth status: Canceled"));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "[Achievements][Android] Giris basarisiz."));
    CompleteLevels(1);
    // The refused sign-in does not block the unlock: it is sent, confirmed and stored.
    EXPECT_TRUE(Granted(T::FirstStep));
}

}  // namespace
