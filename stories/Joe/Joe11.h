#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class AnimationEventEmitter;
class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The spider and the slipper: the slipper grows as the player pulls it out, then it is dragged
// onto the spider. Joe's arrow always misses.
class Joe11 : public Behaviour {
public:
    Ref<GameObject> spider;
    Ref<AnimationEventEmitter> spiderDead;  // its animation's end ends the level
    Ref<DraggableItem> slipper;             // off at start; also carries a TriggerEmitter
    Ref<RectTransform> slipperChild;        // the part pulled first; has its own DraggableItem
    Ref<ButtonExtended> joe;
    Ref<RectTransform> arrow, arrowTarget;
    Vector2 arrowPos;
    Ref<Image> joeFace;
    Sprite joeHappy;
    AudioClip spiderAudio, hitAudio, fallAudio;

protected:
    void Start() override;
    void Update() override;

private:
    void OnSlipperTouched(Collider2D& other);
    void OnJoePressed();
};

}  // namespace game
