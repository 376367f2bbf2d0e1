#pragma once
// What the levels of the story AgentBubba share: the actor level's screen with its officers and
// input, the makers of touchable objects, reference points and sounds for the scene builders, and
// the few tween steps every actor uses (to a reference's place or turn).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class InteractableObjectsActorAbstract;
class LevelActor;
class LevelTaskOfficer;
}  // namespace game

namespace game::agentbubba {

// Moves the target to the reference's world position.
Tween MoveTo(Transform* target, const Transform* reference, float duration);
// One axis of that move; like it, a missing target or reference keeps the step's time, so the rest
// of a sequence stays in step.
Tween MoveXTo(Transform* target, const Transform* reference, float duration);
Tween MoveYTo(Transform* target, const Transform* reference, float duration);
// Turns the target to the reference's world rotation, the shortest way.
Tween RotateTo(Transform* target, const Transform* reference, float duration);
// Widens or narrows the target's rectangle to the width of the reference's, keeping its height.
Tween WidthTo(Transform* target, const Transform* reference, float duration);
// Shows or hides an object; nothing when it is gone.
void SetShown(GameObject* go, bool shown);
void SetShown(Transform* t, bool shown);
// ExtensionMethods::ReplaceWith for the objects of two transforms.
void ReplaceWith(Transform* hide, Transform* show);
// The signed angle about the screen axis of a transform's own rotation, into (-180, 180].
float SignedLocalZ(const Transform* t);
float SignedZ(const Transform* t);

// A wave of an arm: to `first`, a pause of 0.2 s, then five turns alternating `second` and
// `first` (0.15 s each).
Sequence ArmWave(Transform* arm, Transform* first, Transform* second);

// The loops of a nervous Bubba, each without end and none without its references:
// sweat drops shown one after another, then hidden one after another, `step` seconds each;
std::optional<Sequence> SweatLoop(Transform* drops, float step);
// a sway on his way: set to `first`, then a pause, a turn to `second`, a pause and a turn back,
// `step` seconds each;
std::optional<Sequence> SwayLoop(Transform* t, Transform* first, Transform* second, float step);
// tiptoeing: set to the turn of `from`, then turns to `to` and back, `step` seconds each.
std::optional<Sequence> TiptoeLoop(Transform* t, Transform* to, Transform* from, float step);

// Reports the task to the level's task officer (nothing without one).
void CompleteTask(const LevelActor* level, const std::string& taskCode);
// The level's loss through its task officer (nothing without one).
void FailTask(const LevelActor* level, float delay);

// The actor's touchable object takes input from now on (nothing without one).
void TakeInput(const InteractableObjectsActorAbstract* actor);

// Slides the dropped item onto the nearest of its drop places (its sound first) and hands that
// place on once it is there.
void SettleOnNearestPlace(InteractableObjectsActorAbstract& item, AudioSource* sound,
                          std::function<void(GameObject* place)> arrived);

// The drop place nearest to the item among its object's targets, or null.
Transform* NearestTarget(const Transform* item, const InteractibleObjectActor& object);
// The picture of a numbered spot in a container: the first of the digits 0 to 3 found in the
// spot's name picks the container's child (null without such a digit or child).
Transform* SpotPicture(const Transform* container, const GameObject* spot);
// Takes the first occurrence of the place off the object's targets.
void RemoveTarget(InteractibleObjectActor* object, const GameObject* place);

// One input of a rotating control: its turn by the finger's step (steps under the dead zone are
// dropped) and its rest: after 0.35 s back to (0, 0, 0) in 0.2 s, then touchable again.
void TurnBy(Transform* control, float step, float deadZone);
Routine BackToRest(Ref<Transform> control, Ref<InteractibleObjectActor> object);

// Every reference handed in is set (the scene checks of the level tests use it).
template <class... R>
bool AllSet(const R&... refs) {
    return (static_cast<bool>(refs) && ...);
}

}  // namespace game::agentbubba

namespace stories::agentbubba {

using Kind = game::InteractibleObjectActor::ItemType;

struct ActorScreen {
    content::scene::LevelScreen screen;
    engine::Transform* root = nullptr;   // the canvas: parent of the scenery
    engine::Transform* sounds = nullptr; // holds one object per sound source
    game::LevelActor* level = nullptr;
    game::LevelTaskOfficer* tasks = nullptr;
};

// The screen of AgentBubba level `index`: background, the level object with its actor, task
// officer (holding `tasks`), input and preparation officers (the latter writing the level's
// question into the screen's question strip), the input officer and the drag area (the whole
// screen).
ActorScreen BeginActorLevel(int index, const std::string& background, std::vector<std::string> tasks);
// The same screen for level `index` of another actor story (its officer asks that story's question).
ActorScreen BeginActorLevel(const std::string& story, int index, const std::string& background,
                            std::vector<std::string> tasks);

// Makes an element touchable: an InteractibleObjectActor of that kind.
game::InteractibleObjectActor* Touchable(engine::GameObject* go, Kind kind, bool interactable = true,
                                         const std::string& taskCode = "");
// An invisible reference point (position and turn about the screen axis), taking no taps.
engine::Transform* Point(engine::Transform* parent, const std::string& name, engine::Vector2 at, float angleZ = 0.0f);
// A sound source that plays only when asked, on its own object under the level's sounds.
engine::AudioSource* Source(const ActorScreen& s, const std::string& clip, float seconds = 1.0f, bool loop = false);
// The object, switched off (shown later by the level).
engine::GameObject* Hidden(engine::GameObject* go);
// The scene point in screen pixels of an anchored position on the level's canvas.
std::string ScreenPoint(engine::Vector2 anchored);

}  // namespace stories::agentbubba
