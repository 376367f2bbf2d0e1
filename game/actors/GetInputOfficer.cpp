/*
 * Each reading turns the finger or the mouse button into at most one InputProcess event, made from
 * Update or FixedUpdate as isFixedUpdate chooses. Both go through ReadInput, which picks the touch
 * or mouse path by platform. The flags kept between readings tie a press to its later moves and
 * its end.
 */
#include "game/actors/GetInputOfficer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace game {

void GetInputOfficer::InputManagerInjector(bool touchStart, bool touchMoved, bool touchEnded, Vector2 touchPos) {
    Raise(touchStart, touchMoved, touchEnded, touchPos);
}

void GetInputOfficer::RemoveAllInputProcesses() { InputProcess.RemoveAllListeners(); }

void GetInputOfficer::Raise(bool start, bool moved, bool ended, Vector2 pos) { InputProcess.Invoke(start, moved, ended, pos); }

void GetInputOfficer::Update() {
    if (!isFixedUpdate) ReadInput();
}

void GetInputOfficer::FixedUpdate() {
    if (isFixedUpdate) ReadInput();
}

void GetInputOfficer::ReadInput() {
    // With no listener the input is not read at all, so a pending forceEndTouch waits for a later
    // reading.
    if (!touchable || !InputProcess.HasListeners()) return;
    if (Application::isMobilePlatform()) ReadTouch();
    else ReadMouse();
}

void GetInputOfficer::ReadTouch() {
    if (Input::touchCount() == 0) return;
    Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        // The verdict is stored in uiTouched and renewed only when a touch begins, so the later
        // phases of this touch stay silent even after the finger slides off the element.
        if (CheckOnUIClick()) return;
        forceEndTouch = false;
        Raise(true, false, false, touch.position);
    } else if ((touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) && !forceEndTouch) {
        if (!uiTouched) Raise(false, true, false, touch.position);
    } else if (touch.phase == TouchPhase::Ended || forceEndTouch) {
        if (!uiTouched) Raise(false, false, true, touch.position);
        forceEndTouch = false;
    }
}

void GetInputOfficer::ReadMouse() {
    Vector3 m = Input::mousePosition();
    Vector2 mouse{m.x, m.y};
    if (Input::GetMouseButtonDown(0)) {
        lastMousePos = mouse;
        previousMouseState = true;
        // As a touch does: a force left over from the last press must not cut this one short.
        forceEndTouch = false;
        Raise(true, false, false, mouse);
    } else if (Input::GetMouseButton(0) && previousMouseState) {
        if (forceEndTouch) {
            forceEndTouch = false;
            previousMouseState = false;
            // The end carries the last position raised, not the current one. With
            // previousMouseState cleared, the button still held raises nothing more until it is
            // pressed again.
            Raise(false, false, true, lastMousePos);
        } else {
            Raise(false, true, false, mouse);
            lastMousePos = mouse;
        }
    } else if (Input::GetMouseButtonUp(0) && previousMouseState) {
        previousMouseState = false;
        Raise(false, false, true, lastMousePos);
    }
}

bool GetInputOfficer::CheckOnUIClick() {
    EventSystem* es = EventSystem::current();
    // The raycast runs only when the event system reports the pointer over something; without an
    // event system the touch counts as off the UI.
    uiTouched = es && es->IsPointerOverGameObject() && IsPointerOverUIObject();
    return uiTouched;
}

bool GetInputOfficer::IsPointerOverUIObject() const {
    EventSystem* es = EventSystem::current();
    if (!es) return false;
    Vector3 m = Input::mousePosition();
    for (const RaycastResult& hit : es->RaycastAll(Vector2(m.x, m.y)))
        if (GameObject* go = hit.gameObject.get(); go && go->CompareTag("NoTouchUI")) return true;
    return false;
}

}  // namespace game
