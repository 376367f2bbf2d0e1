#pragma once
// Scene dressing of the prison levels: a small lamp or sign that shows while a condition of the
// level holds (the guard looking away, the door standing open), so the player sees when to act.
#include <functional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace stories::prison {

// A picture under `parent`, hidden at first, shown while `condition` holds; `holder` carries
// the watcher (the level's object, so it goes with the level).
engine::GameObject* Lamp(engine::GameObject* holder, engine::Transform* parent, const std::string& name,
                         engine::Vector2 at, engine::Vector2 size, std::function<bool()> condition);

}  // namespace stories::prison
