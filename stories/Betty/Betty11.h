#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class RotateableItem;
class TriggerEmitter;

// Betty's raised finger stung by the bee that follows the honey: the swollen finger brings a car
// for her.
class Betty11 : public LevelBase {
public:
    AudioClip biteAudio;
    AudioClip arabaAudio;
    AudioClip beeAudio;
    Ref<TriggerEmitter> bee;
    Ref<DraggableItem> honey;
    float beeMaxSpeed = 150.0f;
    float beeDistToComeOut = 60.0f;
    float acc = 0.2f;
    Ref<RotateableItem> arm;
    Ref<GameObject> finger2;
    Ref<RectTransform> car;
    Ref<RectTransform> carTarget;
    Ref<RectTransform> betty;

protected:
    void Start() override;
    void Update() override;

private:
    void OnBee(Collider2D& other);

    float beeCurSpeed = 0.0f;
    Ref<RectTransform> beeRT;
    Ref<RectTransform> honeyRT;
};

}  // namespace game
