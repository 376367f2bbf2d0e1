#pragma once
#include "game/Prelude.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

// Marks a part of an object so that code reaching the part finds the object's root.
class RootOfficer : public Behaviour {
public:
    Ref<Transform> root;
};

}  // namespace game
