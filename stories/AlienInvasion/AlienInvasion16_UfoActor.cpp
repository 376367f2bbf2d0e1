/*
 * Plays the crash: smoke and fall effect show at once, and the 0.25 s turn to fallRef ends well
 * before the 1.5 s move.
 */
#include "stories/AlienInvasion/AlienInvasion16_UfoActor.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion16_UfoActor::Fall() {
    agentbubba::SetShown(smoke.get(), true);
    agentbubba::RotateTo(transform(), fallRef.get(), 0.25f);
    agentbubba::MoveTo(transform(), fallRef.get(), 1.5f);
    agentbubba::SetShown(fallEffect.get(), true);
}

}  // namespace game
