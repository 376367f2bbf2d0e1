#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A closed outline (convex or not; it is split into convex pieces underneath). Fewer than three
// usable points: no shape.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    PolygonCollider2D(const PolygonCollider2D&) = default;

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void DescribeShape(physics::ShapeBuilder& out) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
