#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class TriggerEmitter;

// The crab and the hole: with the bush pulled off the hole, the crab goes down it and drives the
// guy hiding there out.
class SmithJoe1 : public LevelBase {
public:
    Ref<TriggerEmitter> kovuk;
    Ref<RectTransform> guy;
    Vector2 guyTarget;
    bool isBushTouching = true;
    float jumpPower = 150.0f;
    int jumpNUm = 1;
    float jumpDur = 1.5f;
    AudioClip crabInAudio, inAudio, outAudio;

protected:
    void Start() override;

private:
    void OnHoleEnter(Collider2D& other);
    void OnHoleExit(Collider2D& other);
    void GuyComesOut();
};

}  // namespace game
