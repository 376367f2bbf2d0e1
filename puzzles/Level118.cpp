/*
 * Handles two inputs that do not wait for each other: the button plays a sound and the "anim"
 * state, while the soup's first trigger contact, whatever it touches, wins. The level can
 * therefore be won without pressing the button.
 */
#include "puzzles/Level118.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level118::Start() {
    if (btn) {
        btn->onPress.AddListener([this] {
            ExtensionMethods::Play(civiSokmeSound, false);
            btn->SetEnabled(false);
            if (auto* anim = GetComponent<Animator>()) anim->Play("anim");
        });
    }
    // Comes after the button's wiring, so a level without soup still has a working button.
    if (!soup) return;
    auto* drag = soup->GetComponent<DraggableItem>();
    if (drag) puzzles::DragLift(*this, *drag);
    // The first contact wins; later ones (the soup still moving) find the level decided.
    soup->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        if (puzzles::Won()) return;
        if (auto* d = soup->GetComponent<DraggableItem>()) d->SetEnabled(false);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
    });
}

void Level118::BardakSes() { puzzles::PlayClip(bardakAudio); }

}  // namespace game
