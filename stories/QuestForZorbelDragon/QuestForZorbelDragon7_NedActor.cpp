/*
 * Changes Ned's face by handing his brows and mouths to the shared face helpers.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_NedActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon7_NedActor::ReferencesSet() const { return agentbubba::AllSet(eyeBrow1, eyeBrow2, mouth1, mouth2, mouth3); }

void QuestForZorbelDragon7_NedActor::GetScared() { quest::ScaredFace(eyeBrow1.get(), eyeBrow2.get(), mouth1.get(), mouth2.get()); }

// Works on mouth2 and mouth3, so it is meant to follow GetScared, which takes mouth1 and mouth2.
void QuestForZorbelDragon7_NedActor::GetHappy() { quest::GladFace(eyeBrow1.get(), eyeBrow2.get(), mouth2.get(), mouth3.get()); }

}  // namespace game
