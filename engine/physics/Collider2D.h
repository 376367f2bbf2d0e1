#pragma once
// 2D colliders. A collider moves with the nearest Rigidbody2D on its object or its ancestors
// (attachedRigidbody); with none it is static and follows its own transform. Shapes are given
// in the object's local space, so the object's scale (negative scale mirrors, offset included),
// rotation and 3D turns (projected onto the screen plane) all apply.
//
// Contacts go to every behaviour on the collider's object and, when the attached body sits on
// another object, on the body's object too; disabled behaviours get them as well (scripts that
// care check their own switch). See PhysicsSystem.h for when they are raised and in which order.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody2D;

namespace physics {
class ShapeBuilder;
struct ColliderRecord;
class PhysicsSpaces;
}  // namespace physics

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    // A trigger reports overlaps (OnTrigger*2D) and is passed through by solid bodies.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // Local offset of the shape from the object's pivot.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);

    // The body this collider moves with, or null (a static collider).
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape as it is now; empty (zero size at the origin) while the
    // collider is not live (disabled, inactive or without a usable shape).
    Bounds bounds() const;
    // The point lies inside the shape (edges have no inside).
    bool OverlapPoint(Vector2 worldPoint) const;
    // This pair touched in the last physics step (and has not been separated by a switch-off since).
    bool IsTouching(const Collider2D& other) const;
    // Live colliders whose shapes overlap this one now, triggers included, colliders on the same
    // body excluded; front-most first (see Physics2D::OverlapPointAll).
    std::vector<Collider2D*> OverlapCollider() const;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other);

    // The shape in the object's local space; the builder adds the offset.
    virtual void DescribeShape(physics::ShapeBuilder& out) const = 0;
    // Call after a change to the shape's parameters.
    void ShapeChanged();

    void EngineActivated() override;
    void EngineDeactivated() override;
    void EngineDestroyed() override;

private:
    friend class physics::PhysicsSpaces;
    bool isTrigger_ = false;
    Vector2 offset_;
    physics::ColliderRecord* record_ = nullptr;  // set while registered, never copied
};

}  // namespace engine
