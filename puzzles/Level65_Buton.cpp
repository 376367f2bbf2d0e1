/*
 * Makes the button on its own object the answer: a press locks it, shows the circle and wins.
 */
#include "puzzles/Level65_Buton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level65_Buton::Start() {
    auto* button = GetComponent<Button>();
    if (!button) return;
    button->onClick.AddListener(
        [this, button] {
            // Locked first, so a second press cannot win again.
            button->SetInteractable(false);
            if (circle) circle->SetActive(true);
            puzzles::WinByEffect(*this, puzzles::At(transform()->parent(), transform()->position()), 1.0f);
        },
        {.owner = lifeToken()});
}

}  // namespace game
