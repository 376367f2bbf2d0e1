#pragma once
#include <optional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba13_RobotActor;

// The battery that falls out of the first robot: pushed into the other one, it fries it.
class AgentBubba13_BatteryActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> batteryFallRef, batteryStartRef, robotElectric;
    Ref<GameObject> electricity, electrifying;
    float electricityFrequency = 0.15f;
    std::optional<Sequence> idleSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Activate(AgentBubba13_RobotActor* targetRobotActor);
    void IdleAnim();
    bool ReferencesSet() const;

private:
    void Electrify();
};

}  // namespace game
