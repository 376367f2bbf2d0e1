#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// The monster, the fireball and the air vent: Joe hides so that the monster's fireballs fall
// into the air vent, which sends them back at the monster; the dog keeps the skeleton off and
// the water stops the mummy. The story's last level.
class Joe21 : public Behaviour {
public:
    Ref<RectTransform> joe, dog;  // each carries a DraggableItem
    Ref<GameObject> monster, monster2, monster3;
    Ref<RectTransform> fireball;  // carries a TriggerEmitter
    Vector2 fireballPos;
    float fireballSpeed = 75.0f;
    float fireballSpawnrate = 5.0f;
    float fireballTimer = 0.0f;
    Ref<RectTransform> fireballTarget1, fireballTarget2;
    bool fireballOnMonster = false;
    Ref<RectTransform> skeleton, skeletonDead;
    float skeletonSpeed = 50.0f;
    Vector2 skeletonPos;
    Ref<RectTransform> mummy, mummyDead;
    float mummySpeed = 25.0f;
    Vector2 mummyPos;
    std::vector<Ref<RectTransform>> items;
    AudioClip skelAudio, mummyAudio, fireballDisappearAudio, fireballAppearAudio, monsterDieAudio;
    bool over = false;
    bool resetted = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Shoot();
    void OnFireball(Collider2D& other);
    void ThroughVent();
    void HitMonster();
    void OnSkeleton(Collider2D& other);
    void OnMummy(Collider2D& other);
    // A foe falls: its dead form takes its place; with `home`, it is back there 5 s later.
    void Fell(const Ref<RectTransform>& foe, const Ref<RectTransform>& dead, const AudioClip& sound,
              const Vector2* home);
    void Res();
};

}  // namespace game
