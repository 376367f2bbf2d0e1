/*
 * Sends seven enemies walking to the agent and settles the level when one touches him or the lid
 * button is pressed. Indexes 0 to 5 are the soldiers and 6 is the boss; walks_ runs parallel to
 * enemies. Both endings set over and kill the walks by their shared id, so whichever comes first
 * decides.
 */
#include "stories/SmithJoe2/SmithJoe34.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe34::Start() {
    ExtensionMethods::Play(laughAudio, false);
    const Vector2 target = agent->transform()->asRect()->anchoredPosition();
    for (int i = 0; i < static_cast<int>(enemies.size()); ++i) {
        RectTransform* body = enemies[i]->transform()->asRect();
        walks_.push_back(Tweens::AnchorPos(body, target, enemySpeed).SetSpeedBased().SetEase(Ease::Linear).SetId(this));
        // A soldier answers one tap only, so he cannot be killed twice; the boss can be shot again
        // and again.
        if (i < 6)
            ExtensionMethods::AddListenerOnce(enemies[i]->onPress, [this, i] { Shoot(i); });
        else
            enemies[i]->onPress.AddListener([this, i] { Shoot(i); });
    }
    agent->OnTriggerEnter2d.AddListener(this, &SmithJoe34::OnAgentEnter);
    // Soldiers crossing the trapdoor do not count. At speed 100 the boss's centre takes 8 seconds
    // from y 700 to the trapdoor's -100.
    hole->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (other.name() == "boss") isBossOn = true;
    });
    hole->OnTriggerExit2d.AddListener([this](Collider2D& other) {
        if (other.name() == "boss") isBossOn = false;
    });
    ExtensionMethods::AddListenerOnce(btn->onPress, [this] { OnLidButton(); });
}

void SmithJoe34::Shoot(int index) {
    ExtensionMethods::Play(bulletAudio, false);
    GameObject* bullet = engine::Instantiate(bulletPrefab, transform());
    bullet->transform()->SetPosition(bulletPOs->position());
    Ref<GameObject> shot = bullet;
    // The bullet flies to where the enemy was at the tap, and landing counts as a hit without any
    // collision test.
    Tweens::Move(bullet->transform(), enemies[index]->transform()->position(), 0.25f)
        .SetEase(Ease::Linear)
        .OnComplete([this, shot, index] {
            if (shot) Destroy(shot.get());
            RectTransform* body = enemies[index] ? enemies[index]->transform()->asRect() : nullptr;
            if (!body) return;
            if (index == 6) {
                // Shakes the child picture rather than the walking body, so the shake and the walk
                // do not drive the same position.
                Tweens::ShakeAnchorPos(boss2.get(), 0.1f, 15.0f, 10, 90.0f);
                return;
            }
            // The walk has to stop first, or it would go on driving the position that the jump
            // moves.
            walks_[index].Kill();
            ExtensionMethods::Play(dieAyudio, false);
            Tweens::AnchorJump(body, body->anchoredPosition() + Vector2{0.0f, -100.0f}, 100.0f, 1, 0.5f);
            Tweens::Rotate(body, {0.0f, 0.0f, -90.0f}, 0.5f);
            Destroy(body->gameObject(), 3.0f);
        });
}

void SmithJoe34::OnAgentEnter(Collider2D& other) {
    if (over) return;
    const std::string& name = other.name();
    if (name.find("enemy") == std::string::npos && name != "boss") return;
    over = true;
    Tweens::Kill(this);
    Res(0.0f);
}

void SmithJoe34::OnLidButton() {
    if (over) return;
    ExtensionMethods::Play(lidOpenAudio, false);
    over = true;
    Tweens::Kill(this);
    Tweens::AnchorPosX(lid.get(), 200.0f, 0.5f).SetRelative();
    if (!isBossOn) {
        Res(0.0f);
        return;
    }
    // Half a second is the time of the lid's slide, so the boss, already halted by the kill above,
    // drops once it is open.
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        ExtensionMethods::Play(bossDieAudio, false);
        Transform* boss = enemies[6]->transform();
        Tweens::Scale(boss, 0.0f, 1.0f);
        Tweens::Rotate(boss, {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
        Tweens::Move(boss, hole->transform()->position(), 1.0f);
        Win(nullptr, 1.5f);
    });
}

}  // namespace game
