/*
 * Runs a race between the player's moves and the fuse, a tween that Unwrap starts. The trigger
 * handlers keep isTouch in step with the bomb over the safe; Safe reads it when shutting and, if
 * it is set, locks the bomb in by deactivating its object. FuseEnded later reads that active state
 * to choose between the win and the explosion. The hint hands come after waits, and each wait
 * checks the flags again when it ends, since the player may have moved on.
 */
#include "stories/Agent/Agent2.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Agent2::Start() {
    if (package) package->onPress.AddListener(this, &Agent2::Unwrap);
    if (bomb) {
        bomb->OnTriggerEnter2d.AddListener(this, &Agent2::BombIn);
        bomb->OnTriggerExit2d.AddListener(this, &Agent2::BombOut);
    }
    if (safe)
        if (auto* button = safe->gameObject()->GetComponent<ButtonExtended>()) button->onPress.AddListener(this, &Agent2::Safe);
    ExtensionMethods::WaitAndDo(this, 5.0f, [this] {
        if (!safeIsOpen && !tutorialOver) level::Show(hand2, true);
    });
}

void Agent2::Unwrap() {
    ExtensionMethods::Play(unwrapAudio, false);
    ExtensionMethods::ReplaceWith(faceNormal.get(), faceScared.get());
    ExtensionMethods::ReplaceWith(package ? package->gameObject() : nullptr, bomb ? bomb->gameObject() : nullptr);
    if (tickAudio) tickAudio->Play();
    // The flame's move is also the clock: its completion, 8 s on, calls FuseEnded, so shutting the
    // safe early does not win any sooner.
    if (fire && fireTarget) Tweens::LocalMove(fire.get(), fireTarget->localPosition(), kFuse).OnComplete([this] { FuseEnded(); });
    level::Show(hand1, false);
    bombIsActivated = true;
    ExtensionMethods::WaitAndDo(this, 3.0f, [this] {
        if (bombPlaced || tutorialOver) return;
        level::Show(safeIsOpen ? hand3 : hand2, true);
    });
}

void Agent2::BombIn(Collider2D& other) {
    if (other.name() != "safe") return;
    isTouch = true;
    // Unlike isTouch, this stays set when the bomb is dragged out again; it only chooses hints.
    bombPlaced = true;
    level::Show(hand3, false);
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
        if (!bombIsDeactivated && !tutorialOver) level::Show(hand2, true);
    });
}

void Agent2::BombOut(Collider2D& other) {
    if (other.name() == "safe") isTouch = false;
}

void Agent2::Safe() {
    if (!safe) return;
    // The sprite on show is the safe's state. A tap on a shut safe only opens it and returns, so a
    // bomb dropped on the shut safe takes a second tap to lock in.
    if (safe->sprite() == safe1) {
        ExtensionMethods::Play(kasaOpenAudio, false);
        safe->SetSprite(safe2);
        level::Show(hand2, false);
        safeIsOpen = true;
        ExtensionMethods::WaitAndDo(this, 3.0f, [this] {
            if (tutorialOver) return;
            level::Show(!bombIsActivated ? hand1 : bombPlaced ? hand2 : hand3, true);
        });
        return;
    }
    ExtensionMethods::Play(kasaCloseAudio, false);
    safe->SetSprite(safe1);
    // Shut without the bomb, the safe keeps its button and can be opened again.
    if (!isTouch) return;
    if (bomb) bomb->gameObject()->SetActive(false);
    bombIsDeactivated = true;
    level::Show(hand3, false);
    level::Show(hand2, false);
    tutorialOver = true;
    if (auto* button = safe->gameObject()->GetComponent<ButtonExtended>()) button->SetEnabled(false);
}

void Agent2::FuseEnded() {
    over = true;
    if (tickAudio) tickAudio->Stop();
    // Unwrap made the bomb active, so an inactive one here means that Safe locked it in.
    if (bomb && bomb->gameObject()->activeSelf()) {
        if (exp) {
            exp->gameObject()->SetActive(true);
            // The bomb may have been dragged away from the desk, so the blast is moved to where it
            // now lies.
            exp->transform()->SetPosition(bomb->transform()->position());
            exp->OnExploded.AddListener([this] { Res(0.5f); });
        }
        bomb->gameObject()->SetActive(false);
        ExtensionMethods::Play(explodeOutsideAudio, false);
        return;
    }
    ExtensionMethods::Play(exlodeInsideAudio, false);
    if (safe) Tweens::ShakeAnchorPos(safe->gameObject()->rectTransform(), 0.3f, 25.0f, 10, 90.0f, false, true);
    ExtensionMethods::ReplaceWith(faceScared.get(), faceNormal.get());
    Win(nullptr, 1.5f);
}

}  // namespace game
