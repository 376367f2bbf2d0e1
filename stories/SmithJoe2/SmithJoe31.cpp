/*
 * Runs a race between a timed shot and two drags. Start arms the shot and listens to the hat and
 * the gun; HatDrop frees the hat, OnHatEnter brings out the gun, and OnGunEnter wins. The gun
 * stays hidden until the hat is placed, so the steps can't be done out of order.
 */
#include "stories/SmithJoe2/SmithJoe31.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe31::Start() {
    ExtensionMethods::Play(kapakAudio, false);
    ExtensionMethods::Play(fallAudio, 0.7f);
    ExtensionMethods::WaitAndDo(this, delay, [this] { Shoot(); });
    if (auto* emitter = hat->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener(this, &SmithJoe31::OnHatEnter);
    gun->OnTriggerEnter2d.AddListener(this, &SmithJoe31::OnGunEnter);
}

void SmithJoe31::HatDrop() {
    hat->Enable();
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

void SmithJoe31::OnHatEnter(Collider2D& other) {
    if (other.name() != "guy") return;
    ExtensionMethods::Play(weaponFallAudio, false);
    ExtensionMethods::ReplaceWith(hat->gameObject(), hatSnapped.get());
    AudioManager::PlaySnap();
    guy->SetSprite(guy2);
    gun->gameObject()->SetActive(true);
    // The drop is relative, and dragging is enabled only when it ends, so the tween and the player
    // never move the gun at the same time.
    Tweens::AnchorPosY(gun->transform()->asRect(), -200.0f, 0.75f).SetRelative().OnComplete([this] {
        if (auto* drag = gun->GetComponent<DraggableItem>()) drag->Enable();
    });
}

void SmithJoe31::Shoot() {
    // The timer from Start is not cancelled when the hat is placed; it still fires, and this check
    // makes it do nothing. No check for the win is needed, since the gun appears only after the
    // hat is on.
    if (level::Shown(hatSnapped)) return;
    ExtensionMethods::Play(bulletAudio, false);
    bullet->gameObject()->SetActive(true);
    Tweens::AnchorPos(bullet.get(), bulletTarget->anchoredPosition(), 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        bullet->gameObject()->SetActive(false);
        RectTransform* body = smith->rectTransform();
        Tweens::AnchorJump(body, body->anchoredPosition() + Vector2{0.0f, -50.0f}, 100.0f, 1, 1.0f);
        Tweens::Rotate(body, {0.0f, 0.0f, 90.0f}, 1.0f);
        ExtensionMethods::Play(smithFallAudio, false);
        Res(2.0f);
    });
}

void SmithJoe31::OnGunEnter(Collider2D& other) {
    if (other.name() != "smith") return;
    AudioManager::PlaySnap();
    gun->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(smith.get(), smith2.get());
    Win(nullptr, 2.5f);
}

}  // namespace game
