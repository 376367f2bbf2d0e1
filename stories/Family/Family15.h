#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Before the crawling baby gets to the stairs: the father picks it up and the mother gets her
// headphones.
class Family15 : public Behaviour {
public:
    AudioClip tvAudio;
    Ref<TriggerEmitter> headPhone;
    Ref<Image> headOnMom;
    Ref<RectTransform> beb;
    Ref<RectTransform> bebTarget;
    Ref<Image> bab;
    Sprite babHappy;
    float bebSpeed = 150.0f;
    bool resetted = false;

    // The cross, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;

private:
    void OnBaby(Collider2D& other);
    void OnHeadPhone(Collider2D& other);
    // The second of the two tasks wins.
    void BothDone();
};

}  // namespace game
