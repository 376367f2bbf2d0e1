/*
 * Logs clicks on the button and, after a first wait of 3 s, makes it hop every 10 s for as long as
 * the coroutine runs.
 */
#include "game/menus/MainMenuOfferwallScript.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

namespace game {

void MainMenuOfferwallScript::Awake() {
    if (auto* button = GetComponent<Button>())
        button->onClick.AddListener([] { GameManager::LogFirebaseEvent("c_click_offerwall_main_screen"); });
    // Both moves aim at absolute heights taken from this stored position, so repeated bounces
    // cannot make the button drift.
    sp = transform()->position();
    StartCoroutine(Bounce());
}

Routine MainMenuOfferwallScript::Bounce() {
    co_await WaitForSeconds{3.0f};
    while (true) {
        Transform* t = transform();
        auto seq = Tweens::NewSequence();
        seq.Append(Tweens::MoveY(t, sp.y + 25.0f, 0.5f).SetEase(Ease::OutBack))
            .Append(Tweens::MoveY(t, sp.y, 0.2f).SetEase(Ease::Linear));
        co_await WaitForSeconds{10.0f};
    }
}

}  // namespace game
