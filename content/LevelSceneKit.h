#pragma once
// What every level scene builder shares: the screen (an overlay canvas for a 1080 × 1920
// portrait phone, the event system, the main camera) and small makers of canvas elements,
// trigger areas, draggable pieces and sounds. Positions are anchored positions in canvas pixels
// from the screen's centre; sizes are in canvas pixels.
#include <string>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class DraggableItem;
class TriggerEmitter;
}  // namespace game

namespace content::scene {

struct LevelScreen {
    engine::GameObject* canvas = nullptr;
    engine::Transform* root = nullptr;        // the canvas's transform: parent of the scenery
    engine::GameObject* level = nullptr;      // "Level": the level's own object, over the whole screen
};

inline constexpr float kWidth = 1080.0f;
inline constexpr float kHeight = 1920.0f;

// The level's screen with a full-screen background picture.
LevelScreen BeginLevel(const std::string& background);

// A picture (an Image with the named sprite of this size). raycast false: it neither takes nor
// blocks taps.
engine::GameObject* Picture(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size, bool raycast = true);
// An empty canvas element (a group).
engine::GameObject* Group(engine::Transform* parent, const std::string& name, engine::Vector2 at = {},
                          engine::Vector2 size = {100, 100});
// A text on the canvas.
engine::GameObject* Label(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size, const std::string& text);
// Gives an element a trigger collider sized to its rectangle (no body: contacts and the
// crosshair-like queries find it). Returns the element.
engine::GameObject* Hitbox(engine::GameObject* go);
// An invisible trigger area: an empty element with a hitbox.
engine::GameObject* Zone(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);
// A trigger collider sized to the element, a kinematic body (so it meets static areas) and a
// TriggerEmitter.
game::TriggerEmitter* Emitter(engine::GameObject* go);
// A drag helper on the element (free dragging, bounded by nothing).
game::DraggableItem* Draggable(engine::GameObject* go);
// A sound clip handle of a plausible length.
engine::AudioClip Sound(const std::string& name, float seconds = 1.0f);

}  // namespace content::scene
