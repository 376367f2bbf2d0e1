/*
 * Throws Ned aside when the ball reports a hit: move and turn run together for 0.5 s towards the
 * throw point's pose.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon12_NedActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon12_NedActor::ReferencesSet() const { return agentbubba::AllSet(hitThrowPointRef); }

void QuestForZorbelDragon12_NedActor::GotHit() {
    agentbubba::MoveTo(transform(), hitThrowPointRef.get(), 0.5f);
    agentbubba::RotateTo(transform(), hitThrowPointRef.get(), 0.5f);
}

}  // namespace game
