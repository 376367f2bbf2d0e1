#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion16_LaserActor;

// Smith's UFO: brought to where it aims, it fires its laser.
class AlienInvasion16_SmithsUfoActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> muzzle;
    Ref<AlienInvasion16_LaserActor> laserActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void ShootTheLaser();
};

}  // namespace game
