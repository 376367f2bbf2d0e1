/*
 * Tracks two independent halves of a puzzle, started by trigger contacts and finished by the end
 * of an animation. Cutting both ropes plays the left animation, and the plug reaching its zone
 * plays the right one after a delay. Each end callback sets its own done flag and then looks at
 * the other's, so the halves can finish in either order and the later one calls Win.
 */
#include "stories/SmithJoe2/SmithJoe39.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe39::Start() {
    left->OnAnimationEvent.AddListener(this, &SmithJoe39::OnLeftEvent);
    clipper->OnTriggerEnter2d.AddListener(this, &SmithJoe39::OnClipperEnter);
    plug->OnTriggerEnter2d.AddListener(this, &SmithJoe39::OnPlugEnter);
}

void SmithJoe39::StartAnimation(AnimationEventEmitter* emitter) {
    if (auto* animator = emitter->GetComponent<Animator>()) animator->SetEnabled(true);
}

void SmithJoe39::OnLeftEvent(std::string name) {
    if (name == "varilStop")
        varilAudio->Stop();
    else if (name == "varilHit")
        ExtensionMethods::Play(varilHitAudio, false);
}

void SmithJoe39::OnClipperEnter(Collider2D& other) {
    const std::string& name = other.name();
    if (name != "ropeL1" && name != "ropeR1") return;
    ExtensionMethods::Play(ropeAudio, false);
    const bool isLeft = name == "ropeL1";
    ExtensionMethods::ReplaceWith(other.gameObject(), (isLeft ? ropeL2 : ropeR2).get());
    // The other rope's cut piece being shown means that rope is already cut. Cutting ropeL1 first
    // finds ropeR2 hidden and stops here; cutting ropeR1 next finds ropeL2 shown and drops the
    // barrel.
    if (!level::Shown(isLeft ? ropeR2 : ropeL2)) return;
    varilAudio->Play();
    StartAnimation(left.get());
    ExtensionMethods::AddListenerOnce(left->OnAnimationEnd, [this] {
        varilAudio->Stop();
        if (over) return;
        leftDone = true;
        if (rightDone) {
            over = true;
            Win(nullptr, 1.5f);
        }
    });
}

void SmithJoe39::OnPlugEnter(Collider2D& other) {
    if (other.name() != "plugTrig") return;
    smoke->SetActive(false);
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(plug->gameObject(), plugSnapped.get());
    ExtensionMethods::WaitAndDo(this, 1.5f, [this] {
        ExtensionMethods::Play(tankExpAudio, false);
        // The scene's shake on the tank loops without end, so it is stopped before the tank's own
        // animation starts.
        Tweens::Kill("tank");
        ExtensionMethods::Play(dieAudio, 0.1f);
        StartAnimation(right.get());
        ExtensionMethods::AddListenerOnce(right->OnAnimationEnd, [this] {
            if (over) return;
            rightDone = true;
            if (leftDone) {
                Win(nullptr, 1.5f);
                over = true;
            }
        });
    });
}

}  // namespace game
