#pragma once
// What the escape levels of the story SmithJoeVWho (from level 11 on) share: pictures switched
// on and off without hiding their children, the nearest of an object's targets, and input given
// or taken.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {
class InteractableObjectsActorAbstract;
class InteractibleObjectActor;
}  // namespace game

namespace game::vwho {

// Only the object's own picture starts or stops drawing; its children are left alone.
void PictureOn(GameObject* go, bool on);
void PictureOn(Transform* t, bool on);

// The listed object nearest to `from` (straight-line distance between world positions), or null:
// 5555 is the farthest an object may be, missing objects are skipped, and a tie keeps the one
// listed first.
GameObject* Closest(const Transform* from, const std::vector<Ref<GameObject>>& objects);

// The object takes input, or stops taking it (nothing without one).
void SetInteractable(InteractibleObjectActor* object, bool interactable);
void SetInteractable(const InteractableObjectsActorAbstract* actor, bool interactable);

// The object is there and its name holds the word (targets are told apart by their names).
bool NameHas(const GameObject* go, const char* word);

// One shot of Eddie's gun onto a sequence: the bullet's picture on, the bullet back at `from` and
// the sound; the flight to the target in 0.2 s; the picture off and the hit.
void AppendShot(Sequence& s, GameObject* bullet, Vector3 from, const Transform* target, AudioSource* sound,
                std::function<void()> hit);

// Every entry of the list is there (and there is one at least).
template <class T>
bool AllThere(const std::vector<T>& list) {
    if (list.empty()) return false;
    for (const T& e : list)
        if (!e) return false;
    return true;
}

// An angle in degrees taken into [0, 360).
float Angle360(float degrees);

// A walk's wobble, without end: a turn to the start angle plus `degrees`, then to the start angle
// minus `degrees`, `halfSwing` seconds each.
Sequence Wobble(Transform* t, float degrees, float halfSwing);

// Puts `t` under `parent`, keeping its world position (nothing when either is gone).
void Adopt(Transform* t, Transform* parent);

}  // namespace game::vwho
