#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class LevelActor;

// The guide circle: dragged along a path clear of obstacles, it leads Joe, and Smith trails him.
// A point over an obstacle, or too far from the last good one, is not taken.
class SmithJoeVWho5_CirclePathActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> joe;
    Ref<Transform> smith;
    Ref<Transform> circleLastAccepted;
    float checkFrequency = 0.1f;
    float followDelay = 0.3f;
    float acceptableDistanceBetweenTwoAcceptableTargetPoint = 150.0f;
    float joeToSmithDistance = 150.0f;
    Ref<RectTransform> detectorRectTransform;
    Ref<LevelActor> levelActor;
    std::vector<Ref<RectTransform>> obstacleRects;
    Vector3 lastAcceptedTargetPoint;
    bool canMove = true;
    bool previousTargetWasNotLegit = false;
    bool noTouchInput = true;
    float nextCheck = 0.0f;

    void Start() override;
    void MovingProcess() override;
    void StopMoving() { canMove = false; }
    static Vector3 FindPointAtXDistance(Vector3 a, Vector3 b, float x);

private:
    void CheckPath();
    void Accept();
    Routine NoTouchAtTheEndOfTheFrame();
};

}  // namespace game
