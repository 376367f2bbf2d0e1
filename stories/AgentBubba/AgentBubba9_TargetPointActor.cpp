/*
 * Looks up a point's neighbour by direction name; an unset neighbour or an unknown name such as
 * "none" gives null.
 */
#include "stories/AgentBubba/AgentBubba9_TargetPointActor.h"

namespace game {

Transform* AgentBubba9_TargetPointActor::GetNeighbour(const std::string& direction) const {
    if (direction == "left") return leftNeighbour.get();
    if (direction == "right") return rightNeighbour.get();
    if (direction == "top") return topNeighbour.get();
    if (direction == "bottom") return bottomNeighbour.get();
    return nullptr;
}

}  // namespace game
