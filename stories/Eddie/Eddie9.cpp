/*
 * Dragging the drop shows the bee, and the bee's contact swaps the cow for the wild one and starts
 * a two-second wait. OnCow and OnWildCow share the flag over: if Emily's contact sets it during
 * the wait, the level is won, otherwise the wait ends in a loss.
 */
#include "stories/Eddie/Eddie9.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie9::Start() {
    ExtensionMethods::Play(ariUcma, false);
    drop->DragStartedEvent.AddListener([this] {
        bee->SetActive(true);
        ExtensionMethods::Play(ariUcma, false);
    });
    cow->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnCow(other), "Eddie9 sting"); });
    auto* emily = emilies[0]->GetComponent<DraggableItem>();
    emily->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
    emily->DragEndedEvent.AddListener([this] { ExtensionMethods::Play(yerlesme, false); });
    cow2->OnTriggerEnter2d.AddListener(this, &Eddie9::OnWildCow);
}

base::Task<> Eddie9::OnCow(Collider2D& other) {
    // The reference other is read only ahead of the wait, not after it.
    if (other.name() != "bee") co_return;
    ExtensionMethods::Play(blink, false);
    ExtensionMethods::ReplaceWith(cow->gameObject(), cow2->gameObject());
    // From here Emily can't be moved, so her place at the sting decides the outcome.
    emilies[0]->GetComponent<DraggableItem>()->SetEnabled(false);
    co_await base::Delay(2000, lifeToken());
    if (!over) Res(0.0f);
}

void Eddie9::OnWildCow(Collider2D& other) {
    if (other.name() != "emily") return;
    over = true;
    ExtensionMethods::ReplaceWith(emilies[0].get(), emilies[1].get());
    ExtensionMethods::Play(dogsFight, false);
    Win(transform(), 1.5f);
}

}  // namespace game
