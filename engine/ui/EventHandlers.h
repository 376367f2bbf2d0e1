#pragma once
// The pointer handler interfaces. A component that implements one receives that event from the
// event system when its object (or a child without a handler of its own) is under the pointer;
// only live components are called (a disabled behaviour receives nothing).
//
// Every handler takes the pointer data as a pointer, and code may call handlers itself with
// nullptr: a forced release (item->OnPointerUp(nullptr)) or a press forwarded from another
// control. Handlers must accept nullptr. Such a call is the handler's business only: the event
// system does not learn of it and still delivers the real release when the finger lifts.
namespace engine {

class PointerEventData;

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData* eventData) = 0;
protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData* eventData) = 0;
protected:
    ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData* eventData) = 0;
protected:
    ~IPointerClickHandler() = default;
};

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData* eventData) = 0;
protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData* eventData) = 0;
protected:
    ~IPointerExitHandler() = default;
};

// Sent at the press to the element that will take the drags, before any drag begins.
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData* eventData) = 0;
protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData* eventData) = 0;
protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(PointerEventData* eventData) = 0;
protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData* eventData) = 0;
protected:
    ~IEndDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(PointerEventData* eventData) = 0;
protected:
    ~IScrollHandler() = default;
};

}  // namespace engine
