#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion18_DoorActor;

// The key card: put on its reader, it opens the door.
class AlienInvasion18_CardActor : public InteractableObjectsActorAbstract {
public:
    Ref<AlienInvasion18_DoorActor> doorActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
