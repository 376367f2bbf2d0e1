#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho9_JoeActor;
class SmithJoeVWho9_SmithActor;

// A gunman: on arrival he checks once whether his man is armed; armed, his man shoots first,
// otherwise he shoots his man.
class SmithJoeVWho9_BadGuyActor : public Behaviour {
public:
    Ref<Transform> targetRef;
    Ref<Transform> shootRef;
    Ref<Transform> deathRef;
    Ref<Transform> bullet;
    Ref<GameObject> deadFace;
    bool targetingSmith = true;
    Ref<SmithJoeVWho9_JoeActor> joeActor;
    Ref<SmithJoeVWho9_SmithActor> smithActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> appearSound;
    Ref<AudioSource> shootSound;
    Ref<AudioSource> fallSound;
    bool cantShoot = false;

    void Appear();
    void Die();

private:
    void Arrived();
};

}  // namespace game
