/*
 * Moves a content rectangle inside a viewport, either by dragging or by a normalised position.
 * Measurements are made in the viewport's local space: the content's corners are brought there, a
 * wanted position for its lower-left bound is worked out, and MoveContent applies the difference.
 * A drag keeps the pointer and content positions from its start, so OnBeginDrag must succeed
 * before OnDrag does anything.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->rectTransform();
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    // Starting from inverted infinities lets the first corner set both bounds.
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : c->GetWorldCorners()) {
        // Taking all corners gives an axis-aligned box even when the content is rotated or scaled
        // against the viewport.
        Vector2 p(v->InverseTransformPoint(corner));
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    RectTransform* v = viewRect();
    if (!content || !v) return 0.0f;
    Rect cb = ContentBounds(), vb = v->rect();
    float hidden = cb.size()[axis] - vb.size()[axis];
    // Nothing is hidden on this axis, so dividing by it would be meaningless or by zero; the
    // answer is 1 only when the content sticks out past the lower edge.
    if (hidden <= 0.0f) return vb.min()[axis] > cb.min()[axis] ? 1.0f : 0.0f;
    // Viewport 0 to 100 and content -50 to 250 hide 200, so the position is 50 / 200 = 0.25.
    return (vb.min()[axis] - cb.min()[axis]) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    // Each axis measures the bounds afresh and moves on its own, so a change on both raises
    // onValueChanged twice.
    SetNormalizedOnAxis(0, p.x);
    SetNormalizedOnAxis(1, p.y);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* v = viewRect();
    if (!content || !v) return;
    Rect cb = ContentBounds(), vb = v->rect();
    float hidden = cb.size()[axis] - vb.size()[axis];
    Vector2 delta;
    // The inverse of NormalizedOnAxis: with 200 hidden and a viewport minimum of 0, a value of
    // 0.25 puts the content's minimum at -50.
    delta[axis] = (vb.min()[axis] - value * hidden) - cb.min()[axis];
    MoveContent(delta);
}

void ScrollRect::MoveContent(Vector2 viewportDelta) {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    // Ignoring tiny moves also keeps onValueChanged quiet when the content is already in place.
    if (!c || !v || (Mathf::Abs(viewportDelta.x) < 1e-6f && Mathf::Abs(viewportDelta.y) < 1e-6f)) return;
    Vector3 world = v->TransformVector({viewportDelta.x, viewportDelta.y, 0.0f});
    // The anchored position is measured along the parent's axes, so the viewport vector goes
    // through world space into the parent's space.
    Vector3 local = c->parent() ? c->parent()->InverseTransformVector(world) : world;
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(local));
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::PointerInView(const PointerEventData& data, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, data.pressEventCamera(),
                                                                    local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData*) {}

void ScrollRect::OnBeginDrag(PointerEventData* data) {
    if (!data || data->button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    if (!PointerInView(*data, pointerStart_)) return;
    contentStart_ = ContentBounds().min();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData* data) {
    if (!dragging_ || !data || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!PointerInView(*data, local)) return;
    Rect cb = ContentBounds(), vb = viewRect()->rect();
    // Measured from the drag's start rather than the last event, so clamping loses nothing: the
    // content picks up the pointer again when it comes back into range.
    Vector2 desired = contentStart_ + (local - pointerStart_);
    if (!horizontal) desired.x = cb.x;
    if (!vertical) desired.y = cb.y;
    if (movementType != MovementType::Unrestricted) {
        for (int axis = 0; axis < 2; ++axis) {
            // Viewport 0 to 100 with content 300 wide lets the minimum run from -200 to 0. Content
            // 40 wide gives 60 and 0, hence the min and max, and stays inside the view.
            float a = vb.max()[axis] - cb.size()[axis], b = vb.min()[axis];
            desired[axis] = Mathf::Clamp(desired[axis], std::min(a, b), std::max(a, b));
        }
    }
    MoveContent(desired - cb.min());
}

void ScrollRect::OnEndDrag(PointerEventData*) { dragging_ = false; }

}  // namespace engine
