#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// The bee follows the honey: to the flower for pollen, then to three buds, which open.
class Emily7 : public Behaviour {
public:
    AudioClip beeAudio;
    AudioClip flowerAudio;
    AudioClip polenAudio;
    Ref<TriggerEmitter> bee;
    Ref<DraggableItem> honey;
    Sprite beeHoneyed;
    Sprite flowerSprite;
    Ref<Image> emilyFace;
    Sprite emilyHappySprite;
    float beeMaxSpeed = 150.0f;
    float beeCurSpeed = 0.0f;
    float beeDistToComeOut = 60.0f;
    float acc = 0.2f;

    int count = 0;
    bool isBeeHoneyed = false;

protected:
    void Start() override;
    void Update() override;

private:
    void OnBee(Collider2D& other);
    Ref<RectTransform> honeyRT_;
    Ref<RectTransform> beeRT_;
};

}  // namespace game
