/*
 * Swaps the two mouth pictures and starts a move to endRef lasting travelDuration; the
 * stalagmite's fall calls EndProcess as it comes to rest on the Viking.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_AryaActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon14_AryaActor::ReferencesSet() const { return agentbubba::AllSet(mouth1, mouth2, endRef); }

void QuestForZorbelDragon14_AryaActor::EndProcess() {
    GetHappy();
    agentbubba::MoveTo(transform(), endRef.get(), travelDuration);
}

void QuestForZorbelDragon14_AryaActor::GetHappy() {
    agentbubba::SetShown(mouth1.get(), false);
    agentbubba::SetShown(mouth2.get(), true);
}

}  // namespace game
