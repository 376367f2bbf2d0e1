#pragma once
// Scene makers the PromDates level scenes share.
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace stories::promdates {

// A picture that takes no taps, its image switched on or off (its object stays active): faces
// and other looks that a level switches.
engine::Image* Look(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                    bool on);
// A picture that takes no taps, shown or hidden.
engine::GameObject* Part(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 size, bool shown);

}  // namespace stories::promdates
