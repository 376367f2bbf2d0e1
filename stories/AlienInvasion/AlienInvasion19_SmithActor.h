#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class LevelActor;

// Smith, who runs off when the generator blows.
class AlienInvasion19_SmithActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> runRef;
    Ref<GameObject> smithNormal, smithRun;

    void Run();
};

}  // namespace game
