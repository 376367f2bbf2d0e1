#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// A zombie dancing by the fire. One of them fetches the lighter when the fire is out; the
// lighter burns each of them to bones.
class NF6ZombieActor : public Behaviour {
public:
    Ref<GameObject> zombie1, zombie2, bones;
    Ref<Transform> getBurnedFire;
    Ref<GameObject> lighter, warningSign;
    Ref<Transform> zombieRef1, zombieRef2;
    Sequence zombieHappySequence;

    // Walks off with the warning sign and comes back with the lighter.
    void GetTheFireBack();
    void GetBurned();

protected:
    void Start() override;
};

}  // namespace game
