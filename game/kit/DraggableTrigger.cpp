/*
 * Keeps the grabbed point under the mouse: OnMouseDown stores the gap between object and mouse,
 * and OnMouseDrag adds it to the mouse's current world position.
 */
#include "game/kit/DraggableTrigger.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {

void DraggableTrigger::Start() { cam = Camera::main(); }

Vector3 DraggableTrigger::MouseWorld() {
    if (!cam) cam = Camera::main();
    Vector3 mouse = Input::mousePosition();
    return cam ? cam->ScreenToWorldPoint(mouse) : mouse;
}

void DraggableTrigger::OnMouseDown() {
    DragStartedEvent.Invoke();
    // Taken after the event, so a listener may still move the object.
    offset = transform()->position() - MouseWorld();
}

void DraggableTrigger::OnMouseDrag() { transform()->SetPosition(MouseWorld() + offset); }

void DraggableTrigger::OnMouseUp() { DragEndedEvent.Invoke(); }

}  // namespace game
