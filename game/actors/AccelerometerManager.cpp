/*
 * Compares the device's acceleration with a threshold once a frame and turns a passing reading
 * into a success of the object that Start finds beside it.
 */
#include "game/actors/AccelerometerManager.h"

#include "engine/input/Input.h"
#include "game/actors/InteractibleObjectActor.h"

namespace game {

void AccelerometerManager::Start() {
    relatedInteractableObjectActor = GetComponent<InteractibleObjectActor>();
    initialAcceleration = Input::acceleration();
}

void AccelerometerManager::Succeed() {
    InteractibleObjectActor* object = relatedInteractableObjectActor.get();
    // Tested at each call: if the x success cleared `interactable`, the y success of the same
    // frame does nothing.
    if (object && object->interactable) object->AccelerometerRelatedProcess();
}

void AccelerometerManager::Update() {
    if (!accelerometerON) return;
    Vector3 acc = Input::acceleration();
    if (rotation) {
        if ((acc.x > intensity && right) || (acc.x < intensity && left)) Succeed();
        if ((acc.y > intensity && up) || (acc.y < intensity && down)) Succeed();
    }
    initialAcceleration = acc;
}

}  // namespace game
