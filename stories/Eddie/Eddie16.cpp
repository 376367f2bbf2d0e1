/*
 * Turns the spider's size into events, then lets one timed loop and one trigger settle the level.
 * Update polls the scale and starts Fire once; Fire launches the same arrow object again and
 * again, and OnArrow ends that loop through over when the arrow meets the barrel.
 */
#include "stories/Eddie/Eddie16.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie16::Start() {
    arrowSp = arrow->transform()->position();
    arrow->OnTriggerEnter2d.AddListener(this, &Eddie16::OnArrow);
}

void Eddie16::Update() {
    const float size = spider->localScale().x;
    if (!spiderDone && size > 0.5f) {
        spiderDone = true;
        ExtensionMethods::Play(scream, false);
        Tweens::Move(people.get(), {-500.0f, 200.0f, 0.0f}, 1.0f).SetRelative();
        Tweens::Move(joe.get(), joePos->position(), 1.0f);
        base::Forget(Fire(), "Eddie16 arrows");
    }
    if (!pinchSoundPlayed && size > 0.25f) {
        pinchSoundPlayed = true;
        ExtensionMethods::Play(bulutAppear, false);
    }
}

base::Task<> Eddie16::Fire() {
    while (!over) {
        co_await base::Delay(2000, lifeToken());
        // OnArrow may set over during either wait, so it is tested again after each.
        if (over) co_return;
        Transform* t = arrow->transform();
        t->SetPosition(arrowSp);
        arrow->gameObject()->SetActive(true);
        Tweens::Move(t, spider->position(), 1.0f);
        ExtensionMethods::Play(okuSalma, false);
        co_await base::Delay(1000, lifeToken());
        arrow->gameObject()->SetActive(false);
        if (over) co_return;
        ExtensionMethods::Play(okVurma, false);
        Tweens::ShakePosition(spider.get(), 0.5f, 10.0f, 10, 90.0f);
    }
}

void Eddie16::OnArrow(Collider2D& other) {
    if (other.name() != "barrel") return;
    over = true;
    arrow->gameObject()->SetActive(false);
    explosion->SetActive(true);
    ExtensionMethods::Play(bombaPatlama, false);
    // As a child of the arrow just hidden it would stay hidden too; under the level it shows, in
    // the same place.
    explosion->transform()->SetParent(transform(), true);
    other.gameObject()->SetActive(false);
    const Vector3 d = joe->position() - explosion->transform()->position();
    // At the arrow's start, (-200, -520), Joe at (-250, -650) is about 139 away and the level is
    // won; at the spider's (0, 450) it is about 1128 and lost.
    if (std::sqrt(d.x * d.x + d.y * d.y) < 250.0f) {
        Tweens::MoveX(joe.get(), -300.0f, 1.0f).SetRelative();
        Tweens::Rotate(joe.get(), {0.0f, 0.0f, 80.0f}, 1.0f);
        Win(transform(), 1.5f);
    } else {
        Res(0.0f);
    }
}

}  // namespace game
