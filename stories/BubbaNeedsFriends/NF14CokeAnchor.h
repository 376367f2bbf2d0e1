#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// The drink, dragged off the table: it tips over and pours itself out onto the floor.
class NF14CokeAnchor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> cokeRef;
    // The puddle, smaller than its full size until the drink is poured.
    Ref<Transform> cokeOnTheFloor;

    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
};

}  // namespace game
