/*
 * Runs a bath puzzle in which the two taps do nothing until the shower head has reached its
 * holder. Swapping showerWall for showerLong is the only record of that step, and both tap
 * handlers test it. Either tap then locks the pair and starts the water, and a delayed tween leads
 * to a restart or a win.
 */
#include "stories/Family/Family12.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family12::Start() {
    if (AudioManager* audio = AudioManager::instance()) audio->Stop(cryAudio);
    ExtensionMethods::Play(cryAudio, true);
    if (showerHead) showerHead->OnTriggerEnter2d.AddListener(this, &Family12::OnShowerHead);
    if (buttonWrong) buttonWrong->onPress.AddListener(this, &Family12::OnWrong);
    if (buttonRight) buttonRight->onPress.AddListener(this, &Family12::OnRight);
}

void Family12::OnShowerHead(Collider2D& other) {
    if (other.name() != "showerTrig") return;
    showerHead->gameObject()->SetActive(false);
    if (showerWall && showerLong) ExtensionMethods::ReplaceWith(showerWall.get(), showerLong.get());
    AudioManager::PlaySnap();
}

void Family12::TapTaken() {
    ExtensionMethods::Play(muslukAudio, false);
    // Both buttons are locked, whichever was pressed, so that a second press cannot start the
    // other ending while the first one's tween is waiting.
    if (buttonWrong) buttonWrong->interactable = false;
    if (buttonRight) buttonRight->interactable = false;
    level::Show(water, true);
    ExtensionMethods::Play(waterAudio, false);
}

void Family12::OnWrong() {
    if (!level::Shown(showerLong)) return;
    TapTaken();
    // The clouds stay as they are for the one-second delay, then go from alpha 0 to 1 in another
    // second, so the restart comes about two seconds after the press.
    Tweens::Number(0.0f, 1.0f, 1.0f, [this](float alpha) {
        for (const auto& cloud : extraClouds)
            if (cloud) cloud->SetColor(Color(1.0f, 1.0f, 1.0f, alpha));
    })
        .SetDelay(1.0f)
        .OnComplete([this] { Res(); });
}

void Family12::OnRight() {
    if (!level::Shown(showerLong)) return;
    TapTaken();
    if (!heatSign) return;
    // The win hangs on this fade's completion, so heatSign has to be set for the level to end.
    Tweens::ColorTo(heatSign.get(), Color(1.0f, 1.0f, 1.0f, 0.0f), 1.0f).SetDelay(1.0f).OnComplete([this] {
        if (AudioManager* audio = AudioManager::instance()) audio->Stop(cryAudio);
        ExtensionMethods::Play(babySmileAudio, false);
        for (const auto& go : sad) level::Show(go, false);
        for (const auto& go : happy) level::Show(go, true);
        level::Win(transform(), 1.0f);
    });
}

void Family12::Res() { level::Restart(*this, resetted); }

}  // namespace game
