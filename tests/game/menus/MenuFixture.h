#pragma once
// The menu screens through their real scenes: a booted game, a scripted mediation manager bound
// behind the ad facade, stub level scenes for the stories a test opens, and helpers to reach a
// screen as the level flow does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/AbstractAdManager.h"
#include "game/core/AdFacade.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "testkit/FakeAdManager.h"
#include "engine/storage/SettingsStore.h"
#include "testkit/GameHarness.h"
#include "tests/game/core/StubLevel.h"

namespace menutest {

using Result = game::AbstractAdManager::RewardedAdResult;

// A mediation manager whose rewarded ads answer as the test says: at once, or when the test
// finishes the pending one.
class ScriptedAds : public testkit::FakeAdManager {
public:
    bool rewardedReady = true;
    Result result = Result::Rewarded;
    bool deferred = false;
    int rewardedShown = 0;
    std::function<void(Result)> pending;

    bool IsInterstitialAdReady() const override { return false; }
    void ShowInterstitial(std::function<void(bool)> onComplete) override {
        if (onComplete) onComplete(false);
    }
    bool IsRewardedAdReady() const override { return rewardedReady; }
    void ShowRewardedAd(std::function<void(Result)> onComplete) override {
        ++rewardedShown;
        if (deferred) pending = std::move(onComplete);
        else if (onComplete) onComplete(result);
    }
    void Finish(Result r) {
        auto done = std::move(pending);
        pending = nullptr;
        if (done) done(r);
    }
    bool IsBannerViewVisible() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
};

inline const char* NameOf(Result r) {
    switch (r) {
        case Result::NotInitialized: return "NotInitialized";
        case Result::NotLoaded: return "NotLoaded";
        case Result::Rewarded: return "Rewarded";
        case Result::Cancelled: return "Cancelled";
        case Result::FailedToDisplay: return "FailedToDisplay";
        case Result::FailedToLoad: return "FailedToLoad";
    }
    return "?";
}

// Every result a rewarded ad can end with except the paying one.
inline const std::vector<Result>& NonPaying() {
    static const std::vector<Result> all{Result::NotInitialized, Result::NotLoaded, Result::Cancelled,
                                         Result::FailedToDisplay, Result::FailedToLoad};
    return all;
}

class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        h.Boot();
        // The partner game's welcome pop-up was seen on an earlier start: it covers no screen here.
        h.settings().SetInt("ZovuzaRivozWelcomePopUp", 1);
        game::AdFacade::Bind(&ads);
    }
    void TearDown() override { game::AdFacade::Unbind(&ads); }

    game::GameManager& gm() { return h.game(); }
    int Coins() { return gm().coinOfficer->coins(); }
    static int Entries(game::Story story) { return static_cast<int>(game::Strings::levels().at(story).size()); }
    // Stub scenes for every level of a story, so openings land.
    void StubStory(game::Story story) {
        const auto& ids = game::Strings::levels().at(story);
        for (size_t i = 1; i + 1 < ids.size(); ++i)
            gametest::RegisterStubLevel(h, std::string(game::StoryName(story)) + std::to_string(ids[i]));
    }
    // The state the level flow leaves after passing `level` of `story`, then the scene loaded.
    void After(game::Story story, int level, const std::string& scene) {
        gm().currentStory = story;
        gm().SetCurrentLevel(story, level);
        gm().SetLastUnlockedLevel(story, level + 1);
        h.LoadScene(scene);
        h.Step();
    }
    bool Tap(const std::string& name) {
        if (!engine::GameObject::Find(name)) return false;
        h.input().Tap(name);
        return true;
    }
    template <class T>
    T& The() {
        T* t = engine::FindObjectOfType<T>();
        if (!t) throw std::runtime_error("not on screen");
        return *t;
    }
    // The active scene after the screen has had time to move on.
    std::string SceneAfter(float seconds) {
        h.Advance(seconds);
        return h.ActiveSceneName();
    }
    bool Sent(const std::string& event) {
        auto names = h.AnalyticsEvents();
        return std::find(names.begin(), names.end(), event) != names.end();
    }
    int Count(const std::string& event) {
        auto names = h.AnalyticsEvents();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }

    testkit::GameHarness h;
    ScriptedAds ads;
};

}  // namespace menutest
