#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho9_JoeActor;

// The crossbow in the closet, for Joe.
class SmithJoeVWho9_CrossBowActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho9_JoeActor> joeActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
