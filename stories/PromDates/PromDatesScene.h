#pragma once
// Scene makers the PromDates level scenes share.
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class CanvasGroup;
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

// The picture's image; Off: switched off at start (the object stays shown).
engine::Image* ImageOf(engine::GameObject* go);
engine::Image* Off(engine::GameObject* go);
// A picture the finger drags that other areas feel (a hitbox and a drag helper).
engine::GameObject* Piece(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);
// An empty marker where something goes.
engine::Transform* Mark(engine::Transform* parent, const std::string& name, engine::Vector2 at);
// A canvas group on the element at `alpha` (0: transparent at start, to be faded in).
engine::CanvasGroup* Faded(engine::GameObject* go, float alpha = 0.0f);
// Hidden at start.
engine::GameObject* Hidden(engine::GameObject* go);

}  // namespace stories::promdates
