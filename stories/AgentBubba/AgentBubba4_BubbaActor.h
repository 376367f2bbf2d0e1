#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Bubba by the parking spot, surprised by his new car.
class AgentBubba4_BubbaActor : public Behaviour {
public:
    Ref<GameObject> eye1, eye2, mouth1, mouth2, arm, armRef;

    void Surprise();
    bool ReferencesSet() const;
};

}  // namespace game
