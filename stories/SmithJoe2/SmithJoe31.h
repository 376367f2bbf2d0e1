#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// The hat and the gun: the hat that fell off the shelf goes on the guy's head, he hands over his
// gun, and Smith holds it before the enemy shoots.
class SmithJoe31 : public LevelBase {
public:
    Ref<DraggableItem> hat;
    Ref<GameObject> hatSnapped;
    Ref<Image> guy;
    Sprite guy2;
    Ref<TriggerEmitter> gun;
    Ref<GameObject> smith;
    Ref<GameObject> smith2;
    Ref<RectTransform> bullet;
    Ref<RectTransform> bulletTarget;
    float delay = 5.0f;
    AudioClip kapakAudio, fallAudio, bulletAudio, smithFallAudio, weaponFallAudio;

    // Called by the intro's animation event once the hat has landed.
    void HatDrop();

protected:
    void Start() override;

private:
    void OnHatEnter(Collider2D& other);
    void OnGunEnter(Collider2D& other);
    void Shoot();
};

}  // namespace game
