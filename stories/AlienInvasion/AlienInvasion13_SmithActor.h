/*
 * Declares the actor that answers a touch in ObjectProcess and passes it to the private Shoot,
 * using references that the scene fills in.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// Smith with his gun: touched, he fires once.
class AlienInvasion13_SmithActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> hitSign;
    // The flight starts wherever the scene has placed the bullet.
    Ref<Transform> bulletTarget, bullet;
    Sequence shootSequence;
    Ref<AudioSource> gunShotSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void Shoot();
};

}  // namespace game
