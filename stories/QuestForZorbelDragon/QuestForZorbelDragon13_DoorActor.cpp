/*
 * Opens the door by playing its sound and swapping the closed picture for the open one; the gem
 * manager calls OpenDoor a second after a right row is filled.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_DoorActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon13_DoorActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, doorOpen, doorClosed, doorOpenSound);
}

void QuestForZorbelDragon13_DoorActor::OpenDoor() {
    LevelActor::CheckIfSoundOnAndPlay(doorOpenSound.get());
    agentbubba::SetShown(doorOpen.get(), true);
    agentbubba::SetShown(doorClosed.get(), false);
}

}  // namespace game
