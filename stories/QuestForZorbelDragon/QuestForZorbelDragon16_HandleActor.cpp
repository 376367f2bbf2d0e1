/*
 * Turns a pull of the handle into a shot. The cannon calls PrepareHandleToFire once a ball is
 * loaded; the processed touch then flips the pictures back and asks the cannon to fire.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_HandleActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_HolesActor.h"

namespace game {

bool QuestForZorbelDragon16_HandleActor::ReferencesSet() const { return agentbubba::AllSet(handleON, handleOFF, holesActor); }

void QuestForZorbelDragon16_HandleActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    HandleDown();
}

void QuestForZorbelDragon16_HandleActor::PrepareHandleToFire() {
    agentbubba::TakeInput(this);
    agentbubba::SetShown(handleOFF.get(), true);
    agentbubba::SetShown(handleON.get(), false);
}

void QuestForZorbelDragon16_HandleActor::HandleDown() {
    // Input is switched off before firing, so a second tap does nothing until another ball is
    // loaded and the handle is readied again.
    if (relatedInteractableActor) relatedInteractableActor->interactable = false;
    agentbubba::SetShown(handleOFF.get(), false);
    agentbubba::SetShown(handleON.get(), true);
    if (holesActor) holesActor->FireTheBall();
}

}  // namespace game
