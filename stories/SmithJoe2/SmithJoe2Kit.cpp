/*
 * Lights an arrow towards the lane the car should take. Each LateUpdate asks Advised for a lane
 * and compares it with the car's own: a lower number lights the left arrow, a higher one the
 * right. Advised relies on Safe to rule out lanes with walkers near the car.
 */
#include "stories/SmithJoe2/SmithJoe2Kit.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "stories/SmithJoe2/SmithJoe25.h"

namespace game::smithjoe2 {

// With the default lookAhead, a walker blocks the lane from 110 below the car to 160 above it,
// both ends excluded.
bool LaneAdvice::Safe(int lane) const {
    for (const Ref<RectTransform>& walker : level->humans[lane]) {
        if (!walker) continue;
        const float y = walker->anchoredPosition().y;
        if (y > level->carY - 110.0f && y < level->carY + lookAhead) return false;
    }
    return true;
}

int LaneAdvice::Advised() const {
    const int at = level->curCarPos;
    // A lane is reached through the ones between, so they must be clear as well.
    auto reachable = [&](int lane) {
        for (int l = std::min(at, lane); l <= std::max(at, lane); ++l)
            if (!Safe(l)) return false;
        return true;
    };
    for (int lane = 0; lane < 3; ++lane)
        if (lane < static_cast<int>(level->bats.size()) && level::Shown(level->bats[lane]) && reachable(lane))
            return lane;
    if (Safe(at)) return at;
    // The left neighbour is tried first, so it wins when both are safe.
    for (int lane : {at - 1, at + 1})
        if (lane >= 0 && lane < 3 && Safe(lane)) return lane;
    return at;
}

void LaneAdvice::LateUpdate() {
    if (!level || !left || !right) return;
    // Once the level is over, the advice equals the car's own lane and both arrows go dark.
    const int advised = level->over ? level->curCarPos : Advised();
    level::Show(left, advised < level->curCarPos);
    level::Show(right, advised > level->curCarPos);
}

}  // namespace game::smithjoe2
