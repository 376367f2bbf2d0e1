/*
 * Plays the web fight as coroutines that share the over flag and the props' active states. Start
 * wires the contacts and hands Run to BreakTheLab, which starts the fight when it calls back. Run
 * then alternates throwing rounds and rests, and shows the rest by switching arachnoFaces. OnJoe
 * reads that face to decide whether a sword pickup leads to Strike, the winning path, while an
 * unshielded hit in Run is the losing one.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel15.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelKit.h"

namespace game {

void SmithJoeBigzorbel15::Start() {
    trashLid->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(openGarbage, false); });
    joe->OnTriggerEnter2d.AddListener([this](Collider2D& other) { base::Forget(OnJoe(other), "SmithJoeBigzorbel15 Joe"); });
    const auto intro = bigzorbel::LabOf(*this, joe->gameObject(), smith, arachno);
    base::Forget(bigzorbel::BreakTheLab(*this, intro, [this] { base::Forget(Run(), "SmithJoeBigzorbel15 fight"); }),
                 "SmithJoeBigzorbel15 lab");
}

base::Task<> SmithJoeBigzorbel15::Run() {
    // One clone serves the whole fight: it first flies at Smith, then each throw moves it back to
    // the start position of web, which itself stays put.
    thrownWeb = Instantiate(*web, web->transform()->parent(), true);
    thrownWeb->SetActive(true);
    Tweens::Move(thrownWeb->transform(), smith->transform()->position(), 1.0f).SetEase(Ease::InSine);
    ExtensionMethods::Play(orumcekAgi, false);
    co_await base::Delay(1000, lifeToken());
    ExtensionMethods::ReplaceWith(thrownWeb.get(), smithWeb.get());
    AudioManager::PlaySnap();
    co_await base::Delay(3000, lifeToken());
    while (!over) {
        // The counter runs 1 to 3 while webs fly and is reset to 0 for the rest. With one second
        // per web, a round takes three seconds.
        for (websThrown = 1; websThrown <= 3; ++websThrown) {
            Transform* w = thrownWeb->transform();
            w->SetPosition(web->transform()->position());
            thrownWeb->SetActive(true);
            Tweens::Move(w, joe->transform()->position(), 1.0f).SetEase(Ease::InSine);
            ExtensionMethods::Play(orumcekAgi, false);
            co_await base::Delay(1000, lifeToken());
            thrownWeb->SetActive(false);
            // The web lands only now: the shield counts if Joe holds it at this moment.
            if (!joeShield->activeSelf()) {
                if (over) co_return;  // the strike is under way
                over = true;
                Tweens::Rotate(joe->transform(), {0.0f, 0.0f, 80.0f}, 0.5f);
                Res(0.0f);
                co_return;
            }
        }
        websThrown = 0;
        if (over) co_return;
        ExtensionMethods::ReplaceWith(arachnoFaces[0].get(), arachnoFaces[1].get());
        co_await base::Delay(3000, lifeToken());
        ExtensionMethods::ReplaceWith(arachnoFaces[1].get(), arachnoFaces[0].get());
    }
}

base::Task<> SmithJoeBigzorbel15::OnJoe(Collider2D& other) {
    if (over) co_return;
    if (other.name() == "trashLid") {
        ExtensionMethods::ReplaceWith(other.gameObject(), joeShield.get());
        ExtensionMethods::ReplaceWith(joeSword.get(), draggableSword.get());
        AudioManager::PlaySnap();
    } else if (other.name() == "draggableSword") {
        // Taking the sword drops the shield even while the arachno attacks, so the next web to
        // land then loses. The lid was swapped away when it was picked up, so it can't be fetched
        // again.
        ExtensionMethods::ReplaceWith(draggableSword.get(), joeSword.get());
        joeShield->SetActive(false);
        if (arachnoFaces[1]->activeSelf()) co_await Strike();
    }
}

base::Task<> SmithJoeBigzorbel15::Strike() {
    // Set before the first wait, so OnJoe ignores further contacts and Run leaves its loop when
    // the rest ends.
    over = true;
    Tweens::Move(joe->transform(), joePos2->transform()->position(), 0.5f);
    // The waits overlap the tweens: the arm starts up at 300 ms while Joe is still moving, starts
    // down at 600 ms, and the arachno is knocked away at 800 ms.
    co_await base::Delay(300, lifeToken());
    Transform* arm = joeArm->transform();
    Tweens::Rotate(arm, {0.0f, 0.0f, 50.0f}, 0.3f);
    co_await base::Delay(300, lifeToken());
    Tweens::Rotate(arm, {0.0f, 0.0f, 0.0f}, 0.2f);
    ExtensionMethods::Play(sword, false);
    co_await base::Delay(200, lifeToken());
    Tweens::Move(arachno->transform(), arachnoPos->transform()->position(), 0.5f);
    ExtensionMethods::Play(monsterNo, false);
    Win(transform(), 1.5f);
}

}  // namespace game
