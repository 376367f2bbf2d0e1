/*
 * Sets the animals bobbing without end and counts the marks found, winning when the count reaches
 * the number of buttons.
 */
#include "puzzles/Level266.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level266::Start() {
    for (const Ref<RectTransform>& animal : animals) {
        if (!animal) continue;
        // Relative, so each animal rises 25 from its own height and comes back; the random delay
        // keeps them out of step.
        Tweens::AnchorPosY(animal.get(), 25.0f, 1.0f)
            .SetRelative()
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId(static_cast<Transform*>(animal.get()))
            .SetDelay(Random::Range(0.0f, 1.0f));
    }
    for (const Ref<ButtonExtended>& button : buttons) {
        if (!button) continue;
        ButtonExtended* b = button.get();
        button->onPress.AddListener([this, b] {
            // Switched off before counting, so repeated presses can't raise the count.
            b->interactable = false;
            puzzles::Snap();
            if (b->transform()->childCount() > 0) b->transform()->GetChild(0)->gameObject()->SetActive(true);
            if (++count == static_cast<int>(buttons.size())) puzzles::WinByEffect(*this, puzzles::Under(*this));
        });
    }
}

}  // namespace game
