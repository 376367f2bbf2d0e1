/*
 * Repeats attempts until a shake wins. Start records the resting positions, lets trigger enter and
 * exit keep isTomOn and isLionOn current, and calls Go, which resets the scene and starts both
 * runs. An attempt is answered by OnShake or by the end of the lion's run, whichever comes first,
 * and canShake is the latch that shuts out the other. A losing answer hands Go to CrossInPlace as
 * its callback.
 */
#include "stories/Tom/Tom22.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Tom/TomKit.h"

namespace game {

void Tom22::Start() {
    if (tom) tomRT = tom->gameObject()->rectTransform();
    if (lion) lionRT = lion->gameObject()->rectTransform();
    if (!tomRT || !lionRT) return;
    // Slots 0 and 1 belong to the runners and 2 to 4 to the bridge pieces, so piece i is restored
    // from startPos[2 + i].
    startPos[0] = tomRT->anchoredPosition();
    startPos[1] = lionRT->anchoredPosition();
    for (int i = 0; i < 3; ++i)
        if (bridges[i]) startPos[2 + i] = bridges[i]->anchoredPosition();
    tom->OnTriggerEnter2d.AddListener([this](Collider2D&) { isTomOn = true; });
    tom->OnTriggerExit2d.AddListener([this](Collider2D&) { isTomOn = false; });
    lion->OnTriggerEnter2d.AddListener([this](Collider2D&) { isLionOn = true; });
    lion->OnTriggerExit2d.AddListener([this](Collider2D&) { isLionOn = false; });
    if (auto* shake = GetComponent<ShakeDetector>()) shake->onShake.AddListener(this, &Tom22::OnShake);
    Go();
}

void Tom22::Go() {
    canShake = true;
    // A fall to -5000 at speed 300 lasts about 17 s, far longer than the 2 s wait in OnShake.
    // Without these kills it would drag things down again after the reset.
    Tweens::Kill(tomRT.get());
    Tweens::Kill(lionRT.get());
    for (const Ref<RectTransform>& piece : bridges) Tweens::Kill(piece.get());
    tomRT->SetAnchoredPosition(startPos[0]);
    lionRT->SetAnchoredPosition(startPos[1]);
    for (int i = 0; i < 3; ++i) {
        if (!bridges[i]) continue;
        bridges[i]->SetAnchoredPosition(startPos[2 + i]);
        bridges[i]->SetLocalEulerAngles(Vector3::zero());
    }
    lionRT->SetLocalEulerAngles(Vector3::zero());
    tomRT->SetLocalEulerAngles(Vector3::zero());
    Tweens::AnchorPosX(tomRT.get(), targetX, dur).SetRelative();
    // Relative to the scene's starting x of 300 and 650, a targetX of -647 takes tom to -347 and
    // the lion to 3.
    Tweens::AnchorPosX(lionRT.get(), targetX, dur).SetRelative().OnComplete([this] {
        // The run is over: one answer per run, so a shake from now on changes nothing.
        if (!canShake) return;
        canShake = false;
        tom::CrossInPlace(*this, [this] { Go(); });
    });
}

void Tom22::Fall(RectTransform* runner) {
    Tweens::Kill(runner);
    Tweens::AnchorPosY(runner, -5000.0f, 300.0f).SetSpeedBased();
    Tweens::LocalRotate(runner, Vector3(0, 0, 360.0f * tom::RandomSign()), 3.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(-1, LoopType::Incremental);
}

void Tom22::OnShake() {
    if (!canShake) return;
    canShake = false;
    // Settled now and captured below, because the flags can change while the runners fall during
    // the 2 s wait.
    const bool won = !isTomOn && isLionOn;
    ExtensionMethods::Play(breakeAudio, false);
    for (const Ref<RectTransform>& piece : bridges) {
        if (!piece) continue;
        Tweens::AnchorPosY(piece.get(), -5000.0f, 300.0f).SetSpeedBased();
        float r = Random::Range(300.0f, 500.0f) * tom::RandomSign();
        Tweens::LocalRotate(piece.get(), Vector3(0, 0, r), Random::Range(2.0f, 4.0f));
    }
    // A runner still right of the middle stops where it is; one past it keeps running unless the
    // checks below make it fall.
    if (tomRT->anchoredPosition().x > 0.0f) Tweens::Kill(tomRT.get());
    if (lionRT->anchoredPosition().x > 0.0f) Tweens::Kill(lionRT.get());
    if (isTomOn) {
        ExtensionMethods::Play(fallAudio, false);
        Tweens::Kill(tomRT.get());
        Tweens::Kill(lionRT.get());
        Fall(tomRT.get());
    }
    if (isLionOn) {
        if (!isTomOn) ExtensionMethods::Play(fallAudio, false);
        Fall(lionRT.get());
    }
    ExtensionMethods::WaitAndDo(this, 2.0f, [this, won] {
        canShake = false;
        if (won) {
            level::Win(transform(), 1.0f);
            return;
        }
        tom::CrossInPlace(*this, [this] { Go(); });
    });
}

}  // namespace game
