#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace game {

// A speed trap counts down as the car drives off; three taps break it before it stops the car.
class Level58 : public Behaviour {
public:
    static constexpr float kArrive = 367.0f;
    static constexpr float kDrive = 4.5f;

    Ref<Button> araba, sayac;
    Sprite sayac3, sayac2, sayac1, sayac0;
    Ref<GameObject> catlak1, catlak2, broken;
    AudioClip catlamaAudio1, catlamaAudio2, catlamaAudio3;

    int count = 3;

    // Car back at its start, the counter whole again.
    void Res();

protected:
    void Start() override;

private:
    void TapCounter();
    void Drive();
    void Show(const Sprite& sprite);

    Ref<AudioSource> audioSource;
    Vector2 arabaStartPos;
};

}  // namespace game
