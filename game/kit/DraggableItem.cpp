/*
 * Between press and release the item keeps its distance to the finger: OnPointerDown stores the
 * gap in offset and sets dragging, and OnPointerUp clears dragging again. While it is set, Update
 * moves the transform, or FixedUpdate the rigid body when useRb2d is on; both begin with
 * FollowTarget. Start must have run before that, since it finds the body, measures the clamp area
 * and records the home position that ResetPosition glides to. Item and finger are compared in the
 * units of pos(), so screen-space and world-space items share the same arithmetic.
 */
#include "game/kit/DraggableItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/Fingers.h"

namespace game {

Vector3 DraggableItem::transformPosition() const {
    Transform* target = customTarget ? customTarget.get() : transform();
    return target->position();
}

void DraggableItem::SetTransformPosition(Vector3 p) {
    Transform* target = customTarget ? customTarget.get() : transform();
    target->SetPosition(p);
}

Camera* DraggableItem::mainCam() {
    if (!_mainCam) _mainCam = Camera::main();
    return _mainCam.get();
}

// Being const, it cannot fill the camera cache: it uses the cached camera if there is one and
// otherwise looks up the main one. With no camera, world x and y come back unconverted.
Vector2 DraggableItem::pos() const {
    Vector3 p = transformPosition();
    if (canvasScreenSpace) {
        Camera* cam = _mainCam ? _mainCam.get() : Camera::main();
        if (cam) p = cam->WorldToScreenPoint(p);
    }
    return {p.x, p.y};
}

void DraggableItem::SetPos(Vector2 p) {
    Vector3 world{p.x, p.y, 0.0f};
    if (canvasScreenSpace)
        if (Camera* cam = mainCam()) world = cam->ScreenToWorldPoint(world);
    SetTransformPosition({world.x, world.y, 0.0f});
}

Vector2 DraggableItem::fingerPos() const {
    if (supportMultiTouch) {
        // A pointer id that names no current touch keeps the last place seen.
        if (auto p = TouchPositionOf(pointerId)) lastFinger_ = *p;
        return lastFinger_;
    }
    Vector3 m = Input::mousePosition();
    return {m.x, m.y};
}

// The locked axis returns the item's own coordinate, so it does not move. Item at (100, 50)
// pressed at (90, 40) gives offset (10, 10); with the finger at (120, 70), Both yields (130, 80)
// and Horizontal (130, 50).
Vector2 DraggableItem::FollowTarget() const {
    Vector2 finger = fingerPos();
    switch (dragType) {
        case DragType::Horizontal: return {offset.x + finger.x, pos().y};
        case DragType::Vertical: return {pos().x, offset.y + finger.y};
        case DragType::Both: break;
    }
    return offset + finger;
}

void DraggableItem::Awake() {
    // A clone starts without the original's glide.
    t = Tween{};
}

void DraggableItem::Start() {
    if (useRb2d) rb = GetComponent<Rigidbody2D>();
    if (constrainPosition && constaintsRect) {
        GameObject* canvasObject = GameObject::Find("Canvas");
        canvas = canvasObject ? canvasObject->transform() : nullptr;
        Vector3 scale = canvas ? canvas->localScale() : Vector3::one();
        Vector3 areaPos = constaintsRect->position();
        Rect area = constaintsRect->rect();
        if (canvasScreenSpace) {
            float s = scale.x != 0.0f ? scale.x : 1.0f;
            constrantsRect2 = Rect(areaPos.x / s, areaPos.y / s, area.width, area.height);
        } else {
            // The canvas scale turns the area's own units into world units: 400 wide at scale 0.5
            // becomes 200.
            constrantsRect2 = Rect(areaPos.x, areaPos.y, area.width * scale.x, area.height * scale.y);
        }
    }
    // Read in the space that ResetPosition later glides in; the two must agree.
    Vector3 p = autoResetSpace == Space::Local ? transform()->localPosition() : transform()->position();
    startPos = {p.x, p.y};
}

void DraggableItem::Update() {
    if (useRb2d || !dragging) return;
    Vector2 target = FollowTarget();
    if (useFingerOffset) target += fingerOffset;
    if (constrainPosition && constaintsRect) {
        // The centre is read every frame, so a moving area takes its limits along, while the size
        // stays as Start measured it. A width of 200 around x 50 keeps the target within -50..150.
        Vector3 c = constaintsRect->position();
        Vector2 centre{c.x, c.y};
        if (canvasScreenSpace && canvas) {
            float s = canvas->localScale().x;
            if (s != 0.0f) centre = centre / s;
        }
        float halfW = constrantsRect2.width / 2.0f, halfH = constrantsRect2.height / 2.0f;
        target.x = Mathf::Clamp(target.x, centre.x - halfW, centre.x + halfW);
        target.y = Mathf::Clamp(target.y, centre.y - halfH, centre.y + halfH);
    }
    SetPos(target);
}

void DraggableItem::FixedUpdate() {
    if (!useRb2d || !dragging || !rb) return;
    // The body gets the plain target; fingerOffset and the clamp area apply in Update only.
    rb->MovePosition(FollowTarget());
}

void DraggableItem::OnPointerDown(PointerEventData* eventData) {
    if (eventData) pointerId = eventData->pointerId;
    if (supportMultiTouch)
        if (auto p = TouchPositionOf(pointerId)) lastFinger_ = *p;
    // Needs the pointer id set above, because fingerPos may look the touch up by it. Without the
    // offset the item would jump to the finger.
    offset = pos() - fingerPos();
    dragging = true;
    DragStartedEvent.Invoke();
    // A press during the glide takes the item from where it is.
    t.Kill(false);
    if (useRb2d && rb) {
        rb->SetVelocity(Vector2::zero());
        rb->SetAngularVelocity(0.0f);
    }
    if (moveFrontOnDrag) transform()->SetAsLastSibling();
}

void DraggableItem::OnPointerUp(PointerEventData*) {
    dragging = false;
    // A listener of DragEndedEvent that releases again (or calls Disable) must not recurse.
    if (releasing_) return;
    releasing_ = true;
    // Clears the flag however the function is left, even by an exception from a listener; if it
    // stayed set, later releases would raise no event.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{releasing_};
    DragEndedEvent.Invoke();
    // Checked after the event, so a listener that calls Disable also prevents the glide.
    if (enabled() && autoResetPosOnRelease) ResetPosition();
}

void DraggableItem::Disable() {
    // Must precede the release: OnPointerUp then finds enabled() false and skips the glide.
    SetEnabled(false);
    OnPointerUp(nullptr);
}

void DraggableItem::Enable() { SetEnabled(true); }

void DraggableItem::ResetPosition() {
    if (autoResetSound) ExtensionMethods::Play(autoResetSound, false);
    // Ends a glide still running, so that two tweens never pull the item at once.
    t.Kill(false);
    Vector3 home{startPos.x, startPos.y, 0.0f};
    t = autoResetSpace == Space::Local ? Tweens::LocalMove(transform(), home, autoResetDur)
                                       : Tweens::Move(transform(), home, autoResetDur);
}

}  // namespace game
