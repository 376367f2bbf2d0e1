#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

// The cannon ball: loaded into the aimed cannon it is fired, and carries off the crew member in
// its path; his hat drops.
class NF8CannonBallActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> cannonBody, cannonMuzzlePoint, ballMoveTarget;
    Ref<RectTransform> cannonBallRect, crewRect;
    Ref<Transform> crewHat, crewHatRef;
    bool fired = false;
    bool crewFlies = false;

    void ObjectProcess(LevelTaskOfficer* officer) override;

protected:
    void Update() override;

private:
    void BallFire();
};

}  // namespace game
