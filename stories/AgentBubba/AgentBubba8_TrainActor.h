#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba8_CarActor;
class LevelActor;

// The train behind the car: every few seconds without gas it charges and hits the car; the pedal
// pushes it back.
class AgentBubba8_TrainActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AgentBubba8_CarActor> carActor;
    Ref<Transform> trainLastRef, carHitRef, pedal;
    float trainHitCheckFrequency = 3.0f;
    float carHitDuration = 1.5f;
    Ref<AudioSource> trainLoop, trainHorn, carCrashSound;
    bool hitCar = false;
    bool cantHitAnymore = false;
    float nextHitCheck = 0.0f;
    Vector3 trainStartPos;
    Tween catchCar, postPone;

    void Start() override;
    void Update() override;
    void PostponeHit();
    void LetTrainGO();
    void DisableCarHit() { cantHitAnymore = true; }
    bool ReferencesSet() const;

private:
    void HitCar();
};

}  // namespace game
