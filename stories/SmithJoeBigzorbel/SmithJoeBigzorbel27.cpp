/*
 * Gives the player a fixed time to turn three arms into place before the lasers decide the level.
 * Wire lets each arm's trigger set a done flag, while Run plays the scene on its own clock and
 * reads the three flags once, 5 s after it starts.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel27.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel27::Start() {
    arm1rot = arm1->transform()->rotation();
    arm2rot = arm2->transform()->rotation();
    arm3rot = arm3->transform()->rotation();
    Wire(*armTrig1, *arm1, "arm1", done1, arm1rot);
    Wire(*armTrig2, *arm2, "arm2", done2, arm2rot);
    Wire(*armTrig3, *arm3, "arm3", done3, arm3rot);
    base::Forget(Run(), "SmithJoeBigzorbel27 lasers");
}

// The listeners keep references to arm, done and start, so what is passed here must live as long
// as they can fire; Start passes members, not locals.
void SmithJoeBigzorbel27::Wire(TriggerEmitter& trig, ButtonExtended& arm, const char* name, bool& done, const Quaternion& start) {
    trig.OnTriggerEnter2d.AddListener([name, &done](Collider2D& other) {
        if (other.name() != name) return;
        // Turning is switched off on contact, so an arm in place can't be turned out again.
        if (auto* turn = other.gameObject()->GetComponent<RotateableItem>()) turn->SetEnabled(false);
        done = true;
        AudioManager::PlaySnap();
    });
    arm.onPress.AddListener([this] { ExtensionMethods::Play(metalDondurme, false); });
    arm.onRelease.AddListener([this, &arm, &done, &start] {
        // An arm in place stays as it is; one let go too early springs back to its starting
        // rotation.
        if (done) return;
        arm.transform()->SetRotation(start);
        ExtensionMethods::Play(metalDondurme, false);
    });
}

base::Task<> SmithJoeBigzorbel27::Run() {
    co_await base::Delay(500, lifeToken());
    Transform* big = bigzorbel->transform();
    Tweens::Move(big, big->position() + Vector3{0.0f, -800.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    ExtensionMethods::Play(disappear, false);
    co_await base::Delay(1000, lifeToken());
    Tweens::Move(lid->transform(), hole->transform()->position(), 0.5f);
    ExtensionMethods::Play(tasiDondurme, false);
    co_await base::Delay(3000, lifeToken());
    ExtensionMethods::Play(bettyIsinlanirken, false);
    for (const auto& laser : lasers) laser->SetActive(true);
    co_await base::Delay(500, lifeToken());
    // The lasers came on at 4.5 s and the flags are read at 5 s, so an arm set during that last
    // half second still counts.
    if (done1 && done2 && done3) {
        ExtensionMethods::Play(bombaPatlama, false);
        robotExp->SetActive(true);
        // A laser without a robot of its own has nothing to switch off.
        const std::size_t n = std::min({lasers.size(), robots.size(), robotsOff.size()});
        for (std::size_t i = 0; i < n; ++i) ExtensionMethods::ReplaceWith(robots[i].get(), robotsOff[i].get());
        Win(transform(), 1.5f);
    } else {
        joeExp->SetActive(true);
        Tweens::Rotate(joe->transform(), {0.0f, 0.0f, 80.0f}, 0.5f);
        ExtensionMethods::Play(dogsFight, false);
        Res(0.0f);
    }
}

}  // namespace game
