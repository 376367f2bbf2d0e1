/*
 * The remote starts a walk on the Animator, whose events call back into CloseTV, PlayPantAudio and
 * AnimEnded. Two flags link the steps: isGuySleeping blocks the water while the man lies on the
 * sofa, and isSofaWet makes AnimEnded send him across instead of back to sleep. The key's contact
 * with the door wins.
 */
#include "stories/Tom/Tom7.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom7::Start() {
    anim = GetComponent<Animator>();
    if (water) {
        waterPos = water->gameObject()->rectTransform()->anchoredPosition();
        // Stay is used because the glass may already be over the sofa when the man gets up; a
        // single enter event would have been spent while he slept.
        water->OnTriggerStay2d.AddListener(this, &Tom7::OnWaterStay);
    }
    if (key) {
        key->OnTriggerEnter2d.AddListener(this, &Tom7::OnKey);
        if (auto* drag = key->GetComponent<DraggableItem>()) drag->DragStartedEvent.AddListener(this, &Tom7::OnKeyDragStarted);
    }
    if (remote) remote->onPress.AddListener(this, &Tom7::OnRemote);
    if (snoreAS) snoreAS->Play();
}

void Tom7::OnRemote() {
    // Only AnimEnded with a dry sofa turns the remote on again, so a missed chance can be retried,
    // while after the pouring it stays off.
    remote->interactable = false;
    level::Show(tv, true);
    ExtensionMethods::Play(tvOnAudio, false);
    if (anim) anim->Play("walkToTV");
    if (snoreAS) snoreAS->Stop();
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { ExtensionMethods::Play(slideAudio, false); });
    isGuySleeping = false;
}

void Tom7::OnWaterStay(Collider2D& other) {
    if (other.name() != "sofaTrigger" || isGuySleeping) return;
    water->gameObject()->SetActive(false);
    if (auto* drag = water->GetComponent<DraggableItem>()) drag->Disable();
    // The emitter goes off as well as the drag, so the glass that OnPoured shows again cannot pour
    // twice.
    water->SetEnabled(false);
    isSofaWet = true;
    ExtensionMethods::Play(pourAudio, false);
    if (waterFalling) {
        waterFalling->gameObject()->SetActive(true);
        waterFalling->OnAnimationEnd.AddListener(this, &Tom7::OnPoured);
    }
}

void Tom7::OnPoured() {
    // The empty glass goes back to its place, for good.
    water->gameObject()->rectTransform()->SetAnchoredPosition(waterPos);
    water->gameObject()->SetActive(true);
}

void Tom7::AnimEnded() {
    // The flag is never lowered, so the end of walkToOtherSide also comes through here and sends
    // the man across again.
    if (isSofaWet) {
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
            if (anim) anim->Play("walkToOtherSide");
            ExtensionMethods::WaitAndDo(this, 0.5f, [this] { ExtensionMethods::Play(slideAudio, false); });
        });
        return;
    }
    if (snoreAS) snoreAS->Play();
    isGuySleeping = true;
    if (remote) remote->interactable = true;
}

void Tom7::CloseTV() {
    level::Show(tv, false);
    ExtensionMethods::Play(tvOffAudio, false);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { ExtensionMethods::Play(slideAudio, false); });
}

void Tom7::PlayPantAudio() { ExtensionMethods::Play(pantsAudio, false); }

void Tom7::OnKeyDragStarted() {
    key->transform()->SetParent(transform(), true);
    // Reparenting comes first, because last place is counted among the children of the current
    // parent.
    key->transform()->SetAsLastSibling();
}

void Tom7::OnKey(Collider2D& other) {
    if (other.name() != "doorTrigger") return;
    key->gameObject()->SetActive(false);
    ExtensionMethods::Play(openDoorAudio, false);
    ExtensionMethods::ReplaceWith(doorClosed.get(), doorOpen.get());
    if (tomFace) tomFace->SetSprite(tomHappySprite);
    level::Win(transform(), 1.5f);
}

}  // namespace game
