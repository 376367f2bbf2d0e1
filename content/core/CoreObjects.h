#pragma once
// The game's persistent objects as the start-up scene holds them (our editor data), and the
// tick and cross effects. The same builders serve "InitializeScene" and the tests.
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {
class AutoDestroySelf;
}

namespace content {

struct CoreObjects {
    engine::GameObject* gameManager = nullptr;
    engine::GameObject* audioManager = nullptr;
    engine::GameObject* adManager = nullptr;
    engine::GameObject* adjust = nullptr;
    engine::GameObject* crossPromo = nullptr;
};

// GameManager (with its officers and effects), AudioManager, the ad facade, the attribution glue
// and the cross-promotion controller, as root objects of the scene being built.
CoreObjects BuildCoreObjects();

engine::PrefabOf<game::AutoDestroySelf> CorrectEffect();
engine::PrefabOf<game::AutoDestroySelf> WrongEffect();

}  // namespace content
