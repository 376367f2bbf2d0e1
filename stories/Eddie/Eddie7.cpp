/*
 * Two contacts drive the level: the crab on the resting elephant swaps in the walking one and
 * sends it to targetPos, and the turtle on the walker starts Tom's fall and the win. The flag
 * over, set on the turtle's path, keeps the end of the walk from counting as a loss.
 */
#include "stories/Eddie/Eddie7.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie7::Start() {
    elephant->OnTriggerEnter2d.AddListener(this, &Eddie7::OnElephant);
    elephant2->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        base::Forget(OnWalkingElephant(other.gameObject()), "Eddie7 turtle");
    });
}

void Eddie7::OnElephant(Collider2D& other) {
    if (other.name() != "crab") return;
    ExtensionMethods::Play(blink, false);
    other.gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(elephant->gameObject(), elephant2->gameObject());
    ExtensionMethods::Play(elephantVoice, blink.length());
    Tweens::MoveX(elephant2->transform(), targetPos->transform()->position().x, 3.0f)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            if (!over) Res(0.0f);
        });
}

base::Task<> Eddie7::OnWalkingElephant(Ref<GameObject> other) {
    if (other->name() != "turtle") co_return;
    // Set before the first wait, as the 3-second walk may end while this coroutine is still
    // running its two seconds of animation.
    over = true;
    ExtensionMethods::Play(ziplama, false);
    Transform* t = tom->transform();
    Tweens::Move(other->transform(), t->position(), 1.0f);
    co_await base::Delay(1000, lifeToken());
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(false);
    ExtensionMethods::Play(dusme, false);
    Tweens::Move(t, tom2->transform()->position(), 1.0f);
    Tweens::Rotate(t, {0.0f, 0.0f, 180.0f}, 0.5f);
    // The delay equals the first turn's length: 180 degrees by 0.5 s, 360 by 1 s, when the move
    // ends too.
    Tweens::Rotate(t, {0.0f, 0.0f, 360.0f}, 0.5f).SetDelay(0.5f);
    co_await base::Delay(1000, lifeToken());
    ExtensionMethods::ReplaceWith(tom.get(), tom2.get());
    Win(transform(), 1.5f);
}

}  // namespace game
