/*
 * Shows a glad face on request: GetHappy hides the first mouth and eyebrow pictures and shows the
 * second ones, and calling it again changes nothing.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_AryaActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon3_AryaActor::ReferencesSet() const { return agentbubba::AllSet(mouth1, mouth2, eyeBrow1, eyeBrow2); }

void QuestForZorbelDragon3_AryaActor::GetHappy() {
    agentbubba::SetShown(mouth1.get(), false);
    agentbubba::SetShown(mouth2.get(), true);
    agentbubba::SetShown(eyeBrow1.get(), false);
    agentbubba::SetShown(eyeBrow2.get(), true);
}

}  // namespace game
