/*
 * Computes a sprite's world box by carrying its four corners through the transform and keeping the
 * smallest and largest x and y.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
    const Transform* t = transform();
    if (!sprite) {
        Vector3 p = t ? t->position() : Vector3();
        return {p.x, p.y, 0.0f, 0.0f};
    }
    const Vector2 size = sprite.size();
    const Vector2 pivot = sprite.pivot();
    // A 2 by 4 sprite with pivot (0.5, 0) spans x -1 to 1 and y 0 to 4.
    const float x0 = -pivot.x * size.x, x1 = (1.0f - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y, y1 = (1.0f - pivot.y) * size.y;
    const Vector3 corners[] = {{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 w = t ? t->TransformPoint(corners[i]) : corners[i];
        // The first corner seeds the limits; starting from the zeros would stretch the box to the
        // origin.
        minX = i == 0 ? w.x : std::min(minX, w.x);
        maxX = i == 0 ? w.x : std::max(maxX, w.x);
        minY = i == 0 ? w.y : std::min(minY, w.y);
        maxY = i == 0 ? w.y : std::max(maxY, w.y);
    }
    return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

}  // namespace engine
