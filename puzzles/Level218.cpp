#include "puzzles/Level218.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level218::Start() {
    FalseSignal();
    if (!holeCollider) return;
    holeCollider->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.CompareTag("Enemy")) isRockMoved = false;
        // Dug once: the shovel put in again must not dig and win a second time.
        if (!other.CompareTag("Player") || !isRockMoved || puzzles::Won()) return;
        if (hole) hole->SetActive(true);
        puzzles::PlayClip(showelSound);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
    holeCollider->OnTriggerExit2d.AddListener([this](Collider2D& other) {
        if (other.CompareTag("Enemy")) isRockMoved = true;
    });
}

// The detector beeps wherever it is held: it is no help at all.
void Level218::FalseSignal() {
    ExtensionMethods::WaitAndDo(this, Random::Range(0.5f, 2.5f), [this] {
        if (metalDetector && metalDetector->dragging && metalSign) {
            metalSign->SetActive(true);
            ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
                if (metalSign) metalSign->SetActive(false);
                FalseSignal();
            });
            return;
        }
        FalseSignal();
    });
}

}  // namespace game
