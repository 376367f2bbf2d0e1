/*
 * Plays an escape in which a coroutine keeps firing one reused bullet at the agent while Update
 * walks the vampires toward him. What the bullet touches, told apart by object name, decides the
 * outcome: the agent falls, a vampire vanishes, or the window breaks and shows the crack that is
 * his way out. Each ending sets over, which stops the firing loop, the chase and both trigger
 * handlers.
 */
#include "stories/SmithJoe2/SmithJoe23.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe23::Start() {
    bullet1RT = bullet1->transform()->asRect();
    bullet1->OnTriggerEnter2d.AddListener(this, &SmithJoe23::OnBulletEnter);
    crack->OnTriggerEnter2d.AddListener(this, &SmithJoe23::OnCrackEnter);
    StartCoroutine(Shoot());
}

// Reaches only tweens given this object as their id, which here is the bullet's flight; the
// agent's own tweens carry no such id and play on.
void SmithJoe23::StopTweens() { Tweens::Kill(this); }

Routine SmithJoe23::Shoot() {
    while (true) {
        co_await WaitForSeconds{shootRate};
        // Checked after the wait, since the round can end during those seconds.
        if (over) co_return;
        // The previous flight may still be running, and it would go on pulling the same bullet
        // toward its old goal.
        StopTweens();
        bullet1RT->gameObject()->SetActive(true);
        bullet1RT->SetAnchoredPosition(bullet1Pos->anchoredPosition());
        Vector2 d = agent->anchoredPosition() - bullet1Pos->anchoredPosition();
        // An offset of (300, 400) has length 500 and becomes (3000, 4000); a near-zero offset
        // becomes zero instead of being normalised.
        d = d.magnitude() < 0.00001f ? Vector2{} : d.normalized() * 5000.0f;
        bullet1RT->SetRight({d.x, d.y, 0.0f});
        // Towards the point d itself, not the muzzle plus d: far enough that the two agree.
        Tweens::AnchorPos(bullet1RT.get(), d, bulletSpeed).SetSpeedBased().SetEase(Ease::Linear).SetId(this);
        ExtensionMethods::Play(bulletAudio, false);
    }
}

void SmithJoe23::OnBulletEnter(Collider2D& other) {
    if (over) return;
    const std::string& name = other.name();
    if (name == "agentHitbox") {
        over = true;
        StopTweens();
        if (auto* drag = agent->GetComponent<DraggableItem>()) drag->Disable();
        smithjoe::Hop(agent.get(), 100.0f);
        Tweens::Rotate(agent.get(), {0.0f, 0.0f, -90.0f}, 1.0f, RotateMode::LocalAxisAdd).OnComplete([this] { Res(0.0f); });
        ExtensionMethods::Play(dieAudio, false);
    } else if (name.find("vamp") != std::string::npos) {
        bullet1RT->gameObject()->SetActive(false);
        StopTweens();
        ExtensionMethods::Play(dieAudio, false);
        other.gameObject()->SetActive(false);
    } else if (name == "window") {
        // With its collider off, the window can't be broken twice.
        other.SetEnabled(false);
        ExtensionMethods::Play(breakAudio, false);
        crack->gameObject()->SetActive(true);
        bullet1RT->gameObject()->SetActive(false);
    }
}

void SmithJoe23::OnCrackEnter(Collider2D& other) {
    if (over || other.name() != "agentHitbox") return;
    agentFace->SetSprite(agentHappy);
    // Dragging ends first so that it can't compete with the tween pulling him into the crack.
    if (auto* drag = agent->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    Tweens::Move(agent.get(), crack->transform()->position(), 1.0f);
    Tweens::Scale(agent.get(), 0.0f, 1.0f);
    ExtensionMethods::Play(disappearAudio, false);
    over = true;
    Win(nullptr, 2.5f);
}

void SmithJoe23::Update() {
    if (over) return;
    for (const Ref<RectTransform>& vamp : vamps) {
        if (!level::Shown(vamp)) continue;
        smithjoe::Chase(*vamp, agent->anchoredPosition(), vampSpeed);
        if (Vector2::Distance(vamp->anchoredPosition(), agent->anchoredPosition()) < vampMinDist) {
            StopTweens();
            if (auto* drag = agent->GetComponent<DraggableItem>()) drag->Disable();
            over = true;
            Res(0.0f);
            // Leaves at the first catch, so a second vampire in range can't call Res again.
            return;
        }
    }
}

}  // namespace game
