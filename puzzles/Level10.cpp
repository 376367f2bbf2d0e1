/*
 * Watches the button's x each frame: past the left bound the level is won once, past the right
 * bound the button is swapped for a fresh copy at the start.
 */
#include "puzzles/Level10.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Quaternion.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level10::Start() {
    if (!ok) return;
    const Vector3 p = ok->position();
    startPos = {p.x, p.y};
}

void Level10::Update() {
    if (gameOver || !ok) return;
    const float x = ok->anchoredPosition().x;
    if (x < -450.0f) {
        gameOver = true;
        puzzles::WinByOwnEffect(*this, correctPrefab, puzzles::At(*this, transform()));
    } else if (x > 310.0f) {
        puzzles::PlayClip(slideSound);
        // A fresh button at the start; the one dragged away goes with the finger's drag.
        GameObject* copy = Instantiate(*ok->gameObject(), Vector3(startPos.x, startPos.y, 0.0f),
                                       Quaternion::identity(), transform());
        // Destroyed only after the copy has been taken from it.
        Object::Destroy(ok->gameObject());
        // The copy can be made mid-drag, so it is told the pointer is up before it becomes the
        // button to watch.
        if (auto* drag = copy->GetComponent<DraggableItem>()) drag->OnPointerUp(nullptr);
        ok = copy->rectTransform();
    }
}

}  // namespace game
