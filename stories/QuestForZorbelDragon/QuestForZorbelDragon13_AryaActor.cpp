/*
 * Hides mouth1 and shows mouth2 when the gem manager calls GetHappy after the door has opened;
 * nothing here swaps them back.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_AryaActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon13_AryaActor::ReferencesSet() const { return agentbubba::AllSet(mouth1, mouth2); }

void QuestForZorbelDragon13_AryaActor::GetHappy() {
    agentbubba::SetShown(mouth1.get(), false);
    agentbubba::SetShown(mouth2.get(), true);
}

}  // namespace game
