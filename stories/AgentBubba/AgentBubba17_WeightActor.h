#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba17_RobotActor;

// The weight on its rope above the robot: shot down, it lands on the robot.
class AgentBubba17_WeightActor : public Behaviour {
public:
    Ref<Transform> weight, rope, weightFallRef;
    Ref<AgentBubba17_RobotActor> robotActor;

    void Fall();
    bool ReferencesSet() const;
};

}  // namespace game
