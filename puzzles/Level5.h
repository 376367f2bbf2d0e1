#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class AutoDestroySelf;

// The sun, a cloud and the moon; only the moon is right.
class Level5 : public Behaviour {
public:
    Ref<Button> sun, cloud, ay;
    Ref<GameObject> explainer;
    PrefabOf<AutoDestroySelf> correctPrefab, wrongPrefab;

protected:
    void Start() override;
};

}  // namespace game
