#pragma once
// Picking among the objects an actor's touchable lists (its drop places or the aliens it aims at).
#include <vector>

#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::alien {

// The listed object nearest to `from` (straight-line distance), or null: 5555 is the farthest an
// object may be, missing objects are skipped, and a tie keeps the one listed first.
GameObject* NearestWithinReach(const Transform* from, const std::vector<Ref<GameObject>>& objects);

}  // namespace game::alien
