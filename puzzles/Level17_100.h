#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace game {

class AutoDestroySelf;

// On an object with a trigger: the first thing that reaches it wins.
class Level17_100 : public Behaviour {
public:
    AudioClip ses;
    Ref<GameObject> stuff;  // hidden by the contact
    PrefabOf<AutoDestroySelf> corr;
    Ref<Transform> parent;  // where the own tick comes

protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
