#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// The closet with the weapons: opened, the gun and the crossbow can be taken.
class SmithJoeVWho9_ClosetActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> closed;
    Ref<GameObject> open;
    Ref<InteractibleObjectActor> gun;
    Ref<InteractibleObjectActor> crossbow;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
