/*
 * Supplies pointer position, smoothed pointer movement and countdown lamps to the levels.
 */
#include "stories/Agent/AgentKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"

namespace game::agent {

Vector2 PointerOnCanvas(const RectTransform* canvas) {
    const Vector3 mouse = Input::mousePosition();
    return ExtensionMethods::ScreenToCanvasPoint(canvas, {mouse.x, mouse.y}, false);
}

float SmoothedMove(float change, Vector2 at, Vector2 last, float amount) {
    // An amount of 0 keeps the old value, 1 takes this frame's distance outright.
    return change + ((at - last).magnitude() - change) * std::clamp(amount, 0.0f, 1.0f);
}

void TimeLamps::LateUpdate() {
    if (!timeLeft) return;
    const float left = timeLeft();
    // The shorter list sets the end, so a lamp without a mark is left alone.
    for (size_t i = 0; i < lamps.size() && i < marks.size(); ++i)
        if (left <= marks[i] && !level::Shown(lamps[i])) level::Show(lamps[i], true);
}

}  // namespace game::agent
