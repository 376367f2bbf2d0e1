/*
 * Pressing Joe shoots an arrow at a fixed target, and the shot wins only if it passes through the
 * barrel while the barrel is on its spot. The barrel's contacts keep isBarrelTouching up to date,
 * the arrow's exit from the barrel reads it, and over closes the level to further shots.
 */
#include "stories/Joe/Joe5.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe5::Start() {
    if (arrow) {
        arrowPos = arrow->gameObject()->rectTransform()->anchoredPosition();
        arrow->OnTriggerExit2d.AddListener(this, &Joe5::OnArrowExit);
    }
    if (joeButton) joeButton->onPress.AddListener(this, &Joe5::OnJoePressed);
    if (barrel) {
        barrel->OnTriggerEnter2d.AddListener(this, &Joe5::OnBarrelEnter);
        barrel->OnTriggerExit2d.AddListener(this, &Joe5::OnBarrelExit);
    }
}

void Joe5::OnBarrelEnter(Collider2D& other) {
    if (other.name() == "barrelTrig") isBarrelTouching = true;
}

void Joe5::OnBarrelExit(Collider2D& other) {
    if (other.name() == "barrelTrig") isBarrelTouching = false;
}

void Joe5::OnJoePressed() {
    // One arrow at a time: a press during a flight is ignored, and a miss puts the arrow back for
    // another try.
    if (over || t.IsPlaying() || !arrow || !arrowTarget) return;
    ExtensionMethods::Play(arrowAudio, false);
    RectTransform* a = arrow->gameObject()->rectTransform();
    a->SetAnchoredPosition(arrowPos);
    t = Tweens::Move(a, arrowTarget->position(), 1.0f).SetId(arrow.get()).OnComplete([this] {
        ExtensionMethods::Play(arrowHitAudio, false);
        arrow->gameObject()->rectTransform()->SetAnchoredPosition(arrowPos);
    });
}

void Joe5::OnArrowExit(Collider2D& other) {
    // Tested as the arrow leaves the barrel, so a barrel moved off its spot before then does not
    // count.
    if (over || other.name() != "barrel" || !isBarrelTouching) return;
    over = true;
    // Otherwise the flight would go on to its end, play the hit sound and put the arrow back.
    Tweens::Kill(arrow.get());
    arrow->gameObject()->SetActive(false);
    if (auto* drag = barrel->GetComponent<DraggableItem>()) drag->Disable();
    if (exp) exp->SetActive(true);
    ExtensionMethods::Play(explodeAudioClip, false);
    if (wall) wall->SetSprite(wallDest);
    ExtensionMethods::Play(vampireFallAudio, 0.2f);
    if (vampire) vampire->SetEnabled(true);
    if (joeFace) joeFace->SetSprite(joeHappy);
    level::Win(transform(), 2.0f);
}

}  // namespace game
