#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Make coffee: open the closet, switch the kettle on, put coffee and hot water in the cup, and
// bring the full cup to the mouth.
class Level288 : public Behaviour {
public:
    AudioClip closetSound, fillSound, drinkSound;
    Ref<Transform> mouth;
    Ref<ButtonExtended> closetClosed;
    Ref<GameObject> closetOpen;
    Ref<TriggerEmitter> coffee;  // draggable; hidden until the closet opens
    Ref<ButtonExtended> cattleOff;
    Ref<TriggerEmitter> cattleOn;  // the draggable hot kettle
    Ref<GameObject> cup;
    Ref<TriggerEmitter> cupFull;   // draggable
    Ref<GameObject> faceSad, faceHappy;
    bool coffeeAdded = false, waterAdded = false;

protected:
    void Start() override;

private:
    // An ingredient poured into the cup (the "Player" collider `touched`).
    void Pour(TriggerEmitter& ingredient, Collider2D& touched, bool& added, bool otherAdded, bool pulseTouchedWhenHalf);
    void Pulse(Transform* target);
    void Drink();
};

}  // namespace game
