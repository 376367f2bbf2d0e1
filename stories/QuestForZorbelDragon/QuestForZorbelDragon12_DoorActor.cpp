/*
 * Drops the door to its closing point in 0.3 s with a sound. It reports no task itself: the ball
 * notices the door in its way.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_DoorActor.h"

#include "engine/audio/AudioSource.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon12_DoorActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, doorCloseRef, doorCloseSound);
}

void QuestForZorbelDragon12_DoorActor::Close() {
    LevelActor::CheckIfSoundOnAndPlay(doorCloseSound.get());
    agentbubba::MoveTo(transform(), doorCloseRef.get(), 0.3f);
}

}  // namespace game
