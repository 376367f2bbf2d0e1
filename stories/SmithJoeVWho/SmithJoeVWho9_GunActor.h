#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho9_SmithActor;

// The gun in the closet, for Smith.
class SmithJoeVWho9_GunActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho9_SmithActor> smithActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
