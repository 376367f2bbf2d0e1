/*
 * Runs the crosshair level, where a shot is judged at the tap and takes effect when the arrow
 * lands. Update moves the enemies still shown towards Joe and restarts the level when one reaches
 * him. Wolves fall to arrows, but the zombie falls only to the dog, which a shot at the cage lets
 * out. CheckWin runs after each wolf and after the dog, and over keeps a late landing from winning
 * a lost level.
 */
#include "stories/Joe/Joe18.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "game/view/ViewHelpers.h"
#include "stories/Joe/JoeKit.h"

namespace game {

void Joe18::Start() {
    if (arrow) {
        // Parent and anchored position are saved as a pair, since the position only has meaning
        // under that parent.
        arrowParent = arrow->parent();
        arrowPos = arrow->anchoredPosition();
    }
    if (target)
        Tweens::AnchorPosY(target.get(), targetMaxY, targetSpeed).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    if (shootBtn) shootBtn->onClick.AddListener(this, &Joe18::OnShoot);
}

bool Joe18::Touching(const GameObject* go) const {
    // Null objects and a missing emitter both give false, so OnShoot can pass cageClosed
    // unchecked.
    const TriggerEmitter* emitter = joe::EmitterOf(target);
    return go && emitter && emitter->Contains(go);
}

void Joe18::Update() {
    if (over || !joe) return;
    Vector2 j = joe->anchoredPosition();
    if (level::Shown(wolf1)) joe::Chase(*wolf1, j, wolfSpeed);
    if (level::Shown(wolf2)) joe::Chase(*wolf2, j, wolfSpeed);
    if (level::Shown(zombie)) joe::Chase(*zombie, j, zombieSpeed);
    // Hidden enemies still count here, but Chase no longer moves them, so they stay where they
    // fell, short of Joe. Only x is compared; height plays no part.
    float nearest = Mathf::Infinity;
    for (const auto* enemy : {&wolf1, &wolf2, &zombie})
        if (*enemy) nearest = std::min(nearest, (*enemy)->anchoredPosition().x);
    if (nearest <= j.x) {
        over = true;
        level::Restart(*this, resetted);
    }
    DepthSort(items);
}

void Joe18::OnShoot() {
    if (!shootBtn || !arrow || !target) return;
    shootBtn->SetInteractable(false);
    ExtensionMethods::Play(arrowReleaseAudio, false);
    arrow->SetParent(transform());
    Vector3 aim = target->position();
    Vector3 dir = aim - arrow->position();
    dir.z = 0.0f;
    if (dir.magnitude() > 0.00001f) arrow->SetRight(dir);
    // What the arrow hits is what the crosshair covers now, not when it lands.
    Shot shot = Shot::None;
    // One arrow has one victim. Where several are covered, the first in this order takes it, so
    // the cage is hit only with no enemy under the crosshair.
    if (wolf1 && Touching(wolf1->gameObject())) shot = Shot::Wolf1;
    else if (wolf2 && Touching(wolf2->gameObject())) shot = Shot::Wolf2;
    else if (zombie && Touching(zombie->gameObject())) shot = Shot::Zombie;
    else if (Touching(cageClosed.get())) shot = Shot::Cage;
    Tweens::Move(arrow.get(), aim, 0.25f).SetId(arrow).OnComplete([this, shot] { Arrived(shot); });
}

void Joe18::Arrived(Shot shot) {
    // The parent comes back first, because arrowPos is measured from it.
    arrow->SetParent(arrowParent.get());
    arrow->SetAnchoredPosition(arrowPos);
    arrow->SetRight(Vector3::right());
    if (shootBtn) shootBtn->SetInteractable(true);
    switch (shot) {
        case Shot::Wolf1:
        case Shot::Wolf2: {
            ExtensionMethods::Play(wolfAudio, false);
            (shot == Shot::Wolf1 ? wolf1 : wolf2)->gameObject()->SetActive(false);
            CheckWin();
            break;
        }
        // An arrow only makes a noise here; the zombie walks on.
        case Shot::Zombie: ExtensionMethods::Play(wolfAudio, false); break;
        case Shot::Cage: {
            ExtensionMethods::Play(lockAudio, false);
            if (cageClosed) cageClosed->SetActive(false);
            if (cageOpen) cageOpen->SetActive(true);
            if (!dog || !zombie) break;
            dog->gameObject()->SetActive(true);
            ExtensionMethods::Play(dogAudio, 0.2f);
            // The dog runs to where the zombie is now, though the zombie keeps walking meanwhile.
            Tweens::Move(dog.get(), zombie->position(), 0.75f).OnComplete([this] { DogArrived(); });
            break;
        }
        case Shot::None: break;
    }
}

void Joe18::DogArrived() {
    ExtensionMethods::Play(skelAudio, false);
    if (zombie && zombieDead) {
        ExtensionMethods::ReplaceWith(zombie->gameObject(), zombieDead->gameObject());
        // The body was placed at the zombie's starting point, so it is moved to where he got to.
        zombieDead->SetPosition(zombie->position());
    }
    CheckWin();
}

void Joe18::CheckWin() {
    if (over || level::Shown(wolf1) || level::Shown(wolf2) || level::Shown(zombie)) return;
    over = true;
    level::Win(transform(), 1.5f);
}

}  // namespace game
