#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An open line through the points (two-sided); it has no inside, so point tests never hit it.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();
    EdgeCollider2D(const EdgeCollider2D&) = default;

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void DescribeShape(physics::ShapeBuilder& out) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
