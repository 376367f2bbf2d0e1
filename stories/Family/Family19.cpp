/*
 * Runs the preparations for a photo and judges them when the camera is pressed. Trigger contacts
 * record which child the comb touches, and Update turns brisk dragging into combing time for that
 * child. The lamp, the father and the children keep their state in which of two objects is shown,
 * and OnCamera reads that state once. A wrong photo restarts the level after a delay; a right one
 * grows into view and then wins.
 */
#include "stories/Family/Family19.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family19::Start() {
    AS = GetComponent<AudioSource>();
    if (comb)
        if (auto* emitter = comb->GetComponent<TriggerEmitter>()) {
            emitter->OnTriggerEnter2d.AddListener(this, &Family19::OnCombOn);
            emitter->OnTriggerExit2d.AddListener(this, &Family19::OnCombOff);
        }
    // The lamp is a pair of buttons that swap places: pressing lampClosed shows lampOpen and lifts
    // the dark, and pressing lampOpen undoes both, even after the rest is ready.
    if (lampClosed)
        lampClosed->onPress.AddListener([this] {
            ExtensionMethods::Play(lampAudio, false);
            if (lampOpen) ExtensionMethods::ReplaceWith(lampClosed->gameObject(), lampOpen->gameObject());
            level::Show(darkenss, false);
        });
    if (lampOpen)
        lampOpen->onPress.AddListener([this] {
            ExtensionMethods::Play(lampAudio, false);
            if (lampClosed) ExtensionMethods::ReplaceWith(lampOpen->gameObject(), lampClosed->gameObject());
            level::Show(darkenss, true);
        });
    if (biberon) biberon->OnTriggerEnter2d.AddListener(this, &Family19::OnBottle);
    if (cam) cam->onPress.AddListener(this, &Family19::OnCamera);
}

void Family19::Update() {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 at = ExtensionMethods::ScreenToCanvasPoint(canvas.get(), {mouse.x, mouse.y}, false);
    // A running average of movement per frame, in canvas units, so one jerk or pause counts
    // little. At a steady 10 units and a weight of 0.2 it goes 0, 2, 3.6 and passes the threshold
    // of 3 on the second frame.
    mousePosChange += (Vector2::Distance(lastMousePos, at) - mousePosChange) * Mathf::Clamp01(mousePosChangeAmount);
    if (comb && comb->dragging && mousePosChange > mousePosThreshold) {
        // One frame combs one child; while both are touched, the first gets the time.
        if (isKid1Touching) Comb(button1Timer, kid1, kid1_2);
        else if (isKid2Touching) Comb(button2Timer, kid2, kid2_2);
    } else if (AS && AS->isPlaying()) {
        AS->Stop();
    }
    lastMousePos = at;
}

// The timer is never set back, so strokes add up: 1.5 s and later 0.6 s make 2.1 s, past the limit
// of 2. The sound is started only when it isn't already playing, or it would begin again every
// frame.
void Family19::Comb(float& timer, const Ref<GameObject>& uncombed, const Ref<GameObject>& combed) {
    timer += Time::deltaTime();
    if (timer > timerMax) {
        if (uncombed && combed) ExtensionMethods::ReplaceWith(uncombed.get(), combed.get());
        if (AS) AS->Stop();
    } else if (AS && !AS->isPlaying()) {
        AS->Play();
    }
}

void Family19::OnCombOn(Collider2D& other) {
    if (other.name() == "kid1") isKid1Touching = true;
    else if (other.name() == "kid2") isKid2Touching = true;
}

void Family19::OnCombOff(Collider2D& other) {
    if (other.name() == "kid1") isKid1Touching = false;
    else if (other.name() == "kid2") isKid2Touching = false;
}

void Family19::OnBottle(Collider2D& other) {
    if (other.name() != "dadsad") return;
    if (dadSad && dadHappy) ExtensionMethods::ReplaceWith(dadSad.get(), dadHappy.get());
    biberon->gameObject()->SetActive(false);
    AudioManager::PlaySnap();
}

void Family19::OnCamera() {
    ExtensionMethods::Play(photoAudio, false);
    cam->interactable = false;
    // Judged at the press and captured by value below, so nothing that changes during the wait
    // alters the verdict.
    const bool right = lampOpen && lampOpen->gameObject()->activeSelf() && level::Shown(dadHappy) &&
                       level::Shown(kid1_2) && level::Shown(kid2_2);
    if (flash) {
        // The colour is read before the tween starts from white, so the flash fades back to what
        // it was.
        const Color own = flash->color();
        Tweens::ColorTo(flash.get(), own, 0.75f).From(Color::white());
    }
    if (lampClosed) lampClosed->interactable = false;
    if (biberon) biberon->SetEnabled(false);
    if (comb) comb->Disable();
    // For a right photo, this 1.5 s, the 1 s of growing and the 1.5 s passed to Win make four
    // seconds from the press.
    ExtensionMethods::WaitAndDo(this, 1.5f, [this, right] {
        if (!right) {
            Res();
            return;
        }
        if (darkness2) {
            darkness2->gameObject()->SetActive(true);
            const Color own = darkness2->color();
            Tweens::ColorTo(darkness2.get(), own, 0.5f).From(Color::black());
        }
        if (!photo) return;
        // The full size has to be read before the tween starts the photo from zero, as it is the
        // size to grow to.
        const Vector3 scale = photo->localScale();
        Tweens::Scale(photo.get(), scale, 1.0f).From(Vector3{}).OnComplete([this] { level::Win(transform(), 1.5f); });
    });
}

void Family19::Res() { level::Restart(*this, resetted); }

}  // namespace game
