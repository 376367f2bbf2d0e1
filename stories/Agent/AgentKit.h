#pragma once
// Scene pieces of the Agent levels that show the player how things stand.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game::agent {

// The pointer in the canvas's units (not in screen space).
Vector2 PointerOnCanvas(const RectTransform* canvas);
// The smoothed movement of the pointer per frame: `change` moves towards this frame's distance
// from `last` by `amount` (clamped to 0..1).
float SmoothedMove(float change, Vector2 at, Vector2 last, float amount);

// The lamps of a countdown: each lights once the time left has fallen to its mark and stays lit.
class TimeLamps : public Behaviour {
public:
    std::function<float()> timeLeft;
    std::vector<float> marks;
    std::vector<Ref<GameObject>> lamps;

protected:
    void LateUpdate() override;
};

}  // namespace game::agent
