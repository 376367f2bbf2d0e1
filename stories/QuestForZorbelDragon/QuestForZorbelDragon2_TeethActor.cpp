/*
 * Passes a dropped tooth's transform to the helmet after the base class handling; the helmet picks
 * the slot and does the counting, so the tooth keeps no state.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_TeethActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon2_HelmetActor.h"

namespace game {

bool QuestForZorbelDragon2_TeethActor::ReferencesSet() const { return agentbubba::AllSet(helmetActor); }

void QuestForZorbelDragon2_TeethActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (helmetActor) helmetActor->PlaceMe(transform());
}

}  // namespace game
