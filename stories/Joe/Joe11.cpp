/*
 * Runs a level in which a slipper is first pulled out to full size and then dragged onto a spider.
 * Update scales the slipper by the pull distance until it can be dragged itself; its trigger then
 * leads to OnSlipperTouched, which swaps in the dying spider and wins when that animation ends.
 * Pressing Joe only sends the arrow out and puts it back.
 */
#include "stories/Joe/Joe11.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe11::Start() {
    ExtensionMethods::Play(spiderAudio, 2.0f);
    arrowPos = arrow->anchoredPosition();
    if (auto* emitter = slipper->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener(this, &Joe11::OnSlipperTouched);
    joe->onPress.AddListener(this, &Joe11::OnJoePressed);
}

void Joe11::Update() {
    if (slipper->enabled()) return;
    // A pull of 0 to 250 maps to a scale of 0.2 to 1: at 125 the slipper is at 0.6, and at about
    // 235 it reaches 0.95, takes over the drag and keeps that size.
    float s = ExtensionMethods::Map(slipperChild->anchoredPosition().magnitude(), 0.0f, 250.0f, 0.2f, 1.0f);
    slipper->transform()->SetLocalScale({s, s, s});
    if (slipper->transform()->localScale().x >= 0.95f) {
        slipper->Enable();
        if (auto* pull = slipperChild->gameObject()->GetComponent<DraggableItem>()) pull->Disable();
    }
}

void Joe11::OnJoePressed() {
    joe->interactable = false;
    Tweens::AnchorPos(arrow.get(), arrowTarget->anchoredPosition(), 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // The arrow jumps back before Joe can be pressed again, so two flights never overlap.
            arrow->SetAnchoredPosition(arrowPos);
            joe->interactable = true;
        });
}

void Joe11::OnSlipperTouched(Collider2D& other) {
    if (other.name() != "spider") return;
    ExtensionMethods::Play(hitAudio, false);
    ExtensionMethods::Play(fallAudio, 0.3f);
    if (auto* emitter = slipper->GetComponent<TriggerEmitter>()) emitter->SetEnabled(false);
    ExtensionMethods::ReplaceWith(spider.get(), spiderDead->gameObject());
    ExtensionMethods::AddListenerOnce(spiderDead->OnAnimationEnd, [this] {
        if (joeFace) joeFace->SetSprite(joeHappy);
        level::Win(transform(), 1.5f);
    });
}

}  // namespace game
