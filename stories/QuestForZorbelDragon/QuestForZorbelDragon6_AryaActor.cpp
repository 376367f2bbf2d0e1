/*
 * GetHappy removes the sword, swaps Arya's picture for the happy one and makes her jump.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_AryaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon6_AryaActor::ReferencesSet() const { return agentbubba::AllSet(normal, happy, jumpRef1, jumpRef2, sword); }

void QuestForZorbelDragon6_AryaActor::GetHappy() {
    if (sword) GameObject::Destroy(sword.get());
    jumpSequence = Tweens::NewSequence();
    jumpSequence.Append(agentbubba::MoveTo(transform(), jumpRef2.get(), 0.2f).SetEase(Ease::OutCubic));
    jumpSequence.Append(agentbubba::MoveTo(transform(), jumpRef1.get(), 0.2f).SetEase(Ease::InCubic));
    // One loop goes up to jumpRef2 and down to jumpRef1 in 0.4 s, so four take 1.6 s and end at
    // jumpRef1.
    jumpSequence.SetLoops(4);
    agentbubba::SetShown(normal.get(), false);
    agentbubba::SetShown(happy.get(), true);
}

}  // namespace game
