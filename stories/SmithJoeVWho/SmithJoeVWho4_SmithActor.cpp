/*
 * Hands a dropped Smith to the vent code, together with Joe's touch actor, so that the vent he
 * takes is closed to Joe. Opened vents extend his drop targets, and a hit swaps his two pictures.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho4_SmithActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_VentActor.h"

namespace game {

void SmithJoeVWho4_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    SmithJoeVWho4_VentActor::TakeIn(*this, joeActor ? joeActor->relatedInteractableActor.get() : nullptr);
}

void SmithJoeVWho4_SmithActor::Dead() {
    agentbubba::SetShown(smith1.get(), false);
    agentbubba::SetShown(smith2.get(), true);
}

void SmithJoeVWho4_SmithActor::AddNewTarget(GameObject* target) {
    if (!relatedInteractableActor) return;
    relatedInteractableActor->multipleTargetObjects.emplace_back(target);
    // Called after the push, so that the new vent is already in the list.
    relatedInteractableActor->AssignTheRectTransforms();
}

}  // namespace game
