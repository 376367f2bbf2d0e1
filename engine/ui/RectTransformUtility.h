#pragma once
// Conversions between screen points and canvas rectangles. `camera` is the camera that sees the
// rectangle's canvas (Canvas::eventCamera()), or null for a screen-overlay canvas, whose world
// units are screen pixels.
//
// A screen point is cast along the camera's forward axis (+z for an overlay) onto the plane of
// the rectangle; a rectangle seen edge-on gives no point. A rectangle with a zero scale on x or y
// (in its whole parent chain) contains no point.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    // The same onto the plane through `planePoint` with the normal `normal` (a rectangle's world
    // position and forward axis, as kept by a caller that has them already).
    static bool ScreenPointToWorldPointOnPlane(Vector3 planePoint, Vector3 normal, Vector2 screenPoint,
                                               const Camera* camera, Vector3& worldPoint);
    // The point in the rectangle's local space (the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
