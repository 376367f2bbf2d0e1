/*
 * Swaps Arya's face to the happy one by hiding three pictures and showing their counterparts. The
 * dragon calls GetHappy() at the end of its crossing, and nothing here swaps back.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_AryaActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon4_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(mouth1, mouth2, eyeBrow1, eyeBrow2, eye1, eye2);
}

void QuestForZorbelDragon4_AryaActor::GetHappy() {
    for (GameObject* off : {mouth1.get(), eyeBrow1.get(), eye1.get()}) agentbubba::SetShown(off, false);
    for (GameObject* on : {mouth2.get(), eyeBrow2.get(), eye2.get()}) agentbubba::SetShown(on, true);
}

}  // namespace game
