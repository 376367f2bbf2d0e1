#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The flowers bloom with water and sun: the cow woken frees the tap handle, the handle on the
// tap, and the cloud off the sun.
class Emily5 : public Behaviour {
public:
    AudioClip cowPokeAudio;
    AudioClip winAudio;
    AudioClip flowerAudio;
    AudioClip muslukAudio;
    Ref<AudioSource> waterAS;
    Ref<TriggerEmitter> cloud;
    Ref<ButtonExtended> cowSleeping;
    Ref<GameObject> cowAwake;
    Ref<TriggerEmitter> valve;
    Ref<GameObject> water;
    std::vector<Ref<GameObject>> spouts;
    std::vector<Ref<GameObject>> flowers;
    Ref<Image> emilyFace;
    Sprite emilyHappy;

    bool isSunOpen = false;
    bool isValveOpen = false;
    float timer = 0.0f;
    int count = 0;
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    void OnCowPress();
    void OnValve(Collider2D& other);
    void Bloom();
};

}  // namespace game
