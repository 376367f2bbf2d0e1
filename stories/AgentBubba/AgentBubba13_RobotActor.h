#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba13_BubbaActor;
class AgentBubba13_GuardActor;
class LevelActor;

// One of the two guard robots: a short circuit drops it, and the one still standing turns on
// the guard.
class AgentBubba13_RobotActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AudioSource> malfunctionSound, hitSound;
    Ref<Transform> fallRef, head, headFallRef, attackTheManRef, coffeeDropRef, arm, armHitRef1, armHitRef2;
    Ref<GameObject> batteryStorage, otherRobot, hitEffect;
    Ref<AgentBubba13_GuardActor> guardActor;
    Ref<AgentBubba13_BubbaActor> bubbaActor;

    Transform* GetCoffeDropRef() const { return coffeeDropRef.get(); }
    GameObject* GetBatteryStorage() const { return batteryStorage.get(); }
    GameObject* GetOtherRobot() const { return otherRobot.get(); }

    // glassDeath: the coffee did it, so the other robot attacks; otherwise Bubba can go.
    void Die(bool glassDeath);
    void Fall();
    void AttackTheMan();
    void GetElectrified();
    bool ReferencesSet() const;

private:
    void TriggerOtherRobot();
};

}  // namespace game
