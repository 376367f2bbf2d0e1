/*
 * Changes Ned's mouth and brows to their second pictures in one call to the shared face helper;
 * BrantActor triggers it after the pinning.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_NedActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon17_NedActor::ReferencesSet() const { return agentbubba::AllSet(mouth1, mouth2, eyeBrow1, eyeBrow2); }

void QuestForZorbelDragon17_NedActor::GetHappy() { quest::SwapFace(mouth1.get(), mouth2.get(), eyeBrow1.get(), eyeBrow2.get()); }

}  // namespace game
