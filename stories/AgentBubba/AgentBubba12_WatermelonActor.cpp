/*
 * Hands a tapped watermelon to Bubba's Eat and hides it until Shoot brings it back as a rind.
 */
#include "stories/AgentBubba/AgentBubba12_WatermelonActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubba12_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba12_WatermelonActor::ReferencesSet() const {
    // Three children are needed because the rind swap replaces child 0 with child 2.
    return agentbubba::AllSet(bubbaActor) && transform()->childCount() >= 3;
}

void AgentBubba12_WatermelonActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (bubbaActor) bubbaActor->Eat(transform());
    gameObject()->SetActive(false);
}

}  // namespace game
