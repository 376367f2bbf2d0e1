/*
 * Turns the digit in quarters after the finger and wins once it is upside down. Press and release
 * only set dragging; Update does the work in each frame between them, until over ends it.
 */
#include "puzzles/Level70_9.h"

#include <cmath>

#include "base/Invariant.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

Vector2 Pointer() {
    const Vector3 p = Input::mousePosition();
    return {p.x, p.y};
}

}  // namespace

// The limits at 45 and 135 belong to the smaller turn: 45 gives 0, 135 gives 90 and -135 gives
// 270. Beyond them, as at 180, the result is -1.
float Level70_9::QuarterFor(float angle) {
    if (angle >= -45.0f && angle <= 45.0f) return 0.0f;
    if (angle > 45.0f && angle <= 135.0f) return 90.0f;
    if (angle >= -135.0f && angle < -45.0f) return 270.0f;
    return -1.0f;
}

void Level70_9::Start() {
    btn = GetComponent<ButtonExtended>();
    if (!btn) return;
    btn->onPress.AddListener(
        [this] {
            dragStartPos = Pointer();
            dragging = true;
        },
        {.owner = lifeToken()});
    btn->onRelease.AddListener([this] { dragging = false; }, {.owner = lifeToken()});
}

void Level70_9::Update() {
    if (!dragging || over) return;
    const Vector2 d = Pointer() - dragStartPos;
    // A finger that has not moved has no direction; it counts as 0, which keeps the digit upright.
    const float angle = d.magnitude() < 1e-15f ? 0.0f : std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    Debug::Log(base::Invariant::ToString(angle));
    const float quarter = QuarterFor(angle);
    if (quarter >= 0.0f) {
        transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, quarter));
        return;
    }
    // Set at once, without waiting for the release, so the digit stays turned and the win starts
    // only once.
    over = true;
    transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 180.0f));
    puzzles::WinByEffect(*this, puzzles::Under(canvas.get()), 1.0f);
}

}  // namespace game
