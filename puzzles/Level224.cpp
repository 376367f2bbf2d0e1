/*
 * Answers three wish buttons, two of them always with a wrong mark and the third by the alpha of
 * t, while the genie bobs in an endless loop.
 */
#include "puzzles/Level224.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level224::Start() {
    for (const Ref<ButtonExtended>& wish : {growHornButton, growTailButton})
        if (wish) wish->onPress.AddListener([this] { puzzles::WrongMark(puzzles::Under(*this)); });
    if (getRichButton) getRichButton->onPress.AddListener([this] {
        // The limit is inclusive: alpha 0.05 wins, 0.06 is still wrong.
        if (t && t->color().a <= 0.05f) puzzles::WinByEffect(*this, puzzles::Under(*this), 0.2f);
        else puzzles::WrongMark(puzzles::Under(*this));
    });
    if (geine) {
        Transform* g = geine->transform();
        // Read once, so the loop returns to the same height.
        const float y = g->position().y;
        Tweens::NewSequence()
            .Append(Tweens::MoveY(g, y + 30.0f, 3.0f).SetEase(Ease::InOutCubic))
            .Append(Tweens::MoveY(g, y, 3.0f).SetEase(Ease::InOutCubic))
            .SetLoops(-1);
    }
}

}  // namespace game
