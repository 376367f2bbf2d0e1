#pragma once
// What the event system tells a pointer handler about one pointer (a touch, or the mouse).
// The event system keeps one per pointer from press (or first hover) to release and hands the
// same object to every handler of that pointer; the object references in it are weak handles.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class GameObject;

enum class InputButton { Left, Right, Middle };

// One element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // The camera its canvas is seen through; null for screen-overlay canvases.
    Ref<Camera> eventCamera;
    float distance = 0.0f;
    int sortingOrder = 0;
    int depth = 0;  // draw order within its canvas
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool isValid() const;
};

class PointerEventData {
public:
    // The touch's finger id, or -1 for the left mouse button.
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;  // since the previous frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;

    Ref<GameObject> pointerEnter;     // the element under the pointer that received the enter
    Ref<GameObject> pointerPress;     // the element that took the press (its down or click handler)
    Ref<GameObject> rawPointerPress;  // what was hit at the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the element that takes the drags of this press
    std::vector<Ref<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // an initialise-potential-drag handler may clear it
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled time of the last press

    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }

    // Marks the event as handled (kept for handlers that report it; dispatch does not read it).
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace engine
