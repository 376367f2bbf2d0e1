/*
 * Plays the happy reaction: after a one-second pause GetHappy sounds the cheer, starts the hopping
 * built by Jump and swaps the two looks.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon19_AryaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon19_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, normal, happy, jumpRef1, jumpRef2, happySound);
}

void QuestForZorbelDragon19_AryaActor::GetHappy() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(1.0f);
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(happySound.get());
        Jump();
        agentbubba::SetShown(normal.get(), false);
        agentbubba::SetShown(happy.get(), true);
    });
    getHappySequence = s;
}

// One hop is 0.2 s to jumpRef2 and 0.2 s on to jumpRef1, so four rounds last 1.6 s and finish at
// jumpRef1, whatever spot the actor began from.
void QuestForZorbelDragon19_AryaActor::Jump() {
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), jumpRef2.get(), 0.2f).SetEase(Ease::OutCubic));
    s.Append(agentbubba::MoveTo(transform(), jumpRef1.get(), 0.2f).SetEase(Ease::InCubic));
    s.SetLoops(4);
    jumpSequence = s;
}

}  // namespace game
