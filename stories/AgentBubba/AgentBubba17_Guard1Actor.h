#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba17_BulletActor;
class LevelActor;

// A guard with a pistol: he fires once after his delay, unless he is down by then.
class AgentBubba17_Guard1Actor : public Behaviour {
public:
    Ref<Transform> deadFallRef;
    float shootDelay = 3.0f;
    Ref<AgentBubba17_BulletActor> bulletActor;
    bool dead = false;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> fallSound;

    void Start() override;
    void Die();
    bool ReferencesSet() const;

private:
    Routine ShootAfterDelay();
};

}  // namespace game
