#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;
class DraggableItem;

// Wake the driver asleep at the wheel, and the jam drives off.
class Level297 : public Behaviour {
public:
    static constexpr float kHornEvery = 10.0f;

    AudioClip hornSound, wakeUpSound;
    float speed = 300.0f;  // canvas units per second
    Ref<GameObject> sleepFX;
    Ref<Image> carYellow, carRed;
    Sprite car2, car3;
    Ref<ButtonExtended> btn;  // on the sleeping driver
    Ref<DraggableItem> sceneDrag;

    void PlayHorn();

protected:
    void Start() override;

private:
    void WakeUp();
    void DriveOff(Image& car, float delay);
};

}  // namespace game
