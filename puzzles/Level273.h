#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Camera;
class Image;
}  // namespace engine

namespace game {

class SwipeableItem;

// Tear two days off the calendar and the weekend comes; turning the clock does nothing.
class Level273 : public Behaviour {
public:
    AudioClip ses2;
    std::vector<Ref<SwipeableItem>> pages;
    Ref<Image> pageRipped;
    Ref<GameObject> guySad, guyHappy;
    Ref<AudioSource> ses;  // the clock, while its hand is held
    Ref<Transform> yelkovan;  // the minute hand, with its press button
    Ref<Camera> cam;
    bool pressing = false;
    int count = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Torn(SwipeableItem& page);
};

}  // namespace game
