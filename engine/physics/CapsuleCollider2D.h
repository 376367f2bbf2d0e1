#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A rectangle of the given size with fully rounded ends along its direction.
class CapsuleCollider2D : public Collider2D {
public:
    CapsuleCollider2D() = default;
    CapsuleCollider2D(const CapsuleCollider2D&) = default;

    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D value);

protected:
    void DescribeShape(physics::ShapeBuilder& out) const override;

private:
    Vector2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
