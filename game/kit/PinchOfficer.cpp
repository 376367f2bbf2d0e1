/*
 * While pinchFirstFrame is set, Update waits for a second touch and records the start distance;
 * after that it measures against that distance until no touch is left.
 */
#include "game/kit/PinchOfficer.h"

#include "engine/input/Input.h"

namespace game {

namespace {
float FirstTwoDistance() { return Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position); }
}  // namespace

void PinchOfficer::Update() {
    int touches = Input::touchCount();
    if (pinchFirstFrame) {
        if (touches > 1) {
            pinchStartProcess.Invoke();
            pinchFirstFrame = false;
            pinching = true;
            pinchStartDistance = FirstTwoDistance();
        }
        return;
    }
    if (touches > 1) {
        pinchCurrentDistance = FirstTwoDistance();
        // Start 200, now 300 and maximum 400 give 0.25. With one finger left neither branch runs,
        // so the last size holds.
        pinchSize = pinchMaxDistance != 0.0f ? (pinchCurrentDistance - pinchStartDistance) / pinchMaxDistance : 0.0f;
    } else if (touches == 0) {
        pinchSize = 0.0f;
        pinchFirstFrame = true;
        pinching = false;
    }
}

}  // namespace game
