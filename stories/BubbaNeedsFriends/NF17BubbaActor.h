#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF17VampireActor;

// Bubba with the crossbow: sliding the finger turns his aiming arm between its two limits; an
// arrow shot within the aiming range hits the vampire, and the second miss loses the level.
class NF17BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> arm;
    // The limits of the arm's turn; the right one is also its turn when he takes the crossbow.
    Ref<Transform> armLeftEulerRef, armRightEulerRef;
    Ref<Transform> SuccessfulShootLeftBorder, SuccessfulShootRightBorder;
    Ref<Transform> hitVampirePos, arrowTargetPos;
    float rotationSpeed = 0.2f;
    Ref<GameObject> crossBow;
    Ref<NF17VampireActor> vampireActor;
    bool successfulHit = false;
    int missedArrowCounter = 0;

    void SlideProcess(Vector2 slideVector) override;
    void BubbaCrossBowReady();
    bool CrossBowIsReady() const;
    // Where a shot arrow flies: at the vampire when the arm aims within the range, else past
    // it. The shot counts (a hit, or a miss that may lose the level) only while the level is
    // not lost.
    Transform* FindTheArrowTargetPos();
    // The z angles, each brought into [0, 360): the third lies between the first two, bounds
    // included, in either order (no wrap-around across 0).
    static bool CheckIfAngleIsBetween(const Transform* angle1, const Transform* angle2, const Transform* angleToCheck);

private:
    void RotateTheArm(Vector2 slideVector);
    // The z angle of the transform's rotation, in [0, 360).
    static float Z360(const Transform* t);
};

}  // namespace game
