#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Betty sleeps under a singing bird: the branch pressed three times breaks and the bird moves to
// the perch above her; every third fruit it eats brings droppings, and those on her face wake her.
class Betty8 : public LevelBase {
public:
    AudioClip blinkAudio;
    AudioClip eatAudio;
    AudioClip otmeAudio;
    AudioClip poopAudio;
    AudioClip dalBreakAudio;
    AudioClip dalPressAudio;
    Ref<Transform> birdAss;
    Ref<GameObject> sign;
    Ref<GameObject> pooOnFace;
    Ref<GameObject> eyeClosed;
    std::vector<Ref<GameObject>> eyesOpen;
    Ref<ButtonExtended> dal;
    Ref<RectTransform> dalTarget;
    Ref<TriggerEmitter> bird;
    Sprite bird1;
    Sprite bird2;
    Ref<Transform> birdTarget;
    Ref<Transform> birdMouth;
    Ref<RectTransform> poo;
    Ref<Transform> pooTarget;

protected:
    void Start() override;

private:
    Routine Singing();
    void OnBranchPress();
    void OnBird(Collider2D& other);
    void Droppings();
    void WakeUp();

    Ref<Image> birdImage;
    int dalClickCount = 0;
    int fruitEatCount = 0;
    bool isBirdLeft = false;
};

}  // namespace game
