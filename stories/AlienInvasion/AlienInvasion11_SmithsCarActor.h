#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion11_OilDrumActor;

// Smith's car without fuel: touched, its trunk opens and the drum comes out; fuelled, it starts.
class AlienInvasion11_SmithsCarActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> fuelLid, fuelLidOpen, trunkLidOpenRef, trunkLid, vibrateRef, smoke;
    Ref<AlienInvasion11_OilDrumActor> oilDrum;
    Vector3 startPos;
    Sequence lidOpenSequence, carWokingSequence, smokeSequence;
    Ref<AudioSource> trunkOpenSound, carStartSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void OpenTheFuelLid();
    // The engine runs: the car shakes and smokes without end.
    void CarIsWorking();
};

}  // namespace game
