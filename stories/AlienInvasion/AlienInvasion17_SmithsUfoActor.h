#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion17_SpaceShipActor;

// Smith's UFO: only a damaged one passes for one of theirs and is called in for repair.
class AlienInvasion17_SmithsUfoActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> damagedVisuals;
    Ref<Transform> fallRef, hitSign;
    Ref<AlienInvasion17_SpaceShipActor> spaceShip;
    bool halfDamaged = false;
    Ref<AudioSource> ufoDamageSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Grazed by the helicopter's burst.
    void GetDamage();
    // Shot down by the laser: the level is lost.
    void Fall();

private:
    void CheckIfReadyToInfiltrate();
};

}  // namespace game
