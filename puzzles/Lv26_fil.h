#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class AutoDestroySelf;

// On what must get into the fridge: it vanishes inside, and the level is won.
class Lv26_fil : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> corr;
    Ref<Image> fridge;
    Sprite fridgeOpen;
    bool over = false;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
