#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba10_BaseballBatActor;
class AgentBubba10_Guard1Actor;
class AgentBubba10_GuardsActor;
class LevelActor;

// The second guard, called by the alarm: he knocks the first one down with his bat, drops the bat
// and drags his colleague away.
class AgentBubba10_Guard2Actor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> hitPosRef, armToHit, armHitRef, armNormalRef, hitEffect, guard2Visual, baseballBat, baseballBatRef;
    Ref<AgentBubba10_GuardsActor> guardsActor;
    Ref<AgentBubba10_Guard1Actor> guard1Actor;
    Ref<AgentBubba10_BaseballBatActor> baseballBatActor;
    Ref<AudioSource> detectSound, hitSound, dragSound;

    void CallTheGuard();
    bool ReferencesSet() const;
};

}  // namespace game
