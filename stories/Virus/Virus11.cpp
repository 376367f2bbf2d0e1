/*
 * Each frame checks the arm's angle and runs a timer; when the timer ends, snapped alone decides
 * between the win picture and the droplets with a restart.
 */
#include "stories/Virus/Virus11.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/RotateableItem.h"

namespace game {

void Virus11::Update() {
    if (over) return;
    // Checked before the timer, so an arm raised in the very frame of the sneeze still counts.
    // Once snapped, the arm is disabled and cannot be lowered again.
    if (!snapped && arm && arm->angle() > 70.0f) {
        snapped = true;
        arm->SetEnabled(false);
        arm->transform()->SetLocalEulerAngles({0.0f, 0.0f, 72.0f});
        AudioManager::PlaySnap();
    }
    timer += Time::deltaTime();
    if (timer >= timerMax) Sneeze();
}

void Virus11::Sneeze() {
    over = true;
    if (arm) arm->SetEnabled(false);
    ExtensionMethods::Play(hapsuAudio, false);
    if (snapped) {
        for (const auto& go : all) level::Show(go, false);
        level::Show(winImg, true);
        level::Win(transform(), 1.0f);
        return;
    }
    if (head1) ExtensionMethods::ReplaceWith(head1.get(), head2.get());
    if (drops) {
        drops->gameObject()->SetActive(true);
        Tweens::ColorTo(drops.get(), Color(1, 1, 1, 0), 1.0f).SetEase(Ease::InQuad);
        Tweens::Scale(drops->transform(), 1.3f, 1.0f);
    }
    // The restart waits 1 s, as long as the droplets take to fade and grow.
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { level::Restart(*this, resetted); });
}

}  // namespace game
