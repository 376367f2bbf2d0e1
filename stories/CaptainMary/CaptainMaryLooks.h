#pragma once
// Small helpers several CaptainMary levels share.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {
class ButtonExtended;
class TriggerEmitter;
}  // namespace game

namespace game::mary {

// Hides every object of `from` and shows every object of `to` (a face before and after).
void Swap(const std::vector<Ref<GameObject>>& from, const std::vector<Ref<GameObject>>& to);
// A man knocked over: 50 units down and on his side, in half a second.
void Topple(RectTransform* man);

// Scene dressing: the gun's sight. Shows `cue` on the target while the gun is ready and its
// muzzle points at the target (within `tolerance` degrees), so the player sees when to fire.
class AimCue : public Behaviour {
public:
    Ref<Transform> muzzle;
    Ref<ButtonExtended> trigger;
    Ref<TriggerEmitter> target;
    Ref<GameObject> cue;
    float tolerance = 2.5f;

protected:
    void LateUpdate() override;
};

}  // namespace game::mary
