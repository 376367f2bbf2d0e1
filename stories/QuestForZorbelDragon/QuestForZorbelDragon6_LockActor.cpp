/*
 * Unlock links key and cage: called after the key's last turn, it swaps the two lock pictures and
 * has the cage open its door.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_LockActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_CageActor.h"

namespace game {

bool QuestForZorbelDragon6_LockActor::ReferencesSet() const { return agentbubba::AllSet(lockOn, lockOff, cageActor); }

void QuestForZorbelDragon6_LockActor::Unlock() {
    agentbubba::SetShown(lockOn.get(), false);
    agentbubba::SetShown(lockOff.get(), true);
    if (cageActor) cageActor->OpenTheDoor();
}

}  // namespace game
