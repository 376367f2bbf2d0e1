/*
 * Prepares a horse and a shaft, in either order, and then judges both when the start button is
 * pressed. Bales touching the Player collider are eaten and counted, and Update locks the arm once
 * it is turned far enough. Five bales and a locked arm play the win animation; anything less plays
 * the losing one and restarts the level.
 */
#include "stories/Emily/Emily16.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Emily16::Start() {
    for (const auto& bale : balyas) {
        if (!bale) continue;
        TriggerEmitter* relay = bale.get();
        bale->OnTriggerEnter2d.AddListener([this, relay](Collider2D& other) { OnBale(*relay, other); });
    }
    if (startButton) startButton->onClick.AddListener(this, &Emily16::OnStart);
}

void Emily16::OnBale(TriggerEmitter& bale, Collider2D& other) {
    if (other.gameObject()->tag() != "Player") return;
    // Collider and dragging go off at first contact, so a bale is counted once and cannot be
    // pulled away while it shrinks.
    if (auto* own = bale.gameObject()->GetComponent<Collider2D>()) own->SetEnabled(false);
    if (auto* drag = bale.gameObject()->GetComponent<DraggableItem>()) drag->Disable();
    Tween move = Tweens::Move(bale.transform(), other.transform()->position(), 0.5f);
    Tweens::Scale(bale.transform(), 0.0f, 0.5f);
    // Counted on contact, not when the bale arrives, so a start pressed within that half second
    // already includes it.
    ++balyaCount;
    ExtensionMethods::Play(eatAudio, false);
    if (balyaCount != 5) return;
    for (const auto& picture : horse)
        if (picture) picture->SetSprite(horseFatSprite);
    // The eye turns happy only when both tasks are done. If the arm is locked first, it changes
    // here as the fifth bale arrives; if the arm comes last, Update changes it.
    move.OnComplete([this] {
        if (armSnapped && horseEye) horseEye->SetSprite(horseEyeHappySprite);
    });
}

void Emily16::Update() {
    if (armSnapped || !arm || arm->angle() < 70.0f) return;
    // Up far enough: the shaft snaps into its hook and stays there.
    armSnapped = true;
    arm->SetEnabled(false);
    // Any angle from 70 up ends at the same 73 degrees, whether the arm was caught at 71 or at 80.
    arm->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 73.0f));
    AudioManager::PlaySnap();
    if (balyaCount == 5 && horseEye) horseEye->SetSprite(horseEyeHappySprite);
}

void Emily16::OnStart() {
    if (!startButton) return;
    // Switched off before the outcome is chosen, so a second press cannot start another animation.
    startButton->SetInteractable(false);
    if (armSnapped && balyaCount == 5) {
        if (!win) return;
        ExtensionMethods::ReplaceWith(normal.get(), win->gameObject());
        ExtensionMethods::AddListenerOnce(win->OnAnimationEnd, [this] { level::Win(transform(), 1.0f); });
        return;
    }
    ExtensionMethods::Play(kisnemeAudio, false);
    if (!lose) return;
    ExtensionMethods::ReplaceWith(normal.get(), lose->gameObject());
    ExtensionMethods::AddListenerOnce(lose->OnAnimationEnd, [this] { Res(); });
}

void Emily16::Res() { level::Restart(*this, resetted); }

}  // namespace game
