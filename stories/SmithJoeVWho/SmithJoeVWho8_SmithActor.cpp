/*
 * Starts smith1 trembling, with a slightly different rhythm from Joe's, and replaces it with
 * smith2 when the brute's first blow calls Die.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho8_SmithActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho8_SmithActor::Start() {
    moveSequence = smithjoevwho::Fidget(smith1 ? smith1->transform() : nullptr, 2.0f, 0.1f, 1, 0.0f, 0.4f);
}

void SmithJoeVWho8_SmithActor::Die() {
    agentbubba::SetShown(smith1.get(), false);
    agentbubba::SetShown(smith2.get(), true);
}

}  // namespace game
