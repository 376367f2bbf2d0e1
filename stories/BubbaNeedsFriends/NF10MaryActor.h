#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// Mary: scared by the skeleton, she grabs her gun and runs.
class NF10MaryActor : public Behaviour {
public:
    Ref<GameObject> face1, face2;
    Ref<Transform> gun, gunRef, arm, armRef, moveTarget;

    void Scare();
};

}  // namespace game
