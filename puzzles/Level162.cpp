/*
 * Watches four draggable panels and sends each one off screen once it is pushed past its side's
 * limit. Update polls them through SendAway: a small panel leaving unlocks the big one on its
 * side, and the second big one leaving starts the "anim" state. That animation's events then call
 * PlayRahat, PlaySound and Win.
 */
#include "puzzles/Level162.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

DraggableItem* DragOf(const Ref<RectTransform>& panel) { return panel ? panel->GetComponent<DraggableItem>() : nullptr; }

}  // namespace

void Level162::Start() { puzzles::PlayClip(sound1); }

bool Level162::SendAway(const Ref<RectTransform>& panel, bool& out, bool left) {
    if (out || !panel) return false;
    const float x = panel->anchoredPosition().x;
    // The limit itself is not enough: with -420 a left panel at -420 stays and one at -421 goes.
    if (left ? !(x < leftOutPos) : !(x > rightOutPos)) return false;
    // The drag goes off first, so the finger and the tween don't both move the panel.
    if (DraggableItem* drag = DragOf(panel)) drag->Disable();
    Tweens::AnchorPosX(panel.get(), left ? -500.0f : 500.0f, 100.0f).SetRelative(true).SetSpeedBased(true);
    ExtensionMethods::Play(outSCreenSound, false);
    out = true;
    return true;
}

void Level162::Update() {
    if (SendAway(leftSmall, leftSmallOut, true))
        if (DraggableItem* drag = DragOf(leftBig)) drag->Enable();
    if (SendAway(rightSmall, rightSmallOut, false))
        if (DraggableItem* drag = DragOf(rightBig)) drag->Enable();
    auto bothBigOut = [this] {
        if (auto* anim = GetComponent<Animator>()) anim->Play("anim");
    };
    // SendAway stands first so that it runs whatever the other flag says. If both big panels cross
    // in one frame, this line still sees rightBigOut false and the next one sees leftBigOut true,
    // so the animation starts once.
    if (SendAway(leftBig, leftBigOut, true) && rightBigOut) bothBigOut();
    if (SendAway(rightBig, rightBigOut, false) && leftBigOut) bothBigOut();
}

void Level162::Win() { puzzles::WinByEffect(*this, puzzles::Under(*this)); }

void Level162::PlaySound() { puzzles::PlayClip(sound3); }

void Level162::PlayRahat() { puzzles::PlayClip(sound2); }

}  // namespace game
