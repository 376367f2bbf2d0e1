/*
 * Casts screen points onto the planes of canvas rectangles and turns the hits into world or local
 * coordinates. The local conversion and the containment test both go through the world-point
 * methods, which end in one ray and plane intersection. Output points are zeroed first, so a false
 * result leaves zero in them.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    if (!rect) return false;
    return ScreenPointToWorldPointOnPlane(rect->position(), rect->rotation() * Vector3::forward(), screenPoint, camera,
                                          worldPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointOnPlane(Vector3 planePoint, Vector3 normal, Vector2 screenPoint,
                                                          const Camera* camera, Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    // With no camera the screen point is already a world point at z 0, and the ray runs along +z.
    Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    Vector3 dir = Vector3::forward();
    if (camera) {
        origin = camera->ScreenToWorldPoint(origin);
        dir = camera->transform()->forward();
    }
    // A ray nearly parallel to the plane would divide by almost zero, so it counts as a miss.
    float denom = Vector3::Dot(dir, normal);
    if (Mathf::Abs(denom) < 1e-6f) return false;
    // The distance may be negative, so a plane behind the origin is hit too: origin z 0, plane z
    // -5 and direction +z give t = -5.
    float t = Vector3::Dot(planePoint - origin, normal) / denom;
    worldPoint = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Vector2(rect->InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    if (!rect) return false;
    // A rectangle flattened on x or y has no area to hit, and its world-to-local conversion would
    // have no inverse on that axis.
    Vector3 s = rect->lossyScale();
    if (s.x == 0.0f || s.y == 0.0f) return false;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

}  // namespace engine
