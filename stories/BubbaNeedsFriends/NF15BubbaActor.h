#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF15CarActor;

// Bubba carrying Betty along the road. Once he has walked to the crossing he can be slid down
// out of the car's lane, never above where he walks.
class NF15BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bubbaTarget;
    Ref<Transform> betty;
    Ref<Transform> bubbaWrenchCrashRef, bettyWrenchCrashRef;
    Ref<Transform> bubbaCarCrashRef, bettyCarCrashRef, carCrashYRef;
    Ref<Transform> bubbaSlideBottomPoint;
    Ref<Transform> keepGoingRef;
    float travelDuration = 3.0f;
    float fallDuration = 0.5f;
    float slideCoefficient = 1.0f;
    Ref<NF15CarActor> carActor;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
    void SlideProcess(Vector2 slideVector) override;
    // Hit by the wrench.
    void CrashProcess();
    // Hit by the car.
    void CarCrash();
    void CarIsDodgedLetsKeepWalking();
    void WinProcess();

private:
    void DropBetty();

    float startYPos = 0.0f;
};

}  // namespace game
