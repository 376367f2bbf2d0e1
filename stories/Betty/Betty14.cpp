/*
 * Turns two goats dragged off their grass into a clash that sends Betty a horn. Update polls the
 * distances, and the angry sprite itself records which goats have left. The second angry goat
 * enables the Animator, whose clip events call back here and release the horn; its contact with
 * Betty starts the copter's departure and the win.
 */
#include "stories/Betty/Betty14.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty14::Start() {
    ExtensionMethods::Play(jumpAudio, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { ExtensionMethods::Play(jumpAudio, false); });
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] { ExtensionMethods::Play(jumpAudio, false); });
    if (betty1) Tweens::AnchorPosY(betty1.get(), 20.0f, 0.5f).SetRelative().SetLoops(-1, LoopType::Yoyo);
    // Tagged with the copter, so that the take-off can stop the hovering.
    if (copter)
        Tweens::AnchorPosY(copter.get(), 35.0f, 1.0f)
            .SetRelative()
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId(copter.get());
    if (boynuz) boynuz->OnTriggerEnter2d.AddListener(this, &Betty14::OnHorn);
}

void Betty14::Update() {
    CheckGoat(goat1.get(), ot1.get(), goat1Audio, goat2.get());
    // If both goats leave in the same frame, the first check still sees a calm partner and this
    // one sees an angry one, so a single clash starts.
    CheckGoat(goat2.get(), ot2.get(), goat2Audio, goat1.get());
}

// A goat taken from its grass turns angry, once; the second one to do so starts the clash.
void Betty14::CheckGoat(Image* goat, RectTransform* grass, const AudioClip& goatAudio, Image* other) {
    if (!goat || !grass || goat->sprite() == goatAngry) return;
    // Comparable because goat and grass share a parent. A goat starts 30 above its grass, so 40
    // sideways gives exactly 50 and it stays calm; anything further angers it.
    const Vector2 gap = goat->gameObject()->rectTransform()->anchoredPosition() - grass->anchoredPosition();
    if (gap.magnitude() <= minDist) return;
    ExtensionMethods::Play(otAudio, false);
    // The number is a delay: the bleat follows the grass sound by 0.2 s.
    ExtensionMethods::Play(goatAudio, 0.2f);
    goat->SetSprite(goatAngry);
    if (other && other->sprite() == goatAngry)
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            if (auto* clash = GetComponent<Animator>()) clash->SetEnabled(true);
        });
}

void Betty14::PlayCollideAudio() { ExtensionMethods::Play(collideAudio, false); }

void Betty14::AnimEnd() {
    if (auto* clash = GetComponent<Animator>()) clash->SetEnabled(false);
}

void Betty14::OnHorn(Collider2D& other) {
    if (other.name() != "betty1") return;
    ExtensionMethods::Play(hornAudio, false);
    if (betty1) ExtensionMethods::ReplaceWith(betty1->gameObject(), betty2.get());
    level::Show(boynuz->gameObject(), false);
    AudioManager::PlaySnap();
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        if (!copter) return;
        // The hover moves the same anchored position as the flight below, so it has to end first.
        Tweens::Kill(copter.get());
        ExtensionMethods::Play(copterAudio, false);
        Vector3 scale = copter->localScale();
        scale.x = -scale.x;
        copter->SetLocalScale(scale);
        if (copterTarge) Tweens::AnchorPos(copter.get(), copterTarge->anchoredPosition(), 1.5f);
        Tweens::Scale(copter.get(), Vector3(-1.0f, 1.0f, 1.0f), 1.5f);
        // The flight takes 1.5 s, so the win comes a second after it ends, 3.5 s after the horn
        // touched her.
        level::Win(transform(), 2.5f);
    });
}

}  // namespace game
