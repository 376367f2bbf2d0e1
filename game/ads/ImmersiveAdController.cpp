/*
 * Keeps the single controller alive across scenes and gives out its builders. Awake claims the
 * instance, gathers the builders among its children and waits for the facade's AdMob signal; that
 * signal starts the immersive service, whose answer is moved to the main thread and makes every
 * live builder preload an ad. The placements poll the initialized flag and then look up a builder
 * by kind and placement.
 */
#include "game/ads/ImmersiveAdController.h"

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "game/core/AdFacade.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"

namespace game {

namespace {
Ref<ImmersiveAdController> g_instance;
engine::StaticState resetImmersiveAdController{[] { g_instance = nullptr; }};
}  // namespace

ImmersiveAdController* ImmersiveAdController::Instance() { return g_instance.get(); }

void ImmersiveAdController::Awake() {
    // A second controller, for example from a scene loaded again, removes its own game object and
    // returns before it listens or collects builders.
    if (g_instance && g_instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    g_instance = this;
    Object::DontDestroyOnLoad(gameObject());
    // The list is filled before the listener is added, because the start of the service walks it.
    for (ImmersiveAdBuilder* builder : gameObject()->GetComponentsInChildren<ImmersiveAdBuilder>()) immersiveAdBuilders.emplace_back(builder);
    adMobInitialized_ = AdFacade::AdMobInitialized().AddListener([this] { OnAdMobInitialized(); }, {.owner = lifeToken()});
    RaiseScriptIsReady();
}

void ImmersiveAdController::OnDestroy() {
    AdFacade::AdMobInitialized().RemoveListener(adMobInitialized_);
    // A duplicate sent away by Awake must not clear the pointer to the live controller, hence the
    // comparison.
    if (g_instance.get() == this) g_instance = nullptr;
}

void ImmersiveAdController::OnAdMobInitialized() {
    Ref<ImmersiveAdController> self = this;
    platform::Services::Get<platform::AdMob>().InitializeImmersiveAds([self] {
        ThreadDispatcher::AddAction([self] {
            // The controller may be gone by the time the service answers and the queued action
            // runs.
            if (!self) return;
            self->initialized_ = true;
            for (auto& builder : self->immersiveAdBuilders)
                if (builder) builder->BuildImmersiveAd(false);
            base::Log::Info("*****ImmersiveInGameDisplayAd Initialized");
        });
    });
}

// The first match in child order wins, so a second builder with the same kind and placement is not
// reached. Returns null when none fits; callers must check.
ImmersiveAdBuilder* ImmersiveAdController::Find(platform::ImmersiveAdKind kind, ImmersiveAdPlacement placement) {
    for (auto& builder : immersiveAdBuilders)
        if (builder && builder->immersiveInGameAdType == kind && builder->AdPlacementType == placement) return builder.get();
    return nullptr;
}

ImmersiveAdBuilder* ImmersiveAdController::GetAvailableImmersiveAdBuilder3D(ImmersiveAdPlacement placement) {
    return Find(platform::ImmersiveAdKind::Object3D, placement);
}

ImmersiveAdBuilder* ImmersiveAdController::GetAvailableImmersiveAdBuilderOnCanvas(ImmersiveAdPlacement placement) {
    return Find(platform::ImmersiveAdKind::Canvas, placement);
}

}  // namespace game
