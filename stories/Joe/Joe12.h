#pragma once
#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The car, the lid and the jump: the car's button opens the car, then opens and closes the boot
// lid; the lid opening under Joe throws him over the wolf to the woman.
class Joe12 : public Behaviour {
public:
    Ref<ButtonExtended> btn;
    Ref<Image> car;
    Sprite carOpen;
    Ref<Transform> lid;
    bool isLidOpen = false;
    bool isJoeOnLid = false;
    Ref<TriggerEmitter> joe;  // also carries a DraggableItem
    // The two points of the jump; the second also gives Joe's final scale.
    std::array<Ref<Transform>, 2> joeTargetPos;
    Ref<RectTransform> woman;
    Vector2 womanPos;
    Ref<RectTransform> wolf;
    Ref<Image> joeFace;
    Sprite joeHappy;
    AudioClip doorAudio, jumpAudio;

protected:
    void Start() override;

private:
    void OnJoeEnter(Collider2D& other);
    void OnJoeExit(Collider2D& other);
    void OnPressed();
    void Jump();
};

}  // namespace game
