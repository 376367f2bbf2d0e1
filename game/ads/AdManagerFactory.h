#pragma once
// Makes the mediation manager the ad settings choose, once; a manager whose object was
// destroyed is made anew on the next request. The managers bind themselves when made; Init is
// the caller's.
#include <memory>

#include "game/Prelude.h"
#include "game/core/AbstractAdManager.h"

namespace game {

class AdManagerSettings;

class AdManagerFactory {
public:
    static AbstractAdManager* GetAdManager(const std::shared_ptr<const AdManagerSettings>& adManagerSettings);
    static AbstractAdManager* CreatePlatformSpecificAdManager(const std::shared_ptr<const AdManagerSettings>& adManagerSettings);
};

}  // namespace game
