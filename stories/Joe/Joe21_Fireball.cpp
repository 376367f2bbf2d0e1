/*
 * Moves the ball in Update until it touches the vent, then leaves it to a chain of tweens that
 * shrinks it, brings it out at target1 and takes it to target2. Both ways of ending go through
 * Finish, which destroys the object and calls the matching callback once.
 */
#include "stories/Joe/Joe21_Fireball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/core/RectTransform.h"
#include "stories/Joe/Joe21.h"

namespace game {

Joe21_Fireball* Joe21_Fireball::Init(Vector2 dir, Transform* first, Transform* second, std::function<void()> hitPlayer,
                                     std::function<void()> hitMonster, Joe21* level) {
    joe21 = level;
    onHitPlayer = std::move(hitPlayer);
    onHitMonster = std::move(hitMonster);
    rt = gameObject()->rectTransform();
    // Unit length, so speed is in units per second; a direction of almost no length becomes zero
    // and the ball hangs still.
    moveDir = dir.magnitude() > 0.00001f ? dir.normalized() : Vector2();
    target1 = first;
    target2 = second;
    if (moveDir.magnitude() > 0.0f) transform()->SetRight({moveDir.x, moveDir.y, 0.0f});
    return this;
}

void Joe21_Fireball::Update() {
    // Without Init there is no level to stop it and nowhere to fly.
    if (!isFlying || !rt || (joe21 && joe21->over)) return;
    rt->SetAnchoredPosition(rt->anchoredPosition() + moveDir * (speed * Time::deltaTime()));
}

void Joe21_Fireball::OnTriggerEnter2D(Collider2D& other) {
    if (done_) return;
    if (other.name() == "Joe") {
        Finish(onHitPlayer);
        return;
    }
    if (other.name() != "airVent") return;
    // Update must stop moving the ball here, or it would drift on while the tweens shrink and move
    // it.
    isFlying = false;
    Transform* self = transform();
    Tweens::Scale(self, 0.0f, 0.75f).OnComplete([this, self] {
        if (target1) self->SetPosition(target1->position());
        self->SetRight(Vector3::right());
        Tweens::Scale(self, 1.0f, 0.75f).OnComplete([this, self] {
            Vector3 end = target2 ? target2->position() : self->position();
            Tweens::Move(self, end, 0.75f).OnComplete([this] { Finish(onHitMonster); });
        });
    });
}

// A fireball ends once: whatever it touches after that (in the same step) is ignored.
void Joe21_Fireball::Finish(const std::function<void()>& callback) {
    if (done_) return;
    // Set before the callback, so a callback that leads back here returns at once.
    done_ = true;
    Object::Destroy(gameObject());
    if (callback) callback();
}

}  // namespace game
