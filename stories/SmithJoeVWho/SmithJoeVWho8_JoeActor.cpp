/*
 * Sets joe1 trembling at the start and swaps it for joe2 on Die; a missing joe1 hands Fidget a
 * null transform instead of being dereferenced.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho8_JoeActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho8_JoeActor::Start() {
    moveSequence = smithjoevwho::Fidget(joe1 ? joe1->transform() : nullptr, 2.0f, 0.15f, 1, 0.0f, 0.3f);
}

void SmithJoeVWho8_JoeActor::Die() {
    agentbubba::SetShown(joe1.get(), false);
    agentbubba::SetShown(joe2.get(), true);
}

}  // namespace game
