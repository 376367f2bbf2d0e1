/*
 * Turns a long press into an object that can be carried, and its delivery into a win. Start hooks
 * up the release and the trigger, Update times the press and swaps the pressed picture for the
 * draggable one, and OnFrog ends the level when that one reaches bettyTrig.
 */
#include "stories/Betty/Betty5.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Betty5::Start() {
    if (frog) frogBtn = frog->GetComponent<ButtonExtended>();
    if (frogBtn)
        frogBtn->onRelease.AddListener([this] {
            // Letting go clears the time, so the hold must be unbroken: 3 s, a release and 1 s
            // more do not add up to 4.
            timer = 0.0f;
            if (frog) frog->SetSprite(frog1);
        });
    if (frogDraggable) frogDraggable->OnTriggerEnter2d.AddListener(this, &Betty5::OnFrog);
}

void Betty5::Update() {
    if (frogBtn && frogBtn->isPressing()) timer += Time::deltaTime();
    if (!frog || !level::Shown(frog->gameObject())) return;
    if (frog->sprite() == frog1 && timer >= timerMax * 0.5f) frog->SetSprite(frog2);
    if (timer >= timerMax) {
        // The swap hides frog, so the visibility check above ends later frames early and the sound
        // plays once.
        ExtensionMethods::ReplaceWith(frog->gameObject(), frogDraggable ? frogDraggable->gameObject() : nullptr);
        ExtensionMethods::Play(sismeAudio, false);
    }
}

void Betty5::OnFrog(Collider2D& other) {
    if (other.name() != "bettyTrig") return;
    // The zone is switched off at the first contact, so a second one can't win again.
    other.SetEnabled(false);
    Transform* t = frogDraggable->transform();
    Tweens::Scale(t, 0.75f, 0.2f).SetLoops(2, LoopType::Yoyo);
    if (auto* image = frogDraggable->GetComponent<Image>()) image->SetSprite(frog1);
    level::Show(eyesClosed, false);
    ExtensionMethods::ReplaceWith(frogDraggable->gameObject(), frogKissing.get());
    for (const Ref<GameObject>& eye : eyesOpen) {
        if (!eye) continue;
        eye->SetActive(true);
        // Read before the scale is zeroed, since it is the size the eye must grow back to.
        const Vector3 own = eye->transform()->localScale();
        eye->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        Tweens::Scale(eye->transform(), own, 0.75f).SetEase(Ease::OutBack);
    }
    level::Win(transform(), 1.5f);
    ExtensionMethods::Play(kissAudio, false);
}

}  // namespace game
