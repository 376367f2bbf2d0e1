#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class AlienInvasion12_CarActor;

// The jumping human in the street: the car must not touch him.
class AlienInvasion12_HumanActor : public Behaviour {
public:
    Ref<AlienInvasion12_CarActor> carActor;
    Ref<RectTransform> humanRect;
    Ref<Transform> fallRef, jumpRef;
    Vector3 startPos;
    Sequence jumpSequence;
    float jumpFrequency = 0.2f;
    bool crashed = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
