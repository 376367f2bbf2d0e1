#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho4_JoeActor;

// Smith, to be put into an open vent before the bad guy looks.
class SmithJoeVWho4_SmithActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> smith1;
    Ref<GameObject> smith2;
    Ref<SmithJoeVWho4_JoeActor> joeActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Dead();
    // An open vent he can be put into.
    void AddNewTarget(GameObject* target);
};

}  // namespace game
