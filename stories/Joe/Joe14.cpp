/*
 * Runs a one-shot archery level against a clock. OnShoot sends the arrow off, OnArrowHit counts
 * the hearts it touches, and Update restarts the level when waitTime has passed. Both endings
 * share the over flag: whichever sets it first shuts out the other.
 */
#include "stories/Joe/Joe14.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe14::Start() {
    if (btn) btn->onClick.AddListener(this, &Joe14::OnShoot);
    if (arrow)
        if (auto* emitter = arrow->gameObject()->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener(this, &Joe14::OnArrowHit);
}

void Joe14::Update() {
    if (over) return;
    timer += Time::deltaTime();
    if (timer < waitTime) return;
    // Set before the wolf moves, so an arrow that lands during its half-second run cannot win.
    over = true;
    if (!wolf || !joe) {
        level::Restart(*this, resetted);
        return;
    }
    Tweens::Move(wolf.get(), joe->position(), 0.5f).SetId(this).OnComplete(
        [this] { level::Restart(*this, resetted); });
}

void Joe14::OnShoot() {
    if (over || !arrow) return;
    ExtensionMethods::Play(arrowReleaseAudio, false);
    btn->SetInteractable(false);
    arrow->SetParent(transform());
    Tweens::AnchorPosX(arrow.get(), 5000.0f, arrowSpeed).SetSpeedBased().SetId(arrow.get());
}

void Joe14::OnArrowHit(Collider2D& other) {
    const std::string& name = other.name();
    if (name == "heart") {
        ExtensionMethods::Play(hitAudio, false);
        Tweens::Scale(other.transform(), Vector3::zero(), 0.25f);
        // Hits one and two just shrink their heart; the third goes on to the win, unless the time
        // ran out first.
        if (++count != 3 || over) return;
        over = true;
        Tween fade;
        if (wolf)
            if (auto* image = wolf->gameObject()->GetComponent<Image>())
                fade = Tweens::ColorTo(image, Color(1, 1, 1, 0), 0.75f).SetId(this);
        auto won = [this] {
            if (joeFace) joeFace->SetSprite(joeHappy);
            level::Win(transform(), 1.0f);
        };
        // Without a wolf or its image there is no fade to wait for, and the win comes at once.
        if (fade) fade.OnComplete(won);
        else won();
    } else if (name == "wolf") {
        // A hit on the wolf leaves over false, so the clock runs on and ends the attempt.
        if (over) return;
        ExtensionMethods::Play(hitAudio, false);
        arrow->gameObject()->SetActive(false);
        if (heart) heart->SetColor(Color(0, 0, 0, 1));
    }
}

}  // namespace game
