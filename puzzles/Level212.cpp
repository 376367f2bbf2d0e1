/*
 * Runs five buttons behind one flag, canClick, so that one press plays out before the next one
 * counts. A press on the word wins and leaves the flag down. The other four end in Lose: First and
 * Third start an animation whose clip events call it, Second and GiftBox call it from a timer.
 * Lose shows the cross and raises the flag again once the cross is destroyed.
 */
#include "puzzles/Level212.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void Level212::Start() {
    Accept(btnGiftText.get(), &Level212::GiftText);
    Accept(btn1.get(), &Level212::First);
    Accept(btn2.get(), &Level212::Second);
    Accept(btn3.get(), &Level212::Third);
    Accept(btnGiftBox.get(), &Level212::GiftBox);
}

// The flag drops before the reaction runs, so a press on another button during the animation or
// the cross is ignored.
void Level212::Accept(ButtonExtended* b, void (Level212::*reaction)()) {
    if (!b) return;
    b->onPress.AddListener([this, reaction] {
        if (!canClick) return;
        canClick = false;
        (this->*reaction)();
    });
}

void Level212::GiftText() {
    puzzles::WinByEffect(*this, puzzles::At(canvas2.get(), btnGiftText->transform()->position()));
}

void Level212::First() {
    puzzles::PlayClip(slideSound);
    if (auto* anim = GetComponent<Animator>()) anim->Play("anim1");
}

void Level212::Second() {
    Show(box2, false);
    Show(box2Lit, false);
    if (btn2Exp) btn2Exp->Play("explosion");
    puzzles::PlayClip(bottomGiftSound);
    // The crate stays hidden for longer than its 0.8 s blast, then comes back before the cross is
    // shown.
    ExtensionMethods::WaitAndDo(this, 1.5f, [this] {
        Show(box2, true);
        Show(box2Lit, true);
        Show(giftBoxExp, false);
        Lose();
    });
}

void Level212::Third() {
    puzzles::PlayClip(slideSound);
    puzzles::PlayClip(bounceSound);
    if (auto* anim = GetComponent<Animator>()) anim->Play("anim3");
}

void Level212::GiftBox() {
    puzzles::PlayClip(bottomGiftSound);
    Anim4();
}

void Level212::Anim4() {
    Show(giftBox, false);
    Show(giftBoxExp, true);
    // The animator sits on the burst's first child, not on the burst itself; a burst without
    // children is just shown and hidden.
    if (giftBoxExp && giftBoxExp->transform()->childCount() > 0)
        if (auto* anim = giftBoxExp->transform()->GetChild(0)->GetComponent<Animator>()) anim->Play("explosion");
    ExtensionMethods::WaitAndDo(this, 1.5f, [this] {
        Show(giftBox, true);
        Show(giftBoxExp, false);
        Lose();
    });
}

void Level212::PlayExp() {
    if (btn2Exp) btn2Exp->Play("explosion");
}

void Level212::Lose() {
    AutoDestroySelf* cross = puzzles::WrongMark(puzzles::Under(*this));
    if (!cross) return;
    Ref<Level212> self = this;
    // The cross may be destroyed after the level is gone, so the callback holds a Ref and tests it
    // instead of using this.
    cross->OnDestroyed([self] {
        if (!self) return;
        self->canClick = true;
        // Back to the resting pose, since anim1 and anim3 have moved things by now.
        if (auto* anim = self->GetComponent<Animator>()) anim->Play("idle");
    });
}

}  // namespace game
