/*
 * Alternates shots between two heroes and lets the bullets change the sprites of a row of bulbs
 * until they show a set pattern. The Shoot coroutine fires, and trigger contacts pass to
 * OnHeroEnter or OnBulbEnter, which use up the bullet. A hit hero loses the level; the right
 * pattern sets off the explosions, then Closing and Win. Both outcomes set over, which ends the
 * shooting and makes later hits count for nothing.
 */
#include "stories/SmithJoe2/SmithJoe40.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe40::Start() {
    ExtensionMethods::Play(electricAudio, false);
    StartCoroutine(Shoot());
    for (RectTransform* hero : {smith.get(), joe.get()})
        if (auto* emitter = hero->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener([this, hero](Collider2D& other) { OnHeroEnter(hero, other); });
    for (const Ref<Image>& bulb : bulbs) {
        Image* b = bulb.get();
        if (auto* emitter = b->GetComponent<TriggerEmitter>())
            emitter->OnTriggerEnter2d.AddListener([this, b](Collider2D& other) { OnBulbEnter(b, other); });
    }
}

void SmithJoe40::Update() {
    const RectTransform* target = isSmithTargeted ? smith.get() : joe.get();
    // The sign of the x scale mirrors eddie towards his target. Shoot swaps the target right after
    // firing, so he already faces the next hero while waiting.
    const float s = target->position().x > eddie->position().x ? 0.43371f : -0.43371f;
    eddie->SetLocalScale({s, 0.43371f, 1.0f});
}

Routine SmithJoe40::Shoot() {
    while (true) {
        co_await WaitForSeconds{shootRate};
        if (over) co_return;
        ExtensionMethods::Play(bulletAudio, false);
        GameObject* bullet = engine::Instantiate(bulletPrefab, bulletPos->position(), Quaternion::identity(), transform());
        const Vector3 from = bulletPos->position();
        const Vector3 to = (isSmithTargeted ? smith : joe)->position();
        const Vector2 d = Vector2{to.x - from.x, to.y - from.y}.normalized();
        RectTransform* rt = bullet->rectTransform();
        // The direction has length 1, so each bullet travels 3000 units at the same speed however
        // near its target is. The bullet itself is the tween's id, by which DestroyBullet finds
        // it.
        Tweens::AnchorPos(rt, d * 3000.0f, bulletSpeed).SetRelative().SetSpeedBased().SetEase(Ease::Linear).SetId(bullet);
        bullet->transform()->SetRight({d.x, d.y, 0.0f});
        isSmithTargeted = !isSmithTargeted;
    }
}

// Looks for the word anywhere in the name, so a copy whose name has something added still counts.
bool SmithJoe40::IsBullet(const Collider2D& other) { return other.name().find("bullet") != std::string::npos; }

void SmithJoe40::DestroyBullet(Collider2D& bullet) {
    GameObject* go = bullet.gameObject();
    Tweens::Kill(go);
    Destroy(go);
}

void SmithJoe40::OnHeroEnter(RectTransform* hero, Collider2D& other) {
    if (over || !IsBullet(other)) return;
    over = true;
    // Read before the bullet is destroyed, as the turn below depends on it: a bullet from the left
    // turns the hero by -90 degrees, clockwise, so he falls away from it.
    const float bulletX = other.transform()->position().x;
    DestroyBullet(other);
    Tweens::AnchorJump(hero, hero->anchoredPosition() + Vector2{0.0f, -50.0f}, 50.0f, 1, 0.5f);
    hero->SetParent(transform());
    const float turn = bulletX < hero->position().x ? -90.0f : 90.0f;
    Tweens::Rotate(hero, {0.0f, 0.0f, turn}, 0.5f);
    Res(1.5f);
    ExtensionMethods::Play(dieAudio, false);
}

void SmithJoe40::ChangeSprite(Image* bulb) {
    for (int i = 0; i < 3; ++i)
        if (bulb->sprite() == bulbSprites[i]) {
            bulb->SetSprite(bulbSprites[(i + 1) % 3]);
            // Must leave after one change: going on, a bulb moved from sprite 0 to 1 would match
            // again at i = 1 and then at 2, ending back at 0.
            return;
        }
}

bool SmithJoe40::IsWin() const {
    // Sprite indices wanted for the first four bulbs, so bulbs must hold at least four. Hits only
    // step forward, so a bulb hit once too often needs two more to come round.
    const int pattern[] = {1, 2, 1, 0};
    for (int i = 0; i < 4; ++i)
        if (bulbs[i]->sprite() != bulbSprites[pattern[i]]) return false;
    return true;
}

void SmithJoe40::OnBulbEnter(Image* bulb, Collider2D& other) {
    if (over || !IsBullet(other)) return;
    DestroyBullet(other);
    ChangeSprite(bulb);
    if (!IsWin()) return;
    over = true;
    for (const Ref<GameObject>& stuff : stuffToDisable) stuff->SetActive(false);
    // Explosions come a quarter of a second apart, the third at 0.5 seconds, and the last one
    // calls Closing. The list needs at least one entry, or Win is never reached.
    const int n = static_cast<int>(exps.size());
    for (int i = 0; i < n; ++i)
        ExtensionMethods::WaitAndDo(this, i * 0.25f, [this, i, n] {
            exps[i]->SetActive(true);
            if (i == n - 1) Closing();
        });
}

void SmithJoe40::Closing() {
    ExtensionMethods::Play(disappearAudio, false);
    // The portal starts shrinking after 0.4 seconds and takes 1 second, so Win is called about 1.4
    // seconds after the last explosion appears.
    Tweens::Scale(portal.get(), 0.0f, 1.0f).SetDelay(0.4f).OnComplete([this] { Win(nullptr, 1.5f); });
    level::LogEvent("c_complete_story_smithjoe2");
}

}  // namespace game
