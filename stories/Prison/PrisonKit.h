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

namespace game::prison {

// Shows or hides every picture of a list (the pictures of one placed thing).
void ShowAll(const std::vector<Ref<GameObject>>& pictures, bool on);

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
