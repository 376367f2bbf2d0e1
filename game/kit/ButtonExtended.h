#pragma once
// A press-and-release button for canvas elements. Drags that start on it pass through to the
// enclosing scroll area, so a list of these still scrolls; wasDragged tells a tap from a swipe.
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "game/Prelude.h"
#include "game/kit/IButton.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace game {

// The pointer data of a press or release (null when code forwards one without data).
using PointerEvent = Event<PointerEventData*>;

class ButtonExtended : public Behaviour,
                       public IButton,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    ButtonExtended() = default;
    ButtonExtended(const ButtonExtended&) = default;

    // Off: press, release, enter and exit do nothing (drags still pass through).
    bool interactable = true;
    // The scroll area that takes the drags: the nearest one above this object, found when the
    // object wakes (none when it sits on this object itself).
    Ref<ScrollRect> parentScrollRect;

    // onPress is IButton's.
    Event<> onRelease;
    Event<> onEnter;
    Event<> onExit;
    PointerEvent onPressExtended;
    PointerEvent onReleaseExtended;

    // A drag began on the button since the last accepted press.
    bool wasDragged() const { return wasDragged_; }

    void Awake() override;

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;
    void OnPointerEnter(PointerEventData* eventData) override;
    void OnPointerExit(PointerEventData* eventData) override;
    void OnInitializePotentialDrag(PointerEventData* eventData) override;
    void OnBeginDrag(PointerEventData* eventData) override;
    void OnDrag(PointerEventData* eventData) override;
    void OnEndDrag(PointerEventData* eventData) override;

private:
    bool wasDragged_ = false;
};

}  // namespace game
