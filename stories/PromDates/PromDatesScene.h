#pragma once
// Scene-building pieces of the prom levels, beside content/LevelSceneKit.h.
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace stories::promdates {

// The picture's image; Off: switched off at start (the object stays shown).
engine::Image* ImageOf(engine::GameObject* go);
engine::Image* Off(engine::GameObject* go);
// A picture the finger drags that other areas feel (a hitbox and a drag helper).
engine::GameObject* Piece(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);
// An empty marker where something goes.
engine::Transform* Mark(engine::Transform* parent, const std::string& name, engine::Vector2 at);
// Hidden at start.
engine::GameObject* Hidden(engine::GameObject* go);

}  // namespace stories::promdates
