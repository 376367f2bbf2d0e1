#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion9_AlienActor;
class AlienInvasion9_GunActor;

// What Smith and Mary share in the shoot-out: a tap fires the gun they hold at the alien, and
// their arm shows whether they hold it, hand it over, or have none.
class AlienInvasion9_ShooterActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> arm1;
    Ref<GameObject> armGun1;
    Ref<GameObject> armGun2;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<Transform> hitSign;
    Ref<Transform> gunPos;
    Ref<Transform> bullet;
    Ref<Transform> bulletTargetPoint;
    Ref<AlienInvasion9_GunActor> gunActor;
    Ref<AlienInvasion9_AlienActor> alienActor;
    Ref<AudioSource> gunShotSound;
    Sequence bulletSequence;
    Vector3 bulletStartPos;

    void Start() override;
    // The arm while the gun is being carried away (true) or held (false).
    void GunChangeVisualOn(bool state);
    virtual void NoGunVisual() = 0;
    void FaceChange();

protected:
    // The shot of `shooter`; once the bullet is in, `handOver` offers the gun on.
    void Shoot(const std::string& shooter, std::function<void()> handOver);
};

}  // namespace game
