/*
 * Answers the tap on the cleat: it locks the cleat, swaps the rope picture for the cut one and
 * sends the boat to the shore, which starts the boarding.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_CleatActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon10_BoatActor.h"

namespace game {

bool QuestForZorbelDragon10_CleatActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, cleatON, cleatOFF, boatActor, cutSound);
}

void QuestForZorbelDragon10_CleatActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Locked before the cut, since a second tap would start the boat's tweens again and call Arya
    // and Ned aboard twice.
    if (auto* object = relatedInteractableActor.get()) object->interactable = false;
    CutTheCleat();
}

void QuestForZorbelDragon10_CleatActor::CutTheCleat() {
    LevelActor::CheckIfSoundOnAndPlay(cutSound.get());
    SwitchStates(cleatON.get(), cleatOFF.get());
    if (boatActor) boatActor->GoFrontLand();
}

}  // namespace game
