/*
 * Steers a bee towards the honey every frame and lets its contact with the finger set off the
 * ending. The finger is swapped and grows, then the car grows and drives to its target, and then
 * the win follows; each stage starts when the one before completes.
 */
#include "stories/Betty/Betty11.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty11::Start() {
    if (bee) beeRT = bee->gameObject()->rectTransform();
    if (honey) honeyRT = honey->gameObject()->rectTransform();
    if (bee) bee->OnTriggerEnter2d.AddListener(this, &Betty11::OnBee);
}

void Betty11::Update() {
    if (!beeRT || !honeyRT) return;
    const Vector2 to = honeyRT->anchoredPosition() - beeRT->anchoredPosition();
    const float d = to.magnitude();
    if (beeRT->gameObject()->activeSelf()) {
        // The bee hovers once it is close to the honey and speeds up again when it is taken away.
        const float target = d <= beeDistToComeOut ? 0.0f : beeMaxSpeed;
        // Each frame closes the fraction acc of the gap to the target speed: with acc 0.1 and a
        // target of 100, the speed goes 0, 10, 19.
        beeCurSpeed += (target - beeCurSpeed) * std::clamp(acc, 0.0f, 1.0f);
        // At practically zero distance there is no direction to take, and the division is avoided.
        const Vector2 direction = d > 0.00001f ? to / d : Vector2{};
        const Vector2 step = direction * Time::deltaTime() * beeCurSpeed;
        beeRT->SetAnchoredPosition(beeRT->anchoredPosition() + step);
        beeRT->SetLocalScale(step.x >= 0.0f ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
    } else if (d > beeDistToComeOut) {
        // A hidden bee comes out only once the honey lies beyond beeDistToComeOut, the same
        // distance within which a visible one slows down.
        beeRT->gameObject()->SetActive(true);
        ExtensionMethods::Play(beeAudio, false);
    }
}

void Betty11::OnBee(Collider2D& other) {
    if (other.name() != "finger" || !arm) return;
    // Below -10 degrees the contact is ignored; exactly -10 still counts.
    if (ExtensionMethods::ClampAngle_180(arm->angle()) < -10.0f) return;
    ExtensionMethods::Play(biteAudio, false);
    ExtensionMethods::ReplaceWith(other.gameObject(), finger2.get());
    if (!finger2) return;
    finger2->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    Tweens::Scale(finger2->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack, 2.5f).OnComplete([this] {
        ExtensionMethods::Play(arabaAudio, false);
        // The win hangs on the drive's end, so it needs both the car and its target.
        if (!car || !carTarget) return;
        Tweens::Scale(car.get(), 1.0f, 1.5f);
        Tweens::AnchorPos(car.get(), carTarget->anchoredPosition(), 1.5f).OnComplete([this] {
            if (betty) Tweens::AnchorPosY(betty.get(), 30.0f, 0.5f).SetRelative().SetLoops(-1, LoopType::Yoyo);
            level::Win(transform(), 1.5f);
        });
    });
}

}  // namespace game
