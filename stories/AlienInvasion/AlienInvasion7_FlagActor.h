#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion7_BullActor;
class AlienInvasion7_SmithActor;

// The red flag: in Smith's hand it makes the bull see red.
class AlienInvasion7_FlagActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> flagHandRef;
    Ref<GameObject> smithFlagHand;
    Ref<GameObject> smithNormalHand;
    Ref<AlienInvasion7_SmithActor> smithActor;
    Ref<AlienInvasion7_BullActor> bullActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
