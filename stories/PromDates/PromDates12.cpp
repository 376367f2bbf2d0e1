/*
 * Two separate chains of tweens, one begun by swiping the clock's hand and one by dropping the
 * glass on a trigger, each end by raising a flag and calling CheckWin. Start only hooks up the
 * listeners; the rest runs from completion callbacks, one step starting the next. The chains share
 * no step except that last check, so they may run in either order or overlap.
 */
#include "stories/PromDates/PromDates12.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"
#include "stories/PromDates/PromDatesMoves.h"

namespace game {

using promdates::MoveTo;
using promdates::WalkTo;
using promdates::Switch;

void PromDates12::Start() {
    if (clockLongarm) clockLongarm->onSwiped.AddListener(this, &PromDates12::ClockSwiped);
    if (tiffanyHead) tiffanyHead->OnTriggerEnter2d.AddListener(this, &PromDates12::OnItemEnteredTiffanyHead);
}

void PromDates12::ClockSwiped() {
    // The hand turns again before the win (Derek turns once more), but a decided level no
    // longer runs the chain: it would only reach the win a second time.
    if (over || !clockLongarm) return;
    Debug::Log("clock swiped");
    // The delays inside all count from the end of the hand's turn: Derek is mirrored at 0.5 s,
    // Regina sets off at 0.75 s and Derek at 1 s.
    Tweens::Rotate(clockLongarm->transform(), {0.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([this] {
        ExtensionMethods::ReplaceWith(derekHappyHead.get(), derekSadHead.get());
        Ref<GameObject> d = derek;
        ExtensionMethods::WaitAndDo(this, 0.5f, [d] {
            if (d) promdates::Mirror(d->transform());
        });
        if (derek) WalkTo(derek->transform(), derekTarget.get(), 1.0f).SetDelay(1.0f);
        if (regina)
            WalkTo(regina->transform(), reginaTarget.get(), 1.0f).SetDelay(0.75f).OnComplete([this] {
                Switch(reginaNormalFace.get(), false);
                Switch(reginaSadFace.get(), true);
                Switch(reginaNormalArm.get(), false);
                Switch(reginaHelpingArm.get(), true);
                // Raised on arrival, not at the swipe, so the level can't be won while Regina is
                // still walking.
                reginaHelping = true;
                CheckWin();
            });
    });
}

void PromDates12::OnItemEnteredTiffanyHead(Collider2D& other) {
    if (over || !promdates::Named(other, "draggableGlass") || !filingGlass) return;
    other.gameObject()->SetActive(false);
    filingGlass->gameObject()->SetActive(true);
    Tweens::Rotate(filingGlass.get(), {0.0f, 0.0f, 90.0f}, 0.5f).OnComplete([this] {
        promdates::FadeFromFull(waterDropping.get(), 0.5f).OnComplete([this] {
            if (filingGlass) filingGlass->gameObject()->SetActive(false);
            ExtensionMethods::ReplaceWith(tiffany.get(), tiffanyShocked.get());
            Ref<GameObject> shocked = tiffanyShocked;
            ExtensionMethods::WaitAndDo(this, 0.5f, [shocked] {
                if (shocked) promdates::Mirror(shocked->transform());
            });
            // With either reference empty the chain ends here and jackHelping stays false.
            if (!tiffanyShocked || !tiffanyTarget) return;
            MoveTo(tiffanyShocked->transform(), tiffanyTarget->transform(), 1.0f).SetDelay(1.0f).OnComplete([this] {
                Switch(jackHappyFace.get(), false);
                Switch(jackSadFace.get(), true);
                if (!jack || !jackTarget) return;
                WalkTo(jack->transform(), jackTarget->transform(), 1.0f).OnComplete([this] {
                    ExtensionMethods::ReplaceWith(jackNormalBody.get(), jackHelpingBody.get());
                    jackHelping = true;
                    CheckWin();
                });
            });
        });
    });
}

void PromDates12::CheckWin() {
    // If Regina arrives first, jackHelping is still false and this returns; Jack's later call then
    // gets through. Setting over before Win makes any further call return here.
    if (over || !jackHelping || !reginaHelping) return;
    over = true;
    Win(nullptr, 1.5f);
}

}  // namespace game
