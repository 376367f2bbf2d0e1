/*
 * Runs a level of three independent tasks, tracked by one flag each. Start subscribes the
 * handlers; OnHat, OnJacket and OnBucket set their flag first and then test isWin, so whichever
 * comes last declares the win. Two tasks have a step before them: OnMice frees the hat for
 * dragging, and OnBag brings out the jacket.
 */
#include "stories/Tom/Tom11.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom11::Start() {
    if (bucket) {
        // Taken before the player can move the bucket, because OnSecurityFallen puts it back here.
        bucketStartPos = bucket->gameObject()->rectTransform()->anchoredPosition();
        bucket->OnTriggerEnter2d.AddListener(this, &Tom11::OnBucket);
    }
    if (mice) mice->OnTriggerEnter2d.AddListener(this, &Tom11::OnMice);
    if (hat) hat->OnTriggerEnter2d.AddListener(this, &Tom11::OnHat);
    if (jacket) jacket->OnTriggerEnter2d.AddListener(this, &Tom11::OnJacket);
    if (bagClosed) bagClosed->onPress.AddListener(this, &Tom11::OnBag);
}

void Tom11::OnMice(Collider2D& other) {
    if (other.name() != "miceTrig") return;
    // Emitter and drag are switched off so that the mouse counts once; the lift below is relative,
    // and a repeat would raise the hat another 80 units.
    mice->SetEnabled(false);
    if (auto* drag = mice->GetComponent<DraggableItem>()) drag->Disable();
    level::Show(womanShockedMouth, true);
    ExtensionMethods::Play(screamAudio, false);
    if (!hat) return;
    RectTransform* rt = hat->gameObject()->rectTransform();
    // From the scene's y of 680 the hat rises to 760. Dragging is enabled only on completion, so
    // the tween and the player's finger don't both set the position.
    Tweens::AnchorPos(rt, {0, 80}, 0.75f).SetRelative().OnComplete([this] {
        if (auto* drag = hat->GetComponent<DraggableItem>()) drag->Enable();
    });
}

void Tom11::OnHat(Collider2D& other) {
    if (other.name() != "jacketTrig") return;
    ExtensionMethods::ReplaceWith(hat->gameObject(), hatOnCat.get());
    AudioManager::PlaySnap();
    isHatOn = true;
    if (isWin()) level::Win(transform(), 1.5f);
}

void Tom11::OnBag() {
    ExtensionMethods::Play(openLuggageAudio, false);
    ExtensionMethods::ReplaceWith(bagClosed->gameObject(), bagOpen.get());
    level::Show(tshirt, true);
    if (jacket) jacket->gameObject()->SetActive(true);
}

void Tom11::OnJacket(Collider2D&) {
    jacket->gameObject()->SetActive(false);
    isJacketOn = true;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(catNormal.get(), catWithJacket.get());
    if (isWin()) level::Win(transform(), 1.5f);
}

void Tom11::OnBucket(Collider2D& other) {
    if (other.name() != "security") return;
    bucket->gameObject()->SetActive(false);
    if (auto* drag = bucket->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    bucket->SetEnabled(false);
    ExtensionMethods::Play(waterPourAudio, false);
    if (security) {
        if (auto* animator = security->GetComponent<Animator>()) animator->Play("fall");
        security->OnAnimationEnd.AddListener(this, &Tom11::OnSecurityFallen);
    }
    isSecurityFall = true;
    if (isWin()) level::Win(transform(), 1.5f);
}

void Tom11::OnSecurityFallen() {
    // The position is restored while the bucket is still hidden, so it reappears in place. Its
    // emitter and drag helper stay disabled.
    bucket->gameObject()->rectTransform()->SetAnchoredPosition(bucketStartPos);
    bucket->gameObject()->SetActive(true);
}

}  // namespace game
