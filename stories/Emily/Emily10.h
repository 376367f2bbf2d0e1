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
class DraggableItem;
class TriggerEmitter;

// The bull let out charges at the cow: anything in his way stops him and shakes down the apples;
// reaching the cow fails.
class Emily10 : public Behaviour {
public:
    AudioClip doorAudio;
    AudioClip hitAudio;
    AudioClip appleAudio;
    Ref<ButtonExtended> fenceDoor;
    Ref<TriggerEmitter> bullTE;
    Ref<Image> bullImage;
    float bullSpeed = 150.0f;
    Sprite bullRunningSprite;
    Sprite bullHitSprite;
    Ref<Transform> bullTargetPos;
    Ref<DraggableItem> cow;
    std::vector<Ref<RectTransform>> apples;
    Ref<Image> emilyFace;
    Sprite emilyHappySprite;

    bool resetted = false;

    // The bull reached the cow: the cross, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;

private:
    void OnDoor();
    void OnBull(Collider2D& other);
};

}  // namespace game
