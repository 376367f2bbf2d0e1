/*
 * Declares the patrol that decides the level by one look, from scene references and two flags that
 * are set from outside during the walk.
 */
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho4_JoeActor;
class SmithJoeVWho4_SmithActor;

// The bad guy on patrol: at his corner he looks once; whoever is not hidden is shot.
class SmithJoeVWho4_BadGuyActor : public Behaviour {
public:
    Ref<Transform> cornerRef;
    Ref<Transform> outRef;
    Ref<Transform> bullet;
    Ref<Transform> muzzle;
    float travelDuration = 10.0f;
    Ref<SmithJoeVWho4_SmithActor> smithActor;
    Ref<SmithJoeVWho4_JoeActor> joeActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> alarmSound;
    Ref<AudioSource> shootSound;
    Ref<AudioSource> tipToeWalkSound;
    // Both flags are read once, at the end of the walk; a vent cover sets one when it has closed
    // over its man.
    bool smithHidden = false;
    bool joeHidden = false;

    void Start() override;

private:
    void LookAround();
    // hit runs when the bullet lands, not when it is fired.
    void Shoot(Transform* at, std::function<void()> hit);
    void ShootSmith();
    void ShootJoe();
    Routine ShootJoeLater();
};

}  // namespace game
