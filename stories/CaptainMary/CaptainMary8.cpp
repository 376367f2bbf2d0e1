/*
 * Turns the wheel's angle into progress kept in one timer, which grows while the angle lies inside
 * the current window and runs back outside it. The share of kHold reached sets both how far an
 * island has come towards its target and how large it is. Two stages run in turn, one island each,
 * and the second ends the level.
 */
#include "stories/CaptainMary/CaptainMary8.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/RotateableItem.h"

namespace game {

void CaptainMary8::Start() {
    if (island1) island1Pos = {island1->position().x, island1->position().y};
    if (island2) island2Pos = {island2->position().x, island2->position().y};
}

float CaptainMary8::Steer(float a, float low, float high) {
    const float dt = Time::deltaTime();
    if (low < a && a < high) timer += dt;
    else if (timer > 0.0f) timer = std::max(0.0f, timer - dt);
    return std::clamp(timer / kHold, 0.0f, 1.0f);
}

void CaptainMary8::Place(Transform* island, Vector2 from, const Transform* target, float f, bool sounds) {
    if (!island || !target) return;
    const Vector3 to = target->position();
    island->SetPosition({from.x + f * (to.x - from.x), from.y + f * (to.y - from.y), 0.0f});
    // Halfway through the hold f is 0.5, so a target scale of 1.8 gives 0.9.
    const float scale = f * target->localScale().x;
    if (sounds) {
        // Read before the new scale is written below, as the comparison needs the previous size;
        // the flag lets a sound start only when the direction changes.
        const float now = island->localScale().x;
        if (scale > now && !isGettingCloser) {
            ExtensionMethods::Play(appearAudio, false);
            if (AudioManager* am = AudioManager::instance()) am->Stop(disappearAudio);
            isGettingCloser = true;
        } else if (scale < now && isGettingCloser) {
            ExtensionMethods::Play(disappearAudio, false);
            if (AudioManager* am = AudioManager::instance()) am->Stop(appearAudio);
            isGettingCloser = false;
        }
    }
    island->SetLocalScale({scale, scale, 0.0f});
}

void CaptainMary8::Update() {
    if (over || !wheel) return;
    if (needle) needle->SetLocalEulerAngles({0.0f, 0.0f, wheel->angle()});
    const float a = ExtensionMethods::ClampAngle0360(wheel->angle());
    if (stage == 0) {
        Place(island1.get(), island1Pos, island1Target.get(), Steer(a, kLow1, kHigh1), false);
        if (timer >= kHold) {
            stage = 1;
            // Both stages share the timer, so without this the second island would arrive at once.
            timer = 0.0f;
        }
        return;
    }
    Place(island2.get(), island2Pos, island2Target.get(), Steer(a, kLow2, kHigh2), true);
    if (timer >= kHold) {
        over = true;
        wheel->SetEnabled(false);
        AudioManager::PlaySnap();
        Win(nullptr, 1.5f);
    }
}

}  // namespace game
