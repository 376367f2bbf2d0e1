/*
 * Forwards the static physics queries and settings to the spaces of the current PhysicsSystem, and
 * implements the hit and collision records. Circle and box queries build a temporary Box2D shape
 * and share OverlapShape; their single-result forms take the front of the full list. Collision2D
 * holds its two colliders through Ref and derives bodies, object and transform from them on
 * request.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSpaces.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Goes through Current() on every call, so no reference to a particular system is kept between
// calls.
physics::PhysicsSpaces& Physics2DSpaces() { return PhysicsSystem::Current().spaces(); }

// Picks by position alone, so the choice depends entirely on the order in which the spaces return
// their results.
Collider2D* First(const std::vector<Collider2D*>& all) { return all.empty() ? nullptr : all.front(); }

// Box2D needs a size above zero; a vanishing query shape still finds what it sits in.
float Positive(float v) { return std::isfinite(v) && std::fabs(v) > 1e-6f ? std::fabs(v) : 1e-6f; }
}  // namespace

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? c->transform() : nullptr;
}

// A default-constructed hit tests false, which is how the single Raycast reports a miss.
RaycastHit2D::operator bool() const { return collider.get() != nullptr; }

Vector2 Physics2D::gravity() { return Physics2DSpaces().gravity; }
void Physics2D::SetGravity(Vector2 value) { Physics2DSpaces().gravity = value; }
bool Physics2D::queriesHitTriggers() { return Physics2DSpaces().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { Physics2DSpaces().queriesHitTriggers = value; }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = Physics2DSpaces().Raycast(origin, direction, distance, layerMask);
    // The full list of hits is gathered first, so this form costs as much as RaycastAll.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                       int layerMask) {
    auto hits = Physics2DSpaces().Raycast(origin, direction, distance, layerMask);
    // The span's size caps the output: with 5 hits and room for 3, three are written and 3 is
    // returned. Elements beyond the returned count keep their old contents, so callers should read
    // only that many.
    const size_t n = std::min(hits.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = hits[i];
    return static_cast<int>(n);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return Physics2DSpaces().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return Physics2DSpaces().OverlapPointFront(point, layerMask); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return Physics2DSpaces().OverlapPoint(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    return First(OverlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    b2CircleShape circle;
    circle.m_p = {center.x, center.y};
    // Positive drops the sign and replaces tiny or non-finite values with 1e-6: a radius of -2
    // searches as 2, and 0 acts almost as a point.
    circle.m_radius = Positive(radius);
    return Physics2DSpaces().OverlapShape(circle, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    return First(OverlapBoxAll(center, size, angle, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    b2PolygonShape box;
    // SetAsBox wants half extents and radians. A size of (4, 2) at 90 degrees becomes 2, 1 and
    // about 1.571.
    box.SetAsBox(Positive(size.x) * 0.5f, Positive(size.y) * 0.5f, {center.x, center.y}, angle * Mathf::Deg2Rad);
    return Physics2DSpaces().OverlapShape(box, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D& collider) { return collider.OverlapCollider(); }

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) { return a.IsTouching(b); }

void Physics2D::SyncTransforms() { Physics2DSpaces().Sync(); }

// ---- Collision2D

Collision2D::Collision2D(Collider2D* collider, Collider2D* otherCollider, Vector2 relativeVelocity,
                         std::vector<ContactPoint2D> contacts)
    : collider_(collider), otherCollider_(otherCollider), relativeVelocity_(relativeVelocity),
      contacts_(std::move(contacts)) {}

// Overwrites every field, so nothing from the previous contact survives when one record is used
// again.
void Collision2D::Assign(Collider2D* collider, Collider2D* otherCollider, Vector2 relativeVelocity,
                         const ContactPoint2D* points, std::size_t count, bool flip) {
    collider_ = collider;
    otherCollider_ = otherCollider;
    relativeVelocity_ = relativeVelocity;
    // The points are copied before any normal is turned, so the caller's array stays unchanged and
    // can serve the other receiver. A count of 0 leaves the list empty, and vector storage already
    // allocated is reused.
    contacts_.assign(points, points + count);
    // Normals point towards the receiver, so the two sides of a pair need opposite signs: (0, 1)
    // for one is (0, -1) for the other.
    if (flip)
        for (ContactPoint2D& p : contacts_) p.normal = -p.normal;
}

Collider2D* Collision2D::collider() const { return collider_.get(); }
Collider2D* Collision2D::otherCollider() const { return otherCollider_.get(); }

// The body is looked up at the time of the call, not stored with the contact. Null therefore means
// either that the collider is gone or that it has no body.
Rigidbody2D* Collision2D::rigidbody() const {
    Collider2D* c = collider_.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Rigidbody2D* Collision2D::otherRigidbody() const {
    Collider2D* c = otherCollider_.get();
    return c ? c->attachedRigidbody() : nullptr;
}

// Refers to the other party, like transform() and rigidbody(); the receiver's side is reached
// through otherCollider().
GameObject* Collision2D::gameObject() const {
    Collider2D* c = collider_.get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    Collider2D* c = collider_.get();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
