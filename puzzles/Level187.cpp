/*
 * Marks a tapped button as wrong without resetting anything, and wins on the first trigger contact
 * of its own object.
 */
#include "puzzles/Level187.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level187::Start() {
    for (const Ref<Button>& b : btns) {
        if (!b) continue;
        Ref<Button> button = b;
        b->onClick.AddListener([this, button] {
            if (button) puzzles::WrongMark(puzzles::At(*this, button->transform()));
        });
    }
}

void Level187::OnTriggerEnter2D(Collider2D&) {
    if (over) return;
    over = true;
    // Hiding just the text leaves the object active, so its behaviour is still there for the
    // delayed win.
    if (auto* own = GetComponent<Text>()) own->SetEnabled(false);
    puzzles::Snap();
    // Through the store, so a right-to-left language is shaped like every other text.
    puzzles::SetText(jason, "custom5_187");
    for (const Ref<Button>& b : btns)
        if (b) b->SetInteractable(false);
    puzzles::WinByEffect(*this, puzzles::Under(transform()->parent()), 1.0f);
}

}  // namespace game
