#pragma once
// The canvases' per-frame service: it places the root canvases at each frame's start and, before
// Update, dispatches pointer events while an EventSystem is live.
//
// Hit testing (RaycastAll): canvases are taken front-most first — overlays before camera and
// world canvases, then by higher sortingOrder, then (camera and world canvases) nearer plane,
// then the canvas that went live later; a nested canvas that overrides sorting counts as a canvas
// of its own. Within a canvas the later drawn element is in front: children after their parent,
// later siblings after earlier ones. An element is hit when its graphic is live and a raycast
// target, the point is inside its rectangle and inside every RectMask2D above it, and no canvas
// group above stops raycasts. After the canvas hits come the 2D colliders under the point, for
// cameras that carry a Physics2DRaycaster, in Physics2D::OverlapPointAll's order.
//
// Dispatch, per pointer (each touch by its finger id; the mouse as -1 where it is a pointer of
// its own, not the first touch in disguise), with the front-most hit as the pointer's current
// element. A handler is looked for on that element and then up its parents; only live
// components receive events.
// - press: enter/exit as for a move, then down on the nearest down handler; the element taking
//   the press is that, or the nearest click handler. The nearest drag handler becomes the
//   pointer's drag target and gets initialise-potential-drag.
// - each later frame while held: enter/exit as the pointer moves (reaching any element, even while
//   the press is held elsewhere); once the pointer has moved pixelDragThreshold pixels from the
//   press, begin-drag and then drag every frame it moves. When the drag target is not the pressed
//   element, the pressed element gets up at the drag's start and will not be clicked.
// - release: up on the pressed element; click on it when it is also the nearest click handler of
//   what is under the pointer now and no drag took the press; end-drag when dragging; a lifted
//   touch then exits everything it entered.
// Every handler call is guarded: a throw is logged and dispatch goes on.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
class Canvas;
class EventSystem;
class Graphic;
class Physics2DRaycaster;

class UISystem : public EngineSystem {
public:
    explicit UISystem(Engine& engine);
    static UISystem& Current();

    void BeginFrame() override;
    void PreUpdate() override;
    int order() const override { return -50; }

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(EventSystem* eventSystem);
    void Unregister(EventSystem* eventSystem);
    void Register(Physics2DRaycaster* raycaster);
    void Unregister(Physics2DRaycaster* raycaster);

    EventSystem* currentEventSystem() const;
    // Live root canvases, in the order they went live.
    std::vector<Canvas*> rootCanvases() const;
    void PlaceCanvases();

    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The live graphics of the live canvases, back to front (the order they are drawn in).
    std::vector<Graphic*> DrawOrder() const;
    // What one root canvas, or a nested canvas that overrides the sorting, draws.
    struct CanvasBatch {
        Canvas* canvas = nullptr;
        int rank = 0;  // 1 overlay, 0 camera or world canvas
        int sortingOrder = 0;
        float distance = 0.0f;  // from the camera, along its view
        int order = 0;
        Camera* camera = nullptr;
        std::vector<Graphic*> graphics;  // back to front
    };
    // The batches front-most first, as hits are taken.
    std::vector<CanvasBatch> Batches() const;
    // The data of a pointer the event system is following (-1: the mouse, or the first touch
    // on a phone), or null.
    const PointerEventData* FindPointer(int pointerId) const;

private:
    void Process(PointerEventData& data, Vector2 position, bool created, bool pressed, bool released, bool touch,
                 int dragThreshold);
    void Press(PointerEventData& data, GameObject* current, bool touch);
    void Release(PointerEventData& data, GameObject* current, bool touch);
    void Drag(PointerEventData& data, int threshold);
    void EnterExit(PointerEventData& data, GameObject* newEnter);

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<Ref<Physics2DRaycaster>> raycasters_;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    bool warnedNoEventSystem_ = false;
};

}  // namespace engine
