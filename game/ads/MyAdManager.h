#pragma once
// The advertising service of the start-up scene; its static operations are the core's ad
// facade. Half a second after it starts it hands the ad start to the consent step; the ad start
// sets up the block lists, has the factory make the mediation manager, starts it with the
// game's policy getters, wires the app-open ads and the banner click, asks for the banner and
// reports itself ready. From then on every loaded scene but the start screen asks for the
// banner again, and the start screen hides it.
//
// The facade hears of closed interstitials through the one subscription Bind makes; the
// component adds none of its own, so each close is raised once however often it is enabled.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Prelude.h"
#include "game/ads/AdManagerSettings.h"
#include "game/core/AdFacade.h"
#include "game/core/IInitializable.h"

namespace game {

class MyAdManager : public Behaviour, public IInitializable, public AdFacade {
public:
    // Editor data: handed to the factory and to the manager's start.
    std::shared_ptr<const game::AdManagerSettings> adManagerSettings;

    // The consent step calls it once ads may be requested.
    void InitAdManager();

    // The policy getters handed to the manager (made once).
    struct Policy {
        AbstractAdManager::BoolGetter shouldLoadBannerView, shouldShowBannerView, shouldLoadInterstitial,
            shouldShowInterstitial;
        AbstractAdManager::IntGetter interstitialShowInterval;
        std::function<void(bool)> audioMuteStateSetter;
    };
    static const Policy& policy();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine StartRoutine();
    void OnSceneLoaded(Scene scene, LoadSceneMode mode);
    static void OnAdMobInitialized();
    static base::Task<> StartAppOpenAds();

    base::ListenerId sceneLoaded_{};
};

}  // namespace game
