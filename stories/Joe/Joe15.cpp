/*
 * Runs two event chains that meet in isMummyUnwrapped. Pulling the loose end into the trigger
 * starts the spin, whose end sets the flag; a shot flies the arrow and reads the flag when it
 * lands. An arrow released during the spin therefore still wins if it lands after the swap. Update
 * runs apart from both and redraws the strip.
 */
#include "stories/Joe/Joe15.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/core/AudioManager.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe15::Start() {
    if (arrow) arrowPos = arrow->anchoredPosition();
    if (trigEmitter) trigEmitter->OnTriggerEnter2d.AddListener(this, &Joe15::OnPulled);
    if (btn) btn->onPress.AddListener(this, &Joe15::OnShoot);
}

void Joe15::Update() {
    if (!paper || !paperTarget) return;
    Vector2 from = paper->anchoredPosition();
    Vector2 d = paperTarget->anchoredPosition() - from;
    // The length follows the gap: with the end on the winch, d is (230, -630) and the strip about
    // 671 long. A zero gap has no direction, so the old rotation stays.
    paper->SetSizeDelta({d.magnitude(), paper->sizeDelta().y});
    if (d.magnitude() > 0.0f) paper->SetRight(Vector3(d.x, d.y, 0.0f));
}

void Joe15::OnPulled(Collider2D&) {
    // Turned off first, so a second entry can't start another unwrap.
    trigEmitter->SetEnabled(false);
    AudioManager::PlaySnap();
    if (paperTarget)
        if (auto* drag = paperTarget->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    ExtensionMethods::WaitAndDo(this, 0.2f, [this] { Unwrap(); });
}

void Joe15::Unwrap() {
    ExtensionMethods::Play(mummyAudio, false);
    if (!mummy) return;
    // Eight passes of 0.5 s take 4 s; the even count brings the scale back to its start.
    Tweens::ScaleX(mummy->transform(), -1.0f, curveDur)
        .SetLoops(8, LoopType::Yoyo)
        .SetEase(Ease::Linear)
        .SetId(this)
        .OnComplete([this] {
            ExtensionMethods::ReplaceWith(mummy.get(), mummy2.get());
            isMummyUnwrapped = true;
        });
}

void Joe15::OnShoot() {
    if (!arrow || !arrowTarget) return;
    btn->interactable = false;
    ExtensionMethods::Play(arrowAudio, false);
    Tweens::AnchorPos(arrow.get(), arrowTarget->anchoredPosition(), 0.5f)
        .SetEase(Ease::Linear)
        .SetId(arrow.get())
        .OnComplete([this] { OnArrowArrived(); });
}

void Joe15::OnArrowArrived() {
    ExtensionMethods::Play(arrowHitAudio, false);
    if (isMummyUnwrapped) {
        if (joeFace) joeFace->SetSprite(joeHappy);
        level::Win(transform(), 0.0f);
        return;
    }
    // Only a miss gives the button back; after a win it stays locked.
    arrow->SetAnchoredPosition(arrowPos);
    btn->interactable = true;
}

}  // namespace game
