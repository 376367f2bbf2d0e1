#pragma once
// An axis-aligned box in world space, as colliders report it. Tests are on x and y only, so a
// position with any depth can be checked against a flat collider.
#include "engine/math/Vector2.h"

namespace engine {

struct Bounds {
    Vector2 center;
    Vector2 size;

    constexpr Bounds() = default;
    constexpr Bounds(Vector2 c, Vector2 s) : center(c), size(s) {}
    static Bounds MinMax(Vector2 min, Vector2 max) { return {(min + max) * 0.5f, max - min}; }

    Vector2 extents() const { return size * 0.5f; }
    Vector2 min() const { return center - extents(); }
    Vector2 max() const { return center + extents(); }
    // Edges included.
    bool Contains(Vector2 p) const {
        Vector2 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    bool Intersects(const Bounds& o) const {
        Vector2 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return olo.x <= hi.x && ohi.x >= lo.x && olo.y <= hi.y && ohi.y >= lo.y;
    }
};

}  // namespace engine
