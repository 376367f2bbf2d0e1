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

// The guard robot: two double volleys, and if it still stands 2 s after the second, Bubba is
// caught.
class AgentBubba17_RobotActor : public Behaviour {
public:
    Ref<GameObject> body1, body2;
    float shootDelay = 8.0f;
    Ref<AgentBubba17_BulletActor> bulletActor1, bulletActor2;
    bool dead = false;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> tiptoe, laserSound, crashSound;

    void Start() override;
    void Die();
    bool ReferencesSet() const;

private:
    Routine Volleys();
};

}  // namespace game
