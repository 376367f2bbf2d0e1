#pragma once
// The advertising service of the start-up scene; its static operations are the core's ad facade.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/AdFacade.h"
#include "game/core/IInitializable.h"
#include "game/Prelude.h"

namespace game {

class MyAdManager : public Behaviour, public IInitializable, public AdFacade {
protected:
    // Kept across scene loads, like every start-up service.
    void Awake() override { Object::DontDestroyOnLoad(gameObject()); }
};

}  // namespace game
