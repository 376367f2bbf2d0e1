#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class ExplosionFX;
class SwipeableItem;
class TriggerEmitter;

// Swipe the mountains up so that the four meteors hit them instead of the village.
class Level284 : public Behaviour {
public:
    AudioClip ses;
    Ref<SwipeableItem> mountainsLow;
    Ref<GameObject> mountainsHigh;
    float meteorSpeed = 150.0f;  // set in the scene
    std::vector<Ref<TriggerEmitter>> meteors;
    PrefabOf<ExplosionFX> explosionFxPrefab;
    Ref<Transform> dir;  // its right axis is the meteors' way
    std::vector<Vector2> meteorPoses;
    int count = 0;
    bool over = false;

    void Res();

protected:
    void Start() override;

private:
    void Hit(TriggerEmitter& meteor, GameObject& other);
    ExplosionFX* Explode(TriggerEmitter& meteor);
};

}  // namespace game
