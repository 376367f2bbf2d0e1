/*
 * Chains two drops: the trap on its spot brings up the blood, and the blood on its own spot shows
 * the mouth and wins. Each callback ignores colliders of other names and disables its emitter
 * after a match.
 */
#include "stories/Joe/Joe2.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/Level.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe2::Start() {
    if (trap) trap->OnTriggerEnter2d.AddListener(this, &Joe2::OnTrap);
    if (blood) blood->OnTriggerEnter2d.AddListener(this, &Joe2::OnBlood);
}

void Joe2::OnTrap(Collider2D& other) {
    if (other.name() != "trapTrig") return;
    trap->SetEnabled(false);
    ExtensionMethods::Play(igneAudio, false);
    Transform* b = blood->transform();
    // Shrunk before it is activated, so it does not flash up at full size.
    b->SetLocalScale(Vector3::zero());
    blood->gameObject()->SetActive(true);
    Tweens::Scale(b, Vector3::one(), 0.5f).SetEase(Ease::OutBack);
}

void Joe2::OnBlood(Collider2D& other) {
    if (other.name() != "bloodTrig") return;
    blood->SetEnabled(false);
    mouth->SetActive(true);
    ExtensionMethods::Play(vampireAudio, false);
    level::Win(transform(), 1.5f);
}

}  // namespace game
