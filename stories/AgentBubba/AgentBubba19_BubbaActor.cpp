/*
 * Runs the ending once the can is drunk: Bubba moves into place, burps, and blows away the Zorbel
 * and breaks the computer before the task is completed. Times count from the call to DrinkProcess.
 */
#include "stories/AgentBubba/AgentBubba19_BubbaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba19_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubba19_ComputerActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba19_BubbaActor::ReferencesSet() const {
    return agentbubba::AllSet(bubbaWindRef, head1, head2, head3, bigZorbelActor, computerActor, levelActor, burpSound);
}

void AgentBubba19_BubbaActor::DrinkProcess() {
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), bubbaWindRef.get(), 0.2f));
    // At 0.2 s, once he is in place, the sound starts and the burping head replaces the normal
    // one.
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(burpSound.get());
        ExtensionMethods::ReplaceWith(head1.get(), head2.get());
    });
    // The blow comes at 0.4 s, when the head changes again.
    s.AppendInterval(0.2f).AppendCallback([this] {
        ExtensionMethods::ReplaceWith(head2.get(), head3.get());
        if (bigZorbelActor) bigZorbelActor->Fly();
        if (computerActor) computerActor->GetBroken();
    });
    // Completion waits until 1.0 s, which leaves room for the Zorbel's 0.4 s flight.
    s.AppendInterval(0.6f).AppendCallback([this] {
        ExtensionMethods::ReplaceWith(head3.get(), head1.get());
        agentbubba::CompleteTask(levelActor.get(), "bombDiffused");
    });
}

}  // namespace game
