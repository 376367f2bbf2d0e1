#pragma once
// Clips the canvas elements below it to its rectangle, shrunk by the padding: parts outside are
// neither drawn nor hit.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiKind.h"

namespace engine {

class Camera;

struct RectPadding {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

class RectMask2D : public Behaviour {
public:
    RectMask2D() { SetKindTag(ui_kind::kMask); }
    RectMask2D(const RectMask2D&) = default;

    RectPadding padding;

    // Whether the screen point lies inside the padded rectangle.
    bool Contains(Vector2 screenPoint, Camera* eventCamera) const;
};

}  // namespace engine
