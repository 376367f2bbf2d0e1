/*
 * Runs a throwing loop beside the contact handlers that end it. Throws sends the fireball at Smith
 * every two seconds and turns the first three misses into blobs; OnBlob merges blobs by adding
 * their scales; OnSmith ends the level with Res, and OnBigzorbel with Win if the blob is large
 * enough. The shared flag over lets only the first outcome count and stops further throws.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel22.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {
bool Named(const Collider2D& c, const char* part) { return c.name().find(part) != std::string::npos; }
}  // namespace

void SmithJoeBigzorbel22::Start() {
    ExtensionMethods::Play(elektrik, false);
    bigzorbel->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnBigzorbel(other), "SmithJoeBigzorbel22 hit"); });
    smith->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnSmith(other), "SmithJoeBigzorbel22 burn"); });
    for (int i = 0; i < static_cast<int>(fbs.size()); ++i)
        fbs[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) { OnBlob(i, other); });
    fireballSp = fireball->transform()->position();
    base::Forget(Throws(), "SmithJoeBigzorbel22 throws");
}

base::Task<> SmithJoeBigzorbel22::Throws() {
    co_await base::Delay(2000, lifeToken());
    while (!over) {
        Transform* f = fireball->transform();
        f->SetPosition(fireballSp);
        // The angle is that of the vector from Smith to the level's own transform, in degrees:
        // 57.29578 is 180 / pi, so d = (300, 300, 0) gives 45.
        const Vector3 d = transform()->position() - smith->transform()->position();
        f->SetRotation(Quaternion::Euler({0.0f, 0.0f, std::atan2(d.y, d.x) * 57.29578f}));
        fireball->SetActive(true);
        ExtensionMethods::Play(alevTopu, false);
        // Smith's position is read once per throw, so moving him afterwards dodges it. The 2.0 s
        // flight matches the 2000 ms wait below.
        Tweens::Move(f, smith->transform()->position(), 2.0f).SetEase(Ease::Linear);
        co_await base::Delay(2000, lifeToken());
        Tweens::Kill(f);
        fireball->SetActive(false);
        // Only the first three misses leave a blob; the throws go on.
        if (cnt <= 2 && cnt < static_cast<int>(fbs.size())) {
            fbs[cnt]->transform()->SetPosition(f->position());
            fbs[cnt]->gameObject()->SetActive(true);
            AudioManager::PlaySnap();
        }
        ++cnt;
    }
}

base::Task<> SmithJoeBigzorbel22::OnSmith(Collider2D& other) {
    if (over || !Named(other, "fireball")) co_return;
    over = true;
    ExtensionMethods::Play(dogsFight, false);
    exp->transform()->SetPosition(smith->transform()->position());
    exp->SetActive(true);
    co_await base::Delay(300, lifeToken());
    Tweens::Rotate(smith->transform(), {0.0f, 0.0f, 80.0f}, 0.5f);
    Res(0.0f);
}

base::Task<> SmithJoeBigzorbel22::OnBigzorbel(Collider2D& other) {
    // Merging adds scales: from blobs at scale 1, two make 2, which fails the 2.5 test, and three
    // make 3, which passes. The name "fireball" does not contain "fb", so the fireball itself is
    // ignored here.
    if (over || !Named(other, "fb") || !(other.transform()->localScale().x > 2.5f)) co_return;
    over = true;
    // other is a reference, so it is used before the first co_await and not after.
    ExtensionMethods::ReplaceWith(other.gameObject(), exp.get());
    ExtensionMethods::Play(bombaPatlama, false);
    ExtensionMethods::ReplaceWith(bigzorbelHeads[0].get(), bigzorbelHeads[1].get());
    co_await base::Delay(500, lifeToken());
    ExtensionMethods::Play(evilNo, false);
    Transform* t = bigzorbel->transform();
    t->SetLocalScale({-0.8f, 0.8f, 0.0f});
    Tweens::Move(t, t->position() + Vector3{1000.0f, 0.0f, 0.0f}, 2.0f).SetEase(Ease::Linear);
    ExtensionMethods::Play(disappear, false);
    Win(transform(), 1.5f);
}

void SmithJoeBigzorbel22::OnBlob(int blob, Collider2D& other) {
    GameObject* self = fbs[blob]->gameObject();
    // A blob that was merged into another is gone; its own contact of the same meeting is void.
    if (!self->activeSelf() || !Named(other, "fb")) return;
    // Hidden before the scales are added, so the matching call on the other blob returns early and
    // the sum is made once.
    other.gameObject()->SetActive(false);
    Transform* t = self->transform();
    t->SetLocalScale(t->localScale() + other.transform()->localScale());
    ExtensionMethods::Play(birlesme, false);
    Tweens::Jump(t, t->position(), 10.0f, 1, 0.5f);
}

}  // namespace game
