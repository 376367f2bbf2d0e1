#pragma once
// Reduces the raw finger (the first touch on a phone, the left mouse button elsewhere) to a
// stream of (start, moved, ended, position) events, exactly one flag set in each, with the
// position in screen pixels. A touch that begins on a UI element tagged "NoTouchUI" raises
// nothing until it lifts. Actors end a running touch early with forceEndTouch: the ended event
// comes at the next reading.
#include <functional>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class GetInputOfficer : public Behaviour {
public:
    using InputTypeProcess = std::function<void(bool touchStart, bool touchMoved, bool touchEnded, Vector2 touchPos)>;

    GetInputOfficer() = default;
    GetInputOfficer(const GetInputOfficer&) = default;

    bool touchable = false;
    bool forceEndTouch = false;
    bool previousMouseState = false;
    // Read every physics step instead of every frame.
    bool isFixedUpdate = false;
    bool uiTouched = false;
    Vector2 lastMousePos;
    Event<bool, bool, bool, Vector2> InputProcess;

    // Raises InputProcess with the given values (scripted input).
    void InputManagerInjector(bool touchStart, bool touchMoved, bool touchEnded, Vector2 touchPos);
    void RemoveAllInputProcesses();
    // A UI element tagged "NoTouchUI" is under the mouse (on a phone, the first touch).
    bool IsPointerOverUIObject() const;

    void Update() override;
    void FixedUpdate() override;

private:
    void ReadInput();
    void ReadTouch();
    void ReadMouse();
    bool CheckOnUIClick();
    void Raise(bool start, bool moved, bool ended, Vector2 pos);
};

}  // namespace game
