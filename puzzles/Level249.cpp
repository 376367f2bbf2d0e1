/*
 * Judges a cat's jump by where it stands when the button is pressed. Start keeps the cat's first
 * position, and Jump flies it along either the winning or the falling markers. A fall ends by
 * putting the cat back there with button and drag enabled, so the level can be tried again.
 */
#include "puzzles/Level249.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level249::Start() {
    if (cat) catStartPos = cat->anchoredPosition();
    if (btnJump) btnJump->onClick.AddListener([this] { Jump(); });
}

void Level249::Jump() {
    if (!cat) return;
    if (btnJump) btnJump->SetInteractable(false);
    if (auto* drag = cat->GetComponent<DraggableItem>()) {
        // Otherwise a finger still holding the cat would compete with the flight.
        drag->dragging = false;
        drag->SetEnabled(false);
    }
    // The limit itself wins: with 100, x = 100 jumps well and 99 falls.
    if (cat->anchoredPosition().x >= catMinXToWin && winPosesT.size() >= 2 && winPosesT[0] && winPosesT[1]) {
        puzzles::PlayClip(jumpSound);
        Tweens::Path(cat.get(), {winPosesT[0]->position(), winPosesT[1]->position()}, jumpDur * 0.5f,
                     PathType::CatmullRom, 10)
            .SetEase(Ease::Linear)
            .OnComplete([this] { puzzles::WinByEffect(*this, puzzles::Under(*this)); });
        return;
    }
    puzzles::PlayClip(failSound);
    // Taken now: markers moved during play change the fall.
    failPoses.clear();
    for (const Ref<Transform>& m : failPosesT)
        if (m) failPoses.push_back(m->position());
    Tweens::Path(cat.get(), failPoses, jumpDur, PathType::CatmullRom, 10).SetEase(Ease::Linear).OnComplete([this] {
        puzzles::FailByEffect(*this, puzzles::Under(*this), [this] {
            if (cat) cat->SetAnchoredPosition(catStartPos);
            if (btnJump) btnJump->SetInteractable(true);
            if (auto* drag = cat ? cat->GetComponent<DraggableItem>() : nullptr) drag->SetEnabled(true);
        });
    });
}

}  // namespace game
