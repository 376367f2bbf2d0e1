#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// A point of the map graph with its four neighbours (any may be missing).
class AgentBubba9_TargetPointActor : public Behaviour {
public:
    Ref<Transform> leftNeighbour, rightNeighbour, topNeighbour, bottomNeighbour;

    // "left", "right", "top" or "bottom"; any other direction has none.
    Transform* GetNeighbour(const std::string& direction) const;
};

}  // namespace game
