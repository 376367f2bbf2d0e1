/*
 * Tips the items a little further each frame in the direction held in isLeft, which swipes change.
 * Touching either angle limit calls Res, and lasting until timerMax wins.
 */
#include "stories/Fitness/Fitness16.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/SwipeableItem.h"

namespace game {

void Fitness16::Start() {
    btnL->onSwiped.AddListener([this] { Drift(false); });
    btnR->onSwiped.AddListener([this] { Drift(true); });
}

void Fitness16::Drift(bool left) {
    if (isLeft != left) ExtensionMethods::Play(touchAudio, false);
    isLeft = left;
}

void Fitness16::Update() {
    if (over) return;
    // Back towards upright ten times faster than she tips away.
    float rate;
    // At angle 20 and speed 10, drifting down runs at -100 a second and reaches upright in 0.2 s,
    // then slows to -10.
    if (isLeft) rate = angle < 0.0f ? 10.0f * speed : speed;
    else rate = angle > 0.0f ? -10.0f * speed : -speed;
    angle += rate * Time::deltaTime();
    for (const Ref<Transform>& t : items) t->SetLocalEulerAngles({0.0f, 0.0f, angle});
    if (angle >= angleMax || angle <= angleMin) {
        over = true;
        Res(1.0f);
        return;
    }
    timer += Time::deltaTime();
    if (timer >= timerMax) {
        over = true;
        Win(nullptr, 1.5f);
    }
}

}  // namespace game
