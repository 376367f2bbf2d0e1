#pragma once
// What the menu screens' builders share: a portrait screen, texts and labelled buttons. Texts
// are centred in their rectangles; a text the player reads comes from the text table through a
// LocalizeMe (the *Localized makers), so it follows the player's language.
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
// A button with a picture and a label text ("Label") written as given: a number, a name, or
// empty for the code to fill; onClick may be empty.
engine::Button* LabelledButton(engine::Transform* parent, const std::string& name, const std::string& label,
                               engine::Vector2 at, engine::Vector2 size, std::function<void()> onClick = {});
// The same button labelled with the text table's entry under `key`.
engine::Button* LocalizedButton(engine::Transform* parent, const std::string& name, const std::string& key,
                                engine::Vector2 at, engine::Vector2 size, std::function<void()> onClick = {});
// A button that is its picture alone (a close cross, an arrow, a logo).
engine::Button* IconButton(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                           std::function<void()> onClick = {});
// The label text of a button made above.
engine::Text* LabelOf(engine::Button* button);
// Moves and sizes a text within its parent (a label that shares its button with an amount).
void Place(engine::Text* text, engine::Vector2 at, engine::Vector2 size);
// A text element written as given (numbers, names, or what the code writes later).
engine::Text* TextOn(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                     const std::string& text);
// A text element showing the text table's entry under `key`; with `special`, the entry is a
// format and `special` takes its {0}.
engine::Text* LocalizedText(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size, const std::string& key, const std::string& special = "");
// Makes a text show the text table's entry under `key` (as LocalizedText does).
void Localize(engine::Text* text, const std::string& key, const std::string& special = "");

}  // namespace content::menu
