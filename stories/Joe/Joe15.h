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

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The mummy's bandage: pull its loose end away and the mummy spins out of it; only the unwrapped
// mummy can be shot. An arrow that comes too early returns.
class Joe15 : public Behaviour {
public:
    Ref<RectTransform> paper;        // the strip, stretched every frame
    Ref<RectTransform> paperTarget;  // its loose end; carries a DraggableItem
    Ref<TriggerEmitter> trigEmitter;
    Ref<GameObject> mummy, mummy2;
    float curveDur = 0.5f;
    bool isMummyUnwrapped = false;
    Ref<ButtonExtended> btn;
    Ref<RectTransform> arrow, arrowTarget;
    Vector2 arrowPos;
    Ref<Image> joeFace;
    Sprite joeHappy;
    AudioClip arrowAudio, arrowHitAudio, mummyAudio;

protected:
    void Start() override;
    void Update() override;

private:
    void OnPulled(Collider2D& other);
    void Unwrap();
    void OnShoot();
    void OnArrowArrived();
};

}  // namespace game
