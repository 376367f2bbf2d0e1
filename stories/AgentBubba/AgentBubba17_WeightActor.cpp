/*
 * Drops the weight when a bullet hits it: the rope disappears, the weight moves down in 0.2 s, and
 * only its landing kills the robot, which completes the level's task.
 */
#include "stories/AgentBubba/AgentBubba17_WeightActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubba17_RobotActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba17_WeightActor::ReferencesSet() const { return agentbubba::AllSet(weight, rope, weightFallRef, robotActor); }

void AgentBubba17_WeightActor::Fall() {
    agentbubba::SetShown(rope.get(), false);
    agentbubba::MoveTo(weight.get(), weightFallRef.get(), 0.2f).OnComplete([this] {
        if (robotActor) robotActor->Die();
    });
}

}  // namespace game
