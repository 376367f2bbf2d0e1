/*
 * Answers a shot with the fall sound and swaps joe1 for joe2; a second GetShot would replay the
 * sound but leave the pictures unchanged.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho6_JoeActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void SmithJoeVWho6_JoeActor::GetShot() {
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
    agentbubba::SetShown(joe1.get(), false);
    agentbubba::SetShown(joe2.get(), true);
}

}  // namespace game
