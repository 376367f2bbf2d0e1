/*
 * Swaps captive Ned for free Ned, reports the task "NedFree" and passes the good news on to Arya.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_NedActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_AryaActor.h"

namespace game {

bool QuestForZorbelDragon6_NedActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, nedSlave, nedFree, aryaActor, nedHappy);
}

void QuestForZorbelDragon6_NedActor::FreeNed() {
    agentbubba::SetShown(nedSlave.get(), false);
    agentbubba::SetShown(nedFree.get(), true);
    agentbubba::CompleteTask(levelActor.get(), "NedFree");
    LevelActor::CheckIfSoundOnAndPlay(nedHappy.get());
    // Arya comes last and is guarded, so a scene without her still frees Ned and completes the
    // task.
    if (aryaActor) aryaActor->GetHappy();
}

}  // namespace game
