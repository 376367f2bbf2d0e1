#pragma once
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/Prelude.h"
#include "game/core/IInitializable.h"

namespace game {

// The video cross-promotion controller; ready once its start-up has finished.
class CrossPromoController : public Behaviour, public IInitializable {
public:

protected:
    // Kept across scene loads, like every start-up service.
    void Awake() override { Object::DontDestroyOnLoad(gameObject()); }
    void Start() override { RaiseScriptIsReady(); }
};

}  // namespace game
