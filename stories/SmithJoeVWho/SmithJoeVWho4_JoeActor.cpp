/*
 * Puts Joe into the vent he is dropped on, swaps his picture when he is shot and lets opened vents
 * add themselves to his drop targets.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho4_JoeActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_VentActor.h"

namespace game {

void SmithJoeVWho4_JoeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Smith's touch actor goes along so that the vent Joe takes is struck off Smith's targets.
    SmithJoeVWho4_VentActor::TakeIn(*this, smithActor ? smithActor->relatedInteractableActor.get() : nullptr);
}

void SmithJoeVWho4_JoeActor::Dead() {
    agentbubba::SetShown(joe1.get(), false);
    agentbubba::SetShown(joe2.get(), true);
}

void SmithJoeVWho4_JoeActor::AddNewTarget(GameObject* target) {
    if (!relatedInteractableActor) return;
    relatedInteractableActor->multipleTargetObjects.emplace_back(target);
}

}  // namespace game
