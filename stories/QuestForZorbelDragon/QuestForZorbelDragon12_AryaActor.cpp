/*
 * Throws Arya aside when the ball reports a hit: move and turn run together for 0.5 s towards the
 * throw point's pose.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_AryaActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon12_AryaActor::ReferencesSet() const { return agentbubba::AllSet(hitThrowPointRef); }

void QuestForZorbelDragon12_AryaActor::GotHit() {
    agentbubba::MoveTo(transform(), hitThrowPointRef.get(), 0.5f);
    agentbubba::RotateTo(transform(), hitThrowPointRef.get(), 0.5f);
}

}  // namespace game
