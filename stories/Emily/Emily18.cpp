/*
 * Contacts with the plantTrig collider drive the level: the seed's sets isSeed, the sheep's keeps
 * isSheep current, and the can's starts the pouring that leads to Watered. With no seed in,
 * Watered only returns the can through CanBack. Otherwise it brings up the plant, then wins or
 * lets it wither, depending on isSheep.
 */
#include "stories/Emily/Emily18.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/EmilyImage.h"

namespace game {

DraggableItem* Emily18::DragOf(const Ref<TriggerEmitter>& relay) {
    return relay ? relay->gameObject()->GetComponent<DraggableItem>() : nullptr;
}

RectTransform* Emily18::RectOf(const Ref<TriggerEmitter>& relay) {
    return relay ? relay->gameObject()->rectTransform() : nullptr;
}

void Emily18::Start() {
    // Taken before any drag moves them: pos[0] is where the seed returns, pos[1] the can.
    if (RectTransform* rt = RectOf(seed)) pos[0] = rt->anchoredPosition();
    if (RectTransform* rt = RectOf(water)) pos[1] = rt->anchoredPosition();
    if (sheep) {
        sheep->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.name() == "plantTrig") isSheep = true;
        });
        sheep->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.name() == "plantTrig") isSheep = false;
        });
    }
    if (DraggableItem* drag = DragOf(seed)) drag->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(digAudio, false); });
    if (seed) seed->OnTriggerEnter2d.AddListener(this, &Emily18::OnSeed);
    if (water) water->OnTriggerEnter2d.AddListener(this, &Emily18::OnCan);
}

void Emily18::OnSeed(Collider2D& other) {
    if (other.name() != "plantTrig") return;
    // Set at first contact, so water that arrives while the seed is still sinking counts.
    isSeed = true;
    // Dragging would fight the tweens over the position, so it stays off until the scale tween
    // completes.
    if (DraggableItem* drag = DragOf(seed)) drag->Disable();
    ExtensionMethods::Play(kurekAudio, false);
    Transform* t = seed->transform();
    Tweens::Move(t, other.transform()->position(), 0.5f);
    // Back to the bag, ready for another planting.
    Tweens::Scale(t, 0.0f, 0.5f).OnComplete([this] {
        if (RectTransform* rt = RectOf(seed)) {
            rt->SetAnchoredPosition(pos[0]);
            rt->SetLocalScale(Vector3::one());
        }
        if (DraggableItem* drag = DragOf(seed)) drag->Enable();
    });
}

void Emily18::OnCan(Collider2D& other) {
    if (other.name() != "plantTrig") return;
    if (DraggableItem* drag = DragOf(water)) drag->Disable();
    ExtensionMethods::ReplaceWith(water->gameObject(), waterActive.get());
    ExtensionMethods::Play(sulamaAudio, false);
    if (!waterFX) {
        Watered();
        return;
    }
    waterFX->SetLocalScale(Vector3::zero());
    // Two yoyo loops of 1 s each, out and back, so Watered runs after 2 s.
    Tweens::Scale(waterFX.get(), 1.0f, 1.0f).SetEase(Ease::OutQuart).SetLoops(2, LoopType::Yoyo).OnComplete([this] { Watered(); });
}

void Emily18::Watered() {
    if (!isSeed) {
        CanBack();
        return;
    }
    // Cleared before the waits, so a seed planted while this plant is up is kept for the next
    // watering.
    isSeed = false;
    ExtensionMethods::Play(flowerAudio, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        level::Show(plant, true);
        // Read only now, so the sheep may still arrive during the pouring. Without it the can
        // returns 5 s after contact: 2 pouring, 1 growing, 2 withering.
        if (isSheep) {
            if (emily) emily->Smile();
            if (sheep) ExtensionMethods::ReplaceWith(sheep->gameObject(), sheepOnPlant.get());
            level::Win(transform(), 1.5f);
            return;
        }
        // Nobody came to eat it: it withers, and the seed must go in again.
        ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
            level::Show(plant, false);
            CanBack();
        });
    });
}

// Reverses the swap made in OnCan and moves the can off the patch, so that a new drag can enter
// the trigger again.
void Emily18::CanBack() {
    if (DraggableItem* drag = DragOf(water)) drag->Enable();
    if (water) ExtensionMethods::ReplaceWith(waterActive.get(), water->gameObject());
    if (RectTransform* rt = RectOf(water)) rt->SetAnchoredPosition(pos[1]);
}

}  // namespace game
