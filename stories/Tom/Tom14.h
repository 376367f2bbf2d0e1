#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class AnimationEventEmitter;

// Line the clouds up and press the button: Tom jumps up them; a cloud out of line drops him,
// the cross shows and the button works again.
class Tom14 : public Behaviour {
public:
    AudioClip fallAudio, jumpAudio;
    std::vector<Ref<RectTransform>> clouds;
    Ref<Button> btn;
    Ref<Image> tomFace;
    Sprite tomHappySprite;
    float validCloudPosMin = -35.0f;
    float validCloudPosMax = 50.0f;

    // Animation events of Tom's jumps.
    void PlayFall();
    void PlayJump();
    void PlayJump2();

protected:
    void Start() override;

private:
    void OnClick();
    Ref<Animator> animator;
    Ref<AnimationEventEmitter> emitter;
};

}  // namespace game
