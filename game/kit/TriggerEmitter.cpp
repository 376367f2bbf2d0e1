/*
 * Trigger enters and exits first update a record of the colliders inside, then are raised as
 * events if the component is enabled; stays and collisions are only raised. The queries read that
 * record and pass over entries whose collider no longer exists.
 */
#include "game/kit/TriggerEmitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void TriggerEmitter::Reset() {
    // A collider or body already present is kept as it is; only a missing one is added.
    if (!GetComponent<Collider2D>()) {
        auto* box = gameObject()->AddComponent<BoxCollider2D>();
        box->SetSize({25.0f, 25.0f});
        box->SetIsTrigger(true);
    }
    if (!GetComponent<Rigidbody2D>()) gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
}

void TriggerEmitter::OnTriggerEnter2D(Collider2D& other) {
    // Recorded before the enabled test, so later exits still balance, and before the event, so a
    // listener calling Contains already finds the newcomer.
    Entered(other);
    if (enabled()) OnTriggerEnter2d.Invoke(other);
}
void TriggerEmitter::OnTriggerStay2D(Collider2D& other) {
    if (enabled()) OnTriggerStay2d.Invoke(other);
}
void TriggerEmitter::OnTriggerExit2D(Collider2D& other) {
    Left(other);
    if (enabled()) OnTriggerExit2d.Invoke(other);
}

// ---- occupancy

void TriggerEmitter::Entered(Collider2D& other) {
    // A collider that meets two of the emitter's colliders has one entry with contacts 2; the
    // first exit leaves 1, the second removes it.
    for (Inside& e : inside_.entries)
        if (e.collider.get() == &other) {
            ++e.contacts;
            return;
        }
    inside_.entries.push_back({Ref<Collider2D>(&other), 1});
}

void TriggerEmitter::Left(Collider2D& other) {
    // Also sweeps out entries whose collider is gone. The count drops only for the matching entry,
    // because the address test comes first.
    std::erase_if(inside_.entries, [&](Inside& e) { return !e.collider || (e.collider.get() == &other && --e.contacts == 0); });
}

void TriggerEmitter::OnDisable() {
    // Hidden, the emitter's colliders are gone without exits: nothing is inside any more. Only
    // switched off, they still hear the exits.
    if (!gameObject()->activeInHierarchy()) inside_.entries.clear();
}

bool TriggerEmitter::Contains(const Collider2D* other) const {
    if (!other) return false;
    for (const Inside& e : inside_.entries)
        if (e.collider.get() == other) return true;
    return false;
}

bool TriggerEmitter::Contains(const GameObject* other) const {
    if (!other) return false;
    for (const Inside& e : inside_.entries)
        if (Collider2D* c = e.collider.get(); c && c->gameObject() == other) return true;
    return false;
}

int TriggerEmitter::insideCount() const {
    int n = 0;
    for (const Inside& e : inside_.entries) n += e.collider ? 1 : 0;
    return n;
}

std::vector<GameObject*> TriggerEmitter::ObjectsInside() const {
    std::vector<GameObject*> out;
    for (const Inside& e : inside_.entries) {
        Collider2D* c = e.collider.get();
        if (!c) continue;
        // An object with several colliders inside is listed once, at the place of its first entry.
        if (std::find(out.begin(), out.end(), c->gameObject()) == out.end()) out.push_back(c->gameObject());
    }
    return out;
}
void TriggerEmitter::OnCollisionEnter2D(Collision2D& collision) {
    if (enabled()) OnCollisionEnter2d.Invoke(collision);
}
void TriggerEmitter::OnCollisionStay2D(Collision2D& collision) {
    if (enabled()) OnCollisionStay2d.Invoke(collision);
}
void TriggerEmitter::OnCollisionExit2D(Collision2D& collision) {
    if (enabled()) OnCollisionExit2d.Invoke(collision);
}

}  // namespace game
