/*
 * Swaps the small crack for the big one and sets hammered, which the aliens poll every frame.
 */
#include "stories/AlienInvasion/AlienInvasion20_HoleActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion20_HoleActor::GetHammered() {
    hammered = true;
    agentbubba::ReplaceWith(smallCrack ? smallCrack->transform() : nullptr, bigCrack ? bigCrack->transform() : nullptr);
}

}  // namespace game
