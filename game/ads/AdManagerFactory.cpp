/*
 * Picks one of two mediation managers from the ad settings and remembers it for later requests.
 * GetAdManager is the cached way in and calls CreatePlatformSpecificAdManager when it holds no
 * live manager.
 */
#include "game/ads/AdManagerFactory.h"

#include "base/Log.h"
#include "engine/core/StaticState.h"
#include "game/ads/AdManagerAdmobOnly.h"
#include "game/ads/AdManagerMaxAdmob.h"
#include "game/ads/AdManagerSettings.h"

namespace game {

namespace {
// The manager made on the first request, as the component it is (it reads null once destroyed).
RunStatic<Ref<MediationManagerShell>> g_mediationShell;
}  // namespace

// Settings matter only while nothing is held: later calls return the same manager even for
// different settings. A null result is not kept, so the next call tries again.
AbstractAdManager* AdManagerFactory::GetAdManager(const std::shared_ptr<const AdManagerSettings>& adManagerSettings) {
    Ref<MediationManagerShell>& instance = g_mediationShell.value();
    if (!instance) {
        // The downcast holds because both managers that can be returned derive from
        // MediationManagerShell.
        if (AbstractAdManager* made = CreatePlatformSpecificAdManager(adManagerSettings))
            instance = static_cast<MediationManagerShell*>(made);
    }
    return instance.get();
}

AbstractAdManager* AdManagerFactory::CreatePlatformSpecificAdManager(
    const std::shared_ptr<const AdManagerSettings>& adManagerSettings) {
    if (!adManagerSettings) {
        base::Log::Error("AdManagerSettings cannot be null!");
        return nullptr;
    }
    base::Log::Info("Setting Selected AdManager for Android platform");
    if (adManagerSettings->_androidMediation == MediationType::AdmobMediation) {
        AdManagerAdmobOnly* manager = AdManagerAdmobOnly::Instance();
        // Keeps the manager's object alive across scene changes.
        Object::DontDestroyOnLoad(manager->gameObject());
        return manager;
    }
    AdManagerMaxAdmob* manager = AdManagerMaxAdmob::Instance();
    Object::DontDestroyOnLoad(manager->gameObject());
    return manager;
}

}  // namespace game
