/*
 * Turns a cannon's aim, plays the matching shot and corrects the sum on the wall. Aim steps
 * curState and Fire plays the animation of that state; events in the animation call Top1Hit or
 * Top2Hit, which share two flags so that the signs can be hit in either order.
 */
#include "puzzles/Level123.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level123::Start() {
    if (auto* anim = GetComponent<Animator>()) anim->SetEnabled(false);
    if (kafaBtn) kafaBtn->onPress.AddListener([this] { Aim(); });
    if (fitilBtn) fitilBtn->onPress.AddListener([this] { Fire(); });
}

void Level123::Aim() {
    // Cycles 1, 2, 3, 1; from the initial 3 the first press gives 1.
    curState = curState == 3 ? 1 : curState + 1;
    if (top1) top1->SetActive(curState == 1);
    if (top2) top2->SetActive(curState == 2);
    if (top3) top3->SetActive(curState == 3);
}

void Level123::Fire() {
    auto* anim = GetComponent<Animator>();
    if (anim) anim->SetEnabled(true);
    // No second shot can start until the callback 1.5 s later turns the fuse on again.
    if (fitilBtn) fitilBtn->SetEnabled(false);
    puzzles::PlayClip(topSound);
    if (anim) anim->Play("top" + std::to_string(curState));
    ExtensionMethods::WaitAndDo(this, 1.5f, [this] {
        if (fitilBtn) fitilBtn->SetEnabled(true);
        if (auto* a = GetComponent<Animator>()) {
            a->Play("idle");
            a->SetEnabled(false);
        }
    });
}

// A shot after the sum is right re-runs these; the attempt's one decision keeps it to one win.
void Level123::Top1Hit() {
    // The win needs the other sign hit earlier; alone, this hit turns only the first sign, as t2
    // shows.
    if (isTop2Hit) {
        if (t) t->SetText(t4);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    } else if (t) {
        t->SetText(t2);
    }
    isTop1Hit = true;
}

void Level123::Top2Hit() {
    if (isTop1Hit) {
        if (fitilBtn) fitilBtn->SetEnabled(false);
        if (t) t->SetText(t4);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    } else if (t) {
        t->SetText(t3);
    }
    isTop2Hit = true;
}

}  // namespace game
