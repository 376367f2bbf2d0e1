/*
 * Takes the handle through three looks: dark, lit and pulled. GetLighted has to come first, as it
 * brings the handle out of the dark and lets it take input; a tap then arrives in ObjectProcess,
 * which shows the pulled look and closes the door.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_HandleActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_DoorActor.h"

namespace game {

using agentbubba::SetShown;

bool QuestForZorbelDragon12_HandleActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, doorActor, handleLightedOn, handleLightedOff, handleUnlighted, lightBG,
                              withoutDarknessParent, lightUpSound);
}

void QuestForZorbelDragon12_HandleActor::GetLighted() {
    LevelActor::CheckIfSoundOnAndPlay(lightUpSound.get());
    // Leaves the layer that also holds the darkness picture, so the handle is no longer grouped
    // beneath it.
    if (withoutDarknessParent) transform()->SetParent(withoutDarknessParent.get(), true);
    SetShown(handleUnlighted.get(), false);
    SetShown(handleLightedOff.get(), true);
    agentbubba::TakeInput(this);
    SetShown(lightBG.get(), true);
}

void QuestForZorbelDragon12_HandleActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    MoveHandle();
}

void QuestForZorbelDragon12_HandleActor::MoveHandle() {
    // Hides just the lit picture, relying on GetLighted to have hidden the dark one already.
    SetShown(handleLightedOff.get(), false);
    SetShown(handleLightedOn.get(), true);
    if (doorActor) doorActor->Close();
}

}  // namespace game
