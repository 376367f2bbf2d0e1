/*
 * Runs a hold-to-dig level: press and release move the arm and swap the posters, while Update adds
 * up the held time in curVal and checks the guard. Being seen or reaching maxVal sets over, which
 * ends the checks.
 */
#include "stories/Prison/Prison6.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Prison/PrisonKit.h"

namespace game {

void Prison6::Start() {
    const Vector2 start = guard->anchoredPosition();
    guardPos = {start.x, start.y, 0.0f};
    prison::Patrol(guard.get(), guardTarget->anchoredPosition(), {guardPos.x, guardPos.y}, guardMoveDur, guardWaitDur);
    btn->onPress.AddListener([this] { Pressed(); });
    btn->onRelease.AddListener([this] { Released(); });
}

void Prison6::Pressed() {
    ExtensionMethods::Play(paperAudio, false);
    ExtensionMethods::ReplaceWith(poster1.get(), poster2.get());
    // Raising, swinging and lowering share the id arm, so this stops whichever is running before a
    // new one starts.
    Tweens::Kill(arm);
    Tweens::LocalRotate(arm.get(), {0.0f, 0.0f, armAngle}, armMoveDur).SetId(arm).OnComplete([this] {
        Tweens::LocalRotate(arm.get(), {0.0f, 0.0f, 10.0f}, 0.25f)
            .SetRelative()
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine)
            .SetId(arm)
            .OnStepComplete([this] {
                // With i starting at 0, the second, fourth and later even swings sound; i is not
                // reset between holds.
                if (i % 2 == 1) ExtensionMethods::Play(hitAudio, false);
                ++i;
            });
    });
}

void Prison6::Released() {
    ExtensionMethods::ReplaceWith(poster2.get(), poster1.get());
    Tweens::Kill(arm);
    Tweens::LocalRotate(arm.get(), {0.0f, 0.0f, 0.0f}, armMoveDur).SetId(arm);
}

void Prison6::Update() {
    if (over) return;
    if (btn->isPressing()) {
        const float x = guard->anchoredPosition().x;
        if (x >= guardXMin && x <= guardXMax) {
            over = true;
            // Ends the patrol first; killed after the next line, the hop would stop too.
            Tweens::Kill(guard);
            Tweens::AnchorPosY(guard.get(), 60.0f, 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo);
            // Taken off the guard so that the sign does not hop with him.
            disclamer->SetParent(transform(), true);
            Tweens::Scale(disclamer.get(), 1.0f, 0.75f).SetEase(Ease::OutBack);
            Res(1.5f);
            return;
        }
        curVal += Time::deltaTime();
        // With maxVal 6, 3 seconds dug give a scale of 0.6.
        const float s = ExtensionMethods::MapClamped(curVal, 0.0f, maxVal, 0.2f, 1.0f);
        hole->SetLocalScale({s, s, s});
    }
    // Outside the held branch, so a full curVal wins even when released.
    if (curVal >= maxVal) {
        over = true;
        Tweens::Kill(guard);
        ExtensionMethods::ReplaceWith(face1.get(), face2.get());
        Win(nullptr, 1.5f);
    }
}

}  // namespace game
