#pragma once
// What the levels of the story SmithJoeVWho share beyond the actor kit of the story AgentBubba:
// pictures switched on and off, shakes, the fidgeting loops of nervous characters and the
// hand-over of an object to another parent.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {
class InteractableObjectsActorAbstract;
}

namespace game::smithjoevwho {

// Switches the object's own picture on or off (the object itself stays as it is).
void SetPictureOn(GameObject* go, bool on);
void SetPictureOn(Transform* t, bool on);

// Shakes the object about its place: `vibrato` vibrations, fading out; nothing moves without it
// but the step keeps its time.
Tween Shake(Transform* t, float duration, float strength, int vibrato, float randomness = 90.0f);

// A fidget without end about the angle the object has now: `pairs` times a turn to z - `angle`
// and to z + `angle` (`turn` seconds each), with `pause` after each pair but the last, after
// which it waits `rest`.
Sequence Fidget(Transform* t, float angle, float turn, int pairs, float pause, float rest);

// Shows or hides the object's child at that index (nothing without it).
void SetChildShown(Transform* t, int index, bool shown);

// A tied man's struggle, without end: three quick twitches of a degree (0.03 s a turn) 0.2 s
// apart, then a rest of 0.2 to 0.8 s drawn once.
Sequence Struggle(Transform* t);

// A walk's waddle, without end: 5 degrees up, then down, from the angle it has now, 0.1 s a turn.
Sequence Waddle(Transform* t);

// The children of the container flicker on one after another, then off one after another,
// `step` seconds each, without end.
Sequence BlinkChildren(Transform* container, float step);

// One shot appended to a sequence: the bullet (put at `from` first, when given) shows its picture
// as the sound plays, flies straight to the target in `flight` seconds, switches its picture off
// and then `hit` runs.
void AppendShot(Sequence& s, Transform* bullet, std::optional<Vector3> from, Transform* target, float flight,
                AudioSource* sound, std::function<void()> hit);

// A brute's blow appended to a sequence: both fists turn to the first pose, then to the second
// (0.15 s each, together).
void AppendBlow(Sequence& s, Transform* fist1, Transform* fist2, Transform* pose1, Transform* pose2);

// A shot at a target: the sound plays, the projectile shows and flies to it in 0.3 s, its picture
// goes off and then `hit` runs.
void FireAt(Transform* projectile, Transform* target, AudioSource* sound, std::function<void()> hit);

// Moves the actor's object onto the target its drop reached, in 0.2 s, then `arrived` runs.
void MoveOntoTarget(InteractableObjectsActorAbstract& actor, std::function<void()> arrived);

// A man electrocuted: his normal head gives way to the shocked one, and a second later to the
// burnt one.
Sequence Electrify(GameObject* head1, GameObject* head2, GameObject* head3);

// The point on the way from B towards A at distance x from B, never past A; B itself when the
// two are (all but) one point.
Vector3 FindPointAtXDistance(Vector3 a, Vector3 b, float x);

// Puts the object under the parent, keeping its place on screen.
void MoveUnder(Transform* t, Transform* parent);

// The listed object nearest to `from` (straight-line distance), or null: 5555 is the farthest an
// object may be, missing objects are skipped, and a tie keeps the one listed first.
GameObject* Nearest(const Transform* from, const std::vector<Ref<GameObject>>& objects);

// The actor's touchable object takes input, or stops taking it (nothing without one).
void SetInteractable(const InteractableObjectsActorAbstract* actor, bool interactable);

}  // namespace game::smithjoevwho

namespace stories::smithjoevwho {

// An invisible picture that takes taps: the touch area of an object drawn by its children.
engine::GameObject* TouchArea(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size);


// The canvas rectangle of an element.
engine::RectTransform* RectOf(engine::GameObject* go);

}  // namespace stories::smithjoevwho
