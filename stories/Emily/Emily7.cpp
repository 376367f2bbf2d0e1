/*
 * Makes a bee chase the honey and reacts to what it touches on the way. Update steers by the gap
 * between the two each frame, while OnBee, called by the bee's trigger, handles the flower and the
 * buds. They are tied by isBeeHoneyed: buds do nothing until the flower has set it, and the third
 * one opened wins.
 */
#include "stories/Emily/Emily7.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Emily7::Start() {
    if (bee) {
        beeRT_ = bee->gameObject()->rectTransform();
        bee->OnTriggerEnter2d.AddListener(this, &Emily7::OnBee);
    }
    if (honey) honeyRT_ = honey->gameObject()->rectTransform();
}

void Emily7::Update() {
    if (!beeRT_ || !honeyRT_) return;
    const Vector2 gap = honeyRT_->anchoredPosition() - beeRT_->anchoredPosition();
    const float d = gap.magnitude();
    // The bee stays hidden until the honey is more than 60 away, and starts flying the frame after
    // it appears.
    if (!beeRT_->gameObject()->activeSelf()) {
        if (d > beeDistToComeOut) {
            beeRT_->gameObject()->SetActive(true);
            ExtensionMethods::Play(beeAudio, false);
        }
        return;
    }
    const float target = d <= beeDistToComeOut ? 0.0f : beeMaxSpeed;
    // Eased per frame, not per second: with acc at 0.2 and a target of 150, the speed goes 0, 30,
    // 54.
    beeCurSpeed += (target - beeCurSpeed) * std::clamp(acc, 0.0f, 1.0f);
    const Vector2 dir = d < 0.00001f ? Vector2{} : gap / d;
    const Vector2 step = dir * Time::deltaTime() * beeCurSpeed;
    beeRT_->SetAnchoredPosition(beeRT_->anchoredPosition() + step);
    // It faces the way it flies.
    beeRT_->SetLocalScale(step.x >= 0.0f ? Vector3{-1.0f, 1.0f, 1.0f} : Vector3{1.0f, 1.0f, 1.0f});
}

void Emily7::OnBee(Collider2D& other) {
    const bool flower = other.name() == "flower";
    if (!flower && !(other.name() == "bud" && isBeeHoneyed)) return;
    // Each flower or bud counts once. A bud touched before the pollen has already returned above,
    // so its collider stays on for a later visit.
    other.SetEnabled(false);
    Transform* puffed = flower ? bee->transform() : other.transform();
    if (flower) {
        if (auto* picture = bee->gameObject()->GetComponent<Image>()) picture->SetSprite(beeHoneyed);
        ExtensionMethods::Play(polenAudio, false);
        isBeeHoneyed = true;
    } else {
        if (auto* picture = other.gameObject()->GetComponent<Image>()) picture->SetSprite(flowerSprite);
        ExtensionMethods::Play(flowerAudio, false);
    }
    Tweens::Scale(puffed, 1.2f, 0.25f).SetLoops(2, LoopType::Yoyo);
    // The flower is tested first, so it never raises count.
    if (!flower && ++count == 3) {
        level::Win(transform(), 1.0f);
        if (emilyFace) emilyFace->SetSprite(emilyHappySprite);
    }
}

}  // namespace game
