#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// Bubba running down the street beside a rat: a tap a step. From the third step he sweats for
// 2 s, and a tap then makes him collapse; the sixth step drops him into the sewer.
class NF4BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bubbaRun, bubbaRef1, bubbaRef2;
    Ref<Transform> frontArm, backArm, frontArm1, frontArm2, backArm1, backArm2;
    Ref<Transform> frontLeg, backLeg, frontArmFallRef, backArmFallRef, frontLegFallRef, backLegFallRef;
    Ref<Transform> ratRun, ratRunRef1, ratRunRef2, tileRef1, tileRef2;
    Ref<GameObject> ratSitting, ratSittingFinish;
    Ref<Transform> building1, building2, buildingStartPoint, buildingEndPoint;
    float buildingMoveDuration = 4.0f;
    std::vector<Ref<Transform>> bubbaNextPoses;
    float bubbaMoveDuration = 0.5f;
    Ref<Transform> sweatingContainer;
    Ref<Transform> fallAnchor, fallAnchorRef;
    Ref<Transform> sewerHole, sewerLid, sewerHoleRef, sewerLidRef, fallHoleRef;

    int currentPosIndex = 0;
    bool sweating = false;
    Sequence buildingSequence, building2Sequence, bubbaRunSequence, bubbaArmsSequence, ratRunProcessSequence;
    Sequence sweatingSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    // The six steps the level uses; a step past them is not taken.
    static constexpr int kSteps = 6;

    void BubbaRun();
    void BubbaArms();
    void RatRunAnim();
    Sequence BuildingLoop(Transform* building);
    void MoveBubba();
    Routine Next3StepCheck();
    void Sweating();
    void StopSweating();
    void FailProcess();
    void FallInHole();
    void KillRunningLoops();

    Tween stepMove;
};

}  // namespace game
