/*
 * Waits for the first swipe on any listed item, swaps initial for final and slides the mouse away.
 * The win is tied to the end of that slide.
 */
#include "puzzles/Level73.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level73::Start() {
    for (const Ref<SwipeableItem>& swipe : swipes) {
        if (!swipe) continue;
        swipe->onSwiped.AddListener(
            [this] {
                // All items share this flag, so a second swipe cannot restart the slide.
                if (over) return;
                over = true;
                if (initial) initial->SetActive(false);
                if (final) final->SetActive(true);
                if (!mouse) return;
                Tweens::AnchorPos(mouse.get(), {-143.0f, 223.0f}, 1.25f).SetEase(Ease::InOutQuad).OnComplete([this] {
                    // Run after the slide, so the effect appears where the mouse has stopped.
                    puzzles::WinByEffect(*this, puzzles::At(*this, mouse.get()));
                });
            },
            {.owner = lifeToken()});
    }
}

}  // namespace game
