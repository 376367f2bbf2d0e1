#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion11_CarActor;
class AlienInvasion11_SmithActor;
class AlienInvasion11_SmithsCarActor;

// The drum from Smith's trunk: dragged to the stopped car it takes fuel, then to Smith's car it
// pours it in.
class AlienInvasion11_OilDrumActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> appearRef, fuelTakeRef, fuelGiveRef;
    Ref<GameObject> fuelTakeImage, fuelGiveImage;
    Ref<AlienInvasion11_CarActor> carActor;
    Ref<AlienInvasion11_SmithsCarActor> smithCarActor;
    Ref<AlienInvasion11_SmithActor> smithActor;
    Sequence fuelTakeSequence, fuelGiveSequence;
    bool firstTask = true;
    Ref<AudioSource> fuelSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Out of the trunk.
    void Appear();

private:
    void TakeFuel();
    void SecondTask();
    void GiveFuel();
};

}  // namespace game
