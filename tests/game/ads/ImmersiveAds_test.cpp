#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/ImmersiveAdController.h"
#include "game/ads/ImmersiveAdPlace3D.h"
#include "game/ads/ImmersiveAdPlaceOnCanvas.h"
#include "game/ads/ImmersiveAdTestPanelExample.h"
#include "game/ads/StaticCrossPromo.h"
#include "game/core/AdFacade.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdMob.h"
#include "testkit/GameHarness.h"

using engine::GameObject;
using game::ImmersiveAdAspectRatio;
using game::ImmersiveAdBuilder;
using game::ImmersiveAdPlacement;
using platform::AdFormat;
using platform::AdLoadOutcome;
using platform::CallbackThread;

namespace {

// No delay, but still on another thread: a result exists as soon as the worker is done, while the
// game reacts to it only in a later frame. That split is why tests alternate waiting for the
// worker with stepping.
constexpr platform::Timing kImmersiveWorker{0.0f, CallbackThread::Worker};

// The persistent controller with a canvas builder for menus (1x1) and a 3D builder for levels
// (6x5); the service answers from a worker thread.
struct Immersive {
    testkit::GameHarness h;
    platform::StandInAdMob* admob = &platform::Services::Install<platform::StandInAdMob>();
    game::ImmersiveAdController* controller = nullptr;
    ImmersiveAdBuilder* canvas = nullptr;
    ImmersiveAdBuilder* object3d = nullptr;

    // Loads succeed unless a test changes the script afterwards. The controller is added last,
    // when both child builders already hang under the root with their kind, placement, ratio and
    // ad unit filled in.
    Immersive() {
        admob->loadScript(AdFormat::Immersive).Always(AdLoadOutcome::Filled(), kImmersiveWorker);
        engine::BuildScope build(h.engine().world());
        GameObject* root = GameObject::Create("ImmersiveAdController");
        canvas = Builder(root, "CanvasMenu", platform::ImmersiveAdKind::Canvas, ImmersiveAdPlacement::Menu,
                         ImmersiveAdAspectRatio::OneByOne);
        object3d = Builder(root, "Object3DLevel", platform::ImmersiveAdKind::Object3D, ImmersiveAdPlacement::InLevel,
                           ImmersiveAdAspectRatio::SixByFive);
        controller = root->AddComponent<game::ImmersiveAdController>();
    }
    // The ad unit is derived from the object name, for example "unit-CanvasMenu". Loads and
    // LoaderOf find a builder's traffic by that string alone, so two builders in one fixture need
    // different names.
    static ImmersiveAdBuilder* Builder(GameObject* root, const char* name, platform::ImmersiveAdKind kind,
                                       ImmersiveAdPlacement placement, ImmersiveAdAspectRatio ratio) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(root->transform());
        auto* b = go->AddComponent<ImmersiveAdBuilder>();
        b->immersiveInGameAdType = kind;
        b->AdPlacementType = placement;
        b->aspectRatio = ratio;
        b->ANDROID_AD_UNIT = std::string("unit-") + name;
        return b;
    }
    // Stands in for the SDK's start signal. The 12 frames leave time for the builders to send
    // their first requests and, with the undelayed script, to receive the answers.
    void StartAdMob() {
        game::AdFacade::AdMobInitialized().Invoke();
        Settle(12);
    }
    // Each round first lets the worker finish and then runs a frame that can handle its results.
    // The closing wait covers loads sent in the last frame: their answers have arrived when this
    // returns, but no frame has handled them yet.
    void Settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            platform::WaitForWorkerCallbacks();
            h.Step();
        }
        platform::WaitForWorkerCallbacks();
    }
    // Counts requests since the service was installed, not loads in progress or successes. Tests
    // therefore compare with an earlier value, as in before + 1. The first argument of the
    // journalled call is the ad unit.
    std::size_t Loads(const ImmersiveAdBuilder* b) const {
        std::size_t n = 0;
        for (const auto& call : admob->journal().CallsTo("LoadImmersiveAd"))
            if (call.args.at(0) == b->ANDROID_AD_UNIT) ++n;
        return n;
    }
    // Returns the newest loader for the builder's ad unit, since a later match overwrites an
    // earlier one, and null if the builder has created none.
    std::shared_ptr<platform::StandInImmersiveAdLoader> LoaderOf(const ImmersiveAdBuilder* b) const {
        std::shared_ptr<platform::StandInImmersiveAdLoader> last;
        for (const auto& loader : admob->immersiveLoaders())
            if (loader->spec().adUnitId == b->ANDROID_AD_UNIT) last = loader;
        return last;
    }
};

// A 3D placement for levels with its holders and frames.
struct Place {
    GameObject* root;
    game::ImmersiveAdPlace3D* place;
    GameObject *crossPromo, *adHolder, *holder1x1, *holder6x5, *parent6x5;

    // The root is switched off before the placement component is added and on again only at the
    // end, so the component becomes active with its holders already assigned.
    explicit Place(testkit::GameHarness& h, bool active = true) {
        engine::BuildScope build(h.engine().world());
        root = GameObject::Create("LevelAdPlace");
        root->SetActive(false);
        auto child = [&](const char* name, GameObject* parent) {
            GameObject* go = GameObject::Create(name);
            go->transform()->SetParent(parent->transform());
            return go;
        };
        crossPromo = child("StaticCrossPromo", root);
        adHolder = child("AdHolder", root);
        holder1x1 = child("Holder1x1", adHolder);
        holder6x5 = child("Holder6x5", adHolder);
        parent6x5 = child("Parent6x5", holder6x5);
        // Both views start hidden, so whichever one a test later finds active was switched on by
        // the placement and not by this setup.
        crossPromo->SetActive(false);
        adHolder->SetActive(false);
        place = root->AddComponent<game::ImmersiveAdPlace3D>();
        place->requestingImmersiveAdPlacement = ImmersiveAdPlacement::InLevel;
        place->staticCrossPromoHolder = crossPromo;
        place->immersiveAdHolder = adHolder;
        // The square shape has no separate parent object here. Tests with a Place use the 3D
        // builder, whose ratio is 6x5, so the ad's parent is expected to be parent6x5.
        place->immersiveAdPlace1x1 = {holder1x1, nullptr};
        place->immersiveAdPlace6x5 = {holder6x5, parent6x5};
        root->SetActive(active);
    }
};

TEST(ImmersiveAdsTest, FailedLoadsWaitTenFifteenTwentySecondsOfGameTimeAndASuccessResets) {
    Immersive r;
    r.admob->loadScript(AdFormat::Immersive).Always(AdLoadOutcome::Failed(3, "no fill"), kImmersiveWorker);
    r.StartAdMob();
    ASSERT_EQ(r.Loads(r.object3d), 1u);
    std::vector<float> gaps;
    float last = engine::Time::time();
    std::size_t seen = 1;
    // The limit of 100 seconds of game time ends the loop if a retry never comes, and the size
    // check below then reports it. The three expected waits add up to 45 seconds.
    while (gaps.size() < 3 && engine::Time::time() < 100.0f) {
        // One frame at a time, so that a retry is noticed in the frame that sends it and the
        // measured gap is off by little more than a frame.
        r.Settle(1);
        if (r.Loads(r.object3d) > seen) {
            seen = r.Loads(r.object3d);
            gaps.push_back(engine::Time::time() - last);
            last = engine::Time::time();
            // Two gaps mean that the second retry has just gone out and been answered with a
            // failure. That failure causes the 20 second wait, and the new script applies to the
            // third retry, which succeeds.
            if (gaps.size() == 2) r.admob->loadScript(AdFormat::Immersive).Always(AdLoadOutcome::Filled(), kImmersiveWorker);
        }
    }
    ASSERT_EQ(gaps.size(), 3u);
    const float expected[] = {10, 15, 20};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(gaps[i], expected[i], 0.1f) << "after failure " << i + 1;
    r.Settle();
    EXPECT_TRUE(r.object3d->IsAdReadyToShow());
    EXPECT_EQ(r.object3d->coolDownTimeForNewRequest, 0.0f);
    EXPECT_TRUE(r.h.log().Contains("Immersive in-game display ad failed to load prog: no fill"));
    const auto events = r.h.AnalyticsEvents();
    // The 3D builder alone fails three times: the first load and two retries. The script covers
    // the whole format, so the canvas builder's loads fail under it too, hence a lower bound
    // instead of an exact count.
    EXPECT_GE(std::count(events.begin(), events.end(), "c_debug_ad_immersive_failed"), 3);

    // A failure after the success waits 5 s, and not while game time stands still.
    r.admob->loadScript(AdFormat::Immersive).Always(AdLoadOutcome::Failed(3, "no fill"), kImmersiveWorker);
    r.object3d->RequestNewPreloadedAd();
    r.Settle();
    const std::size_t before = r.Loads(r.object3d);
    engine::Time::SetTimeScale(0.0f);
    // Ten seconds would be twice the 5 second wait, so an unchanged count shows that the wait does
    // not run while the time scale is zero.
    r.h.Advance(10.0f);
    EXPECT_EQ(r.Loads(r.object3d), before);
    engine::Time::SetTimeScale(1.0f);
    r.h.Advance(5.1f);
    r.Settle();
    EXPECT_EQ(r.Loads(r.object3d), before + 1);
}

TEST(ImmersiveAdsTest, APlacementWaitsThenShowsTheCrossPromotionThenTheAd) {
    Immersive r;
    // The one second delay keeps the load pending while StartAdMob runs its 12 frames, which makes
    // the stage between request and ad visible. Advancing 1.2 seconds later on passes it.
    r.admob->loadScript(AdFormat::Immersive).Always(AdLoadOutcome::Filled(), {1.0f, CallbackThread::Worker});
    Place p(r.h);
    r.Settle(30);
    EXPECT_FALSE(p.crossPromo->activeSelf()) << "nothing of its own before the immersive service";
    EXPECT_FALSE(p.adHolder->activeSelf());
    r.StartAdMob();
    EXPECT_TRUE(p.crossPromo->activeSelf());
    EXPECT_FALSE(p.adHolder->activeSelf());
    // activeSelf reads an object's own flag regardless of its parents. The 6x5 frame is thus
    // already chosen while the ad holder above it is still hidden.
    EXPECT_TRUE(p.holder6x5->activeSelf());
    EXPECT_FALSE(p.holder1x1->activeSelf());
    const auto lines = r.admob->journal().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CreateImmersiveAdLoader(unit-Object3DLevel, Object3D, 6x5)"), lines.end());
    r.h.Advance(1.2f);
    r.Settle();
    EXPECT_FALSE(p.crossPromo->activeSelf());
    EXPECT_TRUE(p.adHolder->activeSelf());
    auto ad = r.LoaderOf(r.object3d)->lastAd();
    ASSERT_NE(ad, nullptr);
    // The loaded ad must hang under the placement's own 6x5 parent, although the builder that
    // loaded it belongs to the controller and knows no level object from its setup.
    EXPECT_EQ(ad->placement().parentInstanceId, p.parent6x5->GetInstanceID());
    EXPECT_TRUE(ad->shown()) << "the placement's request shows the ad once loaded";
}

TEST(ImmersiveAdsTest, APlacementsReactionsLeaveTheSharedBuilderWhenItIsDisabledReAddedOrDestroyed) {
    Immersive r;
    r.StartAdMob();
    // Baselines are taken before the placement exists, because the builder may have listeners of
    // its own. Later checks expect exactly one more while the placement is active and the baseline
    // again once it is not.
    const std::size_t loaded0 = r.object3d->OnAdLoaded.ListenerCount();
    const std::size_t failed0 = r.object3d->OnAdFailedToLoad.ListenerCount();
    Place p(r.h);
    r.Settle();
    EXPECT_EQ(r.object3d->OnAdLoaded.ListenerCount(), loaded0 + 1);
    for (int i = 0; i < 3; ++i) {
        p.place->RequestImmersiveAd();
        EXPECT_EQ(r.object3d->OnAdLoaded.ListenerCount(), loaded0 + 1) << "a new request replaces them";
        EXPECT_EQ(r.object3d->OnAdFailedToLoad.ListenerCount(), failed0 + 1);
    }
    p.root->SetActive(false);
    EXPECT_EQ(r.object3d->OnAdLoaded.ListenerCount(), loaded0);
    EXPECT_EQ(r.object3d->OnAdFailedToLoad.ListenerCount(), failed0);
    p.root->SetActive(true);
    r.Settle();
    EXPECT_EQ(r.object3d->OnAdLoaded.ListenerCount(), loaded0 + 1);
    // Frames are run after Destroy before the counts are read, so that the removal and the
    // placement's cleanup have taken place.
    engine::Object::Destroy(p.root);
    r.Settle();
    EXPECT_EQ(r.object3d->OnAdLoaded.ListenerCount(), loaded0);
    EXPECT_EQ(r.object3d->OnAdFailedToLoad.ListenerCount(), failed0);
    r.object3d->RequestNewPreloadedAd();
    r.Settle();
    EXPECT_TRUE(r.object3d->IsAdReadyToShow()) << "the builder goes on serving without the placement";
}

TEST(ImmersiveAdsTest, AFailedLoadAfterAnAdBringsTheCrossPromotionBack) {
    Immersive r;
    r.StartAdMob();
    Place p(r.h);
    r.Settle(6);
    ASSERT_TRUE(p.adHolder->activeSelf());
    r.admob->loadScript(AdFormat::Immersive).Always(AdLoadOutcome::Failed(3, "no fill"), kImmersiveWorker);
    // The request goes to the builder directly and the placement asks for nothing. It changes its
    // view only through the reactions it left on the builder's events.
    r.object3d->RequestNewPreloadedAd();
    r.Settle();
    EXPECT_TRUE(p.crossPromo->activeSelf());
    EXPECT_FALSE(p.adHolder->activeSelf());
}

TEST(ImmersiveAdsTest, ADisabledBuilderLeavesItsLoaderAndADestroyedOneDestroysItsAd) {
    Immersive r;
    r.StartAdMob();
    // The shared pointer keeps the loader alive after the builder lets go of it, so its listener
    // counts can still be read.
    auto loader = r.LoaderOf(r.canvas);
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->OnAdLoaded.Count(), 1u);
    r.canvas->gameObject()->SetActive(false);
    EXPECT_EQ(loader->OnAdLoaded.Count(), 0u);
    EXPECT_EQ(loader->OnAdFailedToLoad.Count(), 0u);
    EXPECT_EQ(loader->OnAdClicked.Count(), 0u);
    EXPECT_EQ(loader->OnAdImpressionRecorded.Count(), 0u);

    auto ad = r.LoaderOf(r.object3d)->lastAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(ad->destroyed());
    engine::Object::Destroy(r.object3d->gameObject());
    r.Settle();
    EXPECT_TRUE(ad->destroyed());
}

TEST(ImmersiveAdsTest, ClicksAndImpressionsFromAWorkerAreCountedOnTheMainThread) {
    Immersive r;
    r.StartAdMob();
    // Clears the flag first, so that finding it set at the end can only come from the click below.
    game::AppOpenAdManager::ClearSafeExit();
    auto loader = r.LoaderOf(r.canvas);
    ASSERT_NE(loader, nullptr);
    loader->Click(kImmersiveWorker);
    loader->RecordImpression(kImmersiveWorker);
    // Waits for the worker without running a frame. The click and the impression have been raised
    // by now, yet neither the flag nor the analytics may have changed until Settle steps the main
    // thread.
    platform::WaitForWorkerCallbacks();
    EXPECT_FALSE(game::AppOpenAdManager::IsSafeExit()) << "handled on the main thread only";
    {
        const auto early = r.h.AnalyticsEvents();
        EXPECT_EQ(std::count(early.begin(), early.end(), "c_ad_immersive_impression_gampelay_total"), 0) << "nor the impression";
    }
    r.Settle();
    EXPECT_TRUE(game::AppOpenAdManager::IsSafeExit());
    const auto events = r.h.AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "c_ad_immersive_click_gameplay_total"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "c_ad_immersive_impression_gampelay_total"), events.end());
    EXPECT_TRUE(r.h.log().Contains("Immersive in-game display ad click recorded. prog: CanvasMenu"));
}

TEST(ImmersiveAdsTest, ShowAdHonoursTheBlockListAndAnUnusedBuilderSwitchesItselfOff) {
  {
    Immersive r;
    r.StartAdMob();
    auto ad = r.LoaderOf(r.canvas)->lastAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_FALSE(ad->shown()) << "preloaded without showing";
    game::AdBlockHelper::Init([] { return std::string{}; }, [] { return std::string(R"({"Admob": {"inter": {"all": ["0-1000000"]}}})"); }, {});
    // The ad is loaded and ready at this point, so it stays hidden because of the block list and
    // not for want of an ad.
    r.canvas->ShowAd();
    EXPECT_FALSE(ad->shown());
  }
    Immersive off;
    // Cleared before AdMob starts, since the builder must drop out before its first request: its
    // object goes inactive and the journal holds no load for its unit.
    off.canvas->useOnAndroid = false;
    off.StartAdMob();
    EXPECT_FALSE(off.canvas->gameObject()->activeSelf());
    EXPECT_EQ(off.Loads(off.canvas), 0u);
}

TEST(ImmersiveAdsTest, TheCanvasCrossPromotionTakesTheFrameOfTheLastActiveAdFrame) {
    Immersive r;
    engine::BuildScope build(r.h.engine().world());
    GameObject* root = GameObject::Create("CanvasPlace");
    auto* place = root->AddComponent<game::ImmersiveAdPlaceOnCanvas>();
    GameObject* adFrames = GameObject::Create("AdFrames");
    GameObject* promoFrames = GameObject::Create("PromoFrames");
    // Both containers get children with the same names in the same order, so an ad frame and its
    // promotion frame agree in name and in index.
    for (const char* name : {"Round", "Square", "Wide"}) {
        GameObject::Create(name)->transform()->SetParent(adFrames->transform());
        GameObject* promo = GameObject::Create(name);
        promo->transform()->SetParent(promoFrames->transform());
        promo->SetActive(false);
    }
    // Leaves Round and Square active. Square, at index 1, is the last active one, so only the
    // promotion frame at index 1 may light up.
    adFrames->transform()->GetChild(2)->gameObject()->SetActive(false);
    place->immersiveAdFramesContainer = adFrames->transform();
    place->staticCrossPromoFramesContainer = promoFrames->transform();
    place->EnableCrossPromo();
    EXPECT_FALSE(promoFrames->transform()->GetChild(0)->gameObject()->activeSelf()) << "the first child is never considered";
    EXPECT_TRUE(promoFrames->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(promoFrames->transform()->GetChild(2)->gameObject()->activeSelf());

    // With several active frames the last one wins.
    adFrames->transform()->GetChild(2)->gameObject()->SetActive(true);
    // Switched off by hand so that the flags checked next come from the second call alone. Wide,
    // at index 2, is now the last active frame and Square must stay dark.
    promoFrames->transform()->GetChild(1)->gameObject()->SetActive(false);
    place->EnableCrossPromo();
    EXPECT_FALSE(promoFrames->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(promoFrames->transform()->GetChild(2)->gameObject()->activeSelf());
}

TEST(ImmersiveAdsTest, TheStaticCrossPromotionNeverPicksThisGameAndOpensTheTrackerLink) {
    testkit::GameHarness h;
    std::map<game::ImmersiveCrossPromoGames, int> picks;
    engine::GameObject* last = nullptr;
    for (int i = 0; i < 3000; ++i) {
        engine::GameObject* go = GameObject::Create("Promo");
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
        auto* promo = go->AddComponent<game::StaticCrossPromo>();
        // One frame lets the new component make its choice before it is read.
        h.Step();
        ++picks[promo->crossPromoGame()];
        // Removes the previous promotion and keeps the newest, so that the last one is still there
        // for the click checks after the loop.
        if (last) engine::Object::Destroy(last);
        last = go;
    }
    EXPECT_EQ(picks.count(game::ImmersiveCrossPromoGames::ZorbelTest2), 0u);
    for (auto game : {game::ImmersiveCrossPromoGames::ZorbelTest4, game::ImmersiveCrossPromoGames::ZorbelTest,
                      game::ImmersiveCrossPromoGames::_5791})
        EXPECT_NEAR(picks[game], 1000, 120);
    // The last pick is random, so the sprite, link and event are looked up by the drawn game
    // instead of being fixed in the test.
    auto* promo = last->GetComponent<game::StaticCrossPromo>();
    EXPECT_EQ(last->GetComponent<engine::Image>()->sprite().name(), promo->spritePaths[promo->crossPromoGame()]);
    last->GetComponent<engine::Button>()->onClick.Invoke();
    h.Step();
    EXPECT_EQ(engine::Application::openedUrls().back(), promo->_smartUrls[promo->crossPromoGame()]);
    const auto events = h.AnalyticsEvents();
    EXPECT_EQ(events.back(), promo->fireBaseEvents[promo->crossPromoGame()]);
}

TEST(ImmersiveAdsTest, TheSamplePanelTogglesEachAdObject) {
    testkit::GameHarness h;
    auto* panel = GameObject::Create("Panel")->AddComponent<game::ImmersiveAdTestPanelExample>();
    auto* button = GameObject::Create("Button")->AddComponent<engine::Button>();
    auto* text = GameObject::Create("Text")->AddComponent<engine::Text>();
    GameObject* ad = GameObject::Create("Ad");
    ad->SetActive(false);
    // Registered before the first frame, so the panel has its entry when it starts. The label
    // names what the next click will do, so it reads HIDE AD while the ad is visible.
    panel->features.push_back({button, false, text, ad});
    h.Step();
    button->onClick.Invoke();
    EXPECT_TRUE(ad->activeSelf());
    EXPECT_EQ(text->text(), "HIDE AD");
    button->onClick.Invoke();
    EXPECT_FALSE(ad->activeSelf());
    EXPECT_EQ(text->text(), "SHOW AD");
}

}  // namespace

namespace {

TEST(ImmersiveAdsTest, TheGamesControllerStartsItsSlotsOnceAdMobHasStarted) {
    testkit::GameHarness h;
    auto& admob = platform::Services::Install<platform::StandInAdMob>();
    h.Boot();
    auto* controller = game::ImmersiveAdController::Instance();
    ASSERT_NE(controller, nullptr);
    // A hard check, because the readiness loop at the end would pass at once on an empty list.
    ASSERT_EQ(controller->immersiveAdBuilders.size(), 2u);
    EXPECT_NE(controller->GetAvailableImmersiveAdBuilderOnCanvas(ImmersiveAdPlacement::Menu), nullptr);
    EXPECT_NE(controller->GetAvailableImmersiveAdBuilder3D(ImmersiveAdPlacement::InLevel), nullptr);
    // Kind and placement must both match: the menu slot exists only on the canvas, so asking for a
    // 3D builder there gives null.
    EXPECT_EQ(controller->GetAvailableImmersiveAdBuilder3D(ImmersiveAdPlacement::Menu), nullptr);
    game::AdFacade::AdMobInitialized().Invoke();
    ASSERT_TRUE(h.RunUntil([&] { return controller->ImmersiveInGameDisplayAdInitialized(); }, 2.0f));
    // One request for each of the two builders, so starting up does not ask twice for the same
    // slot.
    EXPECT_EQ(admob.journal().Count("LoadImmersiveAd"), 2u);
    EXPECT_TRUE(h.RunUntil([&] {
        for (auto& b : controller->immersiveAdBuilders)
            if (!b->IsAdReadyToShow()) return false;
        return true;
    }, 3.0f));
}

}  // namespace
