#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class SwipeableItem;

// Milking time: the cow has to be rubbed calm first; milked restless, she kicks Emily over.
class Emily11 : public Behaviour {
public:
    AudioClip breastAudio;
    AudioClip hitAudio;
    AudioClip milkAudio;
    Ref<Image> image;
    std::vector<Sprite> catStages;
    Ref<ButtonExtended> button;
    float mousePosThreshold = 3.0f;
    Vector2 lastMousePos;
    float timerMax = 2.0f;
    Ref<Image> cow;
    Sprite cowAngrySprite;
    Ref<GameObject> emily;
    Ref<GameObject> emilyFallen;
    Ref<Image> emilyFace;
    Sprite emilyHappySprite;
    Ref<GameObject> bucket;
    Ref<GameObject> bucketFull;
    Ref<SwipeableItem> breasts;
    std::vector<Ref<RectTransform>> breasRT;

    bool buttonPressing = false;
    int buttonStage = 0;
    float buttonTimer = 0.0f;
    bool cowIsCalm = false;
    bool resetted = false;

    // Milked restless: the cross, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;
    void Update() override;

private:
    void OnRelease();
    void OnSwiped();
    void Milked();
    Ref<AudioSource> rubbing_;
    bool milked_ = false;
};

}  // namespace game
