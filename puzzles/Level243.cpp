/*
 * Judges the cat's jump by the cloud's height at the moment the button is pressed. A height within
 * the range plays a two-part path and wins; otherwise the cat follows the fail path, and the fail
 * callback puts it back and turns the controls on again. Start must run first, as it stores the
 * cat's start and the fail path.
 */
#include "puzzles/Level243.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level243::Start() {
    if (cat) catStartPos = cat->anchoredPosition();
    failPoses.clear();
    // World positions are stored once, so moving these markers later has no effect on the path.
    for (const Ref<Transform>& m : failPosesT)
        if (m) failPoses.push_back(m->position());
    if (btnJump) btnJump->onClick.AddListener([this] { Jump(); });
}

void Level243::Jump() {
    if (!cat || !cloud) return;
    // Off during the jump so that a second press cannot start another path on the same cat.
    if (btnJump) btnJump->SetInteractable(false);
    auto* drag = cloud->GetComponent<DraggableItem>();
    if (drag) {
        // Ends a drag in progress and blocks new ones, so the cloud stays at the height being
        // judged.
        drag->dragging = false;
        drag->SetEnabled(false);
    }
    const float y = cloud->anchoredPosition().y;
    // Both limits are excluded: with a range of 100 to 200, 150 wins but 100 and 200 fail. A
    // missing win marker also leads to the fail path.
    if (y > cloudExpectedRanges.x && y < cloudExpectedRanges.y && winPosesT.size() >= 4 && winPosesT[0] &&
        winPosesT[1] && winPosesT[2] && winPosesT[3]) {
        puzzles::PlayClip(jumpSound);
        const std::vector<Vector3> second = {winPosesT[2]->position(), winPosesT[3]->position()};
        // Each hop takes half of jumpDur, 1 second by default, and the second starts when the
        // first completes.
        Tweens::Path(cat.get(), {winPosesT[0]->position(), winPosesT[1]->position()}, jumpDur * 0.5f,
                     PathType::CatmullRom, 10)
            .SetEase(Ease::Linear)
            .OnComplete([this, second] {
                Tweens::Path(cat.get(), second, jumpDur * 0.5f, PathType::CatmullRom, 10)
                    .SetEase(Ease::Linear)
                    .OnComplete([this] { puzzles::WinByEffect(*this, puzzles::Under(*this)); });
            });
        return;
    }
    puzzles::PlayClip(failSound);
    Tweens::Path(cat.get(), failPoses, jumpDur, PathType::CatmullRom, 10).OnComplete([this] {
        puzzles::FailByEffect(*this, puzzles::Under(*this), [this] {
            if (cat) cat->SetAnchoredPosition(catStartPos);
            if (btnJump) btnJump->SetInteractable(true);
            if (auto* d = cloud ? cloud->GetComponent<DraggableItem>() : nullptr) d->SetEnabled(true);
        });
    });
}

}  // namespace game
