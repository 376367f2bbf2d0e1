/*
 * Runs a two-finger puzzle in which both halves must be held at once and each must reach its own
 * target before either is let go. Press waits for the second finger and then starts both drags
 * together, Slid notes each arrival and wins on the second, and Release undoes the attempt. The
 * handlers share the pressing and slid flags, and isLeft tells them which side they serve.
 */
#include "puzzles/Level61.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level61::Start() {
    // Kept as the place Release puts the half back to.
    if (left) leftStartPos = left->GetComponent<RectTransform>()->anchoredPosition();
    if (right) rightStartPos = right->GetComponent<RectTransform>()->anchoredPosition();
    for (bool isLeft : {true, false}) {
        const Ref<ButtonExtended>& btn = isLeft ? leftBtn : rightBtn;
        const Ref<TriggerEmitter>& half = isLeft ? left : right;
        if (btn) {
            btn->onPressExtended.AddListener([this, isLeft](PointerEventData* data) { Press(isLeft, data); },
                                             {.owner = lifeToken()});
            btn->onRelease.AddListener([this, isLeft] { Release(isLeft); }, {.owner = lifeToken()});
        }
        if (half)
            half->OnTriggerEnter2d.AddListener([this, isLeft](Collider2D& other) { Slid(isLeft, other); },
                                               {.owner = lifeToken()});
    }
}

void Level61::Press(bool isLeft, PointerEventData* data) {
    PointerEventData& stored = isLeft ? leftPointerEventData : rightPointerEventData;
    // Copied, not kept as a pointer: the first finger's press is used only when the second one
    // lands, in a later call.
    if (data) stored = *data;
    (isLeft ? leftPressing : rightPressing) = true;
    if (!(leftPressing && rightPressing)) return;
    for (auto [dr, pressData] : {std::pair{leftDr, &leftPointerEventData}, std::pair{rightDr, &rightPointerEventData}}) {
        if (!dr) continue;
        // The drags were off when the fingers came down, so each is enabled first and then handed
        // its stored press.
        dr->SetEnabled(true);
        dr->OnPointerDown(pressData);
    }
}

// Letting go of one half ends the drag of both. The other stays marked as pressed, so pressing
// this one again restarts the pair, the other from its stored press.
void Level61::Release(bool isLeft) {
    (isLeft ? leftPressing : rightPressing) = false;
    for (const Ref<DraggableItem>& dr : {leftDr, rightDr}) {
        if (!dr) continue;
        dr->OnPointerUp(nullptr);
        dr->SetEnabled(false);
    }
    if (left) left->GetComponent<RectTransform>()->SetAnchoredPosition(leftStartPos);
    if (right) right->GetComponent<RectTransform>()->SetAnchoredPosition(rightStartPos);
    // Arrivals count within a single hold: bringing the left half home, letting go and then
    // bringing the right one home does not win.
    leftSlided = rightSlided = false;
    Debug::Log(isLeft ? "Left released" : "Right released");
}

void Level61::Slid(bool isLeft, Collider2D& other) {
    // Each half reacts to its own tag only, so the left half touching the right-hand target counts
    // for nothing. Once over is set, later contacts are ignored.
    if (over || !other.CompareTag(isLeft ? "Player" : "Enemy")) return;
    (isLeft ? leftSlided : rightSlided) = true;
    Debug::Log(isLeft ? "Left triggered" : "Right triggered");
    if (!(leftSlided && rightSlided)) return;
    over = true;
    if (kids) kids->SetSprite(kidsHappy);
    if (angerFX) angerFX->SetActive(false);
    if (auto* crunch = GetComponent<AudioSource>()) crunch->Play();
    if (cookie) cookie->Play("Level61_cookie");
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
