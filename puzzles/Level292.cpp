/*
 * Lets the question mark's contact with any collider reveal the result and win, while an endless
 * tween carries the rocket 5 s out and 5 s back, even after the win.
 */
#include "puzzles/Level292.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level292::Start() {
    if (rocket && rocketTargetPos)
        Tweens::Move(rocket.get(), rocketTargetPos->position(), 5.0f)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    if (questionMark) questionMark->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        puzzles::Snap();
        // Hidden, the mark makes way for the result.
        questionMark->gameObject()->SetActive(false);
        if (result) result->SetActive(true);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
