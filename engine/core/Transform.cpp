/*
 * Derives world placement by walking the parent chain on each read, and turns world values given
 * to the setters into the local ones that are stored. World setters convert through the parent and
 * end in the local setters, which stamp a change only when a value differs. SetParent relinks
 * through DetachChild and AttachChild, restores the world values if asked, and then reports the
 * change to the world. Child links are plain pointers that nothing here frees.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Parent, children and move reporting are not copied: the copy starts unlinked, with a fresh
// stamp.
Transform::Transform(const Transform& other)
    : Component(other),
      rect_(other.rect_),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Stamps even when the values are equal, unlike the setters.
void Transform::CopyPlacementFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    PlacementChanged();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, so SetParent's check also rejects making it its own
// parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return children_[static_cast<size_t>(index)];
}

// With two children named "a", the path "a/b" goes on to the second when the first has no "b".
Transform* Transform::Find(std::string_view name) const {
    auto slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->IsDestroyed() || child->name() != first) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* t = child->Find(name.substr(slash + 1))) return t;
    }
    return nullptr;
}

// The caller must have detached the child first. An index out of range, such as -1, appends. Only
// the child is stamped; PlacedSince finds the change for its descendants by walking up.
void Transform::AttachChild(Transform* child, int index) {
    World::NoteStructure(World::Change::Attached, child);
    child->PlacementChanged();
    child->parent_ = this;
    if (index < 0 || index > childCount()) index = childCount();
    children_.insert(children_.begin() + index, child);
}

void Transform::DetachChild(Transform* child) {
    World::NoteStructure(World::Change::Detached, child);
    child->PlacementChanged();
    std::erase(children_, child);
    child->parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) throw std::logic_error("A transform cannot become a child of its own child");
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    // World values come from the parent chain, so they are read before the links change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) parent_->DetachChild(this);
    if (parent) parent->AttachChild(this, -1);
    if (worldPositionStays) {
        // Back to local values under the new parent; the scale is divided per axis (zero stays zero).
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3.
        SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                       ps.z != 0 ? worldScale.z / ps.z : 0.0f});
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    OnParentChanged();
    Engine::Current().world().OnHierarchyChanged(go, wasActive);
}

void Transform::DetachChildren() {
    // Each SetParent erases from children_, so the loop needs its own copy.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        auto roots = Engine::Current().world().RootObjects(gameObject()->scene().handle());
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        // A root missing from the world's list reports 0.
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // root order is creation order
    World::NoteReorder(parent_);
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts positions after this one is taken out: in A, B, C, moving A to 2 gives B,
    // C, A. SetAsLastSibling passes the full count, one too many, and relies on this clamp.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

void Transform::SetLocalPosition(Vector3 p) {
    if (p.x == localPosition_.x && p.y == localPosition_.y && p.z == localPosition_.z) return;
    localPosition_ = p;
    // Leaves the shape stamp alone, so caches that don't depend on position still hold.
    PositionChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q for local; normalising keeps rounding errors from building up.
    StoreRotation(Quaternion::Normalize(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q));
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

void Transform::SetRight(Vector3 v) { SetRotation(Quaternion::FromToRotation(Vector3::right(), v)); }
void Transform::SetUp(Vector3 v) { SetRotation(Quaternion::FromToRotation(Vector3::up(), v)); }

// Scales, rotates, then moves, at each level up to the root. Unrotated, with scale 2 and position
// 10, a point at 1 goes to 12 in the parent's space.
Vector3 Transform::TransformPoint(Vector3 p) const {
    Vector3 r = localPosition() + localRotation_ * Vector3::Scale(localScale_, p);
    return parent_ ? parent_->TransformPoint(r) : r;
}

namespace {
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    return {s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f, s.z != 0 ? v.z / s.z : 0.0f};
}
}  // namespace

// Undoes TransformPoint from the root down, in reverse order: 12 goes back to (12 - 10) / 2 = 1.
// An axis with zero scale gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return SafeDivide(Quaternion::Inverse(localRotation_) * (inParent - localPosition()), localScale_);
}

// Like TransformPoint without the positions, so scale and rotation still apply.
Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 r = localRotation_ * Vector3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(r) : r;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
    return SafeDivide(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(Vector3 delta, Space space) {
    // In Self space the delta is turned but not scaled, so a length of 1 moves one world unit at
    // any scale.
    if (space == Space::World) SetPosition(position() + delta);
    else SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 eulers, Space space) {
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the point is turned, then added back: from x = 2 around x = 1, a half turn
    // about z ends at x = 0.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    SetRotation(Quaternion::LookRotation(worldPosition - position(), worldUp));
}

}  // namespace engine
