#pragma once
// Internal: how colliders describe their shape, and how that becomes Box2D geometry.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

class b2Shape;

namespace engine::physics {

// p' = L p + t, L given by its columns (a, b) and (c, d). 2D part of a transform seen along z.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyLinear(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    static Affine2 Scale(float s) { return {s, 0, 0, s, 0, 0}; }
    // The inverse of a rotation by (cos, sin) followed by a translation.
    static Affine2 InverseRigid(float cos, float sin, Vector2 p) {
        return {cos, -sin, sin, cos, -(cos * p.x + sin * p.y), -(-sin * p.x + cos * p.y)};
    }
    bool Near(const Affine2& o, float eps) const;
    bool IsFinite() const;
};

struct LocalShape {
    enum class Kind { Polygon, Circle, Capsule, Polyline };
    Kind kind = Kind::Polygon;
    std::vector<Vector2> points;  // polygon outline or polyline
    Vector2 center;
    Vector2 size;                 // capsule
    float radius = 0.0f;          // circle
    bool horizontal = false;      // capsule
    bool operator==(const LocalShape&) const = default;
};

class ShapeBuilder {
public:
    explicit ShapeBuilder(Vector2 offset = {}) : offset_(offset) {}

    // Starts a new description; the room of the shapes described before is reused, so describing
    // the same collider every physics step allocates nothing.
    void Reset(Vector2 offset) {
        offset_ = offset;
        count_ = 0;
    }

    void AddBox(Vector2 center, Vector2 size);
    void AddCircle(Vector2 center, float radius);
    void AddCapsule(Vector2 center, Vector2 size, bool horizontal);
    void AddPolygon(const std::vector<Vector2>& outline);
    void AddPolyline(const std::vector<Vector2>& points);

    // The shapes described since the last reset.
    const std::vector<LocalShape>& shapes() {
        if (shapes_.size() > count_) shapes_.resize(count_);
        return shapes_;
    }

private:
    // The next shape's slot, cleared but keeping its point storage.
    LocalShape& Next(LocalShape::Kind kind);

    Vector2 offset_;
    std::vector<LocalShape> shapes_;
    std::size_t count_ = 0;
};

// Box2D shapes for the local shapes seen through `toBody` (local units to body-space metres).
// Pieces Box2D cannot take (degenerate after scaling, non-finite) are left out. `sensor` shapes
// get no skin, so trigger overlaps are exact.
void BuildShapes(const std::vector<LocalShape>& shapes, const Affine2& toBody, bool sensor,
                 std::vector<std::unique_ptr<b2Shape>>& out);
// The world box around the shapes seen through `toWorld`; false when there is nothing.
bool ShapeBounds(const std::vector<LocalShape>& shapes, const Affine2& toWorld, Vector2& min, Vector2& max);
// Convex pieces (counter-clockwise, at most 8 points each) of a simple outline.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline);

}  // namespace engine::physics
