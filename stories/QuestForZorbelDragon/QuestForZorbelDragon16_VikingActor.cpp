/*
 * Switches a Viking to his fallen look and lets whichever one falls second finish the level. Each
 * Viking holds a reference to the other and reads his isDead flag, so no separate counter is
 * needed.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_VikingActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_HolesActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_NedActor.h"

namespace game {

bool QuestForZorbelDragon16_VikingActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, otherVikingActor, aryaActor, nedActor, holesActor, alive, dead, detector) &&
           otherVikingActor.get() != this;
}

void QuestForZorbelDragon16_VikingActor::Die() {
    // Must be set before the check: the other Viking reads this flag when his own turn comes.
    isDead = true;
    agentbubba::SetShown(dead.get(), true);
    agentbubba::SetShown(alive.get(), false);
    agentbubba::SetShown(detector.get(), false);
    CheckIfAllVikingsAreDead();
}

void QuestForZorbelDragon16_VikingActor::CheckIfAllVikingsAreDead() {
    // The first Viking down leaves here because the other still stands; gameFinished stops repeats
    // on this Viking.
    if (!otherVikingActor || !otherVikingActor->isDead || gameFinished) return;
    gameFinished = true;
    if (holesActor) holesActor->levelSuccess = true;
    agentbubba::CompleteTask(levelActor.get(), "VikingsAreDead");
    if (aryaActor) aryaActor->GetHappy();
    if (nedActor) nedActor->GetHappy();
}

}  // namespace game
