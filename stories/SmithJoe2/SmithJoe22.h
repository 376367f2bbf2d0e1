#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Archery: two wolves and an armoured zombie walk at Joe; he shoots whatever his sweeping
// crosshair holds, and a bucket of water slows the zombie down.
class SmithJoe22 : public LevelBase {
public:
    Ref<RectTransform> joe;
    Ref<RectTransform> wolf1, wolf2, zombie;
    std::vector<Ref<GameObject>> zombieArmors;
    float wolfSpeed = 200.0f;
    float zombieSpeed = 250.0f;
    float zombieSpeedSlow = 100.0f;
    Ref<RectTransform> target;
    float targetMaxY = 530.0f;
    float targetSpeed = 1.0f;
    Ref<Button> shootBtn;
    Ref<RectTransform> arrow;
    float reloadDur = 1.0f;
    Ref<TriggerEmitter> kova;
    Ref<GameObject> kovaOnZombie, zombieDamlaFx;
    std::vector<Ref<GameObject>> touches;
    int hits = 0;
    Ref<Transform> arrowParent;
    Vector2 arrowPos;
    AudioClip waterAudio, arrowReleaseAudio, wolfAudio;

    void CheckWin();

protected:
    void Start() override;
    void Update() override;

private:
    void OnBucketEnter(Collider2D& other);
    void OnTargetEnter(Collider2D& other);
    void OnTargetExit(Collider2D& other);
    void Shoot();
    void Hit(RectTransform* victim);
};

}  // namespace game
