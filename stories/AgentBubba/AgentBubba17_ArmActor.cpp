/*
 * Turns a gun arm by the finger; the bullet and target point under it turn along.
 */
#include "stories/AgentBubba/AgentBubba17_ArmActor.h"

#include "game/actors/InteractibleObjectActor.h"

namespace game {

bool AgentBubba17_ArmActor::ReferencesSet() const {
    return relatedInteractableActor &&
           relatedInteractableActor->selectedItemType == InteractibleObjectActor::ItemType::Rotate && rotateSpeed != 0.0f;
}

void AgentBubba17_ArmActor::RotateProcess(float angleAddition) {
    InteractableObjectsActorAbstract::RotateProcess(angleAddition);
    // With rotateSpeed at -1 the signs cancel: an addition of 10 turns z by +10.
    transform()->Rotate({0, 0, -angleAddition * rotateSpeed});
}

}  // namespace game
