/*
 * Keeps each band stretched from its fixed end to its handle, and wins once as many handles are
 * hooked as there are bands. Start wires the drag and trigger events; a trigger event leads to
 * Hooked, which locks the handle, snaps it to the hook and counts it. LateUpdate then turns and
 * sizes the bands from where the handles stand. A band and its handle are paired by index, so both
 * lists must keep the same order.
 */
#include "stories/Fitness/Fitness9.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness9::Start() {
    for (size_t i = 0; i < itemsBtn.size(); ++i) {
        if (!itemsBtn[i]) continue;
        GameObject* handle = itemsBtn[i]->gameObject();
        if (auto* drag = handle->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(stretchAudio, false); });
        if (auto* emitter = handle->GetComponent<TriggerEmitter>()) {
            const int index = static_cast<int>(i);
            emitter->OnTriggerEnter2d.AddListener([this, index](Collider2D& other) { Hooked(index, other); });
        }
    }
}

void Fitness9::Hooked(int i, Collider2D& other) {
    const size_t index = static_cast<size_t>(i);
    // A hook is recognised by name: the band "RedBand" accepts the collider "RedBandTrig" and
    // ignores the other hooks.
    if (index >= items.size() || !items[index] || other.name() != items[index]->gameObject()->name() + "Trig") return;
    RectTransform* handle = itemsBtn[index].get();
    if (auto* drag = handle->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    handle->SetPosition(other.transform()->position());
    AudioManager::PlaySnap();
    if (++count == static_cast<int>(items.size())) Win(nullptr, 1.5f);
}

void Fitness9::LateUpdate() {
    for (size_t i = 0; i < items.size() && i < itemsBtn.size(); ++i) {
        RectTransform* band = items[i].get();
        if (!band || !itemsBtn[i]) continue;
        // The band points at its handle and reaches it.
        const Vector2 v = itemsBtn[i]->anchoredPosition() - band->anchoredPosition();
        band->SetRight({v.x, v.y, 0.0f});
        // The length is the distance to the handle: 300 across and 400 down gives 500. The
        // thickness is kept.
        band->SetSizeDelta({v.magnitude(), band->sizeDelta().y});
    }
}

}  // namespace game
