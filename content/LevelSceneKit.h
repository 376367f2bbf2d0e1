#pragma once
// What every level scene builder shares: the screen (an overlay canvas for a 1080 × 1920
// portrait phone, the event system, the main camera) and small makers of canvas elements,
// trigger areas, draggable pieces and sounds. Positions are anchored positions in canvas pixels
// from the screen's centre; sizes are in canvas pixels.
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Prefab;
class Text;
class Transform;
}  // namespace engine

namespace game {
class ButtonTrigger;
class DraggableItem;
class ExplosionFX;
class SwipeableItem;
class TriggerEmitter;
}  // namespace game

namespace content::scene {

struct LevelScreen {
    engine::GameObject* canvas = nullptr;
    engine::Transform* root = nullptr;        // the canvas's transform: parent of the scenery
    engine::GameObject* level = nullptr;      // "Level": the level's own object, over the whole screen
    engine::Text* question = nullptr;         // "QuestionText" at the screen's top; null outside the stories
};

inline constexpr float kWidth = 1080.0f;
inline constexpr float kHeight = 1920.0f;
// The strip along the screen's top edge where a story level asks its question (canvas pixels from
// the centre, like every position here): the pieces of a level stay below it.
inline constexpr float kQuestionBottom = 876.0f;

// Who writes a story level's question into LevelScreen::question: a LocalizeMe on it, or the
// level's own officer (the actor levels' LevelPreperationOfficer and its question key).
enum class QuestionWriter { LocalizeMe, Officer };

// The level's screen with a full-screen background picture, the level bar with its pop-ups and,
// in a level of a story, the question at the top and the level's tips in the hint pop-ups.
LevelScreen BeginLevel(const std::string& background, QuestionWriter writer = QuestionWriter::LocalizeMe);

// A picture (an Image with the named sprite of this size). raycast false: it neither takes nor
// blocks taps.
engine::GameObject* Picture(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size, bool raycast = true);
// One thing in several looks in one place (faces, open and shut doors): a picture a look, the
// first shown, the others hidden; a level swaps them with ReplaceWith.
std::vector<engine::Ref<engine::GameObject>> Looks(engine::Transform* parent, const std::vector<std::string>& names,
                                                   engine::Vector2 at, engine::Vector2 size, bool raycast = false);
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
// A picture that other colliders hit (a hitbox; it takes no taps).
engine::GameObject* Target(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);
// A picture hit through its collider (the mouse callbacks of colliders).
game::ButtonTrigger* Whackable(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                               engine::Vector2 size);
// One more swipe the element answers: a direction between two angles in degrees (0 is to the
// right, counter-clockwise) and the finger's least travel in canvas pixels. Adds the swipe helper
// when the element has none yet.
game::SwipeableItem* Swipes(engine::GameObject* go, float angleMin, float angleMax, float dragSize);
// An explosion on the element: its animation, named `clip` and `seconds` long, plays when the
// element is active and ends by reporting the blast (ExplosionFX::_InternalExploded).
game::ExplosionFX* Explosion(engine::GameObject* go, const std::string& clip, float seconds);
// A template of one picture, for what a level spawns.
engine::Prefab PicturePrefab(const std::string& name, engine::Vector2 size);
// A sound clip handle of a plausible length.
engine::AudioClip Sound(const std::string& name, float seconds = 1.0f);

}  // namespace content::scene
