#include "puzzles/Level9.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"

namespace game {

void Level9::Start() {
    pad_.inputField = inputField;
    pad_.WireClicking(*this, numpadButtons, clearButton);
    if (!okButton) return;
    // OK itself makes no sound; a wrong answer keeps the text so it can be mended.
    okButton->onClick.AddListener([this] {
        const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
        if (pad_.Is("15")) {
            okButton->SetInteractable(false);
            puzzles::WinByOwnEffect(*this, correctIconPrefab, at);
        } else {
            puzzles::WrongMark(wrongIconPrefab, at);
        }
    });
}

}  // namespace game
