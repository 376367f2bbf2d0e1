/*
 * Shows a rope as cut by swapping two pictures, rope1 for rope2, with no animation or state of its
 * own.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_RopeActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon6_RopeActor::ReferencesSet() const { return agentbubba::AllSet(rope1, rope2); }

void QuestForZorbelDragon6_RopeActor::GetCut() {
    agentbubba::SetShown(rope1.get(), false);
    agentbubba::SetShown(rope2.get(), true);
}

}  // namespace game
