/*
 * Uses one fireball over and over: it is shot at Joe on a timer, restarts the level if it touches
 * him, and from the vent is carried by a chain of tweens to the monster, whose second hit wins.
 * Meanwhile two foes chase Joe and can be felled for a while. The fireball's tweens carry the
 * fireball as their id, so a Kill by that id reaches whichever is running.
 */
#include "stories/Joe/Joe21.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "game/view/ViewHelpers.h"
#include "stories/Joe/JoeKit.h"

namespace game {

// The start places are recorded before the first Shoot, which aims from fireballPos.
void Joe21::Start() {
    if (skeleton) skeletonPos = skeleton->anchoredPosition();
    if (fireball) fireballPos = fireball->anchoredPosition();
    if (mummy) mummyPos = mummy->anchoredPosition();
    Shoot();
    if (auto* emitter = joe::EmitterOf(fireball)) emitter->OnTriggerEnter2d.AddListener(this, &Joe21::OnFireball);
    if (auto* emitter = joe::EmitterOf(skeleton)) emitter->OnTriggerEnter2d.AddListener(this, &Joe21::OnSkeleton);
    if (auto* emitter = joe::EmitterOf(mummy)) emitter->OnTriggerEnter2d.AddListener(this, &Joe21::OnMummy);
}

void Joe21::Update() {
    if (over) return;
    if (joe) {
        Vector2 j = joe->anchoredPosition();
        // They walk on while fallen, out of sight.
        if (mummy) joe::Chase(*mummy, j, mummySpeed);
        if (skeleton) joe::Chase(*skeleton, j, skeletonSpeed);
    }
    fireballTimer += Time::deltaTime();
    // The timer runs on while the ball is in the vent, so the next shot can come right after it
    // has hit the monster.
    if (fireballTimer >= fireballSpawnrate && !fireballOnMonster) {
        fireballTimer = 0.0f;
        Shoot();
    }
    DepthSort(items);
}

void Joe21::Shoot() {
    if (!fireball) return;
    // A missed shot is still flying when the next is due: at the scene's 150 units a second it
    // covers about 750 in five seconds. The same ball is then taken back and shot again.
    Tweens::Kill(fireball);
    fireball->gameObject()->SetActive(true);
    fireball->SetAnchoredPosition(fireballPos);
    fireball->SetLocalScale(Vector3::one());
    Vector2 toJoe = joe ? (joe->anchoredPosition() - fireballPos).normalized() : Vector2(0.0f, -1.0f);
    if (toJoe.magnitude() > 0.00001f) fireball->SetRight({toJoe.x, toJoe.y, 0.0f});
    // Far along the aim, counted from the centre, not from the fireball.
    Tweens::AnchorPos(fireball.get(), toJoe * 5000.0f, fireballSpeed).SetSpeedBased().SetId(fireball);
}

void Joe21::OnFireball(Collider2D& other) {
    if (other.name() == "Joe") Res();
    else if (other.name() == "airVent") ThroughVent();
}

void Joe21::ThroughVent() {
    Tweens::Kill(fireball);
    // Holds back the timed shot, which would pull the ball out of the vent, until HitMonster
    // clears the flag.
    fireballOnMonster = true;
    ExtensionMethods::Play(fireballDisappearAudio, false);
    // Shrinks for 1 s, jumps to the outlet, grows for 0.5 s, then flies at fireballSpeed; each
    // step is started by the end of the one before.
    Tweens::Scale(fireball.get(), 0.0f, 1.0f).SetId(fireball).OnComplete([this] {
        if (fireballTarget1) fireball->SetAnchoredPosition(fireballTarget1->anchoredPosition());
        fireball->SetRight(Vector3::right());
        ExtensionMethods::Play(fireballAppearAudio, false);
        Tweens::Scale(fireball.get(), 1.0f, 0.5f).SetId(fireball).OnComplete([this] {
            Vector2 end = fireballTarget2 ? fireballTarget2->anchoredPosition() : fireball->anchoredPosition();
            Tweens::AnchorPos(fireball.get(), end, fireballSpeed)
                .SetSpeedBased()
                .SetId(fireball)
                .OnComplete([this] { HitMonster(); });
        });
    });
}

// The form of the monster on show counts the hits: the first brings in monster2, the second
// monster3 and the win.
void Joe21::HitMonster() {
    fireballOnMonster = false;
    fireball->gameObject()->SetActive(false);
    if (level::Shown(monster)) {
        ExtensionMethods::ReplaceWith(monster.get(), monster2.get());
    } else if (level::Shown(monster2)) {
        ExtensionMethods::Play(monsterDieAudio, false);
        ExtensionMethods::ReplaceWith(monster2.get(), monster3.get());
        over = true;
        level::Win(transform(), 5.0f);
        // Without a home these falls are final. A foe already down stays down too, since its
        // pending return gives up once over is set.
        if (level::Shown(skeleton)) Fell(skeleton, skeletonDead, skelAudio, nullptr);
        if (level::Shown(mummy)) Fell(mummy, mummyDead, mummyAudio, nullptr);
        level::LogEvent("c_complete_story_joe");
    }
}

void Joe21::OnSkeleton(Collider2D& other) {
    if (over) return;
    if (other.name() == "dog") Fell(skeleton, skeletonDead, skelAudio, &skeletonPos);
    else if (other.name() == "Joe") Res();
}

void Joe21::OnMummy(Collider2D& other) {
    if (over) return;
    if (other.name() == "water") Fell(mummy, mummyDead, mummyAudio, &mummyPos);
    else if (other.name() == "Joe") Res();
}

void Joe21::Fell(const Ref<RectTransform>& foe, const Ref<RectTransform>& dead, const AudioClip& sound,
                 const Vector2* home) {
    if (!foe || !dead) return;
    dead->SetAnchoredPosition(foe->anchoredPosition());
    ExtensionMethods::ReplaceWith(foe->gameObject(), dead->gameObject());
    ExtensionMethods::Play(sound, false);
    if (!home) return;
    // Copies for the delayed call, as foe and dead are only references. home stays a pointer, so
    // it must outlive the wait, as the members skeletonPos and mummyPos do.
    Ref<RectTransform> f = foe, d = dead;
    ExtensionMethods::WaitAndDo(this, 5.0f, [this, f, d, home] {
        if (over || !f || !d) return;
        f->SetAnchoredPosition(*home);
        ExtensionMethods::ReplaceWith(d->gameObject(), f->gameObject());
    });
}

void Joe21::Res() {
    // Once, and never after the monster has fallen.
    if (resetted || over) return;
    Tweens::Kill(fireball);
    for (const auto* piece : {&dog, &joe})
        if (*piece)
            if (auto* drag = (*piece)->gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    // Stops the chase, the timed shots and the foes' returns.
    over = true;
    level::Restart(*this, resetted);
}

}  // namespace game
