/*
 * Tests a screen point against a mask's padded rectangle by bringing the point into the
 * rectangle's local space.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::Contains(Vector2 screenPoint, Camera* eventCamera) const {
    RectTransform* rt = gameObject()->rectTransform();
    // Without a rectangle there is nothing to clip to, so no point is rejected.
    if (!rt) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
    Rect r = rt->rect();
    // Positive padding moves each edge inwards: x from -50 to 50 with left 10 starts at -40.
    Rect padded = Rect::MinMaxRect(r.xMin() + padding.left, r.yMin() + padding.bottom, r.xMax() - padding.right,
                                   r.yMax() - padding.top);
    return padded.Contains(local);
}

}  // namespace engine
