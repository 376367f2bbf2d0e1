/*
 * Takes the hat through two stages, first turning, then dragging, and hands over to a chain of
 * tweens. Update polls the angle until the hat is upside down and locks it; only then can it be
 * dragged to the water, where the trigger swaps it for the boat and starts Joe's jump, whose end
 * calls Sail.
 */
#include "stories/SmithJoe/SmithJoe12.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe12::Start() {
    if (auto* emitter = hat->GetComponent<TriggerEmitter>()) emitter->OnTriggerEnter2d.AddListener(this, &SmithJoe12::OnHatEnter);
}

void SmithJoe12::Update() {
    if (!hat->enabled()) return;
    // A new press restarts the angle at the hat's rotation in 0..360, so a hat turned back a little
    // reads 350: judged as a half turn either way, only a hat upside down locks.
    const float a = ExtensionMethods::ClampAngle_180(hat->angle());
    if (a >= -175.0f && a <= 175.0f) return;
    // Disabling the turning also ends this polling, through the check at the top, so the lock
    // happens once.
    hat->SetEnabled(false);
    hat->transform()->SetEulerAngles({0.0f, 0.0f, 180.0f});
    AudioManager::PlaySnap();
    if (auto* drag = hat->GetComponent<DraggableItem>()) drag->Enable();
}

void SmithJoe12::OnHatEnter(Collider2D& other) {
    if (other.name() != "hatTrig") return;
    hat->gameObject()->SetActive(false);
    AudioManager::PlaySnap();
    hatPlaced->gameObject()->SetActive(true);
    ExtensionMethods::Play(jumpAudio, false);
    Tweens::AnchorJump(joe.get(), hatPlaced->anchoredPosition(), jumpPower, 1, jumpDur).SetEase(Ease::Linear).OnComplete([this] {
        Sail();
    });
}

void SmithJoe12::Sail() {
    AudioManager::PlaySnap();
    ExtensionMethods::Play(goAudio, 1.75f);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    // Joe is put under the boat's seat before its tweens start, so he moves and shrinks with it.
    joe->SetParent(hat2->transform(), true);
    Tweens::AnchorPos(hatPlaced.get(), hatPlacedTarget->anchoredPosition(), moveDur).SetEase(Ease::InQuad).SetDelay(0.75f);
    Tweens::Scale(hatPlaced.get(), scaleTarget, moveDur).SetEase(Ease::InQuad).SetDelay(0.75f).OnComplete([this] { Win(nullptr, 0.0f); });
}

}  // namespace game
