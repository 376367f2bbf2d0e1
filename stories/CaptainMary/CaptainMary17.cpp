/*
 * Runs a fight of four waves, the first started by a timer and the rest by the number of kills.
 * Spawn sends each enemy across the screen and routes its contacts to OnEnemy. Kick and OnGun
 * supply the leg and bullet colliders that OnEnemy counts as kills, while contact with a "mary"
 * collider loses. The wave sizes in StartWave and the totals tested in OnEnemy must be changed
 * together.
 */
#include "stories/CaptainMary/CaptainMary17.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void CaptainMary17::Start() {
    gunDrag_ = gun->GetComponent<DraggableItem>();
    gunRect_ = gun->transform()->asRect();
    gunPos = gunRect_->anchoredPosition();
    legL->onPress.AddListener([this] { Kick(legL.get(), -65.0f); });
    legR->onPress.AddListener([this] { Kick(legR.get(), 65.0f); });
    gun->OnTriggerEnter2d.AddListener(this, &CaptainMary17::OnGun);
}

void CaptainMary17::Update() {
    if (over || b) return;
    timer += Time::deltaTime();
    if (timer <= 2.0f) return;
    timer = 0.0f;
    // Latches the timer off after the first wave; OnEnemy starts the later ones.
    b = true;
    StartWave();
}

void CaptainMary17::StartWave() {
    switch (wave) {
        case 0:
            Spawn(spiderPrefab, true);
            Spawn(batPrefab, false);
            break;
        case 1:
            Spawn(spiderPrefab, true);
            Spawn(batPrefab, true);
            break;
        case 2:
            Spawn(spiderPrefab, true);
            Spawn(batPrefab, true);
            // The late enemy cannot be overtaken by the next wave: that needs a total of 7 kills,
            // and only 6 enemies exist until this one appears.
            ExtensionMethods::WaitAndDo(this, 0.5f, [this] { Spawn(spiderPrefab, false); });
            break;
        case 3:
            Spawn(spiderPrefab, true);
            Spawn(batPrefab, true);
            ExtensionMethods::WaitAndDo(this, 0.5f, [this] { Spawn(batPrefab, false); });
            break;
        default:
            break;
    }
    // From here on `wave` is the number of waves started, which is how OnEnemy reads it.
    ++wave;
}

void CaptainMary17::Spawn(const PrefabOf<TriggerEmitter>& prefab, bool fromLeft) {
    TriggerEmitter* enemy = Instantiate(prefab, transform());
    if (!enemy) return;
    // Compares addresses, not contents, so callers must pass the member itself; a copy of
    // batPrefab would get the spider's height and speed.
    const bool isBat = &prefab == &batPrefab;
    RectTransform* rt = enemy->transform()->asRect();
    rt->SetAnchoredPosition({fromLeft ? -maxX : maxX, isBat ? batY : spiderY});
    // With SetSpeedBased the last argument is units per second, not a duration. From the scene's
    // maxX of 620, a spider at 50 reaches the centre in 12.4 seconds and a bat at 75 in about 8.3.
    // The id lets OnEnemy stop all enemies with one Kill.
    Tweens::AnchorPosX(rt, fromLeft ? 5000.0f : -5000.0f, isBat ? batSpeed : spiderSpeed)
        .SetRelative()
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetId(this);
    enemy->OnTriggerEnter2d.AddListener([this, enemy](Collider2D& other) { OnEnemy(*enemy, other); });
}

void CaptainMary17::Kick(ButtonExtended* leg, float angle) {
    if (over) return;
    ExtensionMethods::Play(legAudio, false);
    // Blocks a second press until the swing is over, so two rotations never fight over one leg.
    // Out and back take 0.5 seconds each, and the box can hit enemies for that one second only.
    leg->interactable = false;
    Ref<ButtonExtended> kicking = leg;
    Ref<Collider2D> box = leg->GetComponent<BoxCollider2D>();
    if (box) box->SetEnabled(true);
    Tweens::LocalRotate(leg->transform(), {0.0f, 0.0f, angle}, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([kicking, box] {
        if (box) box->SetEnabled(false);
        if (kicking) kicking->interactable = true;
    });
}

void CaptainMary17::OnGun(Collider2D& other) {
    if (over || other.name() != "handTrig") return;
    // Back to the belt at once: no glide home after this release.
    gunDrag_->autoResetPosOnRelease = false;
    gunDrag_->SetEnabled(false);
    gunDrag_->OnPointerUp(nullptr);
    gunRect_->SetAnchoredPosition(gunPos);
    // Restored so that a later release short of the hand glides home again.
    gunDrag_->autoResetPosOnRelease = true;
    gunDrag_->SetEnabled(true);

    AudioManager::PlaySnap();
    Vector3 scale = mary->localScale();
    // Mirrors her together with her children, so handTrig at x 80 moves to -80. This comes before
    // the shot because the bullet's direction uses the new sign: from a scale of 1, the first
    // bullet flies left and the second right.
    scale.x = -scale.x;
    mary->SetLocalScale(scale);

    GameObject* bullet = Instantiate(bulletPrefab, bulletPos->position(), Quaternion::identity(), transform());
    ExtensionMethods::Play(bulletAudio, false);
    Tweens::AnchorPosX(bullet->rectTransform(), scale.x * 5000.0f, bulletSpeed)
        .SetRelative()
        .SetSpeedBased()
        .SetEase(Ease::Linear);
}

void CaptainMary17::OnEnemy(TriggerEmitter& enemy, Collider2D& other) {
    // A killed enemy lives on until the end of the frame; what else reaches it meanwhile (the
    // other leg, a second bullet) must neither count it again nor let it still get her.
    if (over || !enemy.enabled()) return;
    const std::string& name = other.name();
    // Matching by part of the name covers both legL and legR. Enemies named "Bat" and "Spider"
    // match neither branch, so they pass through each other.
    if (name.find("leg") != std::string::npos || name.find("Bullet") != std::string::npos) {
        enemy.SetEnabled(false);
        ExtensionMethods::Play(expAudio, false);
        ExplosionFX* fx = Instantiate(expPrefab, enemy.transform()->position(), Quaternion::identity(), transform());
        if (fx) {
            Ref<GameObject> fxObject = fx->gameObject();
            fx->OnExploded.AddListener([fxObject] {
                if (fxObject) Destroy(fxObject.get());
            });
        }
        Destroy(enemy.gameObject());
        ++count;
        // The totals are cumulative: 2, 4, 7 and 10 for waves of 2, 2, 3 and 3. StartWave raises
        // `wave` at once, but the next line then wants a higher count, so one kill starts at most
        // one wave.
        if (wave == 1 && count == 2) StartWave();
        if (wave == 2 && count == 4) StartWave();
        if (wave == 3 && count == 7) StartWave();
        if (count == 10) Win(nullptr, 1.5f);
    } else if (name.find("mary") != std::string::npos) {
        over = true;
        // Stops every enemy's glide by the id given in Spawn; bullets carry no id and fly on.
        Tweens::Kill(this);
        Res(0.5f);
    }
}

}  // namespace game
