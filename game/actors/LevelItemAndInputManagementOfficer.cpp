/*
 * Routes touches in two stages. Start subscribes Dispatch to the input officer; Dispatch chooses
 * the focused object at a touch start and passes the event on through inputTypeProcess, where
 * FocusOnAnObject has registered the handler for that object's kind. The handlers read
 * focusedObject again and turn the event into calls on it, while touchStartPoint,
 * previousTouchPoint and pinchFirstFrame carry what they need from one event to the next.
 */
#include "game/actors/LevelItemAndInputManagementOfficer.h"

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/actors/GetInputOfficer.h"
#include "game/actors/InputManager.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"

namespace game {

using ItemType = InteractibleObjectActor::ItemType;

void LevelItemAndInputManagementOfficer::Start() {
    InputManager* manager = InputManager::instance();
    GetInputOfficer* input = manager ? manager->getInputOfficer.get() : nullptr;
    if (!input) {
        base::Log::Warning("[LevelItemAndInputManagementOfficer] no InputManager with an input officer: no input");
        return;
    }
    // The lambda captures `this`, so the listener is registered with this object's life token as
    // its owner.
    input->InputProcess.AddListener([this](bool s, bool m, bool e, Vector2 p) { Dispatch(s, m, e, p); },
                                    {.owner = lifeToken()});
}

void LevelItemAndInputManagementOfficer::Dispatch(bool touchStart, bool touchMoved, bool touchEnded, Vector2 pos) {
    if (touchStart) {
        touchStartPoint = pos;
        clickPoint_ = pos;
        // A touch on nothing must not drive an object left focused by a touch that never ended
        // (a cancelled one).
        if (!IsItemClicked()) focusedObject = nullptr;
    }
    InteractibleObjectActor* focused = focusedObject.get();
    if (!focused) return;
    // The flag is read at each event, so an object that becomes interactable during a touch can
    // receive moves or an end without the start.
    if (focused->interactable) inputTypeProcess.Invoke(touchStart, touchMoved, touchEnded, pos);
    // Cleared after the invoke because the handlers fetch focusedObject themselves; cleared
    // earlier, they would return before handling the end.
    if (touchEnded) focusedObject = nullptr;
}

bool LevelItemAndInputManagementOfficer::IsItemClicked() {
    EventSystem* es = EventSystem::current();
    if (!es) return false;
    // Hits without the component are passed over, so a plain graphic in front of an object does
    // not keep it from being focused.
    for (const RaycastResult& hit : es->RaycastAll(clickPoint_)) {
        GameObject* go = hit.gameObject.get();
        if (!go) continue;
        if (auto* object = go->GetComponent<InteractibleObjectActor>()) {
            FocusOnAnObject(object);
            return true;
        }
    }
    return false;
}

void LevelItemAndInputManagementOfficer::FocusOnAnObject(InteractibleObjectActor* object) {
    // Still the same object, for example after a touch that never ended: its handler is already
    // registered.
    if (focusedObject.get() == object) return;
    focusedObject = object;
    if (LevelActor* level = levelActor.get()) object->relatedLevelTaskOfficer = level->levelTaskOfficer;
    // The listener outlives the focus, so the old one has to go first. Otherwise a drag object
    // focused after a touch object would get both TouchHandler and DragAndDropHandler.
    inputTypeProcess.RemoveAllListeners();
    using Handler = void (LevelItemAndInputManagementOfficer::*)(bool, bool, bool, Vector2);
    // Stays null for Accelerometer: such an object takes the focus, but the event has no listener
    // and its touches do nothing.
    Handler handler = nullptr;
    switch (object->selectedItemType) {
        case ItemType::Touch: handler = &LevelItemAndInputManagementOfficer::TouchHandler; break;
        case ItemType::DragAndDrop: handler = &LevelItemAndInputManagementOfficer::DragAndDropHandler; break;
        case ItemType::DragAndTouch: handler = &LevelItemAndInputManagementOfficer::DragAndTouchHandler; break;
        case ItemType::SwipeOver: handler = &LevelItemAndInputManagementOfficer::SwipeOverHandler; break;
        case ItemType::Slide: handler = &LevelItemAndInputManagementOfficer::SlideHandler; break;
        case ItemType::Accelerometer: break;  // takes no touch input
        case ItemType::Rotate: handler = &LevelItemAndInputManagementOfficer::RotateHandler; break;
        case ItemType::Pinch: handler = &LevelItemAndInputManagementOfficer::PinchHandler; break;
    }
    if (handler) inputTypeProcess.AddListener(this, handler);
}

// The object acts as the finger lands, not on release; moves are ignored.
void LevelItemAndInputManagementOfficer::TouchHandler(bool start, bool, bool ended, Vector2) {
    InteractibleObjectActor* o = focusedObject.get();
    if (!o) return;
    if (start) {
        o->TouchStart();
        o->TouchObject();
    } else if (ended) {
        o->TouchEnd();
    }
}

// The target is tested on release alone, and TouchEnd follows only when IsReachedTheTargetProcess
// returns false.
void LevelItemAndInputManagementOfficer::DragAndDropHandler(bool start, bool moved, bool ended, Vector2 pos) {
    InteractibleObjectActor* o = focusedObject.get();
    if (!o) return;
    if (start) o->TouchStart();
    else if (moved) o->MoveTheObject(pos);
    else if (ended && !o->IsReachedTheTargetProcess()) o->TouchEnd();
}

// Unlike DragAndDropHandler, tests the target after each move, ignores the result, and calls
// TouchEnd at every release.
void LevelItemAndInputManagementOfficer::DragAndTouchHandler(bool start, bool moved, bool ended, Vector2 pos) {
    InteractibleObjectActor* o = focusedObject.get();
    if (!o) return;
    if (start) {
        o->TouchStart();
    } else if (moved) {
        o->MoveTheObject(pos);
        o->IsReachedTheTargetProcess();
    } else if (ended) {
        o->TouchEnd();
    }
}

// Judges the swipe at release by the straight line from the start point, so a finger that returns
// to its start does not swipe. From (100, 100) to (400, 500) the vector is (300, 400) and the
// distance 500: a minimum of 499 accepts it, a minimum of 500 does not.
void LevelItemAndInputManagementOfficer::SwipeOverHandler(bool, bool, bool ended, Vector2 pos) {
    InteractibleObjectActor* o = focusedObject.get();
    if (!o || !ended) return;
    touchVector = pos - touchStartPoint;
    if (Vector2::Distance(pos, touchStartPoint) > o->swipeAcceptMinDistance) o->SwipeObject(touchVector);
}

void LevelItemAndInputManagementOfficer::SlideHandler(bool start, bool moved, bool ended, Vector2 pos) {
    InteractibleObjectActor* o = focusedObject.get();
    if (!o) return;
    if (start) {
        o->TouchStart();
        previousTouchPoint = pos;
    } else if (moved) {
        // The step is previous minus current: a finger going from x 100 to x 130 passes -30.
        // Storing the point afterwards makes the next step count from here and not from the touch
        // start.
        o->SlideObject(previousTouchPoint - pos);
        previousTouchPoint = pos;
    } else if (ended) {
        o->TouchEnd();
    }
}

void LevelItemAndInputManagementOfficer::RotateHandler(bool start, bool moved, bool ended, Vector2 pos) {
    InteractibleObjectActor* o = focusedObject.get();
    if (!o) return;
    if (start) {
        o->TouchStart();
        // The flags mark the phase, as in the handler's own parameters; the end of the touch
        // reaches the object through TouchEnd instead.
        o->RotateObject(true, false, false, pos);
    } else if (moved) {
        o->RotateObject(false, true, false, pos);
    } else if (ended) {
        o->TouchEnd();
    }
}

// Ignores the event's flags and reads the fingers from Input; the events merely set when it runs.
// pinchFirstFrame is true while no pinch is in progress.
void LevelItemAndInputManagementOfficer::PinchHandler(bool, bool, bool, Vector2) {
    InteractibleObjectActor* o = focusedObject.get();
    if (!o) return;
    // Fingers lifting in this frame no longer count: when both lift together the pinch ends
    // (and the next one starts afresh) instead of moving once more.
    int down = 0;
    for (const Touch& t : Input::touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) ++down;
    // The touchCount test guards GetTouch(1). With two touches of which one has Ended, touchCount
    // is 2 but `down` is 1, so the pinch is over.
    bool twoFingers = down >= 2 && Input::touchCount() >= 2;
    Vector3 first = twoFingers ? Vector3(Input::GetTouch(0).position) : Vector3::zero();
    Vector3 second = twoFingers ? Vector3(Input::GetTouch(1).position) : Vector3::zero();
    if (pinchFirstFrame) {
        // A single finger gets no TouchStart, and therefore no TouchEnd either.
        if (!twoFingers) return;
        o->TouchStart();
        pinchFirstFrame = false;
        pinching = true;
        o->PinchObject(true, false, false, first, second);
    } else if (twoFingers) {
        o->PinchObject(false, true, false, first, second);
    } else {
        // Armed again, so a second finger returning within the same touch begins a new pinch with
        // its own TouchStart.
        pinchFirstFrame = true;
        pinching = false;
        o->TouchEnd();
    }
}

}  // namespace game
