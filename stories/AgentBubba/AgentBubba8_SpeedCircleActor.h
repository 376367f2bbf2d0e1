#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba8_CarActor;
class AgentBubba8_MapActor;
class AgentBubba8_PedalActor;
class AgentBubba8_TrainActor;

// The speedometer: its needle follows the pedal; at the maximum the train can no longer reach the
// car and the car gets full gas. Its dial, turned to the stop, cracks the car's limiter.
class AgentBubba8_SpeedCircleActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba8_CarActor> carActor;
    Ref<AgentBubba8_PedalActor> pedalActor;
    Ref<AgentBubba8_TrainActor> trainActor;
    Ref<AgentBubba8_MapActor> mapActor;
    Ref<Transform> speedNeedle, needleRef1, needleRef2, needleRef3;
    float accelTimeToMax = 1.2f;
    float decelTimeToIdle = 1.5f;
    Ease accelEase = Ease::OutCubic;
    Ease decelEase = Ease::OutCubic;
    float shakeFrequency = 0.05f;
    float maxReachTolerance = 12.0f;
    Tween _needleTween;
    Sequence maxSpeedSequence;
    bool reachedMax = false;
    float _idleZ = 0.0f, _maxZ = 0.0f, _currentZ = 0.0f;

    void Start() override;
    // Reads the idle and maximum angles off the references and puts the needle at idle.
    void InitialiseNeedle();
    void RotateProcess(float angleAddition) override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void PedalIsPressed(float pedal01);
    void PedalReleased();
    void EndPedalRelease();
    // The needle's tip is on the maximum mark.
    bool AreZAnglesClose() const;
    static float SignedZ(float angle);
    bool ReferencesSet() const;

private:
    void TweenNeedleTo(float targetZ, float duration, Ease ease, bool lastRelease);
    void SetNeedle(float z);
    void StopTheNeedle();
};

}  // namespace game
