/*
 * Walks a figure along a roof and hands him from one check to the next, the end of each tween
 * calling the following step. Taps and the placed bale do no more than swap objects and play
 * sounds; each step looks at which object is shown at the moment he gets there, so a swap made too
 * late does not help.
 */
#include "stories/SmithJoe2/SmithJoe24.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe24::Start() {
    ExtensionMethods::Play(startAudio, false);
    // Any collider the bale meets counts, as the listener ignores its argument; what it can meet
    // is up to the scene.
    hay->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        AudioManager::PlaySnap();
        ExtensionMethods::ReplaceWith(hay->gameObject(), haySnapped.get());
    });
    tentR->onPress.AddListener([this] {
        ExtensionMethods::ReplaceWith(tentR->gameObject(), tentR2.get());
        ExtensionMethods::Play(openGuneslikAudio, false);
    });
    tentL->onPress.AddListener([this] {
        ExtensionMethods::ReplaceWith(tentL->gameObject(), tentL2.get());
        ExtensionMethods::Play(openGuneslikAudio, false);
    });
    // Speed-based, so smithSpeed is in units per second: with the scene's 250, the 320 units from
    // x -480 to -160 leave 1.28 s to open the first awning.
    Tweens::AnchorPos(smith.get(), smithTargets[0]->anchoredPosition(), smithSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this] { OffTheRoof(); });
}

void SmithJoe24::Fall(float y) {
    Tweens::AnchorPosY(smith.get(), y, smithSpeed).SetSpeedBased().SetEase(Ease::Linear).OnComplete([this] {
        ExtensionMethods::Play(dieAudio, false);
        Res(0.0f);
    });
}

void SmithJoe24::OffTheRoof() {
    if (!level::Shown(tentR2)) {
        Fall(carY);
        return;
    }
    ExtensionMethods::Play(touchGuneslikAudio, false);
    Tweens::Rotate(smith.get(), {0.0f, 0.0f, 60.0f}, 1.0f);
    Tweens::AnchorJump(smith.get(), smithTargets[1]->anchoredPosition(), 100.0f, 1, 2.0f)
        .SetEase(Ease::Linear)
        .OnComplete([this] { OffTheFirstAwning(); });
}

void SmithJoe24::OffTheFirstAwning() {
    if (!level::Shown(tentL2)) {
        Fall(floorY);
        return;
    }
    ExtensionMethods::Play(touchGuneslikAudio, false);
    Tweens::Rotate(smith.get(), {0.0f, 0.0f, -90.0f}, 1.0f);
    // The place is read from the snapped bale even while that is hidden, so he flies there in
    // either case and Landed decides.
    Tweens::AnchorJump(smith.get(), haySnapped->rectTransform()->anchoredPosition(), jumpPower, 1, 2.0f)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Landed(); });
}

void SmithJoe24::Landed() {
    if (auto* drag = hay->GetComponent<DraggableItem>()) drag->Disable();
    if (level::Shown(haySnapped)) {
        AudioManager::PlaySnap();
        Win(nullptr, 1.5f);
    } else {
        ExtensionMethods::Play(dieAudio, false);
        Res(0.0f);
    }
}

}  // namespace game
