#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset. Under a non-uniform scale the radius grows with the larger axis.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    void DescribeShape(physics::ShapeBuilder& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
