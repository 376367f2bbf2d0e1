/*
 * Ties each collider's registration in the physics spaces to its life cycle and turns its
 * parameters into shapes. Activation registers the collider; deactivation, destruction and, as a
 * last resort, the destructor unregister it. Setters store a value and flag the record through
 * ShapeChanged, while the DescribeShape overrides hand the current parameters to a builder in
 * local space.
 */
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSpaces.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Null when no physics system is found, so teardown and queries can do nothing instead.
// Registration uses PhysicsSystem::Current() rather than this lookup.
physics::PhysicsSpaces* ColliderSpaces() {
    PhysicsSystem* s = PhysicsSystem::Find();
    return s ? &s->spaces() : nullptr;
}
}  // namespace

// ---- Collider2D

Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

Collider2D::~Collider2D() {
    // Normally gone already (EngineDeactivated); never raise events from a destructor.
    if (record_)
        if (auto* s = ColliderSpaces()) s->Unregister(*this, false);
}

void Collider2D::EngineActivated() { PhysicsSystem::Current().spaces().Register(*this); }

void Collider2D::EngineDeactivated() {
    if (auto* s = ColliderSpaces()) s->Unregister(*this);
}

void Collider2D::EngineDestroyed() {
    if (auto* s = ColliderSpaces()) s->Unregister(*this);
}

void Collider2D::SetIsTrigger(bool value) {
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value) {
    offset_ = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // Without a record there is nothing to flag. The new value is still stored, and DescribeShape
    // reads it the next time it runs.
    if (record_) record_->dirty = true;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Looked up on each call rather than cached, so a change of parent shows at once.
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

// Describes the shape anew and applies the present transform, so the result does not wait for a
// physics step or for the dirty flag to be handled.
Bounds Collider2D::bounds() const {
    if (!record_) return {};
    physics::ShapeBuilder builder(offset_);
    DescribeShape(builder);
    Matrix4x4 m = transform()->localToWorldMatrix();
    // Takes the x and y rows of the x axis, y axis and translation columns; leaving out z is the
    // projection onto the screen plane. A scale of 2 at position (5, 1) gives 2, 0, 0, 2, 5, 1.
    physics::Affine2 world{m(0, 0), m(1, 0), m(0, 1), m(1, 1), m(0, 3), m(1, 3)};
    Vector2 lo, hi;
    if (!physics::ShapeBounds(builder.shapes(), world, lo, hi)) return {};
    return Bounds::MinMax(lo, hi);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    auto* s = ColliderSpaces();
    return s && record_ && s->ColliderOverlapsPoint(*this, worldPoint);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    auto* s = ColliderSpaces();
    return s && s->IsTouching(*this, other);
}

std::vector<Collider2D*> Collider2D::OverlapCollider() const {
    auto* s = ColliderSpaces();
    return s ? s->OverlapCollider(*this) : std::vector<Collider2D*>{};
}

// ---- shapes

void BoxCollider2D::SetSize(Vector2 value) {
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::SetSizeToRect(bool value) {
    sizeToRect_ = value;
    ShapeChanged();
}

void BoxCollider2D::DescribeShape(physics::ShapeBuilder& out) const {
    // Without a RectTransform the flag has no effect and size_ is used.
    if (sizeToRect_) {
        if (const RectTransform* rt = transform()->asRect()) {
            Rect r = rt->rect();
            // The rectangle need not be centred on the pivot: (-10, 0, 20, 10) gives a box of size
            // (20, 10) around (0, 5).
            out.AddBox(r.center(), r.size());
            return;
        }
    }
    out.AddBox({}, size_);
}

void CircleCollider2D::SetRadius(float value) {
    radius_ = value;
    ShapeChanged();
}

// The empty centre is the local origin; offset_ reaches the shape through the builder's
// constructor, so adding it here would count it twice.
void CircleCollider2D::DescribeShape(physics::ShapeBuilder& out) const { out.AddCircle({}, radius_); }

void CapsuleCollider2D::SetSize(Vector2 value) {
    size_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
    direction_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::DescribeShape(physics::ShapeBuilder& out) const {
    out.AddCapsule({}, size_, direction_ == CapsuleDirection2D::Horizontal);
}

// A fresh polygon collider is a unit square; scenes give it its outline.
PolygonCollider2D::PolygonCollider2D() : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

// Taken by value and moved in, so a caller that passes a temporary avoids copying the points.
void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::DescribeShape(physics::ShapeBuilder& out) const { out.AddPolygon(points_); }

// Starts as a horizontal line one unit long, centred on the pivot.
EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::DescribeShape(physics::ShapeBuilder& out) const { out.AddPolyline(points_); }

}  // namespace engine
