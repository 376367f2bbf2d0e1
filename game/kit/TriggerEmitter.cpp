#include "game/kit/TriggerEmitter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void TriggerEmitter::Reset() {
    if (!GetComponent<Collider2D>()) {
        auto* box = gameObject()->AddComponent<BoxCollider2D>();
        box->SetSize({25.0f, 25.0f});
        box->SetIsTrigger(true);
    }
    if (!GetComponent<Rigidbody2D>()) gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
}

void TriggerEmitter::OnTriggerEnter2D(Collider2D& other) {
    if (enabled()) OnTriggerEnter2d.Invoke(other);
}
void TriggerEmitter::OnTriggerStay2D(Collider2D& other) {
    if (enabled()) OnTriggerStay2d.Invoke(other);
}
void TriggerEmitter::OnTriggerExit2D(Collider2D& other) {
    if (enabled()) OnTriggerExit2d.Invoke(other);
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
