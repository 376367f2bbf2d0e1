/*
 * Wires a pile of boxes so that dragging wakes them and their contacts are counted, and shows a
 * mark once the pile has been at rest long enough.
 */
#include "game/kit/CratePile.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game::crates {

// Matches by name, case-sensitively: "bigbox2" counts, "Box" does not.
bool IsBox(const Collision2D& collision) {
    const Collider2D* other = collision.collider();
    return other && other->name().find("box") != std::string::npos;
}

// The listeners keep the address of count, so it must outlive them. A box without a DraggableItem
// still gets its entry in boxesDI.
void Wire(const std::vector<Ref<Rigidbody2D>>& boxes, std::vector<Ref<DraggableItem>>& boxesDI, int& count) {
    boxesDI.clear();
    for (const Ref<Rigidbody2D>& box : boxes) {
        if (!box) continue;
        boxesDI.emplace_back(box->GetComponent<DraggableItem>());
        Ref<Rigidbody2D> body = box;
        if (DraggableItem* drag = boxesDI.back().get())
            ExtensionMethods::AddListenerOnce(drag->DragStartedEvent, [body] {
                if (!body) return;
                // Old speed is removed before physics takes the body over.
                body->SetVelocity(Vector2::zero());
                body->SetIsKinematic(false);
            });
        auto* emitter = box->GetComponent<TriggerEmitter>();
        if (!emitter) continue;
        RectTransform* self = box->transform()->asRect();
        int* counted = &count;
        emitter->OnCollisionEnter2d.AddListener([self, counted](Collision2D& c) {
            if (!IsBox(c)) return;
            if (RectTransform* other = c.transform()->asRect(); other && self) {
                const Vector2 d = self->anchoredPosition() - other->anchoredPosition();
                // Only the upper box plays the sound: at (10, 200) over (40, 100) d is (-30, 100),
                // while the lower one gets (30, -100) and stays silent.
                if (d.y > 75.0f && std::abs(d.x) < 100.0f) AudioManager::PlaySnap();
            }
            ++*counted;
        });
        emitter->OnCollisionExit2d.AddListener([counted](Collision2D& c) {
            if (IsBox(c)) --*counted;
        });
    }
}

bool PileStill::Moving() const {
    for (const Ref<Rigidbody2D>& box : boxes) {
        // Kinematic boxes are held out of physics, so they count as still.
        if (!box || box->isKinematic()) continue;
        const auto* drag = box->GetComponent<DraggableItem>();
        if ((drag && drag->dragging) || box->velocity().magnitude() > 1.0f) return true;
    }
    return false;
}

void PileStill::LateUpdate() {
    if (!mark) return;
    // One moving frame restarts the wait: with settle at 0.5, 0.4 s of rest and then a nudge
    // begins again from 0.
    stillFor_ = Moving() ? 0.0f : stillFor_ + Time::deltaTime();
    const bool on = stillFor_ >= settle;
    if (mark->activeSelf() != on) mark->SetActive(on);
}

}  // namespace game::crates
