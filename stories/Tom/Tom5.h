#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// Wake the sleeping Tom: blow the balloon up at the mouth three times until it bursts, then
// drag the awake Tom onto his spot.
class Tom5 : public Behaviour {
public:
    AudioClip uflemeAudio, boomAudio, miyavAudio;
    Ref<GameObject> mouthAngry, mouthShocked;
    Ref<TriggerEmitter> baloon;
    std::vector<Sprite> baloonSprites;  // growing
    Ref<GameObject> tomAsleep;
    Ref<TriggerEmitter> tomAwake;
    Ref<GameObject> boom;
    Ref<Transform> baloonEndPos;
    Ref<Image> tomFace;
    Sprite tomHappySprite;

protected:
    void Start() override;

private:
    void OnBaloon(Collider2D& other);
    void Breathed();
    void BackAtStart();
    void OnTomAwake(Collider2D& other);
    int count = 0;
    Vector2 baloonStartPos;
};

}  // namespace game
