/*
 * Runs a level in which a tap on Smith fires either a bullet, which leaves the arachno unchanged,
 * or the sword, which wins. Start wires the events; OnGun loads the sword and sets swordDone, and
 * OnSmith reads that flag at the next tap to pick its branch. Both branches wait on timers, under
 * flags that turn away further taps.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel17.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel17::Start() {
    bulletSp = bullet->transform()->position();
    Tweens::ShakeRotation(joe->transform(), 2.0f, {90.0f, 0.0f, 30.0f}, 10, 90.0f, true).SetLoops(-1, LoopType::Yoyo);
    ExtensionMethods::Play(agDolama, false);
    smith->onPress.AddListener([this] { base::Forget(OnSmith(), "SmithJoeBigzorbel17 shot"); });
    gun->OnTriggerEnter2d.AddListener(this, &SmithJoeBigzorbel17::OnGun);
    swordDrag->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(pickup, false); });
}

void SmithJoeBigzorbel17::OnGun(Collider2D& other) {
    if (other.name() != "swordDrag") return;
    ExtensionMethods::ReplaceWith(other.gameObject(), sword.get());
    swordDone = true;
    AudioManager::PlaySnap();
}

base::Task<> SmithJoeBigzorbel17::OnSmith() {
    // One bullet at a time; the sword shot once.
    if (!bulletReady || over) co_return;
    ExtensionMethods::Play(kursunCikis, false);
    if (swordDone) {
        // Set before the first wait, so a tap during the two seconds of waits below stops at the
        // guard.
        over = true;
        Tweens::Move(sword->transform(), swordPos->transform()->position(), 3.0f).SetEase(Ease::Linear);
        co_await base::Delay(1000, lifeToken());
        ExtensionMethods::ReplaceWith(arachnoArms[0].get(), arachnoArms[1].get());
        ExtensionMethods::ReplaceWith(arachnoFaces[0].get(), arachnoFaces[1].get());
        ExtensionMethods::Play(swordSound, false);
        ExtensionMethods::Play(monsterNo, false);
        // It loops without end (-1), so nothing but a kill stops it before Joe moves.
        Tweens::Kill(joe->transform());  // the shaking
        Tweens::Move(joe->transform(), joePos->transform()->position(), 1.0f);
        co_await base::Delay(1000, lifeToken());
        ExtensionMethods::Play(crash, false);
        Win(transform(), 1.5f);
        co_return;
    }
    bulletReady = false;
    Transform* b = bullet->transform();
    // An earlier flight ends at the arachno, so each shot starts again from the spot saved in
    // Start.
    b->SetPosition(bulletSp);
    bullet->SetActive(true);
    Tweens::Move(b, arachno->transform()->position(), 1.0f).SetEase(Ease::Linear);
    // Matches the 1.0 s flight: the bullet is hidden on arrival, and only then may the next one
    // go.
    co_await base::Delay(1000, lifeToken());
    bullet->SetActive(false);
    bulletReady = true;
}

}  // namespace game
