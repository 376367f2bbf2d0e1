#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// The flame: dropped on the aliens, it burns the one nearest to where it lands.
class AlienInvasion20_FireActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> fire, burnedAlien;
    Sequence burnSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void BurnProcess();
    Transform* FindTheBurnedAlien();
};

}  // namespace game
