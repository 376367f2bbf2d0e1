#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class AnimationEventEmitter;
class DraggableItem;
class ShakeDetector;
class TriggerEmitter;

// Shake the sleeping dog off the box so that its lid can be moved, then drop the bone where the
// dogs see it: they run to it and fight.
class Tom8 : public Behaviour {
public:
    AudioClip fallAudio, fightAudio, barkAudio;
    Ref<ShakeDetector> shakeDetector;
    Ref<GameObject> dogSleeping;
    Ref<AnimationEventEmitter> dogSleepingFall;
    Ref<GameObject> dogFight;
    Ref<DraggableItem> kapak;
    Ref<TriggerEmitter> bone;
    Ref<GameObject> dog1Idle;
    Ref<Transform> dog1, dog2;
    Ref<Image> tomFace;
    Sprite tomHappySprite;

protected:
    void Start() override;

private:
    void OnShake();
    void OnBoneDragEnded();
    void OnBoneDragStarted();
    bool isBoneTriggering = false;
    Vector2 bonePos;
};

}  // namespace game
