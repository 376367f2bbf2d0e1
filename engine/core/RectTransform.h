#pragma once
// The transform of canvas elements. The anchored position (the pivot's offset from the anchor
// reference point in the parent's rectangle) is the stored truth, so an element keeps its
// anchored placement when its parent's size changes or it is moved under another parent.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() : Transform(true) {}
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { Store(anchorMin_, v); }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { Store(anchorMax_, v); }
    Vector2 pivot() const { return pivot_; }
    // Keeps the anchored position: the rectangle moves around the new pivot.
    void SetPivot(Vector2 v) { Store(pivot_, v); }
    Vector2 anchoredPosition() const { return {anchored_.x, anchored_.y}; }
    void SetAnchoredPosition(Vector2 v) { SetAnchoredPosition3D({v.x, v.y, anchored_.z}); }
    Vector3 anchoredPosition3D() const { return anchored_; }
    void SetAnchoredPosition3D(Vector3 v) {
        if (v.x == anchored_.x && v.y == anchored_.y && v.z == anchored_.z) return;
        anchored_ = v;
        PositionChanged();
    }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { Store(sizeDelta_, v); }
    // Sets the size along one axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

protected:
    void CopyPlacementFrom(const Transform& other) override;

private:
    void Store(Vector2& field, Vector2 v) {
        if (v.x == field.x && v.y == field.y) return;
        field = v;
        PlacementChanged();
    }
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector3 anchored_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
