#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class ExplosionFX;
class TriggerEmitter;

// The parcel holds a bomb with an 8 s fuse: the safe is opened, the bomb put inside and the safe
// shut before the fuse ends. The end of the fuse decides: inside the safe it is won, outside the
// bomb goes off.
class Agent2 : public LevelBase {
public:
    AudioClip exlodeInsideAudio;
    AudioClip explodeOutsideAudio;
    Ref<AudioSource> tickAudio;
    AudioClip unwrapAudio;
    AudioClip kasaCloseAudio;
    AudioClip kasaOpenAudio;
    Ref<ButtonExtended> package;
    Ref<TriggerEmitter> bomb;
    Ref<Transform> fire;
    Ref<Transform> fireTarget;
    Ref<ExplosionFX> exp;
    bool isTouch = false;
    Ref<GameObject> faceNormal;
    Ref<GameObject> faceScared;
    Ref<Image> safe;
    Sprite safe1;
    Sprite safe2;
    Ref<GameObject> hand1;
    Ref<GameObject> hand2;
    Ref<GameObject> hand3;

    // The fuse's whole length.
    static constexpr float kFuse = 8.0f;

protected:
    void Start() override;

private:
    void Unwrap();
    void BombIn(Collider2D& other);
    void BombOut(Collider2D& other);
    void Safe();
    void FuseEnded();

    bool tutorialOver = false;
    bool bombIsActivated = false;
    bool safeIsOpen = false;
    bool bombIsDeactivated = false;
    bool bombPlaced = false;
};

}  // namespace game
