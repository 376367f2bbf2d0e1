#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace game {

class AutoDestroySelf;

// On the level's button: a press wins.
class Level16_Buton : public Behaviour {
public:
    Ref<Transform> parent;  // where the own tick comes
    Ref<GameObject> cizt;   // hidden by the press
    PrefabOf<AutoDestroySelf> corr;

protected:
    void Start() override;

private:
    void Pressed();
};

}  // namespace game
