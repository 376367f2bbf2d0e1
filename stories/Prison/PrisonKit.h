#pragma once
// Helpers several Prison levels share.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class GameObject;
class RectTransform;
template <class T>
class Ref;
}  // namespace engine

namespace game {
class SwipeableItem;
}  // namespace game

namespace game::prison {

// Shows or hides every picture of a list (the pictures of one placed thing).
void ShowAll(const std::vector<Ref<GameObject>>& pictures, bool on);

// A scene's swipe on `go` to the right or to the left, each within `halfAngle` degrees of the
// horizontal (90: any direction), the finger travelling at least `dragSize`.
SwipeableItem* SwipesBothWays(GameObject* go, float halfAngle, float dragSize);

// A guard's endless walk, filed under the guard: to `far` in `moveDur` s (linear), a wait of
// `waitDur` s, turned round (x scale -1), back to `home`, a wait, turned back (x scale 1).
void Patrol(RectTransform* guard, Vector2 far, Vector2 home, float moveDur, float waitDur);

// Scene dressing: shows `cue` while `when` holds (the guard dozing while he waits at the end of
// his walk), so the player can see when it is safe.
class Cue : public Behaviour {
public:
    std::function<bool()> when;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

}  // namespace game::prison
