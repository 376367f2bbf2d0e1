#include "puzzles/Level17_100.h"

#include "engine/core/GameObject.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/ExtensionMethods.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level17_100::OnTriggerEnter2D(Collider2D&) {
    // One win an attempt: a second contact before the scene changes adds nothing.
    if (!puzzles::Commit()) return;
    ExtensionMethods::Play(ses, false);
    if (stuff) stuff->SetActive(false);
    puzzles::WinByOwnEffectCommitted(*this, corr, puzzles::At(parent.get(), parent ? parent->position() : Vector3{}),
                                     0.5f);
}

}  // namespace game
