/*
 * Swaps Arya's normal picture for the happy one under a cheer, which the cage calls for once it
 * has risen, and holds an endless hop between two reference points.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_AryaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon9_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, normal, happy, jumpRef1, jumpRef2, wohoSound);
}

void QuestForZorbelDragon9_AryaActor::GetHappy() {
    LevelActor::CheckIfSoundOnAndPlay(wohoSound.get());
    agentbubba::SetShown(normal.get(), false);
    agentbubba::SetShown(happy.get(), true);
}

void QuestForZorbelDragon9_AryaActor::Jump() {
    jumpSequence = Tweens::NewSequence();
    // Slowing on the way to jumpRef2 and speeding up on the way back reads as a leap under
    // gravity; one loop lasts 0.2 + 0.2 = 0.4 s.
    jumpSequence.Append(agentbubba::MoveTo(transform(), jumpRef2.get(), 0.2f).SetEase(Ease::OutCubic));
    jumpSequence.Append(agentbubba::MoveTo(transform(), jumpRef1.get(), 0.2f).SetEase(Ease::InCubic));
    jumpSequence.SetLoops(-1);
}

}  // namespace game
