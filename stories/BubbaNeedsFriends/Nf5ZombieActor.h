#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// A hungry zombie; fed, it dances.
class Nf5ZombieActor : public Behaviour {
public:
    Ref<GameObject> zombie1, zombie2;

    void GetTheZorbel();
};

}  // namespace game
