#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// The alien in the barn: tied up, he goes with the rope and looks dismayed.
class AlienInvasion4_AlienActor : public Behaviour {
public:
    Ref<Transform> alienAnchor;
    Ref<GameObject> eye1;
    Ref<GameObject> eye2;
    Ref<GameObject> mouth1;
    Ref<GameObject> mouth2;

    void SetParent();
};

}  // namespace game
