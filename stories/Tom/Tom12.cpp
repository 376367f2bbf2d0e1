/*
 * Counts a timer down while moving the plane up or down each frame. Update does all the work, and
 * the over flag suspends it after a win or during the cross; Awake stores the position and time
 * that a restart returns to.
 */
#include "stories/Tom/Tom12.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "stories/Tom/TomKit.h"

namespace game {

void Tom12::Awake() {
    if (plane) planePos = plane->anchoredPosition();
    timer = timerMax;
}

void Tom12::Update() {
    if (over || !plane) return;
    timer -= Time::deltaTime();
    if (timerTextField) timerTextField->SetText(base::FormatValue(timer, "0.0"));
    // Time is checked before movement, so the frame that reaches zero wins without a band check.
    if (timer <= 0.0f) {
        if (timerTextField) timerTextField->SetText("0.0");
        over = true;
        if (auto* animator = plane->GetComponent<Animator>()) animator->SetEnabled(true);
        ExtensionMethods::Play(ses, false);
        level::Win(transform(), 1.0f);
        return;
    }
    float step = planeMoveSpeed * Time::deltaTime();
    Vector2 p = plane->anchoredPosition();
    p.y += GameManager::orientation() == DeviceOrientation::PortraitUpsideDown ? step : -step;
    plane->SetAnchoredPosition(p);
    if (p.y <= planeMaxY && p.y >= planeMinY) return;
    // Without this flag the next frame would still find the plane outside the band and start
    // another cross.
    over = true;
    tom::CrossInPlace(*this, [this] {
        over = false;
        plane->SetAnchoredPosition(planePos);
        timer = timerMax;
    });
}

}  // namespace game
