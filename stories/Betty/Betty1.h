#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// Betty walks to the door by herself; the banana and the puddle on her way make her slip, and the
// cloth wipes the puddle away.
class Betty1 : public LevelBase {
public:
    AudioClip muzAudio;
    AudioClip wipeAudio;
    AudioClip doorAudio;
    Ref<GameObject> doorClosed;
    Ref<GameObject> doorOpen;
    Ref<TriggerEmitter> betty;
    Ref<GameObject> body;
    Ref<GameObject> body2;
    Ref<GameObject> head;
    Ref<GameObject> head2;
    Ref<RectTransform> bettyTarget;
    Ref<TriggerEmitter> bez;
    float speed = 150.0f;
    float newY = 125.0f;

protected:
    void Start() override;

private:
    void OnArrived();
    void OnBetty(Collider2D& other);
    void OnCloth(Collider2D& other);
};

}  // namespace game
