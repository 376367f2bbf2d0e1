#pragma once
// Re-raises the 2D contacts of its object's colliders as events, so levels can listen to them.
// Contacts that arrive while the component is switched off are dropped.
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

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnCollisionEnter2D(Collision2D& collision) override;
    void OnCollisionStay2D(Collision2D& collision) override;
    void OnCollisionExit2D(Collision2D& collision) override;
};

}  // namespace game
