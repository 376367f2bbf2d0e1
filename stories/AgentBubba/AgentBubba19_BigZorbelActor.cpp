/*
 * Sends the actor to flyRef's place and rotation with two 0.4 s tweens that run together; Bubba's
 * burp calls it.
 */
#include "stories/AgentBubba/AgentBubba19_BigZorbelActor.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba19_BigZorbelActor::ReferencesSet() const { return agentbubba::AllSet(flyRef); }

void AgentBubba19_BigZorbelActor::Fly() {
    agentbubba::MoveTo(transform(), flyRef.get(), 0.4f);
    agentbubba::RotateTo(transform(), flyRef.get(), 0.4f);
}

}  // namespace game
