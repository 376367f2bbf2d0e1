#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

// Drag the slider to its end to fill the smell picture and wake the sleeping Tom.
class Tom9 : public Behaviour {
public:
    AudioClip miyavAudio, smellAudio;
    Ref<Slider> slider;
    Ref<Image> image;
    Ref<GameObject> tomSleeling, tomAwake;

    // Bound to the slider's press and release.
    void PlayAudio();
    void StopAudio();

protected:
    void Update() override;

private:
    bool over = false;
};

}  // namespace game
