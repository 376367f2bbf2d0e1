/*
 * Exercises the services of a booted game: the coin balance and its animation, pooled sounds and
 * music, the rating prompt, notification texts, scene history and the stored form of dates and
 * flags. The shared fixture boots a new harness for each test, and the tests then call a service
 * directly. Frames are stepped where a result depends on animation, playback or scene loading.
 * Some results are read back from PlayerPrefs, to show that a change was stored and not just held
 * in memory.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/core/AudioManager.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerPrefsExtended.h"
#include "game/core/SceneHierarchyOfficer.h"
#include "game/officers/NotificationPrepareOfficer.h"
#include "game/officers/RateUsOfficer.h"
#include "testkit/GameHarness.h"

using namespace engine;

namespace {

class CoreServicesTest : public testing::Test {
protected:
    void SetUp() override { h.Boot(); }
    game::CoinOfficer& coins() { return *h.game().coinOfficer; }
    // Declared before the harness and so destroyed after it, because a listener on the game's
    // event pushes into this vector.
    std::vector<std::string> changes;
    testkit::GameHarness h;
};

TEST_F(CoreServicesTest, TheBalanceStartsAtFiftyNeverGoesBelowZeroAndReportsEveryWrite) {
    h.game().DataChangedEvent.AddListener([this](const std::string& what) { changes.push_back(what); });
    EXPECT_EQ(coins().coins(), 50);
    coins().SetCoins(15);
    // 15 - 20 would be -5, and the balance stops at 0. The following gain therefore counts from 0
    // and gives 20, not 15.
    coins().CoinAdditionAndSubstraction(-20);
    EXPECT_EQ(coins().coins(), 0);
    coins().CoinAdditionAndSubstraction(20);
    EXPECT_EQ(coins().coins(), 20);
    coins().CoinAdditionAndSubstraction(0);
    coins().SetCoins(20);
    // Five calls give four reports: of the last two, which both leave the balance at 20, just one
    // is reported.
    EXPECT_EQ(changes, (std::vector<std::string>{"coins", "coins", "coins", "coins"}));
    h.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 20) << "every write is saved at once";
}

TEST_F(CoreServicesTest, AGainFliesTheBulbsToTheCoinIconAndPulsesThePanel) {
    auto* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    // The officer is handed the slot further down but not the panel or the icon, so the object
    // names used here are part of the setup.
    auto* panel = GameObject::CreateUI("CoinsPanel", canvas->transform());
    auto* icon = GameObject::CreateUI("CoinPanelIcon", panel->transform());
    icon->transform()->SetPosition({900, 1800, 0});
    auto* slot = GameObject::CreateUI("Element_0", canvas->transform());
    slot->transform()->SetPosition({300, 400, 0});
    auto* bulb = GameObject::CreateUI("bulb_0", slot->transform());
    bulb->transform()->SetLocalScale(Vector3::zero());
    bulb->SetActive(false);
    game::CoinOfficer& officer = coins();
    officer.bulbPositions = {slot->transform()};
    officer.bulbPoolSize = 1;
    officer.bulbPanelNormalScale = Vector3::one();

    officer.CoinAdditionAndSubstraction(5);
    h.Step();
    EXPECT_TRUE(bulb->activeSelf());
    float closest = 1e9f, panelScale = 1.0f;
    for (int frame = 0; frame < 150; ++frame) {
        h.Step();
        // The distance is sampled while the bulb is visible, because on landing it is hidden and
        // put back in its slot. The last visible frame can fall short of the icon, hence the wide
        // limit of 400. If the bulb never showed, the huge starting value would fail the check.
        if (bulb->activeSelf())
            closest = std::min(closest, Vector3::Distance(bulb->transform()->position(), {900, 1800, 0}));
        panelScale = std::max(panelScale, panel->transform()->localScale().x);
    }
    EXPECT_LT(closest, 400.0f) << "the bulb flies most of its 1500 units to the coin icon";
    EXPECT_FALSE(bulb->activeSelf()) << "and is put back when it lands";
    EXPECT_EQ(bulb->transform()->localPosition(), Vector3::zero());
    EXPECT_NEAR(panelScale, 1.1f, 0.02f) << "the panel pulses";
    EXPECT_EQ(panel->transform()->localScale(), Vector3::one());
}

TEST_F(CoreServicesTest, PooledSoundsGrowOnDemandAreReusedAndStopWithTheSceneWhenMarked) {
    auto* audio = game::AudioManager::instance();
    ASSERT_NE(audio, nullptr);
    // The long clip lasts 5 seconds, so when it is silent two frames after the scene change it
    // cannot simply have ended.
    AudioClip a = AudioClip::Named("test_a", 0.5f), b = AudioClip::Named("test_b", 5.0f);
    // None of the five has finished when the next one starts, so each needs a source of its own.
    // After 0.6 seconds all are done, and the next Play takes one back and leaves four available.
    for (int i = 0; i < 5; ++i) audio->Play(a, false);
    EXPECT_EQ(audio->inUseSources.size(), 5u);
    h.Advance(0.6f);
    audio->Play(b, true);
    EXPECT_EQ(audio->inUseSources.size(), 1u) << "the finished five were recycled";
    EXPECT_EQ(audio->availableSources.size(), 4u);
    audio->Play(a, false);
    game::GameManager::LoadSceneAsync("Shop");
    h.Steps(2);
    EXPECT_FALSE(h.engine().GetSystem<AudioSystem>().IsClipPlaying(b.name())) << "marked: stopped by the scene loader";
    EXPECT_TRUE(h.engine().GetSystem<AudioSystem>().IsClipPlaying(a.name()));
}

TEST_F(CoreServicesTest, MusicSwitchesAndClips) {
    auto* audio = game::AudioManager::instance();
    // Starts at a value that neither check accepts, so a lookup that leaves it untouched cannot
    // pass.
    float db = 1;
    audio->SetSoundOn(false);
    ASSERT_TRUE(audio->masterMixer.GetFloat("soundvol", db));
    EXPECT_FLOAT_EQ(db, -80.0f);
    audio->masterMixer.GetFloat("musicvol", db);
    EXPECT_FLOAT_EQ(db, 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("soundOn"), 0);
    audio->musicSource->Stop();
    audio->PlayMusic(audio->music);
    EXPECT_FALSE(audio->musicSource->isPlaying()) << "the clip it already holds: nothing, even stopped";
    audio->PlayMusic(audio->musicJoe);
    EXPECT_TRUE(audio->musicSource->isPlaying());
}

TEST_F(CoreServicesTest, RateUsPromptsAtTheRemoteCountsUntilAGoodRating) {
    auto& rate = *h.game().rateUsOfficer;
    EXPECT_EQ(rate.nextRateUsShownLevel, 4);
    h.game().SetTotalLevelPlayedCounter(4);
    EXPECT_TRUE(rate.ShouldShowRateUs());
    rate.RateUsShowed();
    // Showing the prompt at 4 moves the next one to 21, so the same count of 4 no longer triggers
    // it.
    EXPECT_EQ(rate.nextRateUsShownLevel, 21);
    EXPECT_FALSE(rate.ShouldShowRateUs());
    // The count reaches 21, where a prompt would be due again, so the refusal below comes from the
    // rating.
    h.game().SetTotalLevelPlayedCounter(21);
    rate.SetUserGivenRate(4);
    EXPECT_FALSE(rate.ShouldShowRateUs()) << "satisfied players are not asked again";
    // The count is still at 21 and the new rating is low, so this case rests on the stored number
    // of prompts.
    PlayerPrefs::SetInt("rate_shown", 3);
    rate.SetUserGivenRate(1);
    EXPECT_FALSE(rate.ShouldShowRateUs());
}

TEST_F(CoreServicesTest, NotificationTextsByDayAndSceneHistory) {
    auto* officer = game::NotificationPrepareOfficer::Instance();
    ASSERT_NE(officer, nullptr);
    // A day without texts of its own uses the nearest earlier day that has some, so 25 takes the
    // texts of 20 and 45 those of 30. Day 0 has nothing earlier and takes day 1.
    for (auto [day, textDay] : std::vector<std::pair<int, int>>{{8, 7}, {14, 10}, {25, 20}, {45, 30}, {0, 1}, {3, 3}}) {
        std::string text = officer->DecideNotificationText(day);
        bool match = false;
        // Any of the three variants may be chosen, so one match is enough. If no text exists for
        // the day, match stays false and the check fails.
        for (int v = 1; v <= 3; ++v)
            if (auto* t = game::Strings::TryGet("notificationDay_" + std::to_string(textDay) + "_" + std::to_string(v)))
                match |= *t == text;
        EXPECT_TRUE(match) << day;
    }
    auto& hierarchy = *h.game().sceneHierarchyOfficer;
    game::GameManager::LoadSceneAsync("Levels");
    game::GameManager::LoadSceneAsync("Shop");
    // No frame is stepped, so the history is written when a load is requested and not when it
    // finishes.
    EXPECT_EQ(hierarchy.previousScene, "Levels");
    EXPECT_EQ(hierarchy.currentScene, "Shop");
}

TEST(PlayerPrefsExtendedTest, DatesRoundTripThroughTheirPackedForm) {
    testkit::GameHarness h;
    auto local = base::DateTime::Now();
    game::PlayerPrefsExtended::SetDateTime("when", local);
    // The comparison is exact, so packing must not lose any fraction of a second that DateTime
    // keeps.
    EXPECT_EQ(game::PlayerPrefsExtended::GetDateTime("when", base::DateTime::MinValue()), local);
    EXPECT_EQ(game::PlayerPrefsExtended::GetDateTime("absent", base::DateTime::MaxValue()), base::DateTime::MaxValue());
    // Text that cannot be read as a date gives the caller's default, just like a missing key.
    PlayerPrefs::SetString("broken", "not a date");
    EXPECT_EQ(game::PlayerPrefsExtended::GetDateTime("broken", base::DateTime::MaxValue()), base::DateTime::MaxValue());
    game::PlayerPrefsExtended::SetBool("flag", true);
    EXPECT_TRUE(game::PlayerPrefsExtended::GetBool("flag"));
    // A missing flag reads as false even with true passed as the second argument.
    EXPECT_FALSE(game::PlayerPrefsExtended::GetBool("absent", true));
}

}  // namespace
