#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF13BubbaActor;
class NF13TVActor;

// One of the two arm buttons: each press raises that arm of Bubba's and answers the TV.
class NF13ArmControlActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF13TVActor> tvActor;
    Ref<NF13BubbaActor> bubbaActor;
    bool leftArm = true;

    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
};

}  // namespace game
