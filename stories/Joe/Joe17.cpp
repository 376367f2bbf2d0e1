/*
 * Sets the troll's walk against a single shake. Update walks him left and restarts the level once
 * he is past kTrollEscapeX, while a shake drops the piano and OnPianoLanded judges where he is by
 * then. Whichever ending comes first sets over, which stops the walk and shuts out the other. The
 * arrow's flight and return never touch over.
 */
#include "stories/Joe/Joe17.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe17::Start() {
    if (arrow) arrowPos = arrow->anchoredPosition();
    if (auto* shake = gameObject()->GetComponent<ShakeDetector>())
        ExtensionMethods::AddListenerOnce(shake->onShake, [this] { OnShake(); });
    if (joeBtn) joeBtn->onPress.AddListener(this, &Joe17::OnJoe);
    if (arrow)
        if (auto* emitter = arrow->gameObject()->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener(this, &Joe17::OnArrowHit);
}

void Joe17::Update() {
    if (over || !troll) return;
    Vector2 p = troll->anchoredPosition();
    troll->SetAnchoredPosition({p.x - trollSpeed * Time::deltaTime(), p.y});
    if (troll->anchoredPosition().x >= kTrollEscapeX) return;
    over = true;
    level::Restart(*this, resetted);
}

void Joe17::OnShake() {
    ExtensionMethods::Play(pianoHitAudio, 0.2f);
    if (piano) Tweens::AnchorPosY(piano.get(), pianoTargetY, 0.5f).SetId(this);
    // Judged halfway through the 0.5 s fall. At 150 units a second he walks 37.5 more, so a shake
    // at x 120 is judged at 82.5, inside 50 to 115.
    ExtensionMethods::WaitAndDo(this, 0.25f, [this] { OnPianoLanded(); });
}

void Joe17::OnPianoLanded() {
    if (over || !troll) return;
    float x = troll->anchoredPosition().x;
    // A miss leaves over unset, so he walks on to the escape line.
    if (!(trollPosMin < x && x < trollPosMax)) return;
    over = true;
    ExtensionMethods::Play(trollHitAudio, 0.35f);
    troll->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    level::Win(transform(), 1.0f);
}

void Joe17::OnJoe() {
    joeBtn->interactable = false;
    if (t.IsPlaying() || !arrow) return;
    ExtensionMethods::Play(arrowReleaseAudio, false);
    Vector3 right = arrow->right();
    // Speed-based, so arrowSpeed is units per second, not a duration.
    t = Tweens::AnchorPos(arrow.get(), Vector2(right.x, right.y) * 5000.0f, arrowSpeed)
            .SetRelative()
            .SetSpeedBased()
            .SetId(arrow.get());
}

void Joe17::OnArrowHit(Collider2D&) {
    // Stopped before the reset, or the flight would carry the arrow off again.
    if (t.IsPlaying()) t.Kill();
    ExtensionMethods::Play(arrowHitAudio, false);
    arrow->SetAnchoredPosition(arrowPos);
    if (joeBtn) joeBtn->interactable = true;
}

}  // namespace game
