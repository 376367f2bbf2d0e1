/*
 * Fires pairs of bullets at the agent at a fixed interval and settles the level by whom a bullet
 * touches. Start hooks up both bullets' triggers and launches the Shoot coroutine, which aims each
 * bullet through Fire. Touching the agent leads to a restart, touching the opposite gunman to a
 * win. Either outcome sets the shared flag over, which mutes later contacts and ends the
 * coroutine, and kills the bullet tweens by their id.
 */
#include "stories/Agent/Agent15.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent15::Start() {
    bullet1RT = bullet1 ? bullet1->gameObject()->rectTransform() : nullptr;
    bullet2RT = bullet2 ? bullet2->gameObject()->rectTransform() : nullptr;
    if (bullet1) bullet1->OnTriggerEnter2d.AddListener(this, &Agent15::OnBullet1);
    if (bullet2) bullet2->OnTriggerEnter2d.AddListener(this, &Agent15::OnBullet2);
    StartCoroutine(Shoot());
}

Routine Agent15::Shoot() {
    while (true) {
        co_await WaitForSeconds{shootRate};
        // Tested after the wait, since a hit during the pause must not be followed by another
        // volley.
        if (over) co_return;
        // Each volley takes back the bullets of the one before.
        Tweens::Kill(this);
        Fire(bullet1RT.get(), bullet1Pos.get());
        Fire(bullet2RT.get(), bullet2Pos.get());
        ExtensionMethods::Play(bulletAudio, false);
    }
}

void Agent15::Fire(RectTransform* bullet, RectTransform* from) {
    if (!bullet || !from || !agent) return;
    bullet->SetPosition(from->position());
    // The aim is fixed at the moment of firing, so the agent can still step aside. A muzzle 340
    // units left of him at his height gives dir (1, 0) and 0 degrees, the opposite one (-1, 0) and
    // 180.
    const Vector3 d = agent->position() - from->position();
    const float length = d.magnitude();
    const Vector2 dir = length > 0.0f ? Vector2(d.x / length, d.y / length) : Vector2::zero();
    bullet->SetEulerAngles({0.0f, 0.0f, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg});
    Tweens::AnchorPos(bullet, dir * 5000.0f, bulletSpeed).SetSpeedBased().SetEase(Ease::Linear).SetId(this);
}

void Agent15::OnBullet1(Collider2D& other) {
    if (over) return;
    if (other.name() == "agentHitbox") AgentHit();
    else if (other.name() == "guy2") GunmanHit();
}

void Agent15::OnBullet2(Collider2D& other) {
    if (over) return;
    if (other.name() == "agent") AgentHit();
    else if (other.name() == "guy1") GunmanHit();
}

void Agent15::Fall(RectTransform* rt, std::function<void()> fell) {
    if (!rt) return;
    // Two loops of 0.5 s, up and back, end together with the 1 s turn that carries the callback.
    Tweens::AnchorPosY(rt, 100.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
    Tween turn = Tweens::LocalRotate(rt, {0.0f, 0.0f, -90.0f}, 1.0f).SetRelative();
    if (fell) turn.OnComplete(std::move(fell));
}

void Agent15::AgentHit() {
    over = true;
    Tweens::Kill(this);
    if (auto* drag = agent->GetComponent<DraggableItem>()) drag->Disable();
    Fall(agent.get(), [this] { Res(0.0f); });
    ExtensionMethods::Play(dieAudio, false);
}

void Agent15::GunmanHit() {
    over = true;
    level::Show(bullet1RT, false);
    level::Show(bullet2RT, false);
    Tweens::Kill(this);
    Fall(guy1.get(), nullptr);
    // Only one of the two falls carries the callback, so Win is called once.
    Fall(guy2.get(), [this] {
        if (agentFace) agentFace->SetSprite(agentHappy);
        Win(nullptr, 1.5f);
    });
    ExtensionMethods::Play(dieAudio, false);
}

}  // namespace game
