#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// The gunner: he fires his machine gun until Eddie Baddie stands by him.
class SmithJoeVWho10_BadGuyActor : public Behaviour {
public:
    Ref<Transform> fireEffectContainer;
    Ref<Transform> machineGun;
    Ref<Transform> mGRef1;
    Ref<Transform> mGRef2;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> miniGunSound;
    Ref<AudioSource> heySound;
    Sequence firingSequence;
    Sequence recoilSequence;

    void Start() override;
    void StopShooting();
};

}  // namespace game
