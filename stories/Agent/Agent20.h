#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
class Rigidbody2D;
}  // namespace engine

namespace game {

class DraggableItem;
class RotateableItem;
class TriggerEmitter;

// The showdown: Eddie keeps firing at the agent. Bent back out of the line of fire, the agent
// lets the bullet pass; two crates stacked on the crate shelf behind him send it back to Eddie.
class Agent20 : public LevelBase {
public:
    AudioClip dieAudio;
    AudioClip agentDownAudio;
    AudioClip agentUpAudio;
    AudioClip bulletHitMetalAudio;
    AudioClip bulletAudio;
    bool isUp = true;
    std::vector<Ref<Rigidbody2D>> boxes;
    std::vector<Ref<DraggableItem>> boxesDI;
    Ref<TriggerEmitter> bullet;
    Ref<RectTransform> bulletPos;
    float bulletSpeed = 150.0f;
    Ref<RotateableItem> agentBody;
    std::vector<Ref<GameObject>> agentsad;
    Ref<GameObject> agentHappy;
    Ref<RectTransform> eddie;
    Sprite eddieDead;
    int count = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void Shoot();
    void OnBullet(Collider2D& other);
    void EddieHit();
    void Bounce();

    Ref<RectTransform> bulletRT;
};

}  // namespace game
