#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The car cannot cross the lake: hold the snow cloud over it until it freezes, then drive.
class Level157 : public Behaviour {
public:
    AudioClip carSound, freezeSound;
    Ref<TriggerEmitter> cloud;
    Ref<Image> lakeNormal, lakeFrozen;
    Ref<ButtonExtended> car;  // its states: "anim" (into the water), "anim_frozen" (over the ice)
    Ref<Image> carImage;
    bool isFrozen = false;
    Ref<DraggableItem> cloudDI;
    Tween t;

    void StopCarSound();

protected:
    void Start() override;
    void Update() override;

private:
    void SetFreeze(float v);
};

// On the car: its drives end the level.
class Level157_car : public Behaviour {
public:
    AudioClip carSound;

    void Win();
    void Lose();
    void StopCarSound();
};

}  // namespace game
