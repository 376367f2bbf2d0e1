/*
 * Pairs two dumbbells with two hands and lets an arm lift only while the moon is big enough.
 * OnDumble fills a hand, then either lifts at once or starts the strain; Update ends the strain
 * when the moon has grown. The active red face is the shared sign of straining: Update acts on it
 * and Breathe loops by it.
 */
#include "stories/Fitness/Fitness11.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness11::Start() {
    for (const Ref<TriggerEmitter>& dumble : dumbles) {
        Ref<TriggerEmitter> own = dumble;
        dumble->OnTriggerEnter2d.AddListener([this, own](Collider2D& other) { OnDumble(own, other); });
    }
}

void Fitness11::OnDumble(const Ref<TriggerEmitter>& dumble, Collider2D& other) {
    RectTransform* arm = nullptr;
    GameObject* placed = nullptr;
    float angle = 0.0f;
    float lift = 0.0f;
    if (other.name() == "trig1") {
        arm = armR.get();
        placed = dumblesPlaced[0].get();
        angle = 295.0f;
        lift = 40.0f;
    } else if (other.name() == "trig2") {
        arm = armL.get();
        placed = dumblesPlaced[1].get();
        angle = -113.0f;
        lift = -40.0f;
    } else {
        return;
    }
    // A filled hand's zone goes off, so it takes no second dumbbell.
    other.SetEnabled(false);
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(dumble->gameObject(), placed);
    arm->SetLocalEulerAngles({0.0f, 0.0f, angle});
    if (isMoonScaled) {
        Lift(arm, lift);
        return;
    }
    // Too heavy under a small moon: the arm trembles and she goes red.
    Tweens::LocalRotate(arm, {0.0f, 0.0f, 1.0f}, 0.1f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(arm);
    faceRed->SetActive(true);
    // The handle stays set after Breathe ends, so a later strain starts no second routine.
    if (!c) c = StartCoroutine(Breathe());
}

void Fitness11::Update() {
    isMoonScaled = moon->localScale().x >= 2.4f;
    if (!isMoonScaled || !faceRed->activeSelf()) return;
    // Cleared first, so the arms below are not lifted again on the next frame.
    faceRed->SetActive(false);
    if (dumblesPlaced[0]->activeSelf()) {
        Tweens::Kill(armR.get(), true);
        Lift(armR.get(), 40.0f);
    }
    if (dumblesPlaced[1]->activeSelf()) {
        Tweens::Kill(armL.get(), true);
        Lift(armL.get(), -40.0f);
    }
}

void Fitness11::Lift(RectTransform* arm, float degrees) {
    StartCoroutine(Swish());
    // The turn is relative to the holding angle: armR swings between 295 and 335 degrees, armL
    // between -113 and -153.
    Tweens::LocalRotate(arm, {0.0f, 0.0f, degrees}, 1.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::InOutQuint)
        .SetLoops(-1, LoopType::Yoyo);
    ++count;
    if (count == 2) {
        over = true;
        faceRed->SetActive(false);
        Win(nullptr, 1.5f);
    }
}

Routine Fitness11::Breathe() {
    // The face is checked every 5 seconds, so hiding it ends the breathing at the next check.
    while (faceRed->activeSelf()) {
        ExtensionMethods::Play(breatheAudio, false);
        co_await WaitForSeconds{5.0f};
    }
}

Routine Fitness11::Swish() {
    // Never ends by itself; each lift adds its own swish, one per one-second half swing.
    while (true) {
        ExtensionMethods::Play(swishAudio, 0.2f);
        co_await WaitForSeconds{1.0f};
    }
}

}  // namespace game
