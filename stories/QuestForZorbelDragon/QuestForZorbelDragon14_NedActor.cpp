/*
 * Swaps Ned's mouth and eyebrow pictures, completes the level's "VikingDead" task and sends him to
 * endRef when the falling stalagmite calls EndProcess.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_NedActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon14_NedActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, mouth1, mouth2, eyeBrow1, eyeBrow2, endRef);
}

void QuestForZorbelDragon14_NedActor::EndProcess() {
    GetHappy();
    agentbubba::MoveTo(transform(), endRef.get(), travelDuration);
}

void QuestForZorbelDragon14_NedActor::GetHappy() {
    agentbubba::SetShown(mouth1.get(), false);
    agentbubba::SetShown(mouth2.get(), true);
    agentbubba::SetShown(eyeBrow1.get(), false);
    agentbubba::SetShown(eyeBrow2.get(), true);
    // Reported before EndProcess starts the walk, so the task does not wait for travelDuration.
    agentbubba::CompleteTask(levelActor.get(), "VikingDead");
}

}  // namespace game
