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

// Joe: armed with the crossbow he shoots his gunman first; unarmed he is shot.
class SmithJoeVWho9_JoeActor : public Behaviour {
public:
    Ref<GameObject> crossbowArm;
    Ref<GameObject> arm1;
    Ref<GameObject> joe1;
    Ref<GameObject> joe2;
    Ref<Transform> arrow;
    Ref<Transform> arrowTarget;
    Ref<SmithJoeVWho9_BadGuyActor> targetBadGuyActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> shootArrowSound;

    void EquipCrossbow();
    void Shoot();
    void Die();
};

}  // namespace game
