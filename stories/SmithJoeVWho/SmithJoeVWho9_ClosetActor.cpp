/*
 * Swaps the closed closet for the open one and makes the gun and the crossbow interactable,
 * skipping either weapon if its reference is not set.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho9_ClosetActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void SmithJoeVWho9_ClosetActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    agentbubba::SetShown(closed.get(), false);
    agentbubba::SetShown(open.get(), true);
    if (gun) gun->interactable = true;
    if (crossbow) crossbow->interactable = true;
}

}  // namespace game
