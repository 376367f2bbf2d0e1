#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// A shaking car full of passengers: the handbrake throws everybody out, so Betty's belt must be
// fastened before it is pulled.
class Betty12 : public LevelBase {
public:
    AudioClip failAudio;
    AudioClip handBreakAudio;
    AudioClip kemerAudio;
    Ref<TriggerEmitter> beltPiece;
    Ref<GameObject> belt;
    Ref<RectTransform> betty;
    std::vector<Ref<RectTransform>> guys;
    Ref<ButtonExtended> fren;
    Ref<GameObject> fren2;
    Ref<RectTransform> car;
    float carY = 5.0f;
    float carDur = 0.15f;
    float flySpeed = 250.0f;
    float rotateSpeed = 0.5f;
    Ref<GameObject> face1;
    Ref<GameObject> face2;

protected:
    void Start() override;

private:
    void OnBeltPiece(Collider2D& other);
    void OnHandbrake();
    void FlyOut(RectTransform* passenger);
};

}  // namespace game
