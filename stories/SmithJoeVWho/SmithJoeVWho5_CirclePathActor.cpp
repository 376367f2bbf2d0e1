/*
 * Leads Joe and Smith after a dragged circle. During the drag MovingProcess runs CheckPath at most
 * once every checkFrequency seconds; a position clear of obstacles and within reach becomes
 * lastAcceptedTargetPoint, and both men are sent moving. After a check that met an obstacle, the
 * next one first puts the circle back on that point.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho5_CirclePathActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho5_CirclePathActor::Start() {
    InteractableObjectsActorAbstract::Start();
    nextCheck = Time::time() + checkFrequency;
}

void SmithJoeVWho5_CirclePathActor::MovingProcess() {
    noTouchInput = false;
    StartCoroutine(NoTouchAtTheEndOfTheFrame());
    if (!canMove) return;
    if (Time::time() <= nextCheck) return;
    nextCheck = Time::time() + checkFrequency;
    CheckPath();
}

Routine SmithJoeVWho5_CirclePathActor::NoTouchAtTheEndOfTheFrame() {
    co_await WaitForEndOfFrame{};
    noTouchInput = true;
}

void SmithJoeVWho5_CirclePathActor::CheckPath() {
    if (previousTargetWasNotLegit || noTouchInput) transform()->SetPosition(lastAcceptedTargetPoint);
    for (const Ref<RectTransform>& obstacle : obstacleRects) {
        if (obstacle && AreRectsOverlapping(detectorRectTransform.get(), obstacle.get())) {
            previousTargetWasNotLegit = true;
            return;
        }
    }
    previousTargetWasNotLegit = false;
    // A point within 1e-5 of zero means that none has been taken yet; accepting the circle's own
    // place makes the distance below 0, so the first clear check passes.
    if (lastAcceptedTargetPoint.sqrMagnitude() < 1e-10f) Accept();
    // With a reach of 150, a step of 149 counts and one of 150 does not. The circle is not put
    // back, so it can still be dragged into reach.
    if (Vector3::Distance(transform()->position(), lastAcceptedTargetPoint) >=
        acceptableDistanceBetweenTwoAcceptableTargetPoint)
        return;
    Accept();
    if (!joe || !smith) return;
    // Worked out from where both men stand before this step, not from Joe's new goal.
    const Vector3 trail = FindPointAtXDistance(smith->position(), joe->position(), joeToSmithDistance);
    Tweens::Move(joe.get(), lastAcceptedTargetPoint, followDelay);
    Tweens::Move(smith.get(), trail, followDelay);
}

void SmithJoeVWho5_CirclePathActor::Accept() {
    lastAcceptedTargetPoint = transform()->position();
    if (circleLastAccepted) circleLastAccepted->SetPosition(lastAcceptedTargetPoint);
}

Vector3 SmithJoeVWho5_CirclePathActor::FindPointAtXDistance(Vector3 a, Vector3 b, float x) {
    return smithjoevwho::FindPointAtXDistance(a, b, x);
}

}  // namespace game
