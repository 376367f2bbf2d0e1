/*
 * Frees two humans as stars touch them and, once both are free, brings Bigzorbel down and wins.
 * Start hooks both triggers to the same coroutine with the humans' roles swapped; each call looks
 * at the other human's freed picture to learn whether it was the last.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel24.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel24::Start() {
    ExtensionMethods::Play(elektrik, false);
    for (DraggableItem* star : {star1.get(), star2.get(), star3.get()})
        star->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
    human1_0->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        base::Forget(OnHuman(human1_0.get(), human1_1.get(), human2_1.get(), other), "SmithJoeBigzorbel24 star");
    });
    human2_0->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        base::Forget(OnHuman(human2_0.get(), human2_1.get(), human1_1.get(), other), "SmithJoeBigzorbel24 star");
    });
}

base::Task<> SmithJoeBigzorbel24::OnHuman(TriggerEmitter* human, GameObject* hit, GameObject* other, Collider2D& star) {
    // Contacts are told apart by object name, so a star has to keep "star" in its name to work.
    if (star.name().find("star") == std::string::npos) co_return;
    star.gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(human->gameObject(), hit);
    ExtensionMethods::Play(basDonme, false);
    co_await base::Delay(1000, lifeToken());
    // The second human hit starts the finale, once.
    if (!other->activeSelf() || over) co_return;
    // If both humans are hit together, both calls get this far; setting the flag before the next
    // wait turns the later one back.
    over = true;
    dizzy->SetActive(true);
    co_await base::Delay(1000, lifeToken());
    magic->SetActive(false);
    Transform* t = bigzorbel->transform();
    Tweens::Move(t, bigzorbelLastPos->transform()->position(), 1.0f).SetEase(Ease::Linear);
    Tweens::Rotate(t, {0.0f, 0.0f, 80.0f}, 1.0f);
    ExtensionMethods::Play(maymunFallHit, false);
    co_await base::Delay(1000, lifeToken());
    Win(transform(), 1.5f);
}

}  // namespace game
