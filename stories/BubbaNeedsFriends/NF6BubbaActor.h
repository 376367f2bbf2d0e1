#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Bubba, waiting for the zombies to go; then he walks over, happy.
class NF6BubbaActor : public Behaviour {
public:
    Ref<GameObject> bubbaRef;

    void BubbaHappyEnd();
};

}  // namespace game
