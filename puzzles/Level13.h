#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class AutoDestroySelf;

// Which month has 28 days? (Every one; the one the question means is February.)
class Level13 : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> wrong, corr;
    Ref<Button> march, feb, may;

protected:
    void Start() override;
};

}  // namespace game
