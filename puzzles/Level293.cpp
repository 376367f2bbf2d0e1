/*
 * Gives the horn's first two swipe options one handler, which runs a chain of tweens: 1 s of
 * blowing, the change to the waking man, a 0.5 s jump, then the win.
 */
#include "puzzles/Level293.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level293::Start() {
    if (!horn) return;
    for (std::size_t o = 0; o < 2 && o < horn->swipeOptions.size(); ++o)
        horn->swipeOptions[o].onSwiped.AddListener([this] { Swiped(); });
}

void Level293::Swiped() {
    if (over) return;
    // Set before the tweens start, so a second swipe cannot run the chain again.
    over = true;
    puzzles::PlayClip(dudukSound);
    // Two yoyo loops of 0.5 s stretch the horn and bring it back.
    Tweens::ScaleY(horn->transform(), 1.5f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
        puzzles::PlayClip(jumpSound);
        ExtensionMethods::ReplaceWith(guySleeping.get(), guyAwake.get());
        if (!guyAwake) return;
        Tweens::AnchorPosY(guyAwake->rectTransform(), 250.0f, 0.5f).SetRelative().OnComplete([this] {
            puzzles::WinByEffect(*this, puzzles::Under(*this));
        });
    });
}

}  // namespace game
