/*
 * Swaps the sad face for the happy one in a single step: SwapFace takes the mouth and brow pairs,
 * and the eyes, which it does not cover, are switched separately.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_AryaActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon17_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(mouth1, mouth2, eyeBrow1, eyeBrow2, eye1, eye2);
}

void QuestForZorbelDragon17_AryaActor::GetHappy() {
    quest::SwapFace(mouth1.get(), mouth2.get(), eyeBrow1.get(), eyeBrow2.get());
    agentbubba::SetShown(eye1.get(), false);
    agentbubba::SetShown(eye2.get(), true);
}

}  // namespace game
