#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion13_InnocentHumanActor;

// The banknote: dropped on the human, it lands in his hand and he bends for it.
class AlienInvasion13_MoneyActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> moneyRef;
    Ref<AlienInvasion13_InnocentHumanActor> humanActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
