#pragma once
// What the MAX managers' tests share: a fresh game with the MAX, insights and consent stand-ins,
// ad settings with every unit id set, the manager on its own object, and waits that let worker
// answers arrive before the main thread steps.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/MaxAdManager.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdBidding.h"
#include "platform/standins/StandInConsentPlatform.h"
#include "platform/standins/StandInMax.h"
#include "testkit/GameHarness.h"

namespace testkit {

// Works for any manager component that has the Init call used in Start. The unit ids for both
// platforms are filled in, so each manager finds the ones it reads.
template <class Manager>
struct MaxRigOf {
    // Declared first, so it is built before the services are installed and destroyed after the
    // other members.
    GameHarness h;
    platform::StandInMax* max = &platform::Services::Install<platform::StandInMax>();
    platform::StandInNefta* nefta = &platform::Services::Install<platform::StandInNefta>();
    platform::StandInConsentPlatform* consent = &platform::Services::Install<platform::StandInConsentPlatform>();
    std::shared_ptr<game::AdManagerSettings> settings = std::make_shared<game::AdManagerSettings>();
    // Owned by its game object, not by the rig; after a test destroys that object this pointer
    // must not be used.
    Manager* manager = nullptr;
    // May be left empty. Start passes on a function that checks it at each call, so a test can set
    // or replace it at any time.
    std::function<void(bool)> muted;

    // Every answer of the service on the given thread, loads and start-up after no delay.
    explicit MaxRigOf(platform::CallbackThread thread = platform::CallbackThread::Main) {
        const platform::Timing timing{0.0f, thread};
        max->SetInitTiming(timing);
        max->SetShowTiming(timing);
        // Each format has its own script. These standing fills apply whenever a test has queued
        // nothing else.
        for (auto format : {platform::MaxFormat::Banner, platform::MaxFormat::Interstitial, platform::MaxFormat::Rewarded})
            max->loadScript(format).Always(platform::MaxLoadOutcome::Filled(), timing);
        nefta->floorScript().Always(0.5, timing);
        consent->SetState(platform::ConsentStatus::Obtained);
        settings->_maxAndroidBannerAdUnitId = "banner-unit";
        settings->_maxAndroidInterstitialAdUnitId = "inter-a";
        settings->_maxAndroidRewardedAdUnitId = "rewarded-a";
        settings->_maxAndroidInterstitialAdUnitIdB = "inter-b";
        settings->_maxAndroidRewardedAdUnitIdB = "rewarded-b";
        settings->_isNeftaActive4Android = true;
        settings->_neftaAndroidAppId = "nefta-app";
        settings->_maxIosInterstitialAdHighUnitId = "inter-high";
        settings->_maxIosInterstitialAdMediumUnitId = "inter-medium";
        settings->_maxIosInterstitialAdMainUnitId = "inter-main";
        // The manager's settings are reached through this static holder. It shares the object with
        // the rig, so a change through settings before Start is seen by the manager.
        game::AbstractAdManager::ADManagerSettings() = settings;
        manager = engine::GameObject::Create("MaxOwner")->AddComponent<Manager>();
    }

    // Both switches are on, so banner, interstitial and rewarded ads are all wanted. It returns
    // after a few frames, with the service started but the delayed formats not yet set up. Tests
    // that need the moment in between call Init themselves.
    void Start(bool doNotSell = false) {
        manager->Init(platform::MaxBannerPosition::BottomCenter, true, true, std::nullopt,
                      [this](bool m) {
                          if (muted) muted(m);
                      },
                      doNotSell);
        Settle();
    }
    // Gives the block helper a list naming one network for all. Call it before Start or Init, as
    // the manager checks the list when it starts.
    void Block(const std::string& network) {
        game::AdBlockHelper::Init([] { return std::string{}; },
                                  [network] { return "{\"" + network + "\": {\"all\": [\"0-1000000\"]}}"; }, {});
    }

    void Settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            platform::WaitForWorkerCallbacks();
            h.Step();
        }
        // Answers set off by the last frame are let in as well. They are queued but not handled,
        // so a chain of several steps needs more frames.
        platform::WaitForWorkerCallbacks();
    }
    // Real seconds in frames, letting worker answers in before each one.
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        // The end is a point on the engine's real-time clock, so a stopped time scale does not
        // matter. The last frame may pass it by up to one dt.
        const float end = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < end) {
            platform::WaitForWorkerCallbacks();
            h.Step(dt);
        }
        platform::WaitForWorkerCallbacks();
    }
    // The real seconds between the next `count` loads of a unit; afterLoad(n) runs after the n-th.
    std::vector<float> GapsBetweenLoads(platform::MaxFormat format, const std::string& unit, std::size_t count,
                                        const std::function<void(int)>& afterLoad = {}, float dt = 0.05f) {
        std::vector<float> gaps;
        int seen = max->loadCount(format, unit);
        // The first gap is counted from this call and not from an earlier load, so it comes out
        // short when the last load was some time ago.
        float last = engine::Time::realtimeSinceStartup();
        // Ends the loop when loads stop coming. The result may then hold fewer than count gaps, so
        // check its size before indexing it.
        const float limit = last + 600.0f;
        while (gaps.size() < count && engine::Time::realtimeSinceStartup() < limit) {
            platform::WaitForWorkerCallbacks();
            h.Step(dt);
            // Loads are noticed once a frame, which makes a gap exact to about dt; two loads in
            // one frame would count as one.
            if (max->loadCount(format, unit) > seen) {
                seen = max->loadCount(format, unit);
                const float now = engine::Time::realtimeSinceStartup();
                gaps.push_back(now - last);
                last = now;
                if (afterLoad) afterLoad(static_cast<int>(gaps.size()));
            }
        }
        return gaps;
    }

    // These three read the settings at the time of the call, so they follow an id that a test has
    // changed.
    std::string Banner() const { return settings->_maxAndroidBannerAdUnitId; }
    std::string Inter() const { return settings->_maxAndroidInterstitialAdUnitId; }
    std::string Rewarded() const { return settings->_maxAndroidRewardedAdUnitId; }
};

using MaxRig = MaxRigOf<game::MaxAdManager>;

}  // namespace testkit
