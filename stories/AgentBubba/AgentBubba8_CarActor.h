#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba8_MapActor;
class LevelActor;

// Bubba's car: full gas with its limiter cracked lets it escape; without, the engine blows up. Hit
// by the train, it explodes.
class AgentBubba8_CarActor : public Behaviour {
public:
    Ref<AgentBubba8_MapActor> mapActor;
    Ref<LevelActor> levelActor;
    Ref<Transform> explosion, explosionRef, engineExplosion, engineExplosionRef, fire;
    Ref<AudioSource> engineExplosionSound;
    bool carCracked = false;

    void GasFullPower();
    void TrainHitProcess();
    void PullOverProcess();
    bool ReferencesSet() const;

private:
    void EngineExplosion();
    void EngineFlame();
    void Fail(float delay);
};

}  // namespace game
