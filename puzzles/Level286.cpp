/*
 * Ties the right face to a dragged line and wins on the line's first trigger contact. Start
 * records where the face stood and adds the contact handler; LateUpdate then derives the face's
 * place from the line, frame by frame.
 */
#include "puzzles/Level286.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level286::Start() {
    if (faceR) faceRStartPos = faceR->anchoredPosition();
    if (!line) return;
    auto* emitter = line->GetComponent<TriggerEmitter>();
    if (!emitter) return;
    emitter->OnTriggerEnter2d.AddListener([this, emitter](Collider2D&) {
        // The emitter's enabled flag doubles as a latch, so a second contact cannot win again.
        if (!emitter->enabled()) return;
        emitter->SetEnabled(false);
        if (auto* drag = line->GetComponent<DraggableItem>()) drag->SetEnabled(false);
        if (faceL) {
            if (faceR) faceR->SetAnchoredPosition(faceL->anchoredPosition());
            line->SetAnchoredPosition(faceL->anchoredPosition());
        }
        puzzles::Snap();
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

// After the drag of this frame, so the face drawn is where the line puts it.
void Level286::LateUpdate() {
    // With the face starting at (300, 250), a line at (50, 20) puts it at (400, 290).
    if (faceR && line) faceR->SetAnchoredPosition(faceRStartPos + line->anchoredPosition() * 2.0f);
}

}  // namespace game
