/*
 * Derives a canvas element's rectangle and local position on demand from its anchors, pivot,
 * anchored position and size delta. rect() needs the parent's rectangle, so a query climbs the
 * chain of rect parents until one has none. The setters for offsets, axis size and local position
 * work the other way: they turn their argument into the stored anchored position and size delta.
 */
#include "engine/core/RectTransform.h"

namespace engine {

RectTransform* Transform::asRect() { return rect_ ? static_cast<RectTransform*>(this) : nullptr; }
const RectTransform* Transform::asRect() const { return rect_ ? static_cast<const RectTransform*>(this) : nullptr; }

Vector2 RectTransform::ParentSize() const {
    // Under no parent or a plain one the size is zero, so the rectangle is just sizeDelta_.
    if (const RectTransform* p = parent() ? parent()->asRect() : nullptr) return p->rect().size();
    return {};
}

// The anchor reference point in the parent's local space.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parent() ? parent()->asRect() : nullptr;
    if (!p) return {};
    Rect pr = p->rect();
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give 0.5, the
    // parent's middle.
    Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    Transform::CopyPlacementFrom(other);
    if (const RectTransform* o = other.asRect()) {
        anchorMin_ = o->anchorMin_;
        anchorMax_ = o->anchorMax_;
        pivot_ = o->pivot_;
        anchored_ = o->anchored_;
        sizeDelta_ = o->sizeDelta_;
        PlacementChanged();
    }
}

Rect RectTransform::rect() const {
    // A parent 200 wide with anchors 0.25 and 0.75 and a delta of -20 gives 200 * 0.5 - 20 = 80.
    Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize = ParentSize();
    float span = (anchorMax_[axis] - anchorMin_[axis]) * parentSize[axis];
    Vector2 v = sizeDelta_;
    v[axis] = size - span;
    SetSizeDelta(v);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 change = v - offsetMin();
    SetSizeDelta(sizeDelta_ - change);
    // The size shrank by change, so the pivot moves by the part of it above the pivot; this leaves
    // offsetMax() where it was.
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(change, Vector2::one() - pivot_));
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - offsetMax();
    SetSizeDelta(sizeDelta_ + change);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(change, pivot_));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    for (auto& v : c) v = TransformPoint(v);
    return c;
}

Vector3 RectTransform::localPosition() const {
    Vector2 ref = AnchorReference();
    return {ref.x + anchored_.x, ref.y + anchored_.y, anchored_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 ref = AnchorReference();
    SetAnchoredPosition3D({p.x - ref.x, p.y - ref.y, p.z});
}

}  // namespace engine
