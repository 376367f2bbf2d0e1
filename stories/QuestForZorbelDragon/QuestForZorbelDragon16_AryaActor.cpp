/*
 * Swaps Arya's normal picture for the happy one when told to, with nothing here that swaps them
 * back.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon16_AryaActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon16_AryaActor::ReferencesSet() const { return agentbubba::AllSet(normal, happy); }

void QuestForZorbelDragon16_AryaActor::GetHappy() {
    agentbubba::SetShown(normal.get(), false);
    agentbubba::SetShown(happy.get(), true);
}

}  // namespace game
