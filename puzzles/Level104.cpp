/*
 * Judges a shake by whether the lid is held at that moment and starts the matching animation at
 * once, with the result 1.5 s later. After a failure shaked is cleared 1 s after the mark, which
 * allows a new try; after a win it stays set.
 */
#include "puzzles/Level104.h"

#include "engine/animation/Animator.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Level104::Start() {
    if (b) {
        b->onPress.AddListener([this] { pressing = true; });
        b->onRelease.AddListener([this] { pressing = false; });
        b->onExit.AddListener([this] { pressing = false; });
    }
    shake.Start();
}

void Level104::Update() {
    if (!shake.Detect() || shaked) return;
    shaked = true;
    // Copied because pressing may change before the delayed result runs.
    const bool held = pressing;
    if (anim) anim->Play(held ? "win" : "break");
    ExtensionMethods::WaitAndDo(this, 1.5f, [this, held] {
        if (held) {
            puzzles::WinByEffect(*this, puzzles::Under(*this));
            return;
        }
        puzzles::WrongMark(puzzles::Under(*this));
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            if (anim) anim->Play("initial");
            shaked = false;
        });
    });
}

}  // namespace game
