/*
 * Plays Bubba's fright and then completes the "shocked" task, the one this level was begun with.
 * The computer calls BubbaShock at the end of its flicker.
 */
#include "stories/AgentBubba/AgentBubba15_BubbaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba15_BubbaActor::ReferencesSet() const {
    return agentbubba::AllSet(armFront, armBack, armFrontRef, armBackRef, head1, head2, levelActor, bubbaScared);
}

void AgentBubba15_BubbaActor::BubbaShock() {
    LevelActor::CheckIfSoundOnAndPlay(bubbaScared.get());
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { agentbubba::ReplaceWith(head1.get(), head2.get()); });
    s.Append(agentbubba::RotateTo(armFront.get(), armFrontRef.get(), 0.1f));
    // Joined to the front arm's turn, so both arms go up within the same 0.1 s and the task
    // completes right after them.
    s.Join(agentbubba::RotateTo(armBack.get(), armBackRef.get(), 0.1f));
    s.AppendCallback([this] { agentbubba::CompleteTask(levelActor.get(), "shocked"); });
}

}  // namespace game
