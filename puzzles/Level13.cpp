/*
 * March and May get a wrong mark at each click, while February turns its own button off before it
 * wins, so a second click adds nothing.
 */
#include "puzzles/Level13.h"

#include "engine/ui/Button.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level13::Start() {
    for (Ref<Button>* b : {&march, &may})
        if (*b) (*b)->onClick.AddListener([this, b] { puzzles::WrongMark(wrong, puzzles::At(*this, (*b)->transform())); });
    if (feb) {
        feb->onClick.AddListener([this] {
            feb->SetInteractable(false);
            puzzles::WinByOwnEffect(*this, corr, puzzles::At(*this, feb->transform()));
        });
    }
}

}  // namespace game
