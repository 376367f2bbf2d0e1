/*
 * Counts the placements reported to it and, on the second, plays the happy sound and puts head2 in
 * place of head1.
 */
#include "stories/AgentBubba/AgentBubba3_BubbaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba3_BubbaActor::ReferencesSet() const { return agentbubba::AllSet(head1, head2, levelActor, happySound); }

void AgentBubba3_BubbaActor::GetHappy() {
    ++happyCounter;
    // The first call only counts: happyCounter goes to 1 and returns, then to 2 and passes.
    if (happyCounter < 2) return;
    LevelActor::CheckIfSoundOnAndPlay(happySound.get());
    ExtensionMethods::ReplaceWith(head1.get(), head2.get());
}

}  // namespace game
