/*
 * Runs a chain in which each step makes the next possible: a pick-up arms the closed umbrella's
 * button, a tap swaps in the open one, and that one touching Betty wins. Both umbrellas are
 * separate objects, so the swap has to carry the position over.
 */
#include "stories/Eddie/Eddie10.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie10::Start() {
    ExtensionMethods::Play(giggle, false);
    umbrella->DragStartedEvent.AddListener([this] { base::Forget(OnPickUp(), "Eddie10 pick-up"); });
    umbrella->gameObject()->GetComponent<ButtonExtended>()->onPress.AddListener(this, &Eddie10::OnTap);
    betty->OnTriggerEnter2d.AddListener(this, &Eddie10::OnBetty);
}

base::Task<> Eddie10::OnPickUp() {
    umbrella->transform()->SetAsLastSibling();
    ExtensionMethods::Play(pickup, false);
    co_await base::Delay(1000, lifeToken());
    umbrella->gameObject()->GetComponent<ButtonExtended>()->interactable = true;
}

void Eddie10::OnTap() {
    ExtensionMethods::Play(cloudsAppear, false);
    ExtensionMethods::ReplaceWith(umbrella->gameObject(), umbrella2.get());
    // The closed umbrella may have been dragged anywhere; without this the open one would appear
    // at its own place in the scene.
    umbrella2->transform()->SetPosition(umbrella->transform()->position());
}

void Eddie10::OnBetty(Collider2D& other) {
    // The exact name keeps the closed "umbrella" from counting.
    if (other.name() != "umbrella2") return;
    ExtensionMethods::Play(yerlesme, false);
    other.gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(betty->gameObject(), betty2.get());
    Tweens::MoveY(betty2->transform(), 1000.0f, 3.0f).SetRelative().SetEase(Ease::InSine);
    ExtensionMethods::Play(appearUzun, yerlesme.length());
    Win(transform(), 1.5f);
}

}  // namespace game
