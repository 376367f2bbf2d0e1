#pragma once
// What the escape levels of the story SmithJoeVWho (from level 11 on) add to the story's kit:
// targets told apart by name, lists checked whole, angles, and a walk's wobble.
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::vwho {

// The object is there and its name holds the word (targets are told apart by their names).
bool NameHas(const GameObject* go, const char* word);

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

}  // namespace game::vwho
