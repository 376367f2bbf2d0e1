#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Only a stone lit at the torch brings the castle down.
class Level222 : public Behaviour {
public:
    AudioClip throwSound, hitSound, collapseSound;
    float shootSpeed = 0.75f;
    float reloadTime = 0.5f;
    Ref<ButtonExtended> btn;
    Ref<Transform> stoneStartPos, stoneStartPosLow;
    Ref<GameObject> fire;
    Ref<Transform> stoneTargetPos;
    Prefab stonePrefab;  // the first child is its flame
    Prefab expPrefab, expSmokePrefab;
    Ref<Image> catapult;
    std::vector<Sprite> catapultSprites;  // loaded, thrown
    Ref<TriggerEmitter> torch;
    Ref<GameObject> castle, castleDestroyed;
    bool isFlamed = false;
    bool canShoot = true;
    Ref<GameObject> curStone;

    void Shoot();

protected:
    void Start() override;

private:
    void Reload();
};

}  // namespace game
