/*
 * Makes the shovel draggable once the rock has been dropped aside, then slides the rock to its
 * resting point.
 */
#include "stories/AlienInvasion/AlienInvasion3_RockActor.h"

#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion3_RockActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Without a shovel the rock still slides away.
    if (objectToTrigger) objectToTrigger->interactable = true;
    agentbubba::MoveTo(transform(), rockFinishPoint.get(), 0.2f);
}

}  // namespace game
