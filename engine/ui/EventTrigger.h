#pragma once
// A pointer-event trigger: a list of entries, each an event kind with listeners that get the
// pointer data. It takes every pointer event the event system sends, so it also keeps drags
// from passing to an enclosing scroll area.
//
// Each event reaches a virtual handler that runs the entries of its kind. A subclass may replace
// some handlers (drag helpers replace press and release) and the entries of the other kinds stay
// as they are; a replaced handler can still run its entries with Execute.
#include <functional>
#include <vector>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
};

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    EventTrigger() = default;
    EventTrigger(const EventTrigger&) = default;

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        base::Event<PointerEventData*> callback;
    };
    std::vector<Entry> triggers;

    // Adds a listener to the first entry of that kind, making the entry when there is none.
    base::ListenerId AddListener(EventTriggerType type, std::function<void(PointerEventData*)> listener,
                                 base::ListenerOptions options = {});

    void OnPointerEnter(PointerEventData* eventData) override { Execute(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData* eventData) override { Execute(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData* eventData) override { Execute(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData* eventData) override { Execute(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData* eventData) override { Execute(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData* eventData) override {
        Execute(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData* eventData) override { Execute(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData* eventData) override { Execute(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData* eventData) override { Execute(EventTriggerType::EndDrag, eventData); }

protected:
    // Runs every entry of that kind, in list order.
    void Execute(EventTriggerType type, PointerEventData* eventData);
};

}  // namespace engine
