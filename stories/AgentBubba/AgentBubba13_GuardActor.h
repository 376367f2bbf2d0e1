#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba13_BatteryActor;

// The guard in front of the door: struck down by a robot, he leaves the battery free to use.
class AgentBubba13_GuardActor : public Behaviour {
public:
    Ref<Transform> fallRef;
    Ref<GameObject> face1, face2;
    Ref<AgentBubba13_BatteryActor> batteryActor;

    void Die();
    bool ReferencesSet() const;
};

}  // namespace game
