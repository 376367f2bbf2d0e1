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

// The car that keeps passing by until Smith waves it down; stopped, it lends its fuel.
class AlienInvasion11_CarActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> stopPosRef, gonePosRef;
    Ref<GameObject> fuelLidOff, fuelLidOn;
    Ref<AlienInvasion11_OilDrumActor> oilDrumActor;
    Sequence carLoopSequence, stopSequence;
    Vector3 startPos;
    Ref<AudioSource> carLoopSound, stopTheCarSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void StopTheCar();
    void OpenTheFuelLid();
};

}  // namespace game
