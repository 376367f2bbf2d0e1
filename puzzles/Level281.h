#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// A farm chain: hay for the cow, whose dung and a bucket of lake water make the flower bloom.
class Level281 : public Behaviour {
public:
    AudioClip suSes, kovaSes, inekSes, gubreSes, winSes;
    float animSpeed = 0.5f;  // seconds of the scale tweens; set in the scene
    Ref<TriggerEmitter> hay, bucket;
    Ref<Image> bucketI;
    Sprite bucketFullSprite, bucketEmptySprite;
    Ref<TriggerEmitter> poop;  // hidden until the cow has eaten
    Ref<GameObject> cowNormal;  // not read
    Ref<GameObject> cowEating;
    Ref<GameObject> flowerSad, flowerHappy, womanSad, womanHappy;
    bool flowerWatered = false, flowerFertilized = false;

protected:
    void Start() override;

private:
    void HayTouched(GameObject& other);
    void BucketTouched(GameObject& other);
    void PoopTouched(GameObject& other);
    void FlowerCheck();
};

}  // namespace game
