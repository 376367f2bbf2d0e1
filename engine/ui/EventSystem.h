#pragma once
// The switch and the face of the UI's pointer handling. A scene that takes taps on its canvases
// carries one (by custom on an object of its own named "EventSystem"); pointer events are dispatched
// only while one is live, so switching its object off (or the component) stops every tap until
// it is on again, and a scene loaded after brings its own.
//
// The dispatch itself runs in the UISystem (before Update each frame): see UISystem.h for the
// rules. Mouse callbacks on colliders (OnMouseDown...) do not depend on it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem&) = default;

    // The live event system that went live last, or null.
    static EventSystem* current();

    // Screen pixels a pressed pointer must move before a drag begins.
    int pixelDragThreshold = 10;

    // Whether the pointer is over an element that hits (a canvas graphic, or a collider seen by a
    // Physics2DRaycaster). -1 is the mouse, which on a phone is the first touch.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every element under the point, front-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

protected:
    void EngineActivated() override;
    void EngineDeactivated() override;
};

}  // namespace engine
