/*
 * Tilts the ship a little each frame towards the rail the crew last came near; a tilt beyond
 * kMaxTilt ends the level through Res, and lasting until timerMax wins it.
 */
#include "stories/CaptainMary/CaptainMary7.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"

namespace game {

void CaptainMary7::LateUpdate() {
    if (over || !guys || !ship) return;
    float x = std::clamp(guys->anchoredPosition().x, guysXMin, guysXMax);
    guys->SetAnchoredPosition({x, guys->anchoredPosition().y});
    // The heel changes side only near a rail; in between it keeps its way.
    if (isRight && x < guysXMin + 100.0f) isRight = false;
    // With the default limits the side flips above 202 and below -202; between them isRight holds.
    if (!isRight && x > guysXMax - 100.0f) isRight = true;
    const float dt = Time::deltaTime();
    Vector3 e = ship->localEulerAngles();
    e.z += isRight ? -dt * fallSpeed : dt * fallSpeed;
    ship->SetLocalEulerAngles(e);
    // Turns an angle of 350 into -10, so one limit serves both sides.
    const float angle = ExtensionMethods::ClampAngle_180(e.z);
    if (angle > kMaxTilt || angle < -kMaxTilt) {
        End();
        Res(0.0f);
    } else {
        timer += dt;
        if (timer >= timerMax) {
            End();
            Win(nullptr, 0.0f);
        }
    }
    x = guys->anchoredPosition().x;
    guys->SetAnchoredPosition({x, kCrewY});
}

void CaptainMary7::End() {
    // Stops LateUpdate at its first check, so the result is given once.
    over = true;
    if (auto* drag = guys->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
}

}  // namespace game
