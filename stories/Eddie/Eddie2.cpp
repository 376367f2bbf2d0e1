/*
 * Runs a timed chase: a guard touching Eddie calls Res, and the second bully copy reaching its
 * guard leads to Win. Start sets the guards walking and hooks up the events. OnDoor stops guard 0
 * and makes the bully tappable; OnBully then takes guards 1 and 2, picking between them with
 * copyCnt.
 */
#include "stories/Eddie/Eddie2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie2::Start() {
    ExtensionMethods::Play(manLaugh, false);
    // The offsets are 0, 1 and 2 clip lengths, so a 1.2 s siren gets 0, 1.2 and 2.4.
    for (int i = 0; i < 3; ++i) ExtensionMethods::Play(siren, static_cast<float>(i) * siren.length());
    const Vector3 target = eddie->transform()->position();
    for (const auto& g : guards) Tweens::Move(g->transform(), target, 15.0f).SetEase(Ease::Linear);
    key->DragStartedEvent.AddListener([this] {
        key->transform()->SetParent(transform());
        ExtensionMethods::Play(pickup, false);
    });
    door->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnDoor(other), "Eddie2 door"); });
    bully->onPress.AddListener([this] { base::Forget(OnBully(), "Eddie2 bully"); });
    eddie->OnTriggerEnter2d.AddListener(this, &Eddie2::OnEddie);
}

base::Task<> Eddie2::OnDoor(Collider2D& other) {
    if (other.name() != "key") co_return;
    Transform* b = bully->transform();
    Transform* guard = guards[0]->transform();
    ExtensionMethods::Play(kilitSesi, false);
    key->gameObject()->SetActive(false);
    // The walk must end before the guard's position is read below, or the bully would head for a
    // spot already left behind.
    Tweens::Kill(guard);
    ExtensionMethods::ReplaceWith(door->gameObject(), doorOpen.get());
    b->SetSiblingIndex(guard->GetSiblingIndex());
    Tweens::Scale(b, Vector3{-0.8f, 0.8f, 0.0f}, 0.5f);
    Tweens::Move(b, guard->position(), 1.0f).SetEase(Ease::InSine);
    bully->interactable = true;
    ExtensionMethods::Play(bulutAppear, false);
    co_await base::Delay(1000, lifeToken());
    Tweens::Rotate(b, {0.0f, 0.0f, -80.0f}, 0.1f);
    Tweens::Rotate(guard, {0.0f, 0.0f, -90.0f}, 0.1f);
}

base::Task<> Eddie2::OnBully() {
    if (copyCnt >= 2) co_return;
    // n is this tap's own number: a second tap during the delays raises copyCnt to 2, yet the
    // first copy still goes to guards[1].
    const int n = ++copyCnt;
    Transform* copy = Instantiate(*bully->gameObject(), transform())->transform();
    // Once OnDoor has tilted the bully to -80 degrees, a clone would start out tilted too.
    copy->SetRotation(Quaternion::identity());
    Tweens::Jump(copy, copy->position(), 30.0f, 1, 0.5f);
    co_await base::Delay(500, lifeToken());
    Transform* guard = guards[n]->transform();
    copy->SetSiblingIndex(guard->GetSiblingIndex());
    Tweens::Kill(guard);
    Tweens::Move(copy, guard->position(), 1.0f).SetEase(Ease::InSine);
    ExtensionMethods::Play(birlesmeSesi, false);
    co_await base::Delay(1000, lifeToken());
    Tweens::Rotate(copy, {0.0f, 0.0f, -80.0f}, 0.1f);
    Tweens::Rotate(guard, {0.0f, 0.0f, -90.0f}, 0.1f);
    ExtensionMethods::Play(dogsFight, false);
    if (n == 2) Win(transform(), 1.5f);
}

void Eddie2::OnEddie(Collider2D& other) {
    if (other.name() == "guard") Res(0.0f);
}

}  // namespace game
