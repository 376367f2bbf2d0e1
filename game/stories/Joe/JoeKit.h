#pragma once
// What several levels of the story Joe share.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game::joe {

// The own restart of a level that can be lost: the cross at once under the level's object (at a
// world position when one is given), then the level's scene loads again once the cross has gone.
// No level-failed event. Once per scene (`resetted`), and nothing once the attempt is decided
// (a won level cannot then be lost).
void Restart(Behaviour& level, bool& resetted, std::optional<Vector3> crossWorldPosition = std::nullopt);

// Moves an element towards a target anchored position by speed × frame time (not when closer
// than 0.00001).
void Chase(engine::RectTransform& element, Vector2 target, float speed);

}  // namespace game::joe
