/*
 * Keeps one bool for each button and flips it on a press, changing the sound and picture to match.
 * Start sizes the states from btns, so the buttons must be in place before it runs. After each
 * flip Pressed compares the states with correctAnswer, and a full match locks the buttons and
 * starts the win.
 */
#include "puzzles/Level216.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level216::Start() {
    states.assign(btns.size(), false);
    if (states.size() > 4) states[4] = true;
    for (int i = 0; i < static_cast<int>(btns.size()); ++i)
        if (btns[i]) btns[i]->onPress.AddListener([this, i] { Pressed(i); });
}

void Level216::Pressed(int i) {
    states[i] = !states[i];
    puzzles::PlayClip(states[i] ? turnOnSound : turnOffSound);
    if (auto* img = btns[i]->GetComponent<Image>()) img->SetSprite(states[i] ? on : off);
    // The loop below indexes states by the pattern's length, so a board with fewer than nine
    // buttons leaves here.
    if (states.size() < correctAnswer.size()) return;
    for (std::size_t k = 0; k < correctAnswer.size(); ++k)
        if (states[k] != correctAnswer[k]) return;
    for (const Ref<ButtonExtended>& b : btns)
        if (b) b->interactable = false;
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
