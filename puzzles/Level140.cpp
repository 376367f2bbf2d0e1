/*
 * Counts small snowballs touching the big one, hides each and grows the big one by an equal share.
 * The last one starts the win.
 */
#include "puzzles/Level140.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level140::Start() {
    // Growth starts from the size set in the scene, replacing the field's initial value.
    if (snowBall) snowBallMinScale = snowBall->localScale().x;
    for (const Ref<TriggerEmitter>& ball : balls) {
        if (!ball) continue;
        if (auto* drag = ball->GetComponent<DraggableItem>()) puzzles::DragLift(*this, *drag);
        ball->OnTriggerEnter2d.AddListener([this, ball](Collider2D& other) {
            // Small balls touching each other must not count.
            if (!other.CompareTag("Player")) return;
            ++count;
            puzzles::PlayClip(karSes);
            ball->gameObject()->SetActive(false);
            const float r = Mathf::Clamp01(static_cast<float>(count) / static_cast<float>(balls.size()));
            if (snowBall) {
                // Ends a growth still running, so two tweens never pull at the same scale.
                Tweens::Kill(snowBall.get());
                Tweens::Scale(snowBall.get(), snowBallMinScale + (snowBallMaxScale - snowBallMinScale) * r, 0.5f)
                    .SetEase(Ease::OutBack)
                    .SetId(snowBall.get());
            }
            if (count == static_cast<int>(balls.size())) puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
        });
    }
}

}  // namespace game
