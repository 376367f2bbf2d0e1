/*
 * Plays the fall sound and puts smith2 in place of smith1 when he is shot; nothing here brings
 * smith1 back.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho6_SmithActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void SmithJoeVWho6_SmithActor::GetShot() {
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
    agentbubba::SetShown(smith1.get(), false);
    agentbubba::SetShown(smith2.get(), true);
}

}  // namespace game
