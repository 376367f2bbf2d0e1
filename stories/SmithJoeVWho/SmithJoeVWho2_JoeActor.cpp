/*
 * Starts Joe's struggle in Start and, on release, stops it, plays a sound and swaps his first look
 * for the second.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho2_JoeActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho2_JoeActor::Start() { moveSequence = smithjoevwho::Struggle(transform()); }

void SmithJoeVWho2_JoeActor::Released() {
    // Uses the handle kept by Start; without it the struggle could not be stopped here.
    moveSequence.Kill();
    LevelActor::CheckIfSoundOnAndPlay(releaseSound.get());
    agentbubba::SetShown(joe1.get(), false);
    agentbubba::SetShown(joe2.get(), true);
}

}  // namespace game
