#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho1_SmokeActor;

// The sewer cover: lifted off, it lets the smell rise.
class SmithJoeVWho1_SewerCoverActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> lastPos;
    Ref<SmithJoeVWho1_SmokeActor> smokeActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
