/*
 * Sets the stars pulsing and waits for the hive to touch the object named head. That contact swaps
 * hive and bear for their second pictures, sends the new bear off to the right and wins.
 */
#include "stories/Betty/Betty7.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty7::Start() {
    if (beeHive) beeHive->OnTriggerEnter2d.AddListener(this, &Betty7::OnHive);
    for (const Ref<GameObject>& star : stars)
        if (star) Tweens::Scale(star->transform(), 1.1f, 1.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void Betty7::OnHive(Collider2D& other) {
    if (other.name() != "head") return;
    ExtensionMethods::ReplaceWith(beeHive->gameObject(), beeHiveFloor.get());
    ExtensionMethods::Play(beeAudio, false);
    if (bear2) {
        ExtensionMethods::ReplaceWith(bear1.get(), bear2->gameObject());
        // With SetSpeedBased the 250 is units per second, so the full 5000 would take 20 s; the
        // win after 2.5 s comes while the bear is still running.
        Tweens::AnchorPosX(bear2.get(), 5000.0f, 250.0f).SetRelative().SetSpeedBased();
    }
    level::Win(transform(), 2.5f);
}

}  // namespace game
