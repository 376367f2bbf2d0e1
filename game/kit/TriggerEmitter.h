#pragma once
// Re-raises the 2D contacts of its object's colliders as events, so levels can listen to them.
// Contacts that arrive while the component is switched off are dropped.
//
// It also keeps what is inside its triggers: a collider counts from its trigger enter to its exit
// (once for each of the emitter's colliders it is in), so the count stays balanced by the exits
// the physics raises when a collider leaves, is switched off, destroyed or hidden. That record is
// kept while the emitter is switched off too, and emptied when its object is hidden (its colliders
// then hear no exits); a copy starts empty (its colliders enter anew).
#include <vector>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The other collider of a trigger contact.
using Collider2DEvent = Event<Collider2D&>;
// The collision record of a physical contact.
using Collision2DEvent = Event<Collision2D&>;

class TriggerEmitter : public Behaviour {
public:
    TriggerEmitter() = default;
    TriggerEmitter(const TriggerEmitter&) = default;

    Collider2DEvent OnTriggerEnter2d;
    Collider2DEvent OnTriggerStay2d;
    Collider2DEvent OnTriggerExit2d;
    Collision2DEvent OnCollisionEnter2d;
    Collision2DEvent OnCollisionStay2d;
    Collision2DEvent OnCollisionExit2d;

    // What the editor does when an emitter is first added: a 25 x 25 trigger box and a
    // kinematic body where the object has none, so a fresh emitter hears trigger contacts.
    void Reset();

    // ---- what is inside the emitter's triggers
    bool Contains(const Collider2D* other) const;
    // Any collider of that object.
    bool Contains(const GameObject* other) const;
    // Colliders inside (each once, however many of the emitter's colliders it is in).
    int insideCount() const;
    // The objects of the colliders inside, each once, in the order they came in.
    std::vector<GameObject*> ObjectsInside() const;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnCollisionEnter2D(Collision2D& collision) override;
    void OnCollisionStay2D(Collision2D& collision) override;
    void OnCollisionExit2D(Collision2D& collision) override;

protected:
    void OnDisable() override;

private:
    struct Inside {
        Ref<Collider2D> collider;
        int contacts = 0;  // with how many of the emitter's colliders
    };
    // Copies start empty: a copy's colliders meet what is inside them anew.
    struct Occupancy {
        std::vector<Inside> entries;
        Occupancy() = default;
        Occupancy(const Occupancy&) {}
        Occupancy& operator=(const Occupancy&) { return *this; }
    };
    void Entered(Collider2D& other);
    void Left(Collider2D& other);
    Occupancy inside_;
};

}  // namespace game
