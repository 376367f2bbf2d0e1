/*
 * Fades the red bar the first time the paint touches something, then swaps the monsters and wins.
 * The over flag goes up before the one-second fade, so further touches during it can't start a
 * second fade or win.
 */
#include "puzzles/Level261.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level261::Start() {
    puzzles::PlayClip(angerSound);
    if (!paint) return;
    paint->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        if (over || !barRed) return;
        over = true;
        Tweens::ColorTo(barRed.get(), {1, 1, 1, 0}, 1.0f).OnComplete([this] {
            puzzles::PlayClip(happySound);
            ExtensionMethods::ReplaceWith(monsterBad.get(), monsterGood.get());
            puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
        });
    });
}

}  // namespace game
