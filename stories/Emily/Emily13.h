#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class EmilyImage;
class ShakeDetector;
class TriggerEmitter;

// Lemonade: water from the tap into the bucket, the bucket into the pot, a shake for the lemons
// and three of them into the water.
class Emily13 : public Behaviour {
public:
    AudioClip limonataAppearAudio;
    AudioClip limonFallAudio;
    AudioClip bucketFillAudio;
    AudioClip bucketEmptyAudio;
    AudioClip limonPutAudio;
    Ref<ButtonExtended> muslukButton;
    Ref<TriggerEmitter> bucket;
    Sprite bucketEmptySprite;
    Sprite bucketFullSprite;
    Ref<RectTransform> bucketFront;
    Ref<RectTransform> bucketRT;
    std::vector<Ref<TriggerEmitter>> lemons;
    std::vector<Ref<Transform>> lemonPoses;
    Ref<GameObject> tapWater;
    Ref<Image> pot;
    Sprite pot1;
    Sprite pot2;
    Sprite pot3;
    Ref<EmilyImage> emily;

    bool isBucketOnPlace = false;
    int count = 0;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnTap();
    void OnBucket(Collider2D& other);
    void OnShake();
    void OnLemon(TriggerEmitter& lemon, Collider2D& other);
    Image* BucketPicture() const;
};

}  // namespace game
