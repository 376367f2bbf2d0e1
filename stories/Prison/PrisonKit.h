#pragma once
// Helpers several Prison levels share.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class GameObject;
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
