/*
 * Turns collider descriptions into Box2D shapes and into world bounds. ShapeBuilder collects
 * LocalShape entries in local units, and BuildShapes maps them through an affine transform:
 * outlines are first cut by ConvexPieces, capsules become a rectangle and two circles, and
 * polylines become separate edges. The Make functions return null for input they refuse, and
 * BuildShapes drops those results. ShapeBounds walks the same kind of list without creating Box2D
 * shapes. Only the builder keeps state between calls.
 */
#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/ShapeBuilder.h"

namespace engine::physics {

namespace {

// Solid polygons and edges carry a thin skin, so resting contacts persist between steps. Box2D
// settles overlaps at its linear slop (0.5 cm): with a skin of half of that on each side, shapes
// at rest show no gap and no overlap.
constexpr float kSkin = 0.5f * b2_linearSlop;

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a. For (0,0), (1,0), (0,1) it is 1, and swapping the last two gives -1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for a counter-clockwise outline. The modulo joins the last point to the
// first, so the outline need not repeat its start.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % n];
        area += u.x * v.y - v.x * u.y;
    }
    return area * 0.5f;
}

// Expects counter-clockwise points, where a right turn means a dent. The small tolerance lets
// collinear points and rounding noise pass.
bool IsConvex(const std::vector<Vector2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-9f) return false;
    return true;
}

// The triangle must be counter-clockwise. Its border counts as inside, so a vertex lying on a
// candidate ear's edge blocks that ear.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Joins two counter-clockwise pieces along an edge they share (a->b in one, b->a in the other).
bool TryMerge(const std::vector<Vector2>& x, const std::vector<Vector2>& y, std::vector<Vector2>& out) {
    const size_t nx = x.size(), ny = y.size();
    for (size_t k = 0; k < nx; ++k) {
        const Vector2 p = x[k], q = x[(k + 1) % nx];
        for (size_t m = 0; m < ny; ++m) {
            // Exact comparison works because the pieces copy their points from one outline, before
            // any transform.
            if (!(y[m].x == q.x && y[m].y == q.y)) continue;
            const Vector2 r = y[(m + 1) % ny];
            if (!(r.x == p.x && r.y == p.y)) continue;
            out.clear();
            // With x = A B C and y = A C D, the shared edge is C->A: this loop writes A B C and
            // the next adds D, giving A B C D.
            for (size_t i = 0; i < nx; ++i) out.push_back(x[(k + 1 + i) % nx]);  // q ... p
            for (size_t i = 2; i < ny; ++i) out.push_back(y[(m + i) % ny]);      // after p, before q
            // The first shared edge settles the answer. On refusal `out` has already been
            // overwritten, so it is meaningful only after true.
            return out.size() <= static_cast<size_t>(b2_maxPolygonVertices) && IsConvex(out);
        }
    }
    return false;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Box2D asserts on degenerate polygons; keep only what it accepts with room to spare.
std::unique_ptr<b2Shape> MakePolygon(const std::vector<Vector2>& points, bool sensor) {
    std::vector<Vector2> unique;
    // A squared distance, to match sqrMagnitude: points closer than the linear slop count as one.
    const float weld = b2_linearSlop * b2_linearSlop;
    for (const Vector2& p : points) {
        if (!Finite(p)) return nullptr;
        bool dup = std::any_of(unique.begin(), unique.end(),
                               [&](const Vector2& u) { return (u - p).sqrMagnitude() < weld; });
        if (!dup) unique.push_back(p);
    }
    if (unique.size() < 3 || unique.size() > static_cast<size_t>(b2_maxPolygonVertices)) return nullptr;
    // Catches slivers whose points are far enough apart but enclose almost nothing. The absolute
    // value matters because a mirroring transform reverses the winding; Set builds its own hull
    // from the points.
    if (std::fabs(SignedArea(unique)) < 1e-5f) return nullptr;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < unique.size(); ++i) v[i] = ToB2(unique[i]);
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(v, static_cast<int32>(unique.size()));
    // Must be assigned explicitly, since b2PolygonShape starts with a default radius of its own.
    shape->m_radius = sensor ? 0.0f : kSkin;
    return shape;
}

// The radius is used as given, without a skin. One below 0.0001, negative values included, yields
// null.
std::unique_ptr<b2Shape> MakeCircle(Vector2 center, float radius) {
    if (!Finite(center) || !std::isfinite(radius) || radius < 1e-4f) return nullptr;
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = ToB2(center);
    shape->m_radius = radius;
    return shape;
}

std::unique_ptr<b2Shape> MakeEdge(Vector2 a, Vector2 b) {
    if (!Finite(a) || !Finite(b) || (a - b).sqrMagnitude() < b2_linearSlop * b2_linearSlop) return nullptr;
    auto shape = std::make_unique<b2EdgeShape>();
    shape->SetTwoSided(ToB2(a), ToB2(b));
    shape->m_radius = kSkin;
    return shape;
}

struct CapsuleParts {
    Vector2 center, ux, uy;  // axes along the capsule's local x and y
    float halfW = 0, halfH = 0;
};

// The matrix columns are the images of the local x and y axes, so their lengths are the scales.
// These move into the half extents, leaving ux and uy as unit vectors: size.x 1 at x scale 2 gives
// halfW 1. A collapsed axis is refused before the division.
bool CapsuleFrame(const LocalShape& s, const Affine2& m, CapsuleParts& out) {
    Vector2 cx{m.a, m.b}, cy{m.c, m.d};
    float lx = cx.magnitude(), ly = cy.magnitude();
    if (lx < 1e-12f || ly < 1e-12f) return false;
    out.center = m.Apply(s.center);
    out.ux = cx / lx;
    out.uy = cy / ly;
    out.halfW = std::fabs(s.size.x) * lx * 0.5f;
    out.halfH = std::fabs(s.size.y) * ly * 0.5f;
    return true;
}

// A Box2D circle cannot become an ellipse, so the larger axis scale wins: radius 1 under scale (2,
// 1) becomes 2.
float MaxScale(const Affine2& m) { return std::max(Vector2(m.a, m.b).magnitude(), Vector2(m.c, m.d).magnitude()); }

}  // namespace

// Compares entry by entry; a NaN on either side makes the result false.
bool Affine2::Near(const Affine2& o, float eps) const {
    return std::fabs(a - o.a) <= eps && std::fabs(b - o.b) <= eps && std::fabs(c - o.c) <= eps &&
           std::fabs(d - o.d) <= eps && std::fabs(tx - o.tx) <= eps && std::fabs(ty - o.ty) <= eps;
}

bool Affine2::IsFinite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
           std::isfinite(ty);
}

// ---- builder

LocalShape& ShapeBuilder::Next(LocalShape::Kind kind) {
    // Slots past count_ are left from an earlier description, so the vector grows only when they
    // run out. Growth may move the elements, so the returned reference must not be kept across
    // another call. Every field is reset because the slot may have held another kind and
    // operator== compares them all.
    if (count_ == shapes_.size()) shapes_.emplace_back();
    LocalShape& s = shapes_[count_++];
    s.kind = kind;
    s.points.clear();
    s.center = {};
    s.size = {};
    s.radius = 0.0f;
    s.horizontal = false;
    return s;
}

void ShapeBuilder::AddBox(Vector2 center, Vector2 size) {
    Vector2 c = center + offset_, h = size * 0.5f;
    LocalShape& s = Next(LocalShape::Kind::Polygon);
    // Counter-clockwise for a positive size. A size negative on one axis reverses the order, which
    // ConvexPieces turns back.
    s.points.push_back({c.x - h.x, c.y - h.y});
    s.points.push_back({c.x + h.x, c.y - h.y});
    s.points.push_back({c.x + h.x, c.y + h.y});
    s.points.push_back({c.x - h.x, c.y + h.y});
}

void ShapeBuilder::AddCircle(Vector2 center, float radius) {
    LocalShape& s = Next(LocalShape::Kind::Circle);
    s.center = center + offset_;
    s.radius = std::fabs(radius);
}

void ShapeBuilder::AddCapsule(Vector2 center, Vector2 size, bool horizontal) {
    LocalShape& s = Next(LocalShape::Kind::Capsule);
    s.center = center + offset_;
    s.size = size;
    s.horizontal = horizontal;
}

void ShapeBuilder::AddPolygon(const std::vector<Vector2>& outline) {
    LocalShape& s = Next(LocalShape::Kind::Polygon);
    for (const Vector2& p : outline) s.points.push_back(p + offset_);
}

void ShapeBuilder::AddPolyline(const std::vector<Vector2>& points) {
    LocalShape& s = Next(LocalShape::Kind::Polyline);
    for (const Vector2& p : points) s.points.push_back(p + offset_);
}

// ---- convex decomposition: ear clipping, then neighbouring pieces merged while they stay convex

std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline) {
    std::vector<Vector2> p;
    for (const Vector2& v : outline) {
        if (!Finite(v)) return {};
        // Repeated neighbours, and below a repeated closing point, would form zero-length edges
        // with no turn to test.
        if (p.empty() || !(p.back().x == v.x && p.back().y == v.y)) p.push_back(v);
    }
    while (p.size() > 1 && p.front().x == p.back().x && p.front().y == p.back().y) p.pop_back();
    if (p.size() < 3) return {};
    float area = SignedArea(p);
    if (area == 0.0f) return {};
    // The ear, containment and convexity tests all read their signs as counter-clockwise.
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    if (p.size() <= static_cast<size_t>(b2_maxPolygonVertices) && IsConvex(p)) return {p};

    // The L shape (0,0), (2,0), (2,1), (1,1), (1,2), (0,2) is clipped into four triangles, which
    // merge into two quadrilaterals split along (0,0)-(1,1).
    std::vector<std::vector<Vector2>> pieces;
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    while (idx.size() > 3) {
        bool clipped = false;
        const size_t n = idx.size();
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vector2 a = p[idx[(i + n - 1) % n]], b = p[idx[i]], c = p[idx[(i + 1) % n]];
            // A reflex or straight corner cannot be an ear.
            if (Cross(a, b, c) <= 0.0f) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                Vector2 q = p[idx[j]];
                // An outline that touches itself may hold the same coordinates under another
                // index; such a twin of a or c must not block the ear.
                if ((q.x == a.x && q.y == a.y) || (q.x == c.x && q.y == c.y)) continue;
                if (InTriangle(q, a, b, c)) empty = false;
            }
            if (!empty) continue;
            pieces.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // self-crossing outline: keep what was clipped
    }
    if (idx.size() == 3) {
        Vector2 a = p[idx[0]], b = p[idx[1]], c = p[idx[2]];
        if (Cross(a, b, c) > 0.0f) pieces.push_back({a, b, c});
    }

    // Each merge restarts the search, because the erase shifts indices and the grown piece may now
    // fit an earlier one. It ends because every merge removes a piece.
    for (bool merged = true; merged;) {
        merged = false;
        std::vector<Vector2> joined;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                if (!TryMerge(pieces[i], pieces[j], joined)) continue;
                pieces[i] = joined;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
    return pieces;
}

// ---- Box2D geometry

void BuildShapes(const std::vector<LocalShape>& shapes, const Affine2& m, bool sensor,
                 std::vector<std::unique_ptr<b2Shape>>& out) {
    // Results are appended; `out` is not cleared here.
    if (!m.IsFinite()) return;
    auto push = [&](std::unique_ptr<b2Shape> s) {
        if (s) out.push_back(std::move(s));
    };
    for (const LocalShape& s : shapes) {
        switch (s.kind) {
        case LocalShape::Kind::Polygon:
            // Cutting in local space is enough, as an affine map keeps convex pieces convex.
            for (const auto& piece : ConvexPieces(s.points)) {
                std::vector<Vector2> pts;
                for (const Vector2& v : piece) pts.push_back(m.Apply(v));
                push(MakePolygon(pts, sensor));
            }
            break;
        case LocalShape::Kind::Circle:
            push(MakeCircle(m.Apply(s.center), s.radius * MaxScale(m)));
            break;
        case LocalShape::Kind::Capsule: {
            CapsuleParts c;
            if (!CapsuleFrame(s, m, c)) break;
            // The long axis carries the straight part; the short one gives the end radius.
            Vector2 along = s.horizontal ? c.ux : c.uy, across = s.horizontal ? c.uy : c.ux;
            float halfLong = s.horizontal ? c.halfW : c.halfH, radius = s.horizontal ? c.halfH : c.halfW;
            float straight = halfLong - radius;
            // Too little straight length for a rectangle, so one circle of the larger half extent
            // stands in.
            if (straight <= b2_linearSlop) {
                push(MakeCircle(c.center, std::max(halfLong, radius)));
                break;
            }
            // A vertical capsule of size (1, 3) at scale 1 has radius 0.5 and straight 1: a 1 by 2
            // rectangle with circles centred 1 above and 1 below the middle.
            push(MakePolygon({c.center - along * straight - across * radius, c.center - along * straight + across * radius,
                              c.center + along * straight + across * radius, c.center + along * straight - across * radius},
                             sensor));
            push(MakeCircle(c.center + along * straight, radius));
            push(MakeCircle(c.center - along * straight, radius));
            break;
        }
        case LocalShape::Kind::Polyline:
            // Consecutive points are joined and the ends stay open: n points give at most n - 1
            // edges, a single point none.
            for (size_t i = 1; i < s.points.size(); ++i) push(MakeEdge(m.Apply(s.points[i - 1]), m.Apply(s.points[i])));
            break;
        }
    }
}

bool ShapeBounds(const std::vector<LocalShape>& shapes, const Affine2& m, Vector2& lo, Vector2& hi) {
    bool any = false;
    auto add = [&](Vector2 p, float r) {
        if (!Finite(p) || !std::isfinite(r)) return;
        Vector2 a{p.x - r, p.y - r}, b{p.x + r, p.y + r};
        // The first point sets both corners, so the caller's initial values do not matter. They
        // stay untouched when the result is false.
        lo = any ? Vector2::Min(lo, a) : a;
        hi = any ? Vector2::Max(hi, b) : b;
        any = true;
    };
    for (const LocalShape& s : shapes) {
        switch (s.kind) {
        case LocalShape::Kind::Polygon:
        case LocalShape::Kind::Polyline:
            for (const Vector2& p : s.points) add(m.Apply(p), 0.0f);
            break;
        case LocalShape::Kind::Circle:
            add(m.Apply(s.center), s.radius * MaxScale(m));
            break;
        case LocalShape::Kind::Capsule: {
            CapsuleParts c;
            if (!CapsuleFrame(s, m, c)) break;
            // Uses the corners of the capsule's turned box, not its round ends, so a long capsule
            // at 45 degrees gets a box somewhat larger than its outline.
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) add(c.center + c.ux * (sx * c.halfW) + c.uy * (sy * c.halfH), 0.0f);
            break;
        }
        }
    }
    return any;
}

}  // namespace engine::physics
