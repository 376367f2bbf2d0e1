#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the offset. On a canvas element it can follow the element's rectangle
// instead (size and centre taken from RectTransform::rect() at every physics step and query).
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);
    bool sizeToRect() const { return sizeToRect_; }
    void SetSizeToRect(bool value);

protected:
    void DescribeShape(physics::ShapeBuilder& out) const override;

private:
    Vector2 size_{1.0f, 1.0f};
    bool sizeToRect_ = false;
};

}  // namespace engine
