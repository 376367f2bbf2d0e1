/*
 * Runs an archery round in which the shown enemies close in on Joe while the sight sweeps. Trigger
 * events keep touches in step with what the sight overlaps; Shoot reads that list at the tap, and
 * the arrow's tween calls Hit on landing. The over flag is shared by the loss in Update and the
 * win in CheckWin, so whichever comes first shuts out the other.
 */
#include "stories/SmithJoe2/SmithJoe22.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"

namespace game {

void SmithJoe22::Start() {
    kova->OnTriggerEnter2d.AddListener(this, &SmithJoe22::OnBucketEnter);
    arrowParent = arrow->parent();
    arrowPos = arrow->anchoredPosition();
    if (auto* sight = target->GetComponent<TriggerEmitter>()) {
        sight->OnTriggerEnter2d.AddListener(this, &SmithJoe22::OnTargetEnter);
        sight->OnTriggerExit2d.AddListener(this, &SmithJoe22::OnTargetExit);
    }
    // targetSpeed is passed as a duration: with the scene's values the sight climbs from -400 to
    // 350 in one second, then returns, forever.
    Tweens::AnchorPosY(target.get(), targetMaxY, targetSpeed).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    shootBtn->onClick.AddListener(this, &SmithJoe22::Shoot);
}

void SmithJoe22::Update() {
    if (over) return;
    const Vector2 to = joe->anchoredPosition();
    for (const Ref<RectTransform>& wolf : {wolf1, wolf2})
        if (level::Shown(wolf)) smithjoe::Chase(*wolf, to, wolfSpeed);
    if (level::Shown(zombie)) smithjoe::Chase(*zombie, to, zombieSpeed);
    // Hidden enemies count too, but they have stopped moving, and their last x was right of Joe or
    // the round would already be over.
    const float nearest = std::min({wolf1->anchoredPosition().x, wolf2->anchoredPosition().x, zombie->anchoredPosition().x});
    if (nearest <= to.x) {
        over = true;
        Res(0.0f);
    }
}

void SmithJoe22::OnBucketEnter(Collider2D& other) {
    if (other.name() != "zombie") return;
    ExtensionMethods::Play(waterAudio, false);
    kova->gameObject()->SetActive(false);
    level::Show(kovaOnZombie, true);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        level::Show(kovaOnZombie, false);
        level::Show(zombieDamlaFx, true);
        zombieSpeed = zombieSpeedSlow;
    });
}

void SmithJoe22::OnTargetEnter(Collider2D& other) {
    Ref<GameObject> go = other.gameObject();
    // One entry per object, so the single erase in OnTargetExit is enough to drop it.
    if (std::find(touches.begin(), touches.end(), go) == touches.end()) touches.push_back(go);
}

void SmithJoe22::OnTargetExit(Collider2D& other) {
    auto it = std::find(touches.begin(), touches.end(), Ref<GameObject>(other.gameObject()));
    if (it != touches.end()) touches.erase(it);
}

void SmithJoe22::Shoot() {
    shootBtn->SetInteractable(false);
    ExtensionMethods::Play(arrowReleaseAudio, false);
    arrow->SetParent(transform());
    const Vector3 aim = target->position();
    const Vector3 right = aim - arrow->position();
    if (right.magnitude() > 0.00001f) arrow->SetRight(right.normalized());
    // reloadDur has to outlast the 0.25 s flight, or the landing callback would hide the arrow
    // after this one had shown it.
    ExtensionMethods::WaitAndDo(this, reloadDur, [this] {
        arrow->gameObject()->SetActive(true);
        shootBtn->SetInteractable(true);
    });
    auto holds = [this](const Ref<RectTransform>& enemy) {
        return enemy && std::find(touches.begin(), touches.end(), Ref<GameObject>(enemy->gameObject())) != touches.end();
    };
    // Chosen at the tap, so the sight may move on during the flight. If it holds several, wolf1
    // goes before wolf2 and the zombie; an empty Ref means a miss.
    Ref<RectTransform> victim = holds(wolf1) ? wolf1 : holds(wolf2) ? wolf2 : holds(zombie) ? zombie : Ref<RectTransform>();
    Tweens::Move(arrow.get(), aim, 0.25f).SetId(arrow.get()).OnComplete([this, victim] {
        arrow->gameObject()->SetActive(false);
        arrow->SetParent(arrowParent.get());
        arrow->SetAnchoredPosition(arrowPos);
        arrow->SetRight({1.0f, 0.0f, 0.0f});
        if (victim) Hit(victim.get());
    });
}

void SmithJoe22::Hit(RectTransform* victim) {
    ExtensionMethods::Play(wolfAudio, false);
    if (victim != zombie.get()) {
        victim->gameObject()->SetActive(false);
        CheckWin();
        return;
    }
    // With hits at 0 and 1 an arrow strips zombieArmors[0] and [1]; the third finds 2 and hides
    // him.
    if (hits < 2) {
        if (hits < static_cast<int>(zombieArmors.size())) level::Show(zombieArmors[hits], false);
    } else {
        victim->gameObject()->SetActive(false);
        CheckWin();
    }
    ++hits;
}

void SmithJoe22::CheckWin() {
    if (over || level::Shown(wolf1) || level::Shown(wolf2) || level::Shown(zombie)) return;
    over = true;
    level::Win(transform(), 1.5f);
}

}  // namespace game
