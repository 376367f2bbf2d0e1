/*
 * Runs the level as two event-driven chains of tweens and timed waits. Start hooks up the tap on
 * the stick and Eddie's trigger. The tap chain has to come first, because it enables the drag that
 * lets the stick reach Eddie; the contact chain then plays the blow and ends in Win.
 */
#include "stories/Eddie/Eddie4.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie4::Start() {
    ExtensionMethods::Play(boyLaugh, false);
    ExtensionMethods::Play(oldmanLaugh, false);
    if (auto* button = stick->gameObject()->GetComponent<ButtonExtended>())
        button->onPress.AddListener([this] { base::Forget(OnStickTapped(), "Eddie4 stick"); });
    eddie->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnEddie(other), "Eddie4 strike"); });
}

base::Task<> Eddie4::OnStickTapped() {
    // Once only: the stick takes no second tap.
    stick->gameObject()->GetComponent<ButtonExtended>()->interactable = false;
    Transform* s = stick->transform();
    ExtensionMethods::Play(pickup, false);
    Tweens::Rotate(s, {0.0f, 0.0f, -100.0f}, 0.3f);
    Tweens::MoveY(s, -200.0f, 0.3f).SetRelative();
    co_await base::Delay(100, lifeToken());
    ExtensionMethods::Play(ekranDisi, false);
    Tweens::Rotate(oldman->transform(), {0.0f, 0.0f, -80.0f}, 1.0f);
    Tweens::MoveX(oldman->transform(), 300.0f, 1.0f).SetRelative();
    stick->SetEnabled(true);
    co_await base::Delay(300, lifeToken());
    ExtensionMethods::ReplaceWith(faces[0].get(), faces[1].get());
}

// The collider reference is read only ahead of the first wait; a coroutine cannot count on it
// still being valid after one.
base::Task<> Eddie4::OnEddie(Collider2D& other) {
    if (other.name() != "stick") co_return;
    Transform* s = stick->transform();
    Transform* e = eddie->transform();
    ExtensionMethods::Play(yerineYerlesme, false);
    stick->dragging = false;
    stick->SetEnabled(false);
    s->SetPosition(e->position());
    // As Eddie's child the stick goes along when the MoveX below walks him to pos1.
    s->SetParent(e);
    Tweens::Rotate(s, {0.0f, 0.0f, 150.0f}, 0.3f);
    co_await base::Delay(500, lifeToken());
    Tweens::MoveX(e, pos1->transform()->position().x, 1.0f);
    co_await base::Delay(800, lifeToken());
    ExtensionMethods::Play(sopaylaVurma, false);
    ExtensionMethods::Play(boyOuch, 0.3f);
    Tweens::Rotate(s, {0.0f, 0.0f, 130.0f}, 0.1f);
    ExtensionMethods::ReplaceWith(faces[1].get(), faces[2].get());
    dizySign->SetActive(true);
    ExtensionMethods::Play(kaybolma, false);
    co_await base::Delay(500, lifeToken());
    // The walk takes 1.0 s and 0.8 + 0.5 = 1.3 s have passed since it began, so eddieHand is read
    // at its final place.
    Tweens::Move(key->transform(), eddieHand->transform()->position(), 0.5f);
    co_await base::Delay(500, lifeToken());
    Win(transform(), 1.5f);
}

}  // namespace game
