/*
 * Rubbing and milking run independently and meet in cowIsCalm. A press starts a rub, Update adds
 * up its moving time, and passing timerMax sets the flag. A swipe stretches the teats, and Milked
 * reads the flag when that ends: calm brings the full bucket and the win, restless the fall and
 * Res.
 */
#include "stories/Emily/Emily11.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"

namespace game {

void Emily11::Start() {
    rubbing_ = gameObject()->GetComponent<AudioSource>();
    if (breasts) breasts->onSwiped.AddListener(this, &Emily11::OnSwiped);
    if (button) {
        button->onPress.AddListener([this] {
            buttonPressing = true;
            if (rubbing_) rubbing_->Play();
        });
        button->onRelease.AddListener(this, &Emily11::OnRelease);
    }
}

void Emily11::OnRelease() {
    if (cowIsCalm) return;
    buttonPressing = false;
    buttonStage = 0;
    // The count starts again with each press: two strokes of 1.5 s do not add up to pass a
    // timerMax of 2.
    buttonTimer = 0.0f;
    if (image && !catStages.empty()) image->SetSprite(catStages[0]);
    if (rubbing_) rubbing_->Stop();
}

void Emily11::Update() {
    if (cowIsCalm) return;
    const Vector3 mouse = Input::mousePosition();
    const Vector2 at{mouse.x, mouse.y};
    // Only a moving finger rubs: holding still does not calm her.
    if (buttonPressing && (at - lastMousePos).magnitude() > mousePosThreshold) {
        // A frame with too little movement adds nothing but keeps the sum, so a pause within one
        // press loses no progress.
        buttonTimer += Time::deltaTime();
        if (buttonTimer > timerMax && buttonStage == 0) {
            buttonStage = 1;
            if (image && catStages.size() > 1) image->SetSprite(catStages[1]);
            cowIsCalm = true;
            if (rubbing_) rubbing_->Stop();
            if (button) button->interactable = false;
        }
    }
    // Updated even while nothing is pressed, so the distance above covers one frame, not the gap
    // since the last rub.
    lastMousePos = at;
}

void Emily11::OnSwiped() {
    ExtensionMethods::Play(breastAudio, false);
    // The stretches are equally long (two loops of 0.5 s, 1 s in all), so one of them can carry
    // the single verdict; without teats there is none.
    Tween last;
    for (const auto& teat : breasRT)
        if (teat) last = Tweens::Scale(teat.get(), Vector3{1.0f, 1.4f, 1.0f}, 0.5f).SetLoops(2, LoopType::Yoyo);
    // The milking's end decides, whatever the cow was when it began.
    if (last.IsActive()) last.OnComplete([this] { Milked(); });
}

void Emily11::Milked() {
    if (cowIsCalm) {
        // A second swipe can end after the win has begun and must not win again.
        if (milked_) return;
        milked_ = true;
        ExtensionMethods::Play(milkAudio, false);
        if (bucket && bucketFull) {
            ExtensionMethods::ReplaceWith(bucket.get(), bucketFull.get());
            Tweens::Scale(bucketFull->transform(), 1.15f, 0.25f).SetLoops(2, LoopType::Yoyo);
        }
        if (emilyFace) emilyFace->SetSprite(emilyHappySprite);
        level::Win(transform(), 1.0f);
        return;
    }
    ExtensionMethods::Play(hitAudio, false);
    for (const auto& teat : breasRT) level::Show(teat, false);
    if (cow) cow->SetSprite(cowAngrySprite);
    if (emily && emilyFallen) ExtensionMethods::ReplaceWith(emily.get(), emilyFallen.get());
    Res();
}

void Emily11::Res() { level::Restart(*this, resetted); }

}  // namespace game
