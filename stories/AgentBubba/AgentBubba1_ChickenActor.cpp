/*
 * Runs the base class's handling of the chicken first and then starts Bubba's WakeUp, which moves
 * the chicken and finally hides it.
 */
#include "stories/AgentBubba/AgentBubba1_ChickenActor.h"

#include "stories/AgentBubba/AgentBubba1_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba1_ChickenActor::ReferencesSet() const { return agentbubba::AllSet(bubbaActor); }

void AgentBubba1_ChickenActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (bubbaActor) bubbaActor->WakeUp();
}

}  // namespace game
