#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion10_AlienActor;

// An apple from the basket, green or red, fed to the alien.
class AlienInvasion10_AppleActor : public InteractableObjectsActorAbstract {
public:
    bool greenApple = false;
    Ref<AlienInvasion10_AlienActor> alienActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
