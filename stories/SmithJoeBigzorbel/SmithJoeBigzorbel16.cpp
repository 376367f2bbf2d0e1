/*
 * Lets Smith fire a single reused bullet at a walking arachno once his web is cut. OnWeb hides the
 * web, which unblocks OnSmith; OnSmith launches bulletCopy and stamps startTime, and Update flies
 * it until it times out or OnArachno ends the level. Smith's button is disabled during a flight
 * and comes back only after a miss.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel16.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel16::Start() {
    Transform* walker = arachno->transform();
    Tweens::Move(walker, walker->position() + Vector3{-150.0f, 0.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
    bulletCopy = Instantiate(*bullet, bullet->transform()->parent());
    smithWeb->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnWeb(other), "SmithJoeBigzorbel16 web"); });
    arachno->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel16::OnArachno);
    smith->onPress.AddListener(this, &SmithJoeBigzorbel16::OnSmith);
    joeSword->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
    armBack->onPress.AddListener([this] { ExtensionMethods::Play(smithEgilirken, false); });
}

void SmithJoeBigzorbel16::Update() {
    if (bulletCopy && bulletCopy->activeSelf()) {
        Transform* t = bulletCopy->transform();
        // Flight goes against the bullet's own right axis at 500 units a second, so a miss covers
        // about 1000 units before the two seconds run out.
        t->SetPosition(t->position() - t->right() * (500.0f * Time::deltaTime()));
        if (Time::time() - startTime > 2.0f) {
            // A miss: the bullet goes back into the gun.
            bulletCopy->SetActive(false);
            // The parent is restored first because the local pose copied next from the untouched
            // bullet is relative to it.
            t->SetParent(bullet->transform()->parent(), false);
            t->SetLocalPosition(bullet->transform()->localPosition());
            t->SetLocalRotation(bullet->transform()->localRotation());
            smith->SetEnabled(true);
        }
    }
    // fmod keeps the sign, so negative angles are lifted into 0 to 360: -40 becomes 320 and gives
    // a head angle of 0, while 350 gives 30 / 5 = 6.
    float a = std::fmod(smithArm->transform()->localEulerAngles().z, 360.0f);
    if (a < 0.0f) a += 360.0f;
    smithHead->transform()->SetLocalEulerAngles({0.0f, 0.0f, std::fabs(a - 320.0f) / 5.0f});
}

base::Task<> SmithJoeBigzorbel16::OnWeb(Collider2D& other) {
    if (other.name() != "joeSword") co_return;
    // The sword cuts once: nothing here enables it again, and it returns to its start half a
    // second later.
    joeSword->SetEnabled(false);
    joeSword->dragging = false;
    smithWeb->gameObject()->SetActive(false);
    ExtensionMethods::Play(sword, false);
    co_await base::Delay(500, lifeToken());
    joeSword->ResetPosition();
}

void SmithJoeBigzorbel16::OnSmith() {
    if (over || smithWeb->gameObject()->activeSelf()) return;
    smith->SetEnabled(false);
    // Keeping the world pose while moving to the level's transform means later arm movement can't
    // steer a bullet in flight.
    bulletCopy->transform()->SetParent(transform(), true);
    bulletCopy->SetActive(true);
    ExtensionMethods::Play(kursunCikis, false);
    startTime = Time::time();
}

void SmithJoeBigzorbel16::OnArachno(Collider2D& other) {
    if (over || other.name().find("bullet") == std::string::npos) return;
    over = true;
    // An inactive bullet also skips the miss branch in Update, so Smith's button stays disabled
    // after a hit.
    other.gameObject()->SetActive(false);
    Transform* body = arachno->transform();
    // The walk loops without end, so it has to be killed before the fall tweens the same position.
    Tweens::Kill(body);
    ExtensionMethods::ReplaceWith(arachnoFaces[0].get(), arachnoFaces[1].get());
    Tweens::Move(body, arachnoPos->transform()->position(), 1.0f).SetEase(Ease::InSine);
    Tweens::Rotate(body, {0.0f, 0.0f, 180.0f}, 1.0f);
    ExtensionMethods::Play(monsterNo, false);
    ExtensionMethods::Play(aslaninDusme, false);
    ExtensionMethods::Play(dogsFight, 1.0f);
    Win(transform(), 1.5f);
}

}  // namespace game
