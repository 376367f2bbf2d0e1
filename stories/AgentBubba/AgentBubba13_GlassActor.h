#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba13_BatteryActor;

// The glass of coffee: poured over a robot, it short-circuits it.
class AgentBubba13_GlassActor : public InteractableObjectsActorAbstract {
public:
    Ref<AudioSource> dropSound;
    Ref<GameObject> coffee;
    Ref<Transform> glassStartRef;
    Ref<AgentBubba13_BatteryActor> batteryActor;
    Ref<Transform> targetRobot, coffeDropRef;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void CoffeeDrop();
};

}  // namespace game
