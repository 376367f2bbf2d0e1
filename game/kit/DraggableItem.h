#pragma once
// The drag helper of plain levels: a canvas element that follows the finger from press to
// release along one or both axes, optionally clamped into an area, optionally moving a 2D
// rigid body instead, and optionally gliding home when let go.
//
// It replaces the pointer-event trigger's press and release (their trigger entries are not
// raised); the other entries stay. Presses and releases may also come from code, without
// pointer data: a level forcing a release, or TriggerEventSystem forwarding a press.
//
// Two ways to switch dragging off:
// - Disable(): switches the component off and performs a release (DragEndedEvent fires, no
//   glide). Safe to call from a DragEndedEvent listener: the nested release is not repeated.
// - SetEnabled(false): only stops following the finger; a drag in progress stays open.
#include "base/Event.h"
#include "engine/assets/Assets.h"
#include "engine/math/Rect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventTrigger.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
class RectTransform;
class Rigidbody2D;
}  // namespace engine

namespace game {

class DraggableItem : public EventTrigger {
public:
    enum class DragType { Horizontal = 0, Vertical = 1, Both = 2 };
    enum class Space { World = 0, Local = 1 };

    DraggableItem() = default;
    DraggableItem(const DraggableItem&) = default;

    Event<> DragStartedEvent;
    Event<> DragEndedEvent;
    DragType dragType = DragType::Both;
    bool constrainPosition = false;
    bool useFingerOffset = false;
    Vector2 fingerOffset{0.0f, 1.0f};
    Ref<RectTransform> constaintsRect;
    Rect constrantsRect2;  // run time: the area's position and size at the first frame
    bool dragging = false;
    bool useRb2d = false;
    // Positions are screen pixels, converted through the main camera.
    bool canvasScreenSpace = false;
    // The finger is the touch of the press's pointer id, not the mouse.
    bool supportMultiTouch = false;
    bool autoResetPosOnRelease = false;
    Space autoResetSpace = Space::World;
    float autoResetDur = 1.0f;
    AudioClip autoResetSound;
    bool moveFrontOnDrag = false;
    Ref<Rigidbody2D> rb;
    Vector2 startPos;
    Vector2 offset;
    Ref<Camera> _mainCam;
    int pointerId = -1;
    Ref<Transform> canvas;
    Tween t;  // the running glide
    // Dragged instead of the item's own object (the glide, bring-to-front and start position
    // still use the item's own object).
    Ref<Transform> customTarget;

    // The dragged object's world position.
    Vector3 transformPosition() const;
    void SetTransformPosition(Vector3 p);
    // The dragged position: screen pixels in screen-space mode, else world x and y. Setting it
    // puts the depth at 0.
    Vector2 pos() const;
    void SetPos(Vector2 p);
    Vector2 fingerPos() const;
    Camera* mainCam();

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;
    void Disable();
    void Enable();
    // Glides the item's own object back to its start position.
    void ResetPosition();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Where the finger wants the item (the drag axes applied), before offset and clamping.
    Vector2 FollowTarget() const;

    mutable Vector2 lastFinger_;  // where the tracked touch was last seen
    bool releasing_ = false;
};

}  // namespace game
