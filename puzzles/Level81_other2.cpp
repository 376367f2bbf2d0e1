/*
 * Completes a written division as two digits reach their places. Each digit's trigger reacts to
 * one tag and calls Placed, which hides the digit, sets the flag passed by reference and rewrites
 * the text.
 */
#include "puzzles/Level81_other2.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level81_other2::Start() {
    if (_8) {
        _8->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.CompareTag("Player")) Placed(*_8, _8touched);
        });
    }
    if (_2) {
        _2->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.CompareTag("Enemy")) Placed(*_2, _2touched);
        });
    }
}

void Level81_other2::Placed(TriggerEmitter& digit, bool& touched) {
    digit.gameObject()->SetActive(false);
    puzzles::PlayClip(snapSound);
    // Set before the test below, so the second digit's call finds both flags true and wins.
    touched = true;
    if (!q) return;
    if (_8touched && _2touched) {
        q->SetText("8 / 2 = 4");
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
    } else {
        q->SetText(_8touched ? "8 / Y = 4" : "X / 2 = 4");
    }
}

}  // namespace game
