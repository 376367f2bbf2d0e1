/*
 * Handling the horns summons the water dragon and opens the charcoal to input, which makes this
 * the first link in the level's chain.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_HornsActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_CharcoalActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_WaterDragonActor.h"

namespace game {

bool QuestForZorbelDragon17_HornsActor::ReferencesSet() const { return agentbubba::AllSet(waterDragonActor, charcoalActor); }

void QuestForZorbelDragon17_HornsActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (waterDragonActor) waterDragonActor->Appear();
    agentbubba::TakeInput(charcoalActor.get());
    // Comes last, once the dragon and the charcoal have been told, as it deactivates this very
    // object.
    gameObject()->SetActive(false);
}

}  // namespace game
