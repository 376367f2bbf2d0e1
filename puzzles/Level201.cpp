/*
 * Flips one tile per press, shows its state as alpha and compares the board with a fixed pattern;
 * a wrongly lit tile blocks the win as much as a dark one.
 */
#include "puzzles/Level201.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level201::Start() {
    states.assign(btns.size(), false);
    for (int i = 0; i < static_cast<int>(btns.size()); ++i) {
        if (!btns[i]) continue;
        if (auto* b = btns[i]->GetComponent<ButtonExtended>()) b->onPress.AddListener([this, i] { Pressed(i); });
    }
}

void Level201::Pressed(int i) {
    // Read before the flip: a tile that is still lit gets the disable sound.
    puzzles::PlayClip(states[i] ? disableSound : enableSound);
    states[i] = !states[i];
    if (btns[i]) btns[i]->SetColor({1.0f, 1.0f, 1.0f, states[i] ? 1.0f : 0.0f});
    if (states.size() < corr.size()) return;
    for (std::size_t k = 0; k < corr.size(); ++k)
        if (states[k] != corr[k]) return;
    // Locking the tiles keeps a later press from starting a second win.
    for (const Ref<Image>& b : btns)
        if (b)
            if (auto* be = b->GetComponent<ButtonExtended>()) be->interactable = false;
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
