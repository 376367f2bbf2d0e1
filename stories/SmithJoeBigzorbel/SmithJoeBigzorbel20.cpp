/*
 * Races a press against three swipes. Start lowers the press over five seconds, and its completion
 * callback calls Res unless the hole is already active. OnSwiped counts swipes and speeds up the
 * spin; the third starts Drill, which decides the race by activating the hole.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel20.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/SwipeableItem.h"

namespace game {

void SmithJoeBigzorbel20::Start() {
    ExtensionMethods::Play(smithYereInme, 0.5f);
    Tweens::MoveY(press->transform(), pressPos->transform()->position().y, 5.0f).SetEase(Ease::Linear).OnComplete([this] {
        if (hole->activeSelf()) return;
        ExtensionMethods::Play(dogsFight, false);
        Res(0.0f);
    });
    joe->swipeOptions[0].onSwiped.AddListener(this, &SmithJoeBigzorbel20::OnSwiped);
}

void SmithJoeBigzorbel20::OnSwiped() {
    ++swipeCnt;
    if (swipeCnt > 3) return;
    if (swish) swish->Play();
    // Each swipe spins Joe faster.
    Transform* t = joeRotate->transform();
    // The endless loop of the previous swipe has to go first, or both would turn Joe at once. A 60
    // degree step takes 0.1 s after one swipe, 0.05 s after two and about 0.033 s after three.
    Tweens::Kill(t);
    Tweens::LocalRotate(t, {0.0f, 60.0f, 0.0f}, 0.1f / static_cast<float>(swipeCnt))
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    if (swipeCnt == 3) base::Forget(Drill(), "SmithJoeBigzorbel20 drill");
}

base::Task<> SmithJoeBigzorbel20::Drill() {
    co_await base::Delay(1000, lifeToken());
    Tweens::Kill(joeRotate->transform());
    GameObject* body = joe->gameObject();
    ExtensionMethods::ReplaceWith(body, joeSpinning.get());
    Tweens::MoveX(joeSpinning->transform(), joePos->transform()->position().x, 0.8f).SetEase(Ease::Linear);
    co_await base::Delay(200, lifeToken());
    // This comes 1000 + 200 ms after the third swipe, so that swipe must fall within about 3.8 s
    // of the press starting.
    hole->SetActive(true);
    ExtensionMethods::Play(drill, false);
    // With the 200 ms before it, this fills the 0.8 s slide, so Joe's body returns as the drill
    // arrives.
    co_await base::Delay(600, lifeToken());
    body->transform()->SetPosition(joePos->transform()->position());
    joeRotate->transform()->SetRotation(Quaternion::identity());
    ExtensionMethods::ReplaceWith(joeSpinning.get(), body);
    Tweens::MoveX(smith->transform(), smithPos->transform()->position().x, 0.5f).SetEase(Ease::Linear);
    Win(transform(), 1.5f);
}

}  // namespace game
