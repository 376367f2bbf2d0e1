/*
 * Keeps an on or off state for each switch and compares the whole set with correctAnswer after
 * each press, so the order of presses does not matter and a wrong switch can be turned back.
 */
#include "puzzles/Level295.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level295::Start() {
    // Sized like btns, so that one index serves all three lists even where a button is null.
    btnsI.assign(btns.size(), nullptr);
    selecteds.assign(btns.size(), false);
    for (int i = 0; i < static_cast<int>(btns.size()); ++i) {
        if (!btns[i]) continue;
        btnsI[i] = btns[i]->GetComponent<Image>();
        btns[i]->onPress.AddListener([this, i] { Toggle(i); });
    }
}

void Level295::Toggle(int index) {
    if (index < 0 || index >= static_cast<int>(selecteds.size())) return;
    const bool on = !selecteds[index];
    selecteds[index] = on;
    if (btnsI[index] && btnSprites.size() > 1) btnsI[index]->SetSprite(btnSprites[on ? 1 : 0]);
    puzzles::PlayClip(on ? onSound : offSound);
    for (std::size_t i = 0; i < selecteds.size(); ++i)
        if (i >= correctAnswer.size() || selecteds[i] != correctAnswer[i]) return;
    // Locks the switches, so that no later press can disturb the solved pattern or win again.
    for (const auto& b : btns)
        if (b) b->interactable = false;
    ExtensionMethods::ReplaceWith(vaultClosed.get(), vaultOpen.get());
    puzzles::PlayClip(vaultSound);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
