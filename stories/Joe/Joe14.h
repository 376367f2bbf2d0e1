#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Three hearts against the clock: one arrow must pierce the wolf's three hearts before he comes
// for Joe. Shooting the wolf himself only costs the arrow. Lost when the time runs out.
class Joe14 : public Behaviour {
public:
    Ref<Button> btn;
    Ref<RectTransform> arrow;  // carries a TriggerEmitter
    float arrowSpeed = 500.0f;
    Ref<Transform> wolf, joe;  // the wolf carries an image
    Ref<Image> heart;
    float waitTime = 3.0f;
    float timer = 0.0f;
    int count = 0;
    Ref<Image> joeFace;
    Sprite joeHappy;
    AudioClip arrowReleaseAudio, hitAudio;
    bool over = false;
    bool resetted = false;

protected:
    void Start() override;
    void Update() override;

private:
    void OnShoot();
    void OnArrowHit(Collider2D& other);
};

}  // namespace game
