/*
 * Opens whistle boxes on touch by swapping each closed box for its whistle, then judges the
 * whistle pressed. The outer two leave a wrong mark, the middle one wins.
 */
#include "puzzles/Level142.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level142::Start() {
    struct Whistle {
        Ref<TriggerEmitter>* closed;
        Ref<ButtonExtended>* open;
    };
    for (Whistle w : {Whistle{&duduk1, &duduk1Open}, Whistle{&duduk2, &duduk2Open}, Whistle{&duduk3, &duduk3Open}}) {
        if (!*w.closed) continue;
        // The listeners keep these copies, since w is gone once the loop moves on.
        Ref<TriggerEmitter> closed = *w.closed;
        Ref<ButtonExtended> open = *w.open;
        // Any collider opens the box; there is no tag check here.
        closed->OnTriggerEnter2d.AddListener([closed, open](Collider2D&) {
            if (closed) closed->gameObject()->SetActive(false);
            if (open) open->gameObject()->SetActive(true);
        });
    }
    for (Ref<ButtonExtended>* wrong : {&duduk1Open, &duduk3Open}) {
        Ref<ButtonExtended> b = *wrong;
        if (b) b->onPress.AddListener([b] { puzzles::WrongMark(puzzles::At(b->transform()->parent(), b->transform()->position())); });
    }
    if (duduk2Open) {
        duduk2Open->onPress.AddListener([this] {
            // Switched off first so the win can't be started twice.
            duduk2Open->SetEnabled(false);
            puzzles::WinByEffect(*this, puzzles::At(*this, duduk2Open->transform()));
        });
    }
}

}  // namespace game
