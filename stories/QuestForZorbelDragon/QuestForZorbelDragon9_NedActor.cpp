/*
 * Turns Ned glad by hiding one mouth and showing the other, when the risen cage calls GetHappy.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_NedActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon9_NedActor::ReferencesSet() const { return agentbubba::AllSet(mouth1, mouth2); }

void QuestForZorbelDragon9_NedActor::GetHappy() {
    agentbubba::SetShown(mouth1.get(), false);
    agentbubba::SetShown(mouth2.get(), true);
}

}  // namespace game
