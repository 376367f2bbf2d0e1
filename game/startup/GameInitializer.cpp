/*
 * Brings the start-up services up one after another in a single coroutine started by Awake, then
 * changes scene. WaitForReady listens to a service and gives up after maxWaitSecondsPerScript, so
 * an unassigned or slow service costs a warning and the sequence goes on. GoNextScene comes last
 * and latches `transitioned`.
 */
#include "game/startup/GameInitializer.h"

#include <functional>
#include <memory>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "game/achievements/AchievementManager.h"
#include "game/ads/MyAdManager.h"
#include "game/attribution/AdjustController.h"
#include "game/backend/DrovikApi.h"
#include "game/backend/ProgressService.h"
#include "game/core/AudioManager.h"
#include "game/crosspromo/CrossPromoController.h"
#include "game/services/FirebaseRemoteConfigController.h"

namespace game {

void GameInitializer::Awake() { StartCoroutine(Run()); }

Routine GameInitializer::Run() {
    ILevelProgressReporter::Bind(DrovikApi::ProgressService());
    // The loop below has no time limit: none of the later steps start until isInited() turns true.
    FirebaseRemoteConfigController::Init();
    while (!FirebaseRemoteConfigController::isInited()) co_await NextFrame{};
    // These waits run in sequence, so their limits add up: four unready services at 0.5 s each
    // take about 2 s.
    co_await WaitForReady(audioManagerScript.get(), "AudioManager");
    co_await WaitForReady(adjustControllerScript.get(), "AdjustController");
    co_await WaitForReady(crossPromoControllerScript.get(), "CrossPromoController");
    co_await WaitForReady(myAdManagerScript.get(), "MyAdManager");
    // A failure here must not end the routine, or GoNextScene would not be reached.
    try {
        AchievementManager::Init();
    } catch (const std::exception& e) {
        base::Log::Warning(std::string("[GameInitializer] AchievementManager init hatasi: ") + e.what());
    }
    GoNextScene();
}

// `label` is taken by value because the coroutine uses it after suspensions, when a caller's
// temporary would be gone.
Routine GameInitializer::WaitForReady(IInitializable* service, std::string label) {
    if (!service) {
        base::Log::Warning("[GameInitializer] " + label + " atanmamis, atlaniyor.");
        co_return;
    }
    // A service that was ready before the wait began counts as ready at once.
    // The routine may die mid-wait (its initializer deactivated) while the service lives on: the
    // listener holds its own flag, and leaves the service's event with the routine.
    auto ready = std::make_shared<bool>(service->IsScriptReady());
    // The raw interface pointer cannot tell whether its object still exists, so a Ref to the
    // component behind it does. A service that is not a Component counts as living throughout.
    auto* component = dynamic_cast<Component*>(service);
    Ref<Component> alive = component;
    // Captures `component` and `alive` by reference; both are declared before `unsubscribe` and so
    // outlive its destructor.
    auto serviceLives = [&] { return !component || alive; };
    struct Unsubscribe {
        std::function<bool()> serviceLives;
        IInitializable* service;
        base::ListenerId id;
        ~Unsubscribe() {
            if (serviceLives()) service->ScriptIsReady().RemoveListener(id);
        }
    } unsubscribe{serviceLives, service, service->ScriptIsReady().AddListener([ready] { *ready = true; })};
    float elapsed = 0.0f;
    // The flag is tested first, so a service that is already ready costs no frame.
    while (!*ready && elapsed < maxWaitSecondsPerScript) {
        elapsed += Time::deltaTime();
        co_await NextFrame{};
    }
    if (alive) base::Log::Info("script:" + alive->name() + " (" + TypeNameOf(*alive) + ")");
    if (*ready) base::Log::Info(base::Format("[GameInitializer] {0} hazir. ({1:F1}sn)", label, elapsed));
    else
        base::Log::Warning(base::Format("[GameInitializer] {0} {1}sn icinde hazir olmadi, atlaniyor.", label,
                                        maxWaitSecondsPerScript));
}

void GameInitializer::GoNextScene() {
    if (transitioned) return;
    // Set before the scene calls, so a second call does not load "StartScreen" twice.
    transitioned = true;
    if (audioManagerScript) audioManagerScript->StartMusic();
    (void)SceneManager::UnloadSceneAsync("InitializeScene");
    SceneManager::LoadScene("StartScreen", LoadSceneMode::Additive);
}

}  // namespace game
