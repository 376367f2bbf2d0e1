#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Betty sleeps: the frog held for four seconds turns into one that can be carried to her for a
// kiss.
class Betty5 : public LevelBase {
public:
    AudioClip kissAudio;
    AudioClip sismeAudio;
    Ref<Image> frog;
    Sprite frog1;
    Sprite frog2;
    Ref<TriggerEmitter> frogDraggable;
    Ref<GameObject> frogKissing;
    Ref<GameObject> eyesClosed;
    std::vector<Ref<GameObject>> eyesOpen;
    float timerMax = 4.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void OnFrog(Collider2D& other);

    Ref<ButtonExtended> frogBtn;
    float timer = 0.0f;
};

}  // namespace game
