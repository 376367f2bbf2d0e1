#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Joe, shut in the glass tube with a breathing mask: freed, he steps out beside it.
class AlienInvasion7_JoeActor : public Behaviour {
public:
    Ref<GameObject> faceMask;
    Ref<Transform> standOutTubeRef;

    void GoOutTheTube();
};

}  // namespace game
