#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The vampire behind the wall: the powder barrel goes on its spot by the wall, and Joe's arrow
// through it blows the wall up.
class Joe5 : public Behaviour {
public:
    Ref<ButtonExtended> joeButton;
    Ref<TriggerEmitter> arrow;
    Vector2 arrowPos;
    Ref<Transform> arrowTarget;
    Ref<TriggerEmitter> barrel;
    Ref<GameObject> exp;
    Ref<Image> wall;
    Sprite wallDest;
    Ref<Animator> vampire;
    Ref<Image> joeFace;
    Sprite joeHappy;
    bool isBarrelTouching = false;
    Tween t;
    AudioClip arrowAudio, arrowHitAudio, explodeAudioClip, vampireFallAudio;
    bool over = false;

protected:
    void Start() override;

private:
    void OnJoePressed();
    void OnArrowExit(Collider2D& other);
    void OnBarrelEnter(Collider2D& other);
    void OnBarrelExit(Collider2D& other);
};

}  // namespace game
