/*
 * Plays a puzzle in two steps, where the overlay itself is the state: OnWindow swaps the candle
 * for it, and OnChest checks that it is shown before letting the key work. Start only hooks up the
 * triggers and the pickup sound.
 */
#include "stories/Eddie/Eddie14.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie14::Start() {
    key->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
    window->OnTriggerEnter2d.AddListener(this, &Eddie14::OnWindow);
    chest->OnTriggerEnter2d.AddListener(this, &Eddie14::OnChest);
}

void Eddie14::OnWindow(Collider2D& other) {
    if (other.name() != "candle") return;
    ExtensionMethods::Play(disappear, false);
    ExtensionMethods::ReplaceWith(other.gameObject(), overlay.get());
    ExtensionMethods::ReplaceWith(maries[0].get(), maries[1].get());
}

// Tested only at the moment of entry: a key brought before the candle is out changes nothing, and
// has to enter the chest again afterwards.
void Eddie14::OnChest(Collider2D& other) {
    // The key opens it only in the dark.
    if (other.name() != "key" || !level::Shown(overlay)) return;
    ExtensionMethods::Play(acilma, false);
    chest->gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(key->gameObject(), chestOpen.get());
    ExtensionMethods::Play(hayalet, acilma.length());
    // The bob swings the ghost's picture, so that it adds to the ghost's own flight.
    if (Transform* picture = ghost->transform()->childCount() > 0 ? ghost->transform()->GetChild(0) : ghost->transform())
        Tweens::LocalMoveY(picture, 50.0f, 0.8f).SetRelative().SetLoops(-1, LoopType::Yoyo);
    // Both get the same offset over the same 4 s, so the gap between the ghost and Marie stays as
    // it was.
    for (GameObject* go : {ghost.get(), maries[1].get()})
        Tweens::Move(go->transform(), {-1000.0f, -200.0f, 0.0f}, 4.0f).SetRelative().SetEase(Ease::Linear);
    Win(transform(), 1.5f);
}

}  // namespace game
