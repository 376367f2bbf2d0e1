/*
 * Start records where the cloth (purple) and the vase (red) stand, and Update measures both from
 * there. Nothing is decided until the cloth has moved far enough; over then stops further checks,
 * and the vase's distance at that moment picks win or restart.
 */
#include "stories/Family/Family7.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"

namespace game {

void Family7::Start() {
    if (purple) purplePos = purple->anchoredPosition();
    if (red) redPos = red->anchoredPosition();
}

void Family7::Update() {
    if (over || !purple || !red) return;
    if ((purple->anchoredPosition() - purplePos).magnitude() <= purpleMaxDist) return;
    if (auto* drag = red->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    over = true;
    // With the scene's limit of 5, a vase moved exactly 5 still falls, while 5.5 wins.
    if ((red->anchoredPosition() - redPos).magnitude() > redMaxDist) {
        ExtensionMethods::Play(nanchAudio, false);
        ExtensionMethods::ReplaceWith(faces1.get(), faces2.get());
        level::Win(transform(), 1.0f);
        return;
    }
    // The cloth pulled from under the vase: it falls.
    if (anim) anim->SetEnabled(true);
    if (!redTarget) return;
    Tweens::AnchorPos(red.get(), redTarget->anchoredPosition(), 1.0f);
    // Lasts as long as the move above, so the restart comes once the vase is down.
    Tweens::LocalRotate(red.get(), redTarget->localEulerAngles(), 1.0f).OnComplete([this] {
        ExtensionMethods::Play(boyAudio, false);
        level::Restart(*this, resetted);
    });
}

}  // namespace game
