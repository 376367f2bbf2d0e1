/*
 * Scales the picture with two fingers and wins when the socks are pressed.
 */
#include "puzzles/Level50.h"

#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level50::Start() {
    if (!socks) return;
    socks->onClick.AddListener(
        [this] {
            socks->SetInteractable(false);
            puzzles::WinByEffect(*this, puzzles::At(socks->transform(), socks->transform()->position()));
        },
        {.owner = lifeToken()});
}

void Level50::Update() {
    if (Input::touchCount() != 2 || !items) return;
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    const float distance = Vector2::Distance(a.position, b.position);
    // The base is taken when either finger lands, so later moves scale from the start of the
    // gesture and errors do not add up.
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        initialFingersDistance = distance;
        initialScale = items->localScale();
    } else if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
        // Without a base, or with both fingers at one point, the division below would have no
        // meaning.
        if (initialFingersDistance <= 0.0f) return;
        const float r = distance / initialFingersDistance;
        // From 0.8, fingers spread from 200 to 300 give 1.2, held to 1.0; closed to 100 they give
        // 0.4.
        items->SetLocalScale({Mathf::Clamp(initialScale.x * r, scaleMin, scaleMax),
                              Mathf::Clamp(initialScale.y * r, scaleMin, scaleMax), 0.0f});
    }
}

}  // namespace game
