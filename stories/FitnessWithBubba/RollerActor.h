#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

class TreadMillerSpeedButtonActor;

// A roller under one of Bubba's feet: while both are there he only rolls to and fro; with both
// gone he has to run on the belt.
class RollerActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> targetPos;
    Ref<Transform> relatedLeg;
    Ref<Transform> relatedLegRollerOff;
    Ref<Transform> bubba;
    Ref<Transform> bubbaRollPos1;
    Ref<Transform> bubbaRollPos2;
    Ref<Transform> bubbaRunPos1;
    Ref<Transform> bubbaRunPos2;
    Ref<Transform> treadMillLineContainer;
    Ref<Transform> treadMill;
    Ref<Transform> leg1;
    Ref<Transform> leg2;
    Ref<Transform> arm1;
    Ref<Transform> arm2;
    Ref<Transform> legRun1;
    Ref<Transform> legRun2;
    Ref<Transform> leg2Run1;
    Ref<Transform> leg2Run2;
    Ref<Transform> arm1Ref1;
    Ref<Transform> arm1Ref2;
    Ref<Transform> arm2Ref1;
    Ref<Transform> arm2Ref2;
    Ref<GameObject> bubbaHead1;
    Ref<GameObject> bubbaHead2;
    Ref<GameObject> cindyHead1;
    Ref<GameObject> cindyHead2;
    Ref<RollerActor> rollerBodyMover;
    Ref<InteractibleObjectActor> nextInteractable;
    Ref<TreadMillerSpeedButtonActor> treadMillerSpeedButtonActor;
    float treadMillOneLoopDuration = 0.15f;
    float runStepDuration = 0.3f;
    Ref<AudioSource> rollerOutAudio;
    Ref<AudioSource> bubbaRunAudio;
    Sequence treadMillMoveSequence;
    Sequence bubbaRollSequence;
    Sequence bubbaRunSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // One press of the speed button: a faster belt and a faster run.
    void SpeedUp();
    // How fast the run goes against its first pace.
    float RunPace() const { return runPace_; }

private:
    void BodyRollerMove();
    void TreadMillMoveEffect(float stepTime);
    void LegRise();
    void MoveToTargetPoint();
    void CheckIfBubbaShouldRun();
    void BubbaRun();

    float runPace_ = 1.0f;
};

}  // namespace game::fitnesswithbubba
