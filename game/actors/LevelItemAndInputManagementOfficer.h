#pragma once
// Hands the input officer's events to the object under the finger: at each touch start the
// front-most UI hit that carries an InteractibleObjectActor is focused, and the events of that
// touch go to the handler of the object's kind while it is interactable. The focus ends with
// the touch.
#include <functional>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class InteractibleObjectActor;
class LevelActor;

class LevelItemAndInputManagementOfficer : public Behaviour {
public:
    using InputTypeProcess = std::function<void(bool touchStart, bool touchMoved, bool touchEnded, Vector2 touchPos)>;

    LevelItemAndInputManagementOfficer() = default;
    LevelItemAndInputManagementOfficer(const LevelItemAndInputManagementOfficer&) = default;

    Ref<LevelActor> levelActor;
    // The level's default drag area.
    Ref<Transform> leftBorder;
    Ref<Transform> rightBorder;
    Ref<Transform> topBorder;
    Ref<Transform> bottomBorder;
    Ref<InteractibleObjectActor> focusedObject;
    Vector2 touchStartPoint;
    Vector2 previousTouchPoint;
    Vector2 touchVector;
    bool pinchFirstFrame = true;
    bool pinching = false;
    // Holds at most the handler of the focused object's kind.
    Event<bool, bool, bool, Vector2> inputTypeProcess;

    // Focuses the front-most object under the touch; whether one was found.
    bool IsItemClicked();
    void RemoveAllInputTypeProcesses() { inputTypeProcess.RemoveAllListeners(); }

    void Start() override;

private:
    void Dispatch(bool touchStart, bool touchMoved, bool touchEnded, Vector2 pos);
    void FocusOnAnObject(InteractibleObjectActor* object);
    void TouchHandler(bool start, bool moved, bool ended, Vector2 pos);
    void DragAndDropHandler(bool start, bool moved, bool ended, Vector2 pos);
    void DragAndTouchHandler(bool start, bool moved, bool ended, Vector2 pos);
    void SwipeOverHandler(bool start, bool moved, bool ended, Vector2 pos);
    void SlideHandler(bool start, bool moved, bool ended, Vector2 pos);
    void RotateHandler(bool start, bool moved, bool ended, Vector2 pos);
    void PinchHandler(bool start, bool moved, bool ended, Vector2 pos);

    Vector2 clickPoint_;  // where the touch being focused started
};

}  // namespace game
