#pragma once
// Scene-wide 2D physics settings and queries, in world units.
//
// Result order of every query that returns several colliders: nearest first by distance along
// the ray (ray casts), then front-most first: the collider whose transform is nearer the camera
// (smaller world z) first, then the one drawn later (later in hierarchy order: a child after its
// parent, a later sibling after an earlier one; root objects by creation) first.
//
// Queries see transforms as they are now (moved objects are synchronised first), skip disabled
// and inactive colliders and colliders of bodies that are not simulated, and hit triggers while
// queriesHitTriggers is on (the default). A ray that starts inside a collider hits it at distance
// 0 with the normal facing back along the ray; a ray with a zero direction finds the colliders at
// its origin. Solid shapes carry a skin of a quarter centimetre (a quarter canvas unit), which
// circle and box overlaps count as touching; triggers have none.
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;  // the hit collider's attached body, if any
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;  // distance / the ray's length (0 for an unlimited ray)

    Transform* transform() const;
    explicit operator bool() const;
};

class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // In metres per second squared; a metre is one world unit on the scene and
    // PhysicsSystem::CanvasUnitsPerMeter canvas units on a canvas.
    static constexpr Vector2 DefaultGravity{0.0f, -9.81f};

    // Engine-wide; a level may set it every physics step and put DefaultGravity back.
    static Vector2 gravity();
    static void SetGravity(Vector2 value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The nearest hit, or an empty hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = AllLayers);
    // Up to results.size() hits, nearest first; returns how many were written.
    static int Raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                       float distance = Infinity, int layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = AllLayers);

    // Colliders containing the point, front-most first.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = AllLayers);
    // A box of the given size centred on the point, turned by angle degrees.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = AllLayers);
    // Everything overlapping one collider, triggers included (Collider2D::OverlapCollider).
    static std::vector<Collider2D*> OverlapCollider(const Collider2D& collider);
    static bool IsTouching(const Collider2D& a, const Collider2D& b);

    // Pushes transforms moved since the last physics step into the physics world now (queries
    // do this themselves).
    static void SyncTransforms();
};

}  // namespace engine
