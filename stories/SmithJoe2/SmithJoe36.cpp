/*
 * Moves two walkers by script and decides the attempt by where they drop. Toggle only flips flags
 * and turns pictures; WalkJoe and WalkEnemy read those flags after their own step and hand a
 * walker over an open trapdoor to Fall. The verdict comes when the turn ends, or at once if Joe
 * touches the enemy above the bottom floor. Once `over` is set, Update moves nobody.
 */
#include "stories/SmithJoe2/SmithJoe36.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe36::Start() {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) buttons[i]->onPress.AddListener([this, i] { Toggle(i); });
    if (auto* emitter = joe->GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener(this, &SmithJoe36::OnJoeEnter);
}

void SmithJoe36::Toggle(int i) {
    ExtensionMethods::Play(switchAudio, false);
    buttonsStates[i] = !buttonsStates[i];
    const bool open = buttonsStates[i];
    levers[i]->SetLocalEulerAngles({0.0f, 0.0f, open ? -45.0f : 45.0f});
    platforms[i]->SetLocalEulerAngles({0.0f, 0.0f, open ? 90.0f : 0.0f});
}

void SmithJoe36::Update() {
    if (over) return;
    const float dt = Time::deltaTime();
    WalkJoe(dt);
    WalkEnemy(dt);
}

void SmithJoe36::Fall(RectTransform* who, float y, std::function<void()> landed) {
    ExtensionMethods::Play(fallAudio, false);
    // Both tweens carry `who` as their id, so one Kill(who) covers drop and turn together.
    Tweens::AnchorPosY(who, y, 1.0f).SetId(who);
    Tweens::Rotate(who, {0.0f, 0.0f, -360.0f}, 1.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetId(who)
        .OnComplete(std::move(landed));
}

void SmithJoe36::WalkJoe(float dt) {
    if (joeFalling_ || joeHeight == 0) return;
    Vector2 p = joe->anchoredPosition();
    // The direction is set, not flipped, so a walker still past the end on the next frame does not
    // turn outwards again.
    if (p.x >= posMax) {
        joeDir = -1.0f;
        joe->SetLocalScale({-0.77f, 0.77f, 1.0f});
    } else if (p.x <= posMin) {
        joeDir = 1.0f;
        joe->SetLocalScale({0.77f, 0.77f, 1.0f});
    }
    p.x += joeDir * moveSpeed * dt;
    joe->SetAnchoredPosition(p);
    // With midPoint 100, x below 50 is left and above 150 is right; between them no trapdoor takes
    // him.
    const bool left = p.x < midPoint - 50.0f, right = p.x > midPoint + 50.0f;
    if (joeHeight == 2) {
        if ((buttonsStates[0] && left) || (buttonsStates[1] && right)) {
            joeHeight = 1;
            Tweens::Kill(joe.get());
            // Height is already 1 here, so without this flag the middle trapdoors could take him
            // in mid-drop.
            joeFalling_ = true;
            Fall(joe.get(), height1, [this] { joeFalling_ = false; });
        }
    } else if (buttonsStates[3] && left) {
        // The middle floor's indices run the other way: 3 is left, 2 is right. Height 0 also ends
        // his walking and makes OnJoeEnter ignore the enemy.
        joeHeight = 0;
        Fall(joe.get(), height0, [this] { Res(0.0f); });
    } else if (buttonsStates[2] && right) {
        joeHeight = 0;
        ++count;
        Fall(joe.get(), height0, [this] {
            if (over || count != 2) return;
            Win(nullptr, 1.5f);
            over = true;
        });
    }
}

void SmithJoe36::WalkEnemy(float dt) {
    if (enemyFallen_) return;
    Vector2 p = enemy->anchoredPosition();
    if (p.x >= posMax) {
        enemyDir = -1.0f;
        enemy->SetLocalScale({0.9364001f, 0.9364001f, 1.0f});
    } else if (p.x <= posMin) {
        enemyDir = 1.0f;
        enemy->SetLocalScale({-0.9364001f, 0.9364001f, 1.0f});
    }
    p.x += enemyDir * moveSpeed * dt;
    enemy->SetAnchoredPosition(p);
    // From the scene's start at 250, walking left at 150 a second, he passes 50 after about 1.3 s.
    if (buttonsStates[3] && p.x < midPoint - 50.0f) {
        enemyFallen_ = true;
        ++count;
        Fall(enemy.get(), height0, [this] {
            if (over || count != 2) return;
            Win(nullptr, 1.5f);
            over = true;
        });
    } else if (buttonsStates[2] && p.x > midPoint + 50.0f) {
        enemyFallen_ = true;
        Fall(enemy.get(), height0, [this] { Res(0.0f); });
    }
}

void SmithJoe36::OnJoeEnter(Collider2D& other) {
    if (other.name() != "enemy1" || joeHeight <= 0) return;
    over = true;
    Res(0.0f);
    Tweens::Kill(joe.get());
    Tweens::Kill(enemy.get());
}

}  // namespace game
