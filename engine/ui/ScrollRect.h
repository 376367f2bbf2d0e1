#pragma once
// A scroll area: dragging moves `content` inside `viewport` (the scroll area's own rectangle
// when none is set) along the enabled axes. The normalised position is 0 at the left/bottom end
// and 1 at the right/top end of the travel; a content no larger than the viewport reports 0 or
// 1 by which side it overhangs.
//
// Headless simplifications: no inertia and no elastic spring. Clamped and Elastic both keep the
// content covering the viewport while dragging; Unrestricted lets it go anywhere.
// onValueChanged is raised whenever this scroll area moves its content (a drag, a normalised
// position set by code); moving the content directly does not raise it.
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    base::Event<Vector2> onValueChanged;

    RectTransform* viewRect() const;
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(0, v); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(1, v); }
    bool dragging() const { return dragging_; }
    // No inertia is simulated: there is nothing to stop.
    void StopMovement() {}

    void OnInitializePotentialDrag(PointerEventData* eventData) override;
    void OnBeginDrag(PointerEventData* eventData) override;
    void OnDrag(PointerEventData* eventData) override;
    void OnEndDrag(PointerEventData* eventData) override;

protected:
    void EngineDeactivated() override { dragging_ = false; }

private:
    // The content's bounds in the viewport's local space.
    Rect ContentBounds() const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    // Moves the content by a vector in viewport space; raises onValueChanged when it moved.
    void MoveContent(Vector2 viewportDelta);
    bool PointerInView(const PointerEventData& data, Vector2& local) const;

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;  // content bounds' min at the drag start, viewport space
};

// Layout groups are not simulated: rebuilding a layout at once has nothing to do, and the hook is
// kept so that code written for layouts reads as usual.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform*) {}
};

}  // namespace engine
