/*
 * Runs a game of three presses, with count holding the accepted ones. SpeedUp judges each press by
 * the timers that Update advances and by the laces, then either sets a faster pace through Pace or
 * ends the attempt through ThrownOff. Once over is set, by the third good press or by a bad one,
 * further presses, the timers and the panting all stop.
 */
#include "stories/Fitness/Fitness8.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Fitness8::Start() {
    if (btn) btn->onPress.AddListener(this, &Fitness8::SpeedUp);
    if (btn1)
        ExtensionMethods::AddListenerOnce(btn1->onPress,
                                          [this] { ExtensionMethods::ReplaceWith(sholace1_1.get(), sholace1_2.get()); });
    if (btn2)
        ExtensionMethods::AddListenerOnce(btn2->onPress,
                                          [this] { ExtensionMethods::ReplaceWith(sholace2_1.get(), sholace2_2.get()); });
}

void Fitness8::Update() {
    if (over) return;
    // Each pace has its own timer, which advances only while that pace runs; at count 0 there is
    // nothing to time.
    float* timer = count == 1 ? &timer1 : count == 2 ? &timer2 : nullptr;
    if (!timer) return;
    *timer += Time::deltaTime();
    // A second at the pace and she breathes easy again.
    if (*timer >= 1.0f && level::Shown(face2)) ExtensionMethods::ReplaceWith(face2.get(), face1.get());
}

void Fitness8::SpeedUp() {
    if (over) return;
    switch (count) {
        case 0:
            StartCoroutine(Panting());
            count = 1;
            if (treadmill1AS) treadmill1AS->Play();
            Pace(0.5f, bantSpeed);
            ExtensionMethods::ReplaceWith(face1.get(), face2.get());
            level::Show(ter1, true);
            break;
        case 1:
            // A second press 0.9 s after the first finds timer1 below 1 and throws her off.
            if (timer1 < 1.0f) {
                ThrownOff();
                return;
            }
            if (treadmill1AS) treadmill1AS->Stop();
            if (treadmill2AS) treadmill2AS->Play();
            count = 2;
            ExtensionMethods::ReplaceWith(face1.get(), face2.get());
            Pace(0.25f, 2.0f * bantSpeed);
            level::Show(ter2, true);
            break;
        case 2:
            // The laces matter only at this press; a loose one lets the first two through.
            if (timer2 < 1.0f || level::Shown(sholace1_1) || level::Shown(sholace2_1)) {
                ThrownOff();
                return;
            }
            // Set at once and not when the delayed win fires, so a press during the 2.5 s run is
            // ignored. Update stops too, which leaves the strained face on.
            over = true;
            count = 3;
            ExtensionMethods::ReplaceWith(face1.get(), face2.get());
            Pace(0.2f, 2.5f * bantSpeed);
            ExtensionMethods::WaitAndDo(this, 2.5f, [this] {
                Tweens::Kill(girl, true);
                Tweens::Kill(bant, true);
                StopTreadmill();
                ExtensionMethods::ReplaceWith(girl->gameObject(), girl2.get());
                level::Show(exp, true);
                Win(nullptr, 2.5f);
            });
            break;
        default: break;
    }
}

// bob is the time of one way of the yoyo, so 0.5 gives a full up and down each second. beltSpeed
// is in units per second, not a duration, because the belt's tween is speed based.
void Fitness8::Pace(float bob, float beltSpeed) {
    // Each pace loops from where the first one started: completing the old endless loop would leave
    // the belt at its target (a loop from there to there stands still) and lift her a bob higher.
    if (!paced) {
        paced = true;
        if (girl) girlRest = girl->anchoredPosition();
        if (bant) beltStart = bant->anchoredPosition();
    }
    if (girl) {
        Tweens::Kill(girl);
        girl->SetAnchoredPosition(girlRest);
        Tweens::AnchorPosY(girl.get(), 30.0f, bob).SetRelative().SetLoops(-1, LoopType::Yoyo).SetId(girl);
    }
    if (bant && bantTarget) {
        Tweens::Kill(bant);
        bant->SetAnchoredPosition(beltStart);
        Tweens::AnchorPos(bant.get(), bantTarget->anchoredPosition(), beltSpeed)
            .SetSpeedBased()
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart)
            .SetId(bant);
    }
}

void Fitness8::ThrownOff() {
    StopTreadmill();
    over = true;
    Tweens::Kill(girl, true);
    Tweens::Kill(bant, true);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    if (girl) {
        // 5000 units at 400 a second take 12.5 s, so she is still flying when the 2 s given to Res
        // are up.
        Tweens::AnchorPosX(girl.get(), -5000.0f, 400.0f).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
        Tweens::Rotate(girl.get(), {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::WorldAxisAdd)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Restart);
    }
    Res(2.0f);
    ExtensionMethods::Play(flyAudio, false);
}

void Fitness8::StopTreadmill() {
    if (treadmill1AS) treadmill1AS->Stop();
    if (treadmill2AS) treadmill2AS->Stop();
}

Routine Fitness8::Panting() {
    while (true) {
        co_await WaitForSeconds{5.0f};
        // Checked after the wait, so a pause that outlasts the run ends without a sound.
        if (over) co_return;
        ExtensionMethods::Play(breatheAudio, false);
    }
}

}  // namespace game
