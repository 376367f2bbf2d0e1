#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class AnimationEventEmitter;
class TriggerEmitter;

// Level 24. Sits on the item the player drags into the fire pit; the smoke that rises then goes
// onto the lion, and the level's clip chases it off. The snake hisses meanwhile.
class Tom24_fear : public Behaviour {
public:
    AudioClip snakeAudio, smokeAudio, lionAudio;
    Ref<TriggerEmitter> smoke;  // hidden at first; its drag helper is off
    Ref<GameObject> smokeOnLion;
    Ref<AnimationEventEmitter> level;  // its object's animator is off at first
    Ref<Image> tomFace;
    Sprite tomHappySprite;

protected:
    void Start() override;

private:
    Routine PlaySnakeAudio();
    void OnItem(Collider2D& other);
    void OnSmoke(Collider2D& other);
};

}  // namespace game
