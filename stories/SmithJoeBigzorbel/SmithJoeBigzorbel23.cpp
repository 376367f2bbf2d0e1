/*
 * Times a pipe burst against the player moving a puddle. The first press on the pipe shows a
 * crack; the second runs the rest of OnPipe, which reveals the puddle, waits and then picks Win or
 * Res. OnPlatform reports to it through the puddle's enabled flag, so both methods must agree on
 * what that flag means.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel23.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel23::Start() {
    ExtensionMethods::Play(basDonme, false);
    pipe->onPress.AddListener([this] { base::Forget(OnPipe(), "SmithJoeBigzorbel23 pipe"); });
    platform->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel23::OnPlatform);
    waterPile->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
}

base::Task<> SmithJoeBigzorbel23::OnPipe() {
    if (over) co_return;
    Tweens::ShakePosition(pipe->transform(), 0.3f, 10.0f, 10, 90.0f, false, true);
    ExtensionMethods::Play(boruCatlama, false);
    // The crack's active state doubles as the press counter.
    if (!crack->activeSelf()) {
        crack->SetActive(true);
        co_return;
    }
    // Set before the first wait, so presses during the sequence are ignored.
    over = true;
    co_await base::Delay(300, lifeToken());
    broken->SetActive(true);
    ExtensionMethods::Play(suyunDokulme, false);
    co_await base::Delay(500, lifeToken());
    ExtensionMethods::ReplaceWith(arachnos[0].get(), arachnos[1].get());
    ExtensionMethods::Play(dogsFight, false);
    waterPile->gameObject()->SetActive(true);
    co_await base::Delay(500, lifeToken());
    Tweens::LocalRotate(tail->transform(), {0.0f, 0.0f, -30.0f}, 2.0f).SetEase(Ease::Linear);
    if (Transform* stream = broken->transform()->childCount() > 0 ? broken->transform()->GetChild(0) : nullptr)
        stream->gameObject()->SetActive(false);
    // With the 500 ms wait above, the player has 2.5 s from the puddle's appearance to drag it
    // onto the platform; this wait also covers the 2.0 s turn of the tail.
    co_await base::Delay(2000, lifeToken());
    // The puddle counts only once it lies on the platform (it is then fixed there).
    if (waterPile->enabled()) {
        Tweens::Jump(monkemans[0]->transform(), joe->transform()->position(), 500.0f, 1, 1.0f);
        ExtensionMethods::Play(ziplama, false);
        Res(1.0f);
        co_return;
    }
    ExtensionMethods::ReplaceWith(monkemans[0].get(), monkemans[1].get());
    fallingLines->SetActive(true);
    Transform* m = monkemans[1]->transform();
    Tweens::Rotate(m, {0.0f, 0.0f, 80.0f}, 0.5f).SetEase(Ease::Linear);
    Tweens::Jump(m, monkemanLastPos->transform()->position(), 100.0f, 1, 1.0f).SetEase(Ease::Linear);
    ExtensionMethods::Play(maymunFallHit, false);
    Win(transform(), 1.5f);
}

void SmithJoeBigzorbel23::OnPlatform(Collider2D& other) {
    if (other.name() != "waterPile") return;
    // Disabling the drag item also tells OnPipe that the puddle was placed; without it the
    // sequence ends in Res.
    waterPile->SetEnabled(false);
    waterPile->transform()->SetPosition(platform->transform()->position());
    AudioManager::PlaySnap();
}

}  // namespace game
