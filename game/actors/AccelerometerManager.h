#pragma once
// The tilt sensor of an Accelerometer object: while on, every frame in which the reading passes
// `intensity` in a direction that counts, the object succeeds (x first, then y, each on its own).
// Both directions compare against the same intensity, so left and down use a negative one. It
// acts only while its object is interactable, so a success (which makes the object
// non-interactable) ends it until the object becomes interactable again.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

class InteractibleObjectActor;

class AccelerometerManager : public Behaviour {
public:
    AccelerometerManager() = default;
    AccelerometerManager(const AccelerometerManager&) = default;

    Vector3 initialAcceleration;  // the reading of the previous frame
    bool rotation = false;        // tilt tests on
    bool shake = false;
    bool right = false;
    bool left = false;
    bool up = false;
    bool down = false;
    bool accelerometerON = true;
    float intensity = 0.0f;
    Ref<InteractibleObjectActor> relatedInteractableObjectActor;

    void Start() override;
    void Update() override;

private:
    void Succeed();
};

}  // namespace game
