/*
 * Wires two independent events: the lid's click hides the lid, and the donut's trigger contact
 * swaps the faces and wins. The contact does not check the lid, so the scene must keep the target
 * inactive until then.
 */
#include "puzzles/Level209.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level209::Start() {
    if (kapak) kapak->onClick.AddListener([this] {
        puzzles::PlayClip(openSound);
        kapak->gameObject()->SetActive(false);
    });
    if (donut) donut->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        if (sad) sad->SetActive(false);
        if (happy) happy->SetActive(true);
        donut->gameObject()->SetActive(false);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
    });
}

}  // namespace game
