/*
 * Wires two drags at the start: the branch flies back to its first place on release, and the star
 * wins when dropped high enough, swapping its picture for the one on the horse and fading in the
 * happy look.
 */
#include "puzzles/Level231.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level231::Start() {
    if (dal) {
        dalPos = puzzles::WorldXY(dal->transform());
        puzzles::FlyBackOnRelease(*dal, dalPos, 1.0f);
    }
    if (star) star->DragEndedEvent.AddListener([this] {
        // The star keeps its drag helper: a later drop above the head must not start a second win.
        if (puzzles::Won() || !startMinPos) return;
        // Only the height is compared, in world space; a drop exactly at the mark counts, wherever
        // it is sideways.
        if (star->transform()->position().y < startMinPos->position().y) return;
        if (auto* picture = star->GetComponent<Image>()) picture->SetEnabled(false);
        if (starSwiped) starSwiped->SetActive(true);
        if (horseSadEye) Tweens::ColorTo(horseSadEye.get(), Color(1, 1, 1, 0), 0.5f).SetEase(Ease::Linear);
        for (const Ref<Image>* opaque : {&horseHappyEye, &backWing, &frontWing})
            if (*opaque) Tweens::ColorTo(opaque->get(), Color(1, 1, 1, 1), 0.5f).SetEase(Ease::Linear);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
