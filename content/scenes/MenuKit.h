#pragma once
// What the menu screens' builders share: a portrait screen and labelled buttons.
#include <functional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace content::menu {

inline constexpr float kWidth = 1080.0f;
inline constexpr float kHeight = 1920.0f;

// An empty canvas element at an anchored position (from its parent's centre).
engine::GameObject* Group(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);
// An image of the named sprite; raycast false: it neither takes nor blocks taps.
engine::GameObject* Picture(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                            bool raycast);
// A full screen canvas with its background picture and the event system; returns the canvas.
engine::GameObject* Screen(const std::string& background);
// A button with a picture and a label text ("Label"); onClick may be empty.
engine::Button* LabelledButton(engine::Transform* parent, const std::string& name, const std::string& label,
                               engine::Vector2 at, engine::Vector2 size, std::function<void()> onClick = {});
// The label text of a button made above.
engine::Text* LabelOf(engine::Button* button);
// A text element.
engine::Text* TextOn(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                     const std::string& text);

}  // namespace content::menu
