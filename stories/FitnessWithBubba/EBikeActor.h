#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The e-bike: the street scrolls past from the start; brought under Bubba it carries him, and a
// tilt of the ground slows the ride down.
class EBikeActor : public InteractableObjectsActorAbstract {
public:
    // What a slow-down leaves of the speed.
    static constexpr float kSlowScale = 0.4f;

    Ref<Transform> targetPos;
    Ref<Transform> eBikeEndPoint;
    Ref<Transform> roadLine1;
    Ref<Transform> roadLine2;
    Ref<Transform> roadLineStartPoint;
    Ref<Transform> roadLineEndPoint;
    Ref<Transform> building1;
    Ref<Transform> building2;
    Ref<Transform> buildingStartPoint;
    Ref<Transform> buildingEndPoint;
    Ref<Transform> wheel1;
    Ref<Transform> wheel2;
    Ref<Transform> frontLegRef1;
    Ref<Transform> frontLegRef2;
    Ref<Transform> backLegRef1;
    Ref<Transform> backLegRef2;
    Ref<GameObject> bubbaHead1;
    Ref<GameObject> bubbaHead2;
    Ref<GameObject> bubbaFrontLeg;
    Ref<GameObject> bubbaBackLeg;
    Ref<InteractibleObjectActor> nextInteractableObject;
    float roadLineMoveDuration = 1.0f;
    float buildingMoveDuration = 6.0f;
    float wheelRotationDuration = 0.5f;
    Ref<AudioSource> eBikeAudio;
    Ref<AudioSource> batteryAudio;
    Ref<AudioSource> bubbaHaahAudio;
    Ref<AudioSource> bubbaEffortAudio;
    Sequence roadLineSequence;
    Sequence roadLine2Sequence;
    Sequence buildingSequence;
    Sequence building2Sequence;
    Sequence frontWheelSequence;
    Sequence backWheelSequence;

    void Start() override;
    void OnDisable() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // The tilted ground makes the ride heavy.
    void SlowDown();

private:
    void FirstRoadLoopTrigger();
    void FirstBuildingLoopTrigger();
    void RoadLineLoop(Transform* line, bool first);
    void BuildingLoop(Transform* building, bool first);
    void WheelLoop(Transform* wheel, float multiplier, bool front);
    void EBikeDropAnim();
    void Cycling();
    void NormalizeTheTimeScale();
    void SlowTheLoops();
    // A loop begun after the slow-down runs slowed like the others.
    void Pace(Sequence& loop) const;

    // The whole game runs slowed on this bike's account.
    bool slowedTheGame_ = false;
    bool loopsSlowed_ = false;
};

}  // namespace game::fitnesswithbubba
