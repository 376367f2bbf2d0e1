#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF2BubbaActor;
class NF2CindyDumbbellSideActor;

// Cindy at her training: she takes the two dumbbells, then lifts them, front and back in turn.
// The same arm twice in a row loses; six lifts send Bubba to sleep.
class NF2CindyActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF2BubbaActor> bubbaActor;
    Ref<GameObject> frontNormalArm, frontDumbArm, backNormalArm, backDumbArm;
    Ref<GameObject> cindyHead1, cindyHead2, cindyHead3;
    Ref<Transform> frontRef1, frontRef2, backRef1, backRef2;
    float dumbbellMoveDuration = 0.3f;
    Ref<NF2CindyDumbbellSideActor> dumbbellTriggerFront, dumbbellTriggerBack;
    int collectedDumbbels = 0;
    int workAmount = 0;
    bool working = false;
    std::string previousSide;
    bool failed = false;
    Sequence dumbbellMoveSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // A dumbbell has reached her.
    void GetTheDumbbel();
    // One lift, when she is free for it.
    void WorkWithDumbbell(bool frontArm);

private:
    void SideDoublingCheck(const std::string& side);
    void DumbbellMove(GameObject* arm, Transform* from, Transform* to);
    void CheckIfTaskIsCompleted();
    void SetTriggersInteractable(bool interactable);
};

}  // namespace game
