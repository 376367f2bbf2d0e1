#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho10_BadGuyActor;
class SmithJoeVWho10_BruteActor;

// Eddie Baddie: put by the gunner, he makes him stop firing.
class SmithJoeVWho10_EddieBaddieActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> eddie2;
    Ref<SmithJoeVWho10_BadGuyActor> badGuyActor;
    Ref<SmithJoeVWho10_BruteActor> bruteActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
