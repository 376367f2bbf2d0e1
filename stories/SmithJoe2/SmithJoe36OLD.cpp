/*
 * Lets physics carry the walkers and contacts steer them. Collision callbacks turn walkers round
 * at walls, count the floor pieces under them and end the attempt; FixedUpdate reads those
 * directions and counts to move them. Tapping a SmithJoe216Line turns off its collider, and the
 * contact exit that follows lowers the count, so a walker with no other piece under him stops
 * stepping and falls.
 */
#include "stories/SmithJoe2/SmithJoe36OLD.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

bool SmithJoe36OLD::Has(const Collision2D& collision, const char* part) {
    const Collider2D* other = collision.collider();
    return other && other->name().find(part) != std::string::npos;
}

void SmithJoe36OLD::Start() {
    floorTouches.clear();
    floorTouches[joe.get()] = 0;
    for (const Ref<Rigidbody2D>& enemy : enemies) floorTouches[enemy.get()] = 0;
    isEnemyRight = {false, false, true};
    for (int i = 0; i < static_cast<int>(enemies.size()); ++i) {
        Rigidbody2D* body = enemies[i].get();
        auto* emitter = body->GetComponent<TriggerEmitter>();
        if (!emitter) continue;
        emitter->OnCollisionEnter2d.AddListener([this, i, body](Collision2D& c) {
            if (Has(c, "wall") || Has(c, "enemy"))
                isEnemyRight[i] = !isEnemyRight[i];
            else if (Has(c, "line"))
                ++floorTouches[body];
        });
        emitter->OnCollisionExit2d.AddListener([this, body](Collision2D& c) { CountExit(body, c); });
    }
    if (auto* emitter = joe->GetComponent<TriggerEmitter>()) {
        emitter->OnCollisionEnter2d.AddListener(this, &SmithJoe36OLD::OnJoeEnter);
        emitter->OnCollisionExit2d.AddListener([this](Collision2D& c) { CountExit(joe.get(), c); });
    }
}

void SmithJoe36OLD::CountExit(Rigidbody2D* who, Collision2D& collision) {
    // The enter callbacks test "wall" before "line", so a name holding both was not counted there
    // and must not be subtracted here.
    if (Has(collision, "line") && !Has(collision, "wall")) --floorTouches[who];
}

void SmithJoe36OLD::OnJoeEnter(Collision2D& collision) {
    if (Has(collision, "wall")) {
        isJoeRight = !isJoeRight;
    } else if (Has(collision, "enemy")) {
        over = true;
        Res(0.0f);
    } else if (collision.collider()->name() == "smith") {
        over = true;
        Win(nullptr, 1.5f);
    } else if (Has(collision, "line")) {
        // A count, not a flag: the top pieces end at -20 and start at 20, so Joe, 90 wide, stands
        // on both between x -25 and 25, and leaving the first must bring 2 down to 1.
        ++floorTouches[joe.get()];
    }
}

void SmithJoe36OLD::FixedUpdate() {
    if (over) return;
    const float step = speed * Time::fixedDeltaTime();
    for (int i = 0; i < static_cast<int>(enemies.size()); ++i) {
        Rigidbody2D* body = enemies[i].get();
        if (floorTouches[body] == 0) continue;
        const bool right = isEnemyRight[i];
        body->MovePosition(body->position() + Vector2{right ? step : -step, 0.0f});
        body->transform()->SetRight({right ? -1.0f : 1.0f, 0.0f, 0.0f});
    }
    if (floorTouches[joe.get()] >= 1) {
        joe->MovePosition(joe->position() + Vector2{isJoeRight ? step : -step, 0.0f});
        joe->transform()->SetRight({isJoeRight ? 1.0f : -1.0f, 0.0f, 0.0f});
    }
}

void SmithJoe216Line::Start() {
    coll = GetComponent<Collider2D>();
    if (auto* button = GetComponent<ButtonExtended>()) button->onPress.AddListener(this, &SmithJoe216Line::OnPressed);
}

void SmithJoe216Line::OnPressed() {
    Tweens::Kill(this);
    // Off before the shrinking starts, so a walker drops at the tap and not when the piece is
    // gone.
    if (coll) coll->SetEnabled(false);
    // Speed-based, so 2.0 is scale units per second: from 1 to 0 takes half a second.
    Tweens::Scale(transform(), Vector3{0.0f, 1.0f, 1.0f}, 2.0f).SetSpeedBased().SetId(this);
}

}  // namespace game
