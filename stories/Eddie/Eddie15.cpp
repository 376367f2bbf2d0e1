/*
 * Runs two cannon shots on a chain of tween callbacks and waits, which the player can break. Shake
 * leads to FirstShot, then FirstLanded, a second Shake and SecondShot. The coconut appears when
 * the first ball lands, and its touch on the cannon starts Jam, which blows up the ship. Hit is
 * the shared way to lose.
 */
#include "stories/Eddie/Eddie15.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie15::Start() {
    eddie->GetComponent<DraggableItem>()->DragStartedEvent.AddListener([this] {
        ExtensionMethods::Play(disappear, false);
    });
    cannon->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.name() == "coco") base::Forget(Jam(), "Eddie15 coconut");
    });
    Shake(&Eddie15::FirstShot);
}

// The fire flickers at the cannon; its end is the shot.
void Eddie15::Shake(void (Eddie15::*next)()) {
    Tweens::ShakePosition(fire.get(), 3.0f, 30.0f, 10, 90.0f).OnComplete([this, next] { (this->*next)(); });
}

void Eddie15::FirstShot() {
    ExtensionMethods::Play(bombaPatlama, false);
    fire->gameObject()->SetActive(false);
    ball1->SetActive(true);
    Tweens::Move(ball1->transform(), target1->position(), 1.0f).OnComplete([this] {
        base::Forget(FirstLanded(), "Eddie15 first ball");
    });
}

base::Task<> Eddie15::FirstLanded() {
    ExtensionMethods::ReplaceWith(ball1.get(), coco->gameObject());
    ExtensionMethods::ReplaceWith(trees[0].get(), trees[1].get());
    // Measured in the plane, z left out. Eddie at his starting place (250, -500) is 20 from the
    // target at (250, -520) and is hit; at exactly 100 he is spared.
    const Vector3 d = eddie->transform()->position() - ball1->transform()->position();
    if (std::sqrt(d.x * d.x + d.y * d.y) < 100.0f) Hit();
    co_await base::Delay(1000, lifeToken());
    // The coconut in the cannon has switched its drag helper off.
    if (!coco->enabled()) co_return;
    fire->gameObject()->SetActive(true);
    Shake(&Eddie15::SecondShot);
}

void Eddie15::SecondShot() {
    ExtensionMethods::Play(bombaPatlama, false);
    fire->gameObject()->SetActive(false);
    ball2->SetActive(true);
    // Aimed at where Eddie stands when it is fired, and no distance is measured on arrival:
    // dragging him away does not help.
    Tweens::Move(ball2->transform(), eddie->transform()->position(), 1.0f).OnComplete([this] {
        ball2->SetActive(false);
        Hit();
    });
}

void Eddie15::Hit() {
    Tweens::Rotate(eddie->transform(), {0.0f, 0.0f, -80.0f}, 0.5f);
    Res(0.0f);
}

base::Task<> Eddie15::Jam() {
    ExtensionMethods::Play(yerlesme, false);
    fire->gameObject()->SetActive(false);
    coco->dragging = false;
    // Switching the helper off is also the signal FirstLanded reads: a coconut loaded during its 1
    // s pause finds no shake to kill yet, and that check keeps the second one from starting.
    coco->Disable();
    coco->transform()->SetPosition(cannon->transform()->position());
    // A shake killed never ends, so the second shot is never fired.
    Tweens::Kill(fire.get());
    co_await base::Delay(1000, lifeToken());
    for (const Ref<GameObject>& explosion : fires) {
        ExtensionMethods::Play(bombaPatlama, false);
        explosion->SetActive(true);
        Tweens::Scale(explosion->transform(), 3.0f, 1.0f);
        co_await base::Delay(1000, lifeToken());
        explosion->SetActive(false);
    }
    coco->gameObject()->SetActive(false);
    Tweens::Move(ship.get(), {-300.0f, -200.0f, 0.0f}, 1.0f).SetRelative();
    ExtensionMethods::Play(disappear, false);
    Win(transform(), 1.5f);
}

}  // namespace game
