/*
 * Wins once two swipes have both been made, in either order. Each handler latches its own flag and
 * calls Check, which goes on only when both are in, and then just once.
 */
#include "stories/Joe/Joe13.h"

#include "engine/tween/Tweens.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/SwipeableItem.h"

namespace game {

void Joe13::Start() {
    if (swipe1) swipe1->onSwiped.AddListener(this, &Joe13::OnSwipe1);
    if (swipe2) swipe2->onSwiped.AddListener(this, &Joe13::OnSwipe2);
}

void Joe13::OnSwipe1() {
    swiped1_ = true;
    Check();
}

void Joe13::OnSwipe2() {
    swiped2_ = true;
    Check();
}

void Joe13::Check() {
    if (over) return;
    bool sent1 = swiped1_ || (swipe1 && swipe1->isEventSent);
    bool sent2 = swiped2_ || (swipe2 && swipe2->isEventSent);
    if (!sent1 || !sent2) return;
    ExtensionMethods::Play(winAudio, false);
    over = true;
    // At the default 300 units a second, 5000 units take over 16 seconds, so the win is called
    // without waiting for the run to end.
    if (woman) Tweens::AnchorPosX(woman.get(), -5000.0f, speed).SetSpeedBased().SetId(this);
    for (const Ref<RectTransform>& w : wolf)
        if (w) Tweens::AnchorPosX(w.get(), 5000.0f, speed).SetSpeedBased().SetId(this);
    level::Win(transform(), 2.0f);
}

}  // namespace game
