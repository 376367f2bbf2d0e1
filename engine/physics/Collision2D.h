#pragma once
// What a collision callback receives, seen from the receiving side: collider() is the other
// party, otherCollider() the receiver's own collider.
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

namespace physics {
class PhysicsSpaces;
}

struct ContactPoint2D {
    Vector2 point;        // world position
    Vector2 normal;       // unit vector from the other collider towards the receiver
    float separation = 0.0f;  // negative while the shapes overlap (world units)
};

class Collision2D {
public:
    Collision2D() = default;
    Collision2D(Collider2D* collider, Collider2D* otherCollider, Vector2 relativeVelocity,
                std::vector<ContactPoint2D> contacts);

    Collider2D* collider() const;
    Collider2D* otherCollider() const;
    Rigidbody2D* rigidbody() const;       // the other collider's body (null when static)
    Rigidbody2D* otherRigidbody() const;  // the receiver's body
    GameObject* gameObject() const;       // the other collider's object
    Transform* transform() const;
    // The other body's velocity minus the receiver's, taken before the solver resolved the
    // impact on enter (so it carries the speed of the hit), after the step otherwise.
    Vector2 relativeVelocity() const { return relativeVelocity_; }
    // Contact points of the touching shapes; none on exit.
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
    ContactPoint2D GetContact(int index) const { return contacts_.at(static_cast<size_t>(index)); }

private:
    friend class physics::PhysicsSpaces;
    // Refills this record in place (the dispatch reuses one, so a steady contact allocates nothing);
    // the normals are turned round with `flip`.
    void Assign(Collider2D* collider, Collider2D* otherCollider, Vector2 relativeVelocity, const ContactPoint2D* points,
                std::size_t count, bool flip);

    Ref<Collider2D> collider_;
    Ref<Collider2D> otherCollider_;
    Vector2 relativeVelocity_;
    std::vector<ContactPoint2D> contacts_;
};

}  // namespace engine
