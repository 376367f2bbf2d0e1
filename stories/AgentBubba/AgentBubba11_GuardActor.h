#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba11_BubbaActor;
class LevelActor;

// The guard with the bat: he charges when Bubba runs; on the peel he slips, otherwise he hits.
class AgentBubba11_GuardActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AgentBubba11_BubbaActor> bubbaActor;
    bool eliminated = false;
    Ref<Transform> fallRef, hitRef;
    float catchDuration = 1.0f;
    Ref<Transform> arm, armHitRef, armNormalRef, bat, batFallRef;
    Ref<GameObject> face1, face2;
    Ref<AudioSource> detectSound, hitSound, fallSound;

    void CallPatrolling();
    bool ReferencesSet() const;

private:
    void FallProcess();
    void CatchProcess();
};

}  // namespace game
