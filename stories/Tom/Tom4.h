#pragma once
#include <map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// Merge the balls into one by dragging them onto each other; the fourth merge wins.
class Tom4 : public Behaviour {
public:
    AudioClip snapAudio, smileAudio;
    std::vector<Ref<TriggerEmitter>> balls;
    Ref<Image> tomFace;
    Sprite tomFaceHappySprite;

protected:
    void Start() override;

private:
    void OnBall(TriggerEmitter* ball, Collider2D& other);
    int count = 0;
    std::map<TriggerEmitter*, float> flags;  // each ball's size
};

}  // namespace game
