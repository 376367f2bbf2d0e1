#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon3_DragonActor;

// The lock of Ned's hair: cut, it falls to the ground; brought to the dragon, it is sniffed.
class QuestForZorbelDragon3_HairActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> fallGroundRef, smellPosRef;
    Ref<QuestForZorbelDragon3_DragonActor> dragonActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void FallGround();
    void FallGroundAfterSmelling();
    bool ReferencesSet() const;
};

}  // namespace game
