/*
 * Plays a lab level where bullets make the monkeman hop and a gun dipped in yellow paint wins him
 * over. Start wires the valves, the gun, the paint and the monkeman, then launches the shared lab
 * intro. Progress lives in which objects are active: gunNormal means the gun was taken, gunCovered
 * that it was dipped, and an active bullet that a shot is in flight. The handlers read these
 * instead of separate flags.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel18.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelKit.h"

namespace game {

void SmithJoeBigzorbel18::Start() {
    bulletSp = bullet->transform()->position();
    valve1->onPress.AddListener([this] {
        valve1->transform()->SetLocalScale({1.0f, -1.0f, 1.0f});
        // Red is a false trail: no handler listens to this paint, while the yellow one below feeds
        // OnPaint.
        redPaint->SetActive(true);
        ExtensionMethods::Play(turnOnValve, false);
    });
    valve2->onPress.AddListener([this] {
        valve2->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        yellowPaint->gameObject()->SetActive(true);
        ExtensionMethods::Play(turnOnValve, false);
    });
    gun->DragStartedEvent.AddListener(this, &SmithJoeBigzorbel18::OnGunTaken);
    yellowPaint->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel18::OnPaint);
    monkeman->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel18::OnMonkeman);
    smith->onPress.AddListener([this] { base::Forget(OnSmith(), "SmithJoeBigzorbel18 shot"); });
    const auto intro = bigzorbel::LabOf(*this, joe, smith->gameObject(), monkeman->gameObject(), &kostebekCikma);
    base::Forget(bigzorbel::BreakTheLab(*this, intro), "SmithJoeBigzorbel18 intro");
}

void SmithJoeBigzorbel18::OnGunTaken() {
    // A dipped gun keeps its yellow look when it is dragged again.
    if (gunCovered->activeSelf()) return;
    Transform* t = gun->transform();
    if (Transform* image = t->Find("gunImage")) ExtensionMethods::ReplaceWith(image->gameObject(), gunNormal.get());
    // The hand is tilted in the scene. It is levelled while the gun is still its child, so the gun
    // comes out straight; the move to Joe's parent then keeps the world pose.
    if (Transform* hand = t->parent()) hand->SetRotation(Quaternion::identity());
    t->SetParent(joe->transform()->parent(), true);
    t->SetLocalScale({1.2f, 1.2f, 0.0f});
    ExtensionMethods::Play(pickup, false);
}

void SmithJoeBigzorbel18::OnPaint(Collider2D& other) {
    if (other.name() != "gun") return;
    ExtensionMethods::ReplaceWith(gunNormal.get(), gunCovered.get());
    ExtensionMethods::Play(birlesme, false);
    Transform* t = gunCovered->transform();
    Tweens::Jump(t, t->position(), 10.0f, 1, 0.5f);
}

void SmithJoeBigzorbel18::OnMonkeman(Collider2D& other) {
    // A plain gun is ignored, so the player can still take it to the paint.
    if (over || other.name() != "gun" || !gunCovered->activeSelf()) return;
    over = true;
    ExtensionMethods::ReplaceWith(monkeman->gameObject(), monkeman2.get());
    other.gameObject()->SetActive(false);
    for (Transform* t : {joe->transform(), smith->transform()})
        Tweens::Move(t, t->position() + Vector3{1000.0f, 0.0f, 0.0f}, 3.0f).SetEase(Ease::Linear);
    Win(transform(), 3.0f);
    ExtensionMethods::Play(monkeySound, false);
}

base::Task<> SmithJoeBigzorbel18::OnSmith() {
    // A bullet in flight, or the gun no longer in Smith's hand.
    if (bullet->activeSelf() || gunNormal->activeSelf() || gunCovered->activeSelf()) co_return;
    Transform* b = bullet->transform();
    b->SetPosition(bulletSp);
    bullet->SetActive(true);
    Tweens::Move(b, bulletPos->transform()->position(), 1.0f).SetEase(Ease::Linear);
    ExtensionMethods::Play(kursunCikis, false);
    co_await base::Delay(250, lifeToken());
    Transform* m = monkeman->transform();
    // The jump height is the gap between the marker and the monkeman: the scene sets them at 580
    // and 180, a rise of 400 in its units.
    Tweens::Jump(m, m->position(), monkemanPos->transform()->position().y - m->position().y, 1, 1.0f);
    ExtensionMethods::Play(ziplama, false);
    // 250 + 750 ms adds up to the bullet's 1.0 s flight, so it is hidden as it arrives.
    co_await base::Delay(750, lifeToken());
    bullet->SetActive(false);
}

}  // namespace game
