/*
 * Turns two arms out and then stretches them by dragged handles, with the length judged when the
 * level's animation ends. Update swaps each turned arm for its long version and shows its handle,
 * then derives both lengths from the handle positions and refreshes isDone. OnAnimationEnd only
 * reads that flag, so the handles must still be held out at that moment.
 */
#include "stories/Family/Family14.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"

namespace game {

void Family14::Start() {
    // Only the right handle's start is stored; the left one must start at its mirror image,
    // because Update negates its x and uses the same value.
    if (armRBtn) btnStartX = armRBtn->anchoredPosition().x;
    if (armL2) armMinWidth = armL2->sizeDelta().y;
    if (auto* emitter = GetComponent<AnimationEventEmitter>())
        emitter->OnAnimationEnd.AddListener(this, &Family14::OnAnimationEnd);
    for (const Ref<RotateableItem>& arm : {armL, armR})
        if (arm)
            if (auto* button = arm->GetComponent<ButtonExtended>())
                button->onPress.AddListener([this] { ExtensionMethods::Play(moveAudio, false); });
    auto handle = [this](const Ref<RectTransform>& btn, const Ref<Transform>& resetPos) {
        auto* drag = btn ? btn->GetComponent<DraggableItem>() : nullptr;
        if (!drag) return;
        drag->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(slideAudio, false); });
        Ref<RectTransform> b = btn;
        Ref<Transform> home = resetPos;
        // Letting go sends the handle home, and the arm shrinks with it on the next Update.
        drag->DragEndedEvent.AddListener([b, home] {
            if (b && home) b->SetPosition(home->position());
        });
    };
    handle(armLBtn, armLBtnResetPos);
    handle(armRBtn, armRBtnResetPos);
}

void Family14::Update() {
    // The swap hides the turned arm, so the activeSelf test keeps the snap and the swap from
    // repeating every frame.
    if (armL && armL->gameObject()->activeSelf() && armL->angle() <= -80.0f) {
        if (armL2) ExtensionMethods::ReplaceWith(armL->gameObject(), armL2->gameObject());
        level::Show(armLBtn, true);
        AudioManager::PlaySnap();
    }
    if (armR && armR->gameObject()->activeSelf() && armR->angle() >= 80.0f) {
        if (armR2) ExtensionMethods::ReplaceWith(armR->gameObject(), armR2->gameObject());
        level::Show(armRBtn, true);
        AudioManager::PlaySnap();
    }
    if (!armL2 || !armR2 || !armLBtn || !armRBtn) return;
    // Length is the minimum plus the handle's outward travel. With a start of 300 and a minimum of
    // 200, a left handle at -420 gives 420 - 300 + 200 = 320, which passes the 300 asked of it;
    // the right one needs x 350 + 100 = 450.
    const float left = Mathf::Clamp(-armLBtn->anchoredPosition().x - btnStartX + armMinWidth, armMinWidth, armMaxWidth);
    const float right = Mathf::Clamp(armRBtn->anchoredPosition().x - btnStartX + armMinWidth, armMinWidth, armMaxWidth);
    armL2->SetSizeDelta({armL2->sizeDelta().x, left});
    armR2->SetSizeDelta({armR2->sizeDelta().x, right});
    isDone = left >= 300.0f && right >= 350.0f;
}

void Family14::OnAnimationEnd() {
    if (isDone) level::Win(transform(), 0.5f);
    else Res();
}

void Family14::Res() { level::Restart(*this, resetted); }

}  // namespace game
