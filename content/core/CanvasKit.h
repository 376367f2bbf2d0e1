#pragma once
// The smallest makers of canvas elements, shared by the level scene kit and the menu screens.
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::canvas {

// An empty canvas element at an anchored position, of a size.
engine::GameObject* Group(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);
// An image of the sprite named after the element, of its size; raycast false: it neither takes
// nor blocks taps.
engine::GameObject* Picture(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size, bool raycast);

}  // namespace content::canvas
