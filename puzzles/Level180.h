#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace game {

class ButtonExtended;

// Wind the clock's minute hand round to twelve.
class Level180 : public Behaviour {
public:
    Ref<AudioSource> ses;           // the winding sound, while the hand is held
    Ref<ButtonExtended> yelkovan;   // the minute hand
    Ref<Camera> cam;
    bool over = false;
    bool pressing = false;

    // The hand's rotation (counter-clockwise degrees) for a finger at `a` degrees from straight
    // up (positive to the right): the hour mark it points at, 0 for twelve.
    static float HandRotation(float a);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
