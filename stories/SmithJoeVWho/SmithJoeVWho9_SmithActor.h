#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho9_BadGuyActor;

// Smith: armed with the gun he takes aim and shoots his gunman first; unarmed he is shot.
class SmithJoeVWho9_SmithActor : public Behaviour {
public:
    Ref<Transform> refPos;
    Ref<Transform> bullet;
    Ref<Transform> bulletTarget;
    Ref<GameObject> arm1;
    Ref<GameObject> gunArm;
    Ref<GameObject> smith1;
    Ref<GameObject> smith2;
    Ref<SmithJoeVWho9_BadGuyActor> targetBadGuyActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> shootSound;

    void EquipTheGun();
    void Shoot();
    void Die();
};

}  // namespace game
