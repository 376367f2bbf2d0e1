#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class AlienInvasion12_CarActor;

// The street lamp over the aliens: hit by the car, it falls on them.
class AlienInvasion12_LampActor : public Behaviour {
public:
    Ref<AlienInvasion12_CarActor> carActor;
    Ref<RectTransform> lampRect;
    Ref<GameObject> aliens, alienLiquids;
    Ref<Transform> fallRef;
    Sequence crashSequence;
    bool crashed = false;

protected:
    void Update() override;
};

}  // namespace game
